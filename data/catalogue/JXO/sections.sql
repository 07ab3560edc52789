-- Sections of the insulated compact units, one row per designation and size index.

-- f1 size index, f2 designation, f3 name, f4 W, f5 H, f6 L (mm), f7 mass kg, f8 unused, f9 section code, f10 free area m2,
-- f11 group, f12/f13 inner W/H, f14 variant key, f15/f16/f17 designations of editions 3/4/5, f18 English name.
-- The fan section (code 13) of every size: the default unit of the compact family.
CREATE TABLE "Секции" (f0 INTEGER, f1 INTEGER, f2 TEXT, f3 TEXT, f4 REAL, f5 REAL, f6 REAL, f7 REAL, f8 INTEGER, f9 INTEGER, f10 REAL, f11 INTEGER, f12 INTEGER, f13 INTEGER, f14 TEXT, f15 TEXT, f16 TEXT, f17 TEXT, f18 TEXT);
INSERT INTO "Секции" VALUES (1, 1, 'V1', 'Вентиляторная секция', 500.0, 300.0, 900.0, 52.0, 0, 13, 0.08, 6, 0, 0, '0', 'G1', 'V1', 'V1', 'Fan section');
INSERT INTO "Секции" VALUES (2, 2, 'V1', 'Вентиляторная секция', 600.0, 350.0, 900.0, 64.0, 0, 13, 0.125, 6, 0, 0, '0', 'G1', 'V1', 'V1', 'Fan section');
INSERT INTO "Секции" VALUES (3, 3, 'V1', 'Вентиляторная секция', 700.0, 400.0, 900.0, 76.0, 0, 13, 0.18, 6, 0, 0, '0', 'G1', 'V1', 'V1', 'Fan section');
INSERT INTO "Секции" VALUES (4, 4, 'V1', 'Вентиляторная секция', 800.0, 500.0, 900.0, 88.0, 0, 13, 0.28, 6, 0, 0, '0', 'G1', 'V1', 'V1', 'Fan section');
