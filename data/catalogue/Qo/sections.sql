-- Sections and end elements of the sectional units, one row per designation and unit size.

-- f1 size, f2 designation, f3 name, f4 W, f5 H, f6 L (mm), f7 mass lower tier (kg), f8 unused, f9 section code,
-- f10 free area (m2), f11 catalogue group, f12/f13 inner W/H of end elements, f14 mass on the upper tier, f15 English name.
-- The fan section V1 (code 13) of every size: the default unit of the sectional family.
CREATE TABLE "Секции" (f0 INTEGER, f1 INTEGER, f2 TEXT, f3 TEXT, f4 REAL, f5 REAL, f6 REAL, f7 REAL, f8 INTEGER, f9 INTEGER, f10 REAL, f11 INTEGER, f12 INTEGER, f13 INTEGER, f14 REAL, f15 TEXT);
INSERT INTO "Секции" VALUES (1, 6, 'V1', 'Вентиляторная секция', 900.0, 600.0, 1100.0, 144.0, 0, 13, 0.6, 6, 0, 0, 160.0, 'Fan section');
INSERT INTO "Секции" VALUES (2, 7, 'V1', 'Вентиляторная секция', 1000.0, 700.0, 1100.0, 153.0, 0, 13, 0.7, 6, 0, 0, 170.0, 'Fan section');
INSERT INTO "Секции" VALUES (3, 8, 'V1', 'Вентиляторная секция', 1100.0, 800.0, 1100.0, 162.0, 0, 13, 0.8, 6, 0, 0, 180.0, 'Fan section');
INSERT INTO "Секции" VALUES (4, 12, 'V1', 'Вентиляторная секция', 1300.0, 1000.0, 1100.0, 198.0, 0, 13, 1.2, 6, 0, 0, 220.0, 'Fan section');
INSERT INTO "Секции" VALUES (5, 20, 'V1', 'Вентиляторная секция', 1600.0, 1300.0, 1100.0, 270.0, 0, 13, 2.0, 6, 0, 0, 300.0, 'Fan section');
INSERT INTO "Секции" VALUES (6, 25, 'V1', 'Вентиляторная секция', 1900.0, 1400.0, 1100.0, 315.0, 0, 13, 2.5, 6, 0, 0, 350.0, 'Fan section');
INSERT INTO "Секции" VALUES (7, 30, 'V1', 'Вентиляторная секция', 2100.0, 1600.0, 1100.0, 360.0, 0, 13, 3.0, 6, 0, 0, 400.0, 'Fan section');
INSERT INTO "Секции" VALUES (8, 35, 'V1', 'Вентиляторная секция', 2400.0, 1700.0, 1100.0, 405.0, 0, 13, 3.5, 6, 0, 0, 450.0, 'Fan section');
