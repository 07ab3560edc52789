-- Rankings of the drive variants.

-- Frequency regulation: f1 variant number of "EngineF", f2 ranking (the smallest non-zero wins).
CREATE TABLE "frq" (f0 INTEGER, f1 INTEGER, f2 REAL);
INSERT INTO "frq" VALUES (1, 1, 17.0);
INSERT INTO "frq" VALUES (2, 2, 11.0);
INSERT INTO "frq" VALUES (3, 3, 18.0);
INSERT INTO "frq" VALUES (4, 4, 12.0);
INSERT INTO "frq" VALUES (5, 5, 19.0);
INSERT INTO "frq" VALUES (6, 6, 13.0);
INSERT INTO "frq" VALUES (7, 7, 20.0);
INSERT INTO "frq" VALUES (8, 8, 14.0);
INSERT INTO "frq" VALUES (9, 9, 21.0);
INSERT INTO "frq" VALUES (10, 10, 15.0);
INSERT INTO "frq" VALUES (11, 11, 22.0);
INSERT INTO "frq" VALUES (12, 12, 16.0);
INSERT INTO "frq" VALUES (13, 13, 10.0);
INSERT INTO "frq" VALUES (14, 14, 17.0);
INSERT INTO "frq" VALUES (15, 15, 11.0);
INSERT INTO "frq" VALUES (16, 16, 18.0);

INSERT INTO "frq" VALUES (17, 17, 14.0);
INSERT INTO "frq" VALUES (18, 18, 21.0);
INSERT INTO "frq" VALUES (19, 19, 15.0);

-- The variants for the largest flows and the middle flows of sizes 6 and 7 rank after all others, so that a
-- duty the others deliver keeps its variant.
INSERT INTO "frq" VALUES (20, 20, 40.0);
INSERT INTO "frq" VALUES (21, 21, 41.0);
INSERT INTO "frq" VALUES (22, 22, 42.0);
INSERT INTO "frq" VALUES (23, 23, 43.0);
INSERT INTO "frq" VALUES (24, 24, 44.0);
INSERT INTO "frq" VALUES (25, 25, 45.0);
INSERT INTO "frq" VALUES (26, 26, 46.0);
INSERT INTO "frq" VALUES (27, 27, 47.0);
INSERT INTO "frq" VALUES (28, 28, 48.0);
INSERT INTO "frq" VALUES (29, 29, 49.0);
INSERT INTO "frq" VALUES (30, 30, 50.0);
INSERT INTO "frq" VALUES (31, 31, 51.0);
INSERT INTO "frq" VALUES (32, 32, 52.0);
INSERT INTO "frq" VALUES (33, 33, 53.0);
INSERT INTO "frq" VALUES (34, 34, 54.0);
INSERT INTO "frq" VALUES (35, 35, 55.0);
INSERT INTO "frq" VALUES (36, 36, 56.0);
INSERT INTO "frq" VALUES (37, 37, 57.0);
INSERT INTO "frq" VALUES (38, 38, 58.0);
INSERT INTO "frq" VALUES (39, 39, 59.0);

-- Direct drive: f1 variant number of "EngineD", f2 ranking (the smallest non-zero wins).
CREATE TABLE "Dir" (f0 INTEGER, f1 INTEGER, f2 REAL);
INSERT INTO "Dir" VALUES (1, 1, 15.0);
INSERT INTO "Dir" VALUES (2, 2, 20.0);
INSERT INTO "Dir" VALUES (3, 3, 14.0);
INSERT INTO "Dir" VALUES (4, 4, 19.0);
INSERT INTO "Dir" VALUES (5, 5, 13.0);
INSERT INTO "Dir" VALUES (6, 6, 18.0);
INSERT INTO "Dir" VALUES (7, 7, 12.0);
INSERT INTO "Dir" VALUES (8, 8, 17.0);
INSERT INTO "Dir" VALUES (9, 9, 11.0);
INSERT INTO "Dir" VALUES (10, 10, 16.0);
INSERT INTO "Dir" VALUES (11, 11, 10.0);
INSERT INTO "Dir" VALUES (12, 12, 15.0);
INSERT INTO "Dir" VALUES (13, 13, 20.0);
INSERT INTO "Dir" VALUES (14, 14, 14.0);
INSERT INTO "Dir" VALUES (15, 15, 19.0);
INSERT INTO "Dir" VALUES (16, 16, 13.0);
INSERT INTO "Dir" VALUES (17, 17, 16.0);
INSERT INTO "Dir" VALUES (18, 18, 16.0);
INSERT INTO "Dir" VALUES (19, 19, 12.0);
INSERT INTO "Dir" VALUES (20, 20, 17.0);
INSERT INTO "Dir" VALUES (21, 21, 19.0);
INSERT INTO "Dir" VALUES (22, 22, 19.5);
