-- Table "Секции": one row per catalogue section, end element or element of one unit size.
-- f0 id, f1 unit size, f2 designation, f3 name (Russian), f4 W, f5 H, f6 L (mm), f7 mass on the lower tier (kg),
-- f8 unused, f9 code, f10 free area (m2), f11 catalogue group, f12/f13 inner W/H (end elements, mm),
-- f14 mass on the upper tier or across both tiers (kg), f15 name (English).
-- Every (code, size) pair occurs once. The rows are built as the cross product of the kinds below and the
-- unit sizes; to add a kind, add one line to "kind".
CREATE TABLE "Секции" (f0 INTEGER, f1 INTEGER, f2 TEXT, f3 TEXT, f4 REAL, f5 REAL, f6 REAL, f7 REAL, f8 INTEGER,
                       f9 INTEGER, f10 REAL, f11 INTEGER, f12 INTEGER, f13 INTEGER, f14 REAL, f15 TEXT);

-- Unit sizes: cross-section W x H of one tier (mm), free area of the cross-section (m2, about 0.1 x size, and
-- at sizes 25..35 enough for their largest flows through a heater at 4.6 m/s), and the factor that scales the
-- masses of the kinds (size 6 = 1).
CREATE TEMP TABLE size (size INTEGER, w REAL, h REAL, area REAL, mass_factor REAL);
INSERT INTO size VALUES
  (6, 900, 600, 0.5, 1.0), (7, 1000, 700, 0.7, 1.1), (8, 1100, 800, 0.8, 1.2), (12, 1300, 1000, 1.2, 1.45),
  (20, 1600, 1300, 2.0, 1.9), (25, 2300, 1700, 3.6, 2.2), (30, 2600, 1900, 4.4, 2.5), (35, 2800, 2100, 5.4, 2.8);

-- Kinds: code, designation, names, group, length (mm), mass at size 6 (kg), share of the cross-section's free
-- area, height in tiers (2 for the sections spanning both tiers), and whether it is an end element (inner
-- W/H = W/H less 100 mm).
-- Groups: 1 filter + heater + fan, 2 filter, 3 heater + cooler, 4 cooler, 5 heater, 6 fan, 7 silencer,
-- 8 elements (never offered), 9 mixing, 10 end elements and accessories, 11 fan + silencer, 12 empty sections,
-- 13 filter + heater, 14 filter + heater + cooler, 15 heat recovery, 16 two-tier mixing, 17 reserve fan,
-- 18 humidifying, 19 outdoor version.
-- The electric heater (code 48) is the compact units' alone: its power stages and drops are theirs, and a
-- sectional unit has none to calculate it with.
CREATE TEMP TABLE kind (code INTEGER, designation TEXT, name_ru TEXT, name_en TEXT, grp INTEGER, length REAL,
                        mass REAL, area_share REAL, tiers INTEGER, end_element INTEGER);
