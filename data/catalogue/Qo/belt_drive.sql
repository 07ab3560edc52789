-- Tables of the belt drive.

-- Opened with the motor table and never read: f1 sheave, f2 pitch diameter mm.
CREATE TABLE "Sheaves" (f0 INTEGER, f1 TEXT, f2 REAL);
INSERT INTO "Sheaves" VALUES (1, 'SPA 100', 100.0);
INSERT INTO "Sheaves" VALUES (2, 'SPA 140', 140.0);
INSERT INTO "Sheaves" VALUES (3, 'SPA 200', 200.0);

-- Opened with the motor table and never read: f1 belt, f2 length mm.
CREATE TABLE "Belts" (f0 INTEGER, f1 TEXT, f2 REAL);
INSERT INTO "Belts" VALUES (1, 'SPA 1250', 1250.0);
INSERT INTO "Belts" VALUES (2, 'SPA 1600', 1600.0);

-- Read by the belt-drive selection: f1 step, f2/f3 the ratios of motor to fan speed of the step.
CREATE TABLE "Rates" (f0 INTEGER, f1 INTEGER, f2 REAL, f3 REAL);
INSERT INTO "Rates" VALUES (1, 1, 1.0, 1.25);
INSERT INTO "Rates" VALUES (2, 2, 1.4, 1.8);
INSERT INTO "Rates" VALUES (3, 3, 2.0, 2.5);
INSERT INTO "Rates" VALUES (4, 4, 2.8, 3.5);

-- Further sheave pairs: ratios from 0.8 to 3.5 in steps of about 0.1.
INSERT INTO "Rates" VALUES (5, 5, 0.8, 1.0);
INSERT INTO "Rates" VALUES (6, 6, 0.9, 1.125);
INSERT INTO "Rates" VALUES (7, 7, 1.1, 1.375);
INSERT INTO "Rates" VALUES (8, 8, 1.2, 1.5);
INSERT INTO "Rates" VALUES (9, 9, 1.3, 1.625);
INSERT INTO "Rates" VALUES (10, 10, 1.5, 1.875);
INSERT INTO "Rates" VALUES (11, 11, 1.6, 2.0);
INSERT INTO "Rates" VALUES (12, 12, 1.7, 2.125);
INSERT INTO "Rates" VALUES (13, 13, 1.8, 2.25);
INSERT INTO "Rates" VALUES (14, 14, 1.9, 2.375);
INSERT INTO "Rates" VALUES (15, 15, 2.1, 2.625);
INSERT INTO "Rates" VALUES (16, 16, 2.2, 2.75);
INSERT INTO "Rates" VALUES (17, 17, 2.3, 2.875);
INSERT INTO "Rates" VALUES (18, 18, 2.4, 3.0);
INSERT INTO "Rates" VALUES (19, 19, 2.5, 3.125);
INSERT INTO "Rates" VALUES (20, 20, 2.6, 3.25);
INSERT INTO "Rates" VALUES (21, 21, 2.7, 3.375);
INSERT INTO "Rates" VALUES (22, 22, 2.9, 3.625);
INSERT INTO "Rates" VALUES (23, 23, 3.0, 3.75);
INSERT INTO "Rates" VALUES (24, 24, 3.1, 3.875);
INSERT INTO "Rates" VALUES (25, 25, 3.2, 4.0);
INSERT INTO "Rates" VALUES (26, 26, 3.3, 4.125);
INSERT INTO "Rates" VALUES (27, 27, 3.4, 4.25);
INSERT INTO "Rates" VALUES (28, 28, 3.5, 4.375);
