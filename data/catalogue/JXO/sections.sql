-- Table "Секции" of the insulated compact units: one row per section, end element or accessory, size index and
-- variant key.
-- f0 id, f1 size index (1..8, never 0), f2 designation (default editions), f3 name (Russian), f4 W, f5 H, f6 L (mm),
-- f7 mass (kg), f8 unused, f9 section code, f10 free area (m2), f11 catalogue group, f12/f13 inner W/H (end elements,
-- mm), f14 variant key (numeric text), f15/f16/f17 designations of editions 3/4/5, f18 name (English).
-- The rows are built as the cross product of the kinds, the size indexes and the variant keys below. A section is
-- looked up by (f9, f1) and, once a variant is chosen, by its key in f14; without a chosen variant the first row of
-- (f9, f1) stands for the section, so the keys of one code and size come in ascending order.
CREATE TABLE "Секции" (f0 INTEGER, f1 INTEGER, f2 TEXT, f3 TEXT, f4 REAL, f5 REAL, f6 REAL, f7 REAL, f8 INTEGER,
                       f9 INTEGER, f10 REAL, f11 INTEGER, f12 INTEGER, f13 INTEGER, f14 TEXT, f15 TEXT, f16 TEXT,
                       f17 TEXT, f18 TEXT);

-- Size indexes: channel cross-section w x h (mm, as in "Rasmer") and the factor that scales the masses of the
-- kinds (size index 1 = 1). A casing is 100 mm wider and higher than its channel.
CREATE TEMP TABLE size (size INTEGER, w REAL, h REAL, mass_factor REAL);
INSERT INTO size VALUES
  (1, 400, 200, 1.0), (2, 500, 250, 1.23), (3, 600, 300, 1.46), (4, 700, 400, 1.69),
  (5, 800, 400, 1.92), (6, 800, 500, 2.15), (7, 900, 500, 2.38), (8, 1000, 500, 2.62);

-- Kinds: code, designations (default editions, editions 3, 4, 5), names, group, length (mm), mass at size index 1
-- (kg), share of the channel cross-section that is free area, height in tiers (2 for the heat-recovery sections
-- spanning both tiers), and whether it is an end element (inner W/H = the channel).
-- Groups: 1 filter + heater + fan, 2 filter, 4 cooler, 5 heater, 6 fan, 7 silencer, 9 mixing, 10 end elements
-- and accessories (never offered in the catalogue window), 12 empty sections, 15 heat recovery.
CREATE TEMP TABLE kind (code INTEGER, des TEXT, des3 TEXT, des4 TEXT, des5 TEXT, name_ru TEXT, name_en TEXT,
                        grp INTEGER, length REAL, mass REAL, area_share REAL, tiers INTEGER, end_element INTEGER);
