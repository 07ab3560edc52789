-- Drive variants of the frequency-regulated and direct-drive selections.

-- Direct drive: f0 variant number = row position, f1 unit size, f2 fan wheel, f3 motor number.
-- The motor speed never exceeds the wheel's largest speed.
CREATE TABLE "EngineD" (f0 INTEGER, f1 INTEGER, f2 TEXT, f3 INTEGER);
INSERT INTO "EngineD" VALUES (1, 6, '450Z', 4);
INSERT INTO "EngineD" VALUES (2, 6, '450Z', 6);
INSERT INTO "EngineD" VALUES (3, 7, '500Z', 10);
INSERT INTO "EngineD" VALUES (4, 7, '500Z', 11);
INSERT INTO "EngineD" VALUES (5, 8, '500Z', 10);
INSERT INTO "EngineD" VALUES (6, 8, '500Z', 11);
INSERT INTO "EngineD" VALUES (7, 12, '630Z', 12);
INSERT INTO "EngineD" VALUES (8, 12, '630Z', 13);
INSERT INTO "EngineD" VALUES (9, 20, '710Z', 12);
INSERT INTO "EngineD" VALUES (10, 20, '710Z', 13);
INSERT INTO "EngineD" VALUES (11, 25, '800Z', 14);
INSERT INTO "EngineD" VALUES (12, 25, '800Z', 15);
INSERT INTO "EngineD" VALUES (13, 30, '900Z', 14);
INSERT INTO "EngineD" VALUES (14, 30, '900Z', 15);
INSERT INTO "EngineD" VALUES (15, 35, '10Z', 14);
INSERT INTO "EngineD" VALUES (16, 35, '10Z', 15);
-- Two-pole motors on the smaller wheel for sizes 7 and 8, four-pole motors on the smaller wheel for size 35.
INSERT INTO "EngineD" VALUES (17, 7, '450Z', 5);
INSERT INTO "EngineD" VALUES (18, 8, '450Z', 7);
INSERT INTO "EngineD" VALUES (19, 35, '900Z', 14);
INSERT INTO "EngineD" VALUES (20, 35, '900Z', 15);
-- The larger wheel of size 7 also fits the size-6 casing.
INSERT INTO "EngineD" VALUES (21, 6, '500Z', 10);
INSERT INTO "EngineD" VALUES (22, 6, '500Z', 11);

-- Frequency regulation: f0 variant number = row position, f1 unit size, f2 fan wheel, f3 motor number. Each motor
-- reaches its wheel's largest speed at about 60 Hz at most: a four-pole motor turns a wheel whose largest speed is
-- at most about 1.2 times its own, a wheel of the four-pole kind ("...ZL") or the next size's larger wheel, which
-- fits the casing as it does for size 6 below.
CREATE TABLE "EngineF" (f0 INTEGER, f1 INTEGER, f2 TEXT, f3 INTEGER);
INSERT INTO "EngineF" VALUES (1, 6, '450Z', 4);
INSERT INTO "EngineF" VALUES (2, 6, '450Z', 6);
INSERT INTO "EngineF" VALUES (3, 7, '500Z', 4);
INSERT INTO "EngineF" VALUES (4, 7, '500Z', 6);
INSERT INTO "EngineF" VALUES (5, 8, '500Z', 4);
INSERT INTO "EngineF" VALUES (6, 8, '500Z', 6);
INSERT INTO "EngineF" VALUES (7, 12, '630Z', 8);
INSERT INTO "EngineF" VALUES (8, 12, '710ZL', 13);
INSERT INTO "EngineF" VALUES (9, 20, '710ZL', 13);
INSERT INTO "EngineF" VALUES (10, 20, '800Z', 14);
INSERT INTO "EngineF" VALUES (11, 25, '800Z', 14);
INSERT INTO "EngineF" VALUES (12, 25, '800Z', 15);
INSERT INTO "EngineF" VALUES (13, 30, '900Z', 14);
INSERT INTO "EngineF" VALUES (14, 30, '900Z', 15);
INSERT INTO "EngineF" VALUES (15, 35, '10Z', 14);
INSERT INTO "EngineF" VALUES (16, 35, '10Z', 15);
-- A four-pole motor for size 8, whose lowest speed suits the smaller flows, on its wheel's four-pole kind.
INSERT INTO "EngineF" VALUES (17, 8, '500ZL', 11);
-- The larger wheel of size 7 also fits the size-6 casing, so that the default
-- unit (10,000 m3/h) finds its fan.
INSERT INTO "EngineF" VALUES (18, 6, '500Z', 4);
INSERT INTO "EngineF" VALUES (19, 6, '500Z', 6);
-- Variants that deliver every size's largest flows at 300..600 Pa: the larger wheels on four-pole motors
-- (sizes 6..8 the four-pole kinds of the 710Z and 800Z, sizes 12..35 the next wheels up to the 14Z), and the
-- four-pole kind of the 500Z for the middle flows of sizes 6 and 7, below the two-pole motors' lowest speed.
INSERT INTO "EngineF" VALUES (20, 6, '710ZL', 12);
INSERT INTO "EngineF" VALUES (21, 7, '710ZL', 12);
INSERT INTO "EngineF" VALUES (22, 7, '800ZL', 13);
INSERT INTO "EngineF" VALUES (23, 8, '800ZL', 13);
INSERT INTO "EngineF" VALUES (24, 12, '900Z', 15);
INSERT INTO "EngineF" VALUES (25, 20, '10Z', 15);
INSERT INTO "EngineF" VALUES (26, 25, '11Z', 16);
INSERT INTO "EngineF" VALUES (27, 25, '12Z', 23);
INSERT INTO "EngineF" VALUES (28, 30, '12Z', 23);
INSERT INTO "EngineF" VALUES (29, 30, '14Z', 24);
INSERT INTO "EngineF" VALUES (30, 35, '14Z', 24);
INSERT INTO "EngineF" VALUES (31, 6, '500ZL', 11);
INSERT INTO "EngineF" VALUES (32, 7, '500ZL', 11);
-- The smaller wheels of the larger sizes for their low pressures at large flows, where the larger wheels at their
-- lowest speed give too much.
INSERT INTO "EngineF" VALUES (33, 12, '800Z', 14);
INSERT INTO "EngineF" VALUES (34, 25, '900Z', 15);
INSERT INTO "EngineF" VALUES (35, 30, '11Z', 16);
INSERT INTO "EngineF" VALUES (36, 35, '11Z', 16);
INSERT INTO "EngineF" VALUES (37, 35, '12Z', 23);
INSERT INTO "EngineF" VALUES (38, 8, '710ZL', 12);
INSERT INTO "EngineF" VALUES (39, 8, '630ZL', 11);
