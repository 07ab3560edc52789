-- Motor tables of the editions: the default one, and those of editions 4 and 5.

-- f0 motor number (key of the drive variants), f1 designation, f2 rated power kW, f3 rated speed rpm, f4 poles,
-- f5 rated current A, f6 synchronous speed (shown /100 in the designation), f7/f8 range of unit sizes for belt drives.
CREATE TABLE "Engine" (f0 INTEGER, f1 TEXT, f2 REAL, f3 INTEGER, f4 INTEGER, f5 REAL, f6 INTEGER, f7 INTEGER, f8 INTEGER);
INSERT INTO "Engine" VALUES (1, 'QM075-2', 0.75, 2850, 2, 1.7, 3000, 6, 12);
INSERT INTO "Engine" VALUES (2, 'QM110-2', 1.1, 2850, 2, 2.4, 3000, 6, 12);
INSERT INTO "Engine" VALUES (3, 'QM150-2', 1.5, 2850, 2, 3.3, 3000, 6, 12);
INSERT INTO "Engine" VALUES (4, 'QM220-2', 2.2, 2850, 2, 4.6, 3000, 6, 12);
INSERT INTO "Engine" VALUES (5, 'QM300-2', 3.0, 2850, 2, 6.1, 3000, 6, 12);
INSERT INTO "Engine" VALUES (6, 'QM400-2', 4.0, 2880, 2, 7.9, 3000, 6, 12);
INSERT INTO "Engine" VALUES (7, 'QM550-2', 5.5, 2900, 2, 10.6, 3000, 6, 12);
INSERT INTO "Engine" VALUES (8, 'QM750-2', 7.5, 2900, 2, 14.2, 3000, 6, 12);
INSERT INTO "Engine" VALUES (9, 'QM110-4', 1.1, 1420, 4, 2.7, 1500, 6, 12);
INSERT INTO "Engine" VALUES (10, 'QM220-4', 2.2, 1430, 4, 4.9, 1500, 6, 12);
INSERT INTO "Engine" VALUES (11, 'QM400-4', 4.0, 1440, 4, 8.4, 1500, 6, 12);
INSERT INTO "Engine" VALUES (12, 'QM750-4', 7.5, 1450, 4, 15.0, 1500, 6, 12);
INSERT INTO "Engine" VALUES (13, 'QM1100-4', 11.0, 1460, 4, 21.5, 1500, 12, 35);
INSERT INTO "Engine" VALUES (14, 'QM1500-4', 15.0, 1460, 4, 29.0, 1500, 12, 35);
INSERT INTO "Engine" VALUES (15, 'QM2200-4', 22.0, 1470, 4, 41.5, 1500, 12, 35);
INSERT INTO "Engine" VALUES (16, 'QM3000-4', 30.0, 1470, 4, 56.0, 1500, 12, 35);
-- Four-pole motors for the belt drives of the larger units: the three of sizes 6..35 and three more that only
-- sizes 25..35 take (the smaller sizes have their own of that power), so that every size finds a belt motor
-- below 11 kW; and the motors of the largest wheels, above any belt drive's largest motor.
INSERT INTO "Engine" VALUES (17, 'QM300-4', 3.0, 1435, 4, 6.6, 1500, 6, 35);
INSERT INTO "Engine" VALUES (18, 'QM550-4', 5.5, 1445, 4, 11.4, 1500, 6, 35);
INSERT INTO "Engine" VALUES (19, 'QM150-4', 1.5, 1425, 4, 3.6, 1500, 6, 35);
INSERT INTO "Engine" VALUES (20, 'QM220-4', 2.2, 1430, 4, 4.9, 1500, 25, 35);
INSERT INTO "Engine" VALUES (21, 'QM400-4', 4.0, 1440, 4, 8.4, 1500, 25, 35);
INSERT INTO "Engine" VALUES (22, 'QM750-4', 7.5, 1450, 4, 15.0, 1500, 25, 35);
INSERT INTO "Engine" VALUES (23, 'QM3700-4', 37.0, 1475, 4, 69.0, 1500, 25, 35);
INSERT INTO "Engine" VALUES (24, 'QM4500-4', 45.0, 1475, 4, 83.0, 1500, 25, 35);