INSERT INTO kind VALUES
  -- Sections
  (1, 'A1', 'A1', 'A1', 'A1', 'Фильтр, нагреватель, вентилятор', 'Filter, heater, fan', 1, 1400, 48, 0.8, 1, 0),
  (3, 'F3', 'FK3', 'F3', 'F3', 'Фильтр кассетный EU3', 'Panel filter EU3', 2, 300, 9, 0.9, 1, 0),
  (10, 'C1', 'OX1', 'C1', 'C1', 'Охладитель водяной', 'Water cooler', 4, 500, 22, 0.85, 1, 0),
  (11, 'C2', 'OX2', 'C2', 'C2', 'Охладитель фреоновый', 'DX cooler', 4, 500, 21, 0.85, 1, 0),
  (12, 'N1', 'HW1', 'N1', 'N1', 'Нагреватель водяной', 'Water heater', 5, 300, 14, 0.9, 1, 0),
  (13, 'V1', 'G1', 'L1', 'V1', 'Вентиляторная секция', 'Fan section', 6, 900, 52, 1.0, 1, 0),
  (14, 'V2', 'G2', 'L2', 'V2', 'Вентиляторная секция с выходом вверх', 'Fan section with top outlet', 6, 900, 55, 1.0, 1, 0),
  (15, 'H1', 'SH1', 'H1', 'H1', 'Шумоглушитель внутренний', 'Inner silencer', 7, 600, 14, 0.7, 1, 0),
  (18, 'S1', 'SM1', 'S1', 'S1', 'Камера смешения', 'Mixing chamber', 9, 500, 16, 0.8, 1, 0),
  (24, 'P1', 'PS1', 'P1', 'P1', 'Секция пустая', 'Empty section', 12, 300, 8, 1.0, 1, 0),
  (41, 'H2', 'SH2', 'H2', 'H2', 'Шумоглушитель', 'Silencer', 7, 900, 18, 0.7, 1, 0),
  (42, 'R1', 'RP1', 'R1', 'R1', 'Рекуператор пластинчатый', 'Plate heat exchanger', 15, 1000, 50, 0.9, 2, 0),
  (44, 'R3', 'RR1', 'R3', 'R3', 'Регенератор роторный', 'Rotary regenerator', 15, 600, 54, 1.0, 2, 0),
  (48, 'E1', 'EN1', 'E1', 'E1', 'Электронагреватель', 'Electric heater', 5, 400, 16, 0.95, 1, 0),
  (49, 'F4', 'FK4', 'F4', 'F4', 'Фильтр карманный EU3', 'Bag filter EU3', 2, 500, 11, 0.9, 1, 0),
  (50, 'F5', 'FK5', 'F5', 'F5', 'Фильтр карманный EU5', 'Bag filter EU5', 2, 500, 11, 0.9, 1, 0),
  (51, 'F7', 'FK7', 'F7', 'F7', 'Фильтр карманный EU7', 'Bag filter EU7', 2, 600, 12, 0.9, 1, 0),
  (52, 'F6', 'FK6', 'F6', 'F6', 'Фильтр кассетный угольный', 'Carbon panel filter', 2, 400, 12, 0.85, 1, 0),
  (53, 'S2', 'SM2', 'S2', 'S2', 'Смешение боковое', 'Side mixing', 9, 600, 18, 0.8, 1, 0),
  (54, 'R2', 'RP2', 'R2', 'R2', 'Рекуператор подвесной', 'Suspended heat exchanger', 15, 900, 46, 0.9, 2, 0),
  (55, 'R4', 'RP4', 'R4', 'R4', 'Рекуператор пластинчатый противоточный', 'Counterflow plate heat exchanger', 15, 1200, 55, 0.9, 2, 0),
  (57, 'GIZ', 'IQX', 'DIY', 'QY', 'Вентилятор со свободным колесом', 'Plug fan', 6, 800, 48, 1.0, 1, 0),
  (60, 'P2', 'PS2', 'P2', 'P2', 'Секция пустая удлинённая', 'Long empty section', 12, 600, 12, 1.0, 1, 0),
  (63, 'F3Z', 'FKZ3', 'F3Z', 'F3Z', 'Фильтр кассетный с клапаном', 'Panel filter with damper', 2, 400, 14, 0.85, 1, 0),
  (64, 'F4Z', 'FKZ4', 'F4Z', 'F4Z', 'Фильтр карманный с клапаном', 'Bag filter with damper', 2, 600, 17, 0.85, 1, 0),
  -- End elements (chosen with the end-element boxes of the catalogue window)
  (19, 'GV', 'GV', 'GV', 'GV', 'Гибкая вставка', 'Flexible connection', 10, 150, 5, 1.0, 1, 1),
  (20, 'ZK', 'ZK', 'ZK', 'ZK', 'Клапан воздушный', 'Air damper', 10, 200, 6, 1.0, 1, 1),
  -- Roof panel of the outdoor version (the tables list the panels under this name by themselves)
  (40, 'KR', 'KR', 'KR', 'KR', 'Крыша', 'Roof', 10, 1000, 9, 1.0, 1, 0);