INSERT INTO kind VALUES
  -- Sections
  (1, 'A1', 'Фильтр, нагреватель, вентилятор', 'Filter, heater, fan', 1, 2200, 300, 1.0, 1, 0),
  (2, 'A2', 'Фильтр, нагреватель, вентилятор с выходом вверх', 'Filter, heater, fan with top outlet', 1, 2200, 310, 1.0, 1, 0),
  (3, 'F3', 'Фильтр кассетный', 'Panel filter', 2, 300, 45, 1.0, 1, 0),
  (4, 'F4', 'Фильтр карманный', 'Bag filter', 2, 600, 60, 1.0, 1, 0),
  (5, 'M1', 'Смешение и фильтр', 'Mixing and filter', 9, 900, 95, 0.8, 1, 0),
  (6, 'M2', 'Клапан верхнего входа и фильтр', 'Top inlet damper and filter', 9, 700, 80, 0.85, 1, 0),
  (7, 'F5', 'Фильтр карманный EU5', 'Bag filter EU5', 2, 600, 60, 1.0, 1, 0),
  (8, 'K1', 'Нагреватель и водяной охладитель', 'Heater and water cooler', 3, 900, 150, 0.9, 1, 0),
  (9, 'K2', 'Нагреватель и фреоновый охладитель', 'Heater and DX cooler', 3, 900, 145, 0.9, 1, 0),
  (10, 'C1', 'Охладитель водяной', 'Water cooler', 4, 600, 110, 0.9, 1, 0),
  (11, 'C2', 'Охладитель фреоновый', 'DX cooler', 4, 600, 105, 0.9, 1, 0),
  (12, 'N1', 'Нагреватель водяной', 'Water heater', 5, 300, 55, 0.95, 1, 0),
  (13, 'V1', 'Вентиляторная секция', 'Fan section', 6, 1100, 144, 1.0, 1, 0),
  (14, 'V1B', 'Вентиляторная секция с выходом вверх', 'Fan section with top outlet', 6, 1100, 150, 1.0, 1, 0),
  (15, 'H1', 'Шумоглушитель', 'Silencer', 7, 1000, 90, 0.9, 1, 0),
  (18, 'M3', 'Смешение с верхним входом', 'Mixing with top inlet', 9, 700, 75, 0.8, 1, 0),
  (23, 'F7', 'Фильтр тонкой очистки', 'Fine filter', 2, 500, 60, 1.0, 1, 0),
  (24, 'P1', 'Секция пустая', 'Empty section', 12, 400, 35, 1.0, 1, 0),
  (25, 'D1', 'Камера с выходом вверх', 'Top outlet chamber', 12, 500, 45, 1.0, 1, 0),
  (26, 'FN1', 'Фильтр и нагреватель', 'Filter and heater', 13, 700, 100, 0.95, 1, 0),
  (27, 'N3', 'Смешение, фильтр и нагреватель', 'Mixing, filter and heater', 9, 1400, 160, 0.8, 1, 0),
  (28, 'FN5', 'Фильтр F5 и нагреватель', 'Filter F5 and heater', 13, 900, 110, 0.95, 1, 0),
  (29, 'HV1', 'Шумоглушитель и вентилятор', 'Silencer and fan', 11, 2100, 230, 1.0, 1, 0),
  (30, 'HV2', 'Шумоглушитель и вентилятор с выходом вверх', 'Silencer and fan with top outlet', 11, 2100, 235, 1.0, 1, 0),
  (31, 'G3', 'Вентилятор и шумоглушитель', 'Fan and silencer', 11, 2100, 230, 1.0, 1, 0),
  (32, 'FNC1', 'Фильтр, нагреватель, водяной охладитель', 'Filter, heater, water cooler', 14, 1500, 200, 0.9, 1, 0),
  (33, 'FNC2', 'Фильтр, нагреватель, фреоновый охладитель', 'Filter, heater, DX cooler', 14, 1500, 195, 0.9, 1, 0),
  (34, 'F5NC1', 'Фильтр F5, нагреватель, водяной охладитель', 'Filter F5, heater, water cooler', 14, 1700, 210, 0.9, 1, 0),
  (35, 'F5NC2', 'Фильтр F5, нагреватель, фреоновый охладитель', 'Filter F5, heater, DX cooler', 14, 1700, 205, 0.9, 1, 0),
  (41, 'SH1', 'Шумоглушитель', 'Silencer', 7, 1000, 90, 0.9, 1, 0),
  (42, 'R2', 'Рекуператор пластинчатый перекрёстный', 'Cross-flow plate heat exchanger', 15, 1600, 280, 1.0, 2, 0),
  (43, 'R3', 'Рекуператор пластинчатый', 'Plate heat exchanger', 15, 1800, 300, 1.1, 2, 0),
  (44, 'R4', 'Регенератор роторный', 'Rotary regenerator', 15, 700, 280, 1.2, 2, 0),
  (45, 'S2', 'Смешение двухъярусное', 'Two-tier mixing', 16, 900, 120, 0.8, 2, 0),
  (46, 'S3', 'Резервный вентилятор', 'Reserve fan', 17, 1100, 210, 1.0, 2, 0),
  (47, 'S4', 'Резервный вентилятор с клапаном', 'Reserve fan with damper', 17, 600, 90, 0.85, 2, 0),
  (53, 'SM1', 'Смешение боковое', 'Side mixing', 9, 800, 80, 0.8, 1, 0),
  (54, 'R5', 'Рекуператор подвесной', 'Suspended heat exchanger', 15, 1600, 250, 1.0, 2, 0),
  (55, 'R6', 'Рекуператор пластинчатый с байпасом', 'Plate heat exchanger with bypass', 15, 2000, 320, 1.0, 2, 0),
  (56, 'R7', 'Рекуператор пластинчатый противоточный', 'Counterflow plate heat exchanger', 15, 2200, 340, 1.1, 2, 0),
  (57, 'V8', 'Вентилятор прямого привода', 'Direct-drive fan', 6, 1200, 160, 1.0, 1, 0),
  (58, 'F8', 'Фильтр угольный', 'Carbon filter', 2, 600, 70, 1.0, 1, 0),
  (59, 'F9', 'Фильтр абсолютный', 'Absolute filter', 2, 700, 75, 1.0, 1, 0),
  (60, 'P2', 'Секция пустая удлинённая', 'Long empty section', 12, 900, 60, 1.0, 1, 0),
  (62, 'U1', 'Увлажнитель', 'Humidifier', 18, 1200, 120, 0.9, 1, 0),
  -- End elements (the end-element boxes of the catalogue window choose them)
  (16, 'GV', 'Гибкая вставка', 'Flexible connection', 10, 150, 8, 1.0, 1, 1),
  (17, 'GVV', 'Гибкая вставка верхняя', 'Top flexible connection', 10, 150, 6, 1.0, 1, 1),
  (19, 'GVT', 'Панель торцевая с гибкой вставкой', 'End panel with flexible connection', 10, 200, 18, 1.0, 1, 1),
  (20, 'ZT', 'Заслонка торцевая', 'End damper', 10, 200, 28, 1.0, 1, 1),
  (38, 'RZ', 'Рамка присоединительная заслонки', 'Damper mounting frame', 10, 100, 9, 1.0, 1, 1),
  (40, 'ZV', 'Заслонка верхняя', 'Top damper', 10, 200, 22, 1.0, 1, 1),
  -- Elements looked up by designation for their free area (sections C1, C2, N1, V1, F5 and H1 serve as their own)
  (90, 'F1', 'Элемент: фильтр F1', 'Element: filter F1', 8, 300, 0, 1.0, 1, 0),
  (92, 'V2', 'Элемент: вентилятор с выходом вверх', 'Element: fan with top outlet', 8, 1100, 0, 1.0, 1, 0),
  (93, 'S1', 'Элемент: смешение', 'Element: mixing', 8, 700, 0, 0.8, 1, 0),
  (94, 'Z2', 'Элемент: клапан верхнего входа', 'Element: top inlet damper', 8, 700, 0, 0.85, 1, 0),
  (96, 'R1', 'Элемент: пластинчатый рекуператор', 'Element: plate heat exchanger', 8, 1800, 0, 1.1, 1, 0),
  (97, 'R1H', 'Элемент: противоточный рекуператор', 'Element: counterflow plate heat exchanger', 8, 2200, 0, 1.1, 1, 0);

INSERT INTO "Секции"
SELECT ROW_NUMBER() OVER (ORDER BY k.code, s.size), s.size, k.designation, k.name_ru, s.w, s.h * k.tiers,
       k.length, ROUND(k.mass * s.mass_factor), 0, k.code, ROUND(s.area * k.area_share, 3), k.grp,
       CASE WHEN k.end_element = 1 THEN s.w - 100 END, CASE WHEN k.end_element = 1 THEN s.h - 100 END,
       ROUND(k.mass * s.mass_factor * 1.1), k.name_en
FROM kind k CROSS JOIN size s
ORDER BY k.code, s.size;

DROP TABLE kind;
DROP TABLE size;
