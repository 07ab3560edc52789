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