-- f0 motor number (key of the drive variants), f1 designation, f2 rated power kW, f3 rated speed rpm, f4 poles,
-- f5 rated current A, f6 synchronous speed (shown /100 in the designation), f7/f8 range of unit sizes for belt drives.
-- Edition 4: the same motors, designations ending in "E".
CREATE TABLE "EngineOMB" (f0 INTEGER, f1 TEXT, f2 REAL, f3 INTEGER, f4 INTEGER, f5 REAL, f6 INTEGER, f7 INTEGER, f8 INTEGER);
INSERT INTO "EngineOMB" VALUES (1, 'QM075-2E', 0.75, 2850, 2, 1.7, 3000, 6, 12);
INSERT INTO "EngineOMB" VALUES (2, 'QM110-2E', 1.1, 2850, 2, 2.4, 3000, 6, 12);
INSERT INTO "EngineOMB" VALUES (3, 'QM150-2E', 1.5, 2850, 2, 3.3, 3000, 6, 12);
INSERT INTO "EngineOMB" VALUES (4, 'QM220-2E', 2.2, 2850, 2, 4.6, 3000, 6, 12);
INSERT INTO "EngineOMB" VALUES (5, 'QM300-2E', 3.0, 2850, 2, 6.1, 3000, 6, 12);
INSERT INTO "EngineOMB" VALUES (6, 'QM400-2E', 4.0, 2880, 2, 7.9, 3000, 6, 12);
INSERT INTO "EngineOMB" VALUES (7, 'QM550-2E', 5.5, 2900, 2, 10.6, 3000, 6, 12);
INSERT INTO "EngineOMB" VALUES (8, 'QM750-2E', 7.5, 2900, 2, 14.2, 3000, 6, 12);
INSERT INTO "EngineOMB" VALUES (9, 'QM110-4E', 1.1, 1420, 4, 2.7, 1500, 6, 12);
INSERT INTO "EngineOMB" VALUES (10, 'QM220-4E', 2.2, 1430, 4, 4.9, 1500, 6, 12);
INSERT INTO "EngineOMB" VALUES (11, 'QM400-4E', 4.0, 1440, 4, 8.4, 1500, 6, 12);
INSERT INTO "EngineOMB" VALUES (12, 'QM750-4E', 7.5, 1450, 4, 15.0, 1500, 6, 12);
INSERT INTO "EngineOMB" VALUES (13, 'QM1100-4E', 11.0, 1460, 4, 21.5, 1500, 12, 35);
INSERT INTO "EngineOMB" VALUES (14, 'QM1500-4E', 15.0, 1460, 4, 29.0, 1500, 12, 35);
INSERT INTO "EngineOMB" VALUES (15, 'QM2200-4E', 22.0, 1470, 4, 41.5, 1500, 12, 35);
INSERT INTO "EngineOMB" VALUES (16, 'QM3000-4E', 30.0, 1470, 4, 56.0, 1500, 12, 35);
-- Four-pole motors for the belt drives of the larger units: the three of sizes 6..35 and three more that only
-- sizes 25..35 take (the smaller sizes have their own of that power), so that every size finds a belt motor
-- below 11 kW; and the motors of the largest wheels, above any belt drive's largest motor.
INSERT INTO "EngineOMB" VALUES (17, 'QM300-4E', 3.0, 1435, 4, 6.6, 1500, 6, 35);
INSERT INTO "EngineOMB" VALUES (18, 'QM550-4E', 5.5, 1445, 4, 11.4, 1500, 6, 35);
INSERT INTO "EngineOMB" VALUES (19, 'QM150-4E', 1.5, 1425, 4, 3.6, 1500, 6, 35);
INSERT INTO "EngineOMB" VALUES (20, 'QM220-4E', 2.2, 1430, 4, 4.9, 1500, 25, 35);
INSERT INTO "EngineOMB" VALUES (21, 'QM400-4E', 4.0, 1440, 4, 8.4, 1500, 25, 35);
INSERT INTO "EngineOMB" VALUES (22, 'QM750-4E', 7.5, 1450, 4, 15.0, 1500, 25, 35);
INSERT INTO "EngineOMB" VALUES (23, 'QM3700-4E', 37.0, 1475, 4, 69.0, 1500, 25, 35);
INSERT INTO "EngineOMB" VALUES (24, 'QM4500-4E', 45.0, 1475, 4, 83.0, 1500, 25, 35);