-- Variant keys (size 0: every size index). A code without a key here gets "0".
-- Filters: their class; coils: rows (heater 2 or 3, cooler 3 or 4); electric heater: its power steps in kW.
-- Fans: the fan number in "JXO": for codes 1, 13 and 14 the size index (the two-pole fan), the size index + 8 (the
-- four-pole fan) and, from size index 2, the size index + 15 (the higher-pressure wheel); 23 + the size index for
-- the plug fan. The heater of code 1 adds 23 per row above 2.
CREATE TEMP TABLE variant (code INTEGER, size INTEGER, key TEXT);
INSERT INTO variant VALUES
  (3, 0, '3'), (49, 0, '3'), (50, 0, '5'), (51, 0, '7'), (52, 0, '3'), (63, 0, '3'), (64, 0, '3'),
  (10, 0, '3'), (10, 0, '4'), (11, 0, '3'), (11, 0, '4'), (12, 0, '2'), (12, 0, '3'),
  (48, 1, '7.5'), (48, 1, '15'), (48, 1, '22.5'), (48, 2, '7.5'), (48, 2, '15'), (48, 2, '22.5'),
  (48, 3, '15'), (48, 3, '22.5'), (48, 3, '30'), (48, 4, '15'), (48, 4, '22.5'), (48, 4, '30'),
  (48, 5, '15'), (48, 5, '30'), (48, 5, '45'), (48, 5, '60'), (48, 6, '15'), (48, 6, '30'), (48, 6, '45'), (48, 6, '60'),
  (48, 7, '30'), (48, 7, '45'), (48, 7, '60'), (48, 8, '45'), (48, 8, '60');
INSERT INTO variant SELECT 13, size, CAST(size AS TEXT) FROM size;
INSERT INTO variant SELECT 13, size, CAST(size + 8 AS TEXT) FROM size;
INSERT INTO variant SELECT 14, size, CAST(size AS TEXT) FROM size;
INSERT INTO variant SELECT 14, size, CAST(size + 8 AS TEXT) FROM size;
INSERT INTO variant SELECT 1, size, CAST(size AS TEXT) FROM size;
INSERT INTO variant SELECT 1, size, CAST(size + 8 AS TEXT) FROM size;
INSERT INTO variant SELECT 1, size, CAST(size + 23 AS TEXT) FROM size;
INSERT INTO variant SELECT 1, size, CAST(size + 31 AS TEXT) FROM size;
INSERT INTO variant SELECT code, size, CAST(size + 15 AS TEXT) FROM size CROSS JOIN (SELECT 1 AS code UNION SELECT 13 UNION SELECT 14)
  WHERE size >= 2;
INSERT INTO variant SELECT 1, size, CAST(size + 38 AS TEXT) FROM size WHERE size >= 2;
INSERT INTO variant SELECT 57, size, CAST(size + 23 AS TEXT) FROM size;

INSERT INTO "Секции"
SELECT ROW_NUMBER() OVER (ORDER BY k.code, s.size, CAST(COALESCE(v.key, '0') AS REAL)), s.size, k.des, k.name_ru,
       s.w + 100, (s.h + 100) * k.tiers, k.length, ROUND(k.mass * s.mass_factor), 0, k.code,
       ROUND(s.w * s.h / 1e6 * k.area_share, 3), k.grp,
       CASE WHEN k.end_element = 1 THEN s.w ELSE 0 END, CASE WHEN k.end_element = 1 THEN s.h ELSE 0 END,
       COALESCE(v.key, '0'), k.des3, k.des4, k.des5, k.name_en
FROM kind k CROSS JOIN size s
LEFT JOIN variant v ON v.code = k.code AND (v.size = 0 OR v.size = s.size)
ORDER BY k.code, s.size, CAST(COALESCE(v.key, '0') AS REAL);

DROP TABLE variant;
DROP TABLE kind;
DROP TABLE size;
