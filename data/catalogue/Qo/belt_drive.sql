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