-- f0 motor number (key of the drive variants), f1 designation, f2 rated power kW, f3 rated speed rpm, f4 poles,
-- f5 rated current A, f6 synchronous speed (shown /100 in the designation), f7/f8 range of unit sizes for belt drives.
-- Edition 5: the same motors, designations ending in "e".
CREATE TABLE "EngineSalmik" (f0 INTEGER, f1 TEXT, f2 REAL, f3 INTEGER, f4 INTEGER, f5 REAL, f6 INTEGER, f7 INTEGER, f8 INTEGER);
INSERT INTO "EngineSalmik" VALUES (1, 'QM075-2e', 0.75, 2850, 2, 1.7, 3000, 6, 12);
INSERT INTO "EngineSalmik" VALUES (2, 'QM110-2e', 1.1, 2850, 2, 2.4, 3000, 6, 12);
INSERT INTO "EngineSalmik" VALUES (3, 'QM150-2e', 1.5, 2850, 2, 3.3, 3000, 6, 12);
INSERT INTO "EngineSalmik" VALUES (4, 'QM220-2e', 2.2, 2850, 2, 4.6, 3000, 6, 12);
INSERT INTO "EngineSalmik" VALUES (5, 'QM300-2e', 3.0, 2850, 2, 6.1, 3000, 6, 12);
INSERT INTO "EngineSalmik" VALUES (6, 'QM400-2e', 4.0, 2880, 2, 7.9, 3000, 6, 12);
INSERT INTO "EngineSalmik" VALUES (7, 'QM550-2e', 5.5, 2900, 2, 10.6, 3000, 6, 12);
INSERT INTO "EngineSalmik" VALUES (8, 'QM750-2e', 7.5, 2900, 2, 14.2, 3000, 6, 12);
INSERT INTO "EngineSalmik" VALUES (9, 'QM110-4e', 1.1, 1420, 4, 2.7, 1500, 6, 12);
INSERT INTO "EngineSalmik" VALUES (10, 'QM220-4e', 2.2, 1430, 4, 4.9, 1500, 6, 12);
INSERT INTO "EngineSalmik" VALUES (11, 'QM400-4e', 4.0, 1440, 4, 8.4, 1500, 6, 12);
INSERT INTO "EngineSalmik" VALUES (12, 'QM750-4e', 7.5, 1450, 4, 15.0, 1500, 6, 12);
INSERT INTO "EngineSalmik" VALUES (13, 'QM1100-4e', 11.0, 1460, 4, 21.5, 1500, 12, 35);
INSERT INTO "EngineSalmik" VALUES (14, 'QM1500-4e', 15.0, 1460, 4, 29.0, 1500, 12, 35);
INSERT INTO "EngineSalmik" VALUES (15, 'QM2200-4e', 22.0, 1470, 4, 41.5, 1500, 12, 35);
INSERT INTO "EngineSalmik" VALUES (16, 'QM3000-4e', 30.0, 1470, 4, 56.0, 1500, 12, 35);
-- Four-pole motors for the belt drives of the larger units: the three of sizes 6..35 and three more that only
-- sizes 25..35 take (the smaller sizes have their own of that power), so that every size finds a belt motor
-- below 11 kW; and the motors of the largest wheels, above any belt drive's largest motor.
INSERT INTO "EngineSalmik" VALUES (17, 'QM300-4e', 3.0, 1435, 4, 6.6, 1500, 6, 35);
INSERT INTO "EngineSalmik" VALUES (18, 'QM550-4e', 5.5, 1445, 4, 11.4, 1500, 6, 35);
INSERT INTO "EngineSalmik" VALUES (19, 'QM150-4e', 1.5, 1425, 4, 3.6, 1500, 6, 35);
INSERT INTO "EngineSalmik" VALUES (20, 'QM220-4e', 2.2, 1430, 4, 4.9, 1500, 25, 35);
INSERT INTO "EngineSalmik" VALUES (21, 'QM400-4e', 4.0, 1440, 4, 8.4, 1500, 25, 35);
INSERT INTO "EngineSalmik" VALUES (22, 'QM750-4e', 7.5, 1450, 4, 15.0, 1500, 25, 35);
INSERT INTO "EngineSalmik" VALUES (23, 'QM3700-4e', 37.0, 1475, 4, 69.0, 1500, 25, 35);
INSERT INTO "EngineSalmik" VALUES (24, 'QM4500-4e', 45.0, 1475, 4, 83.0, 1500, 25, 35);
