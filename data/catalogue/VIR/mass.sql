-- Masses, dimensions and designations of the round duct-line elements (family 7), size indexes 1..6: the rows of
-- the series "VIR", named by their duct diameter.

-- f1 designation, f2 element code, f3 size index, f4 variant, f5 mass kg, f6 length mm, f7/f8 width and height mm, f9/f10/f11 designations of editions 3/4/5.
CREATE TABLE "Mass" (f0 INTEGER, f1 TEXT, f2 INTEGER, f3 INTEGER, f4 INTEGER, f5 REAL, f6 REAL, f7 REAL, f8 REAL, f9 TEXT, f10 TEXT, f11 TEXT);

-- Size indexes: duct diameter (mm) and the factor that scales the masses of the kinds (size index 1 = 1).
CREATE TEMP TABLE size (size INTEGER, d INTEGER, factor REAL);
INSERT INTO size VALUES (1, 100, 1.0), (2, 125, 1.2), (3, 160, 1.5), (4, 200, 1.9), (5, 250, 2.4), (6, 315, 3.0);

-- Kinds: element code, variant, designation prefix and suffix, mass at size index 1 (kg), length (mm), and the
-- allowance of the casing over the duct diameter (mm), which gives width and height. Variants: filters 1 pocket,
-- 2 shortened pocket, 3 panel; water heater 30; silencers 1 short (600 mm) and 2 long (900 mm). The fan (5)
-- stands for the model the selection lists, which writes its own name, mass and dimensions over it.
CREATE TEMP TABLE kind (code INTEGER, variant INTEGER, prefix TEXT, suffix TEXT, mass REAL, length REAL, casing REAL);
INSERT INTO kind VALUES
  (1, 1, 'KR', '', 2.5, 200, 20), (2, 1, 'FRK', '', 4.0, 400, 100), (2, 2, 'FRU', '', 3.5, 300, 100),
  (2, 3, 'FRS', '', 3.0, 250, 100), (3, 30, 'NVR', '', 5.0, 300, 60), (5, 1, 'VIR', '', 5.0, 350, 60),
  (6, 1, 'SR', '/600', 4.0, 600, 100), (6, 2, 'SR', '/900', 5.5, 900, 100), (13, 1, 'OK', '', 1.5, 100, 20);

-- Electric heater stages: the variant the round stage table of the composition gives to each power of a size
-- index.
CREATE TEMP TABLE stage (size INTEGER, variant INTEGER, kw TEXT);
INSERT INTO stage VALUES
  (1, 1, '0.5'), (1, 2, '1.5'), (1, 3, '2'), (1, 4, '2.5'), (2, 5, '1.5'), (2, 6, '2'), (2, 7, '2.5'), (2, 8, '3'),
  (3, 9, '2'), (3, 10, '3'), (3, 11, '4.5'), (3, 12, '6'), (4, 13, '3'), (4, 14, '6'), (4, 15, '9'), (4, 16, '12'),
  (5, 17, '6'), (5, 18, '9'), (5, 19, '12'), (5, 20, '15'), (6, 21, '6'), (6, 22, '9'), (6, 23, '12'), (6, 24, '15'),
  (6, 25, '18');

CREATE TEMP TABLE element (code INTEGER, size INTEGER, variant INTEGER, des TEXT, mass REAL, length REAL, side REAL);
INSERT INTO element
SELECT k.code, s.size, k.variant, k.prefix || ' ' || s.d || k.suffix, ROUND(k.mass * s.factor, 1), k.length, s.d + k.casing
FROM kind k CROSS JOIN size s;
INSERT INTO element
SELECT 3, st.size, st.variant, 'NER ' || s.d || '/' || st.kw, ROUND(4 + 0.8 * st.kw + s.factor, 1), 370, s.d + 60
FROM stage st JOIN size s ON s.size = st.size;

INSERT INTO "Mass"
SELECT ROW_NUMBER() OVER (ORDER BY size, code, variant), des, code, size, variant, mass, length, side, side,
       des || 'Q', des || 'O', des || 'S'
FROM element ORDER BY size, code, variant;

DROP TABLE element;
DROP TABLE stage;
DROP TABLE kind;
DROP TABLE size;
