-- Motor tables of the compact units by edition.

-- f1 designation, f2 power kW, f3 speed rpm, f5 current A. Reached by row position from "JXO".
CREATE TABLE "Engine" (f0 INTEGER, f1 TEXT, f2 REAL, f3 INTEGER, f4 INTEGER, f5 REAL, f6 INTEGER, f7 INTEGER, f8 INTEGER);
INSERT INTO "Engine" VALUES (1, 'QM025-2', 0.25, 2700, 2, 0.7, 3000, 1, 19);
INSERT INTO "Engine" VALUES (2, 'QM055-2', 0.55, 2750, 2, 1.4, 3000, 1, 19);
INSERT INTO "Engine" VALUES (3, 'QM110-2', 1.1, 2800, 2, 2.5, 3000, 1, 19);
INSERT INTO "Engine" VALUES (4, 'QM220-2', 2.2, 2850, 2, 4.6, 3000, 1, 19);
INSERT INTO "Engine" VALUES (5, 'QM300-2', 3.0, 2880, 2, 6.1, 3000, 1, 19);
INSERT INTO "Engine" VALUES (6, 'QM400-2', 4.0, 2890, 2, 7.9, 3000, 1, 19);
INSERT INTO "Engine" VALUES (7, 'QM037-4', 0.37, 1400, 4, 1.1, 1500, 1, 19);
INSERT INTO "Engine" VALUES (8, 'QM075-4', 0.75, 1410, 4, 2.0, 1500, 1, 19);
INSERT INTO "Engine" VALUES (9, 'QM150-4', 1.5, 1420, 4, 3.6, 1500, 1, 19);
INSERT INTO "Engine" VALUES (10, 'QM300-4', 3.0, 1430, 4, 6.6, 1500, 1, 19);

-- f1 designation, f2 power kW, f3 speed rpm, f5 current A. Reached by row position from "JXO".
CREATE TABLE "EngineOMB" (f0 INTEGER, f1 TEXT, f2 REAL, f3 INTEGER, f4 INTEGER, f5 REAL, f6 INTEGER, f7 INTEGER, f8 INTEGER);
INSERT INTO "EngineOMB" VALUES (1, 'QM025-2E', 0.25, 2700, 2, 0.7, 3000, 1, 19);
INSERT INTO "EngineOMB" VALUES (2, 'QM055-2E', 0.55, 2750, 2, 1.4, 3000, 1, 19);
INSERT INTO "EngineOMB" VALUES (3, 'QM110-2E', 1.1, 2800, 2, 2.5, 3000, 1, 19);
INSERT INTO "EngineOMB" VALUES (4, 'QM220-2E', 2.2, 2850, 2, 4.6, 3000, 1, 19);
INSERT INTO "EngineOMB" VALUES (5, 'QM300-2E', 3.0, 2880, 2, 6.1, 3000, 1, 19);
INSERT INTO "EngineOMB" VALUES (6, 'QM400-2E', 4.0, 2890, 2, 7.9, 3000, 1, 19);
INSERT INTO "EngineOMB" VALUES (7, 'QM037-4E', 0.37, 1400, 4, 1.1, 1500, 1, 19);
INSERT INTO "EngineOMB" VALUES (8, 'QM075-4E', 0.75, 1410, 4, 2.0, 1500, 1, 19);
INSERT INTO "EngineOMB" VALUES (9, 'QM150-4E', 1.5, 1420, 4, 3.6, 1500, 1, 19);
INSERT INTO "EngineOMB" VALUES (10, 'QM300-4E', 3.0, 1430, 4, 6.6, 1500, 1, 19);

-- f1 designation, f2 power kW, f3 speed rpm, f5 current A. Reached by row position from "JXO".
CREATE TABLE "EngineSalmik" (f0 INTEGER, f1 TEXT, f2 REAL, f3 INTEGER, f4 INTEGER, f5 REAL, f6 INTEGER, f7 INTEGER, f8 INTEGER);
INSERT INTO "EngineSalmik" VALUES (1, 'QM025-2e', 0.25, 2700, 2, 0.7, 3000, 1, 19);
INSERT INTO "EngineSalmik" VALUES (2, 'QM055-2e', 0.55, 2750, 2, 1.4, 3000, 1, 19);
INSERT INTO "EngineSalmik" VALUES (3, 'QM110-2e', 1.1, 2800, 2, 2.5, 3000, 1, 19);
INSERT INTO "EngineSalmik" VALUES (4, 'QM220-2e', 2.2, 2850, 2, 4.6, 3000, 1, 19);
INSERT INTO "EngineSalmik" VALUES (5, 'QM300-2e', 3.0, 2880, 2, 6.1, 3000, 1, 19);
INSERT INTO "EngineSalmik" VALUES (6, 'QM400-2e', 4.0, 2890, 2, 7.9, 3000, 1, 19);
INSERT INTO "EngineSalmik" VALUES (7, 'QM037-4e', 0.37, 1400, 4, 1.1, 1500, 1, 19);
INSERT INTO "EngineSalmik" VALUES (8, 'QM075-4e', 0.75, 1410, 4, 2.0, 1500, 1, 19);
INSERT INTO "EngineSalmik" VALUES (9, 'QM150-4e', 1.5, 1420, 4, 3.6, 1500, 1, 19);
INSERT INTO "EngineSalmik" VALUES (10, 'QM300-4e', 3.0, 1430, 4, 6.6, 1500, 1, 19);
