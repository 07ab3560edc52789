-- Masses, lengths and designations of the duct-line elements: the rectangular lines (families 3 and 6, size
-- indexes 1..4) and the monoblock units (family 1, size indexes 6..9).

-- f1 designation, f2 element code, f3 size index, f4 variant, f5 mass kg, f6 length mm, f8/f9/f10 designations of editions 3/4/5.
CREATE TABLE "Mass" (f0 INTEGER, f1 TEXT, f2 INTEGER, f3 INTEGER, f4 INTEGER, f5 REAL, f6 REAL, f7 REAL, f8 TEXT, f9 TEXT, f10 TEXT);

-- Size indexes: the duct cross-section (cm, as the series names write it) and the factor that scales the masses
-- of the kinds (size index 1 = 1).
CREATE TEMP TABLE size (size INTEGER, side TEXT, factor REAL);
INSERT INTO size VALUES
  (1, '40-20', 1.0), (2, '50-25', 1.25), (3, '60-30', 1.5), (4, '70-40', 1.9),
  (6, '50-25', 1.25), (7, '60-30', 1.5), (8, '70-40', 1.9), (9, '80-50', 2.4);

-- Kinds: element code, variant, designation prefix, mass at size index 1 (kg), length (mm). Variants: filters
-- 1 pocket, 2 shortened pocket, 3 panel; water heaters 30 one row, 31 two rows; coolers 1 water, 2 direct
-- expansion; mixing sections 1 floor, 2 ceiling. The fans (5, 12) and the monoblock block (10) stand for the
-- model the selection lists, which writes its own name, mass and length over them.
CREATE TEMP TABLE kind (code INTEGER, variant INTEGER, prefix TEXT, mass REAL, length REAL);
INSERT INTO kind VALUES
  (1, 1, 'KL', 13, 200), (2, 1, 'FK', 17, 400), (2, 2, 'FKU', 14, 300), (2, 3, 'FKS', 10, 200),
  (3, 30, 'NVA', 25, 350), (3, 31, 'NVA', 28, 400), (4, 1, 'OVA', 36, 500), (4, 2, 'OFA', 32, 450),
  (5, 1, 'VF', 30, 700), (6, 1, 'SG', 25, 900), (7, 1, 'RPA', 75, 1000), (9, 1, 'VS', 8, 150),
  (10, 1, 'BJ', 65, 1200), (11, 1, 'SM', 38, 600), (11, 2, 'SM', 40, 600), (12, 1, 'VD', 31, 700);

-- Electric heater stages of the rectangular lines and the monoblock units: the variant the stage table of the
-- composition gives to each power of a size index.
CREATE TEMP TABLE stage (size INTEGER, variant INTEGER, kw TEXT);
INSERT INTO stage VALUES
  (1, 1, '3'), (1, 2, '4.5'), (2, 3, '6'), (2, 4, '12'), (3, 5, '7.5'), (3, 6, '15'), (3, 7, '22.5'),
  (4, 8, '7.5'), (4, 9, '15'), (4, 10, '22.5'),
  (6, 14, '15'), (6, 15, '22.5'), (6, 16, '30'), (7, 17, '15'), (7, 18, '30'), (7, 19, '45'), (7, 20, '60'),
  (8, 21, '15'), (8, 22, '30'), (8, 23, '45'), (8, 24, '60'), (9, 25, '30'), (9, 26, '45'), (9, 27, '60');

CREATE TEMP TABLE element (code INTEGER, size INTEGER, variant INTEGER, des TEXT, mass REAL, length REAL);
-- A water heater of the monoblock sizes is named by the size index and its rows, as the block's designation
-- continues it ("NVB 6-1/B6-1"); every other element by its kind and the cross-section.
INSERT INTO element
SELECT k.code, s.size, k.variant,
       CASE WHEN k.code = 3 AND s.size >= 6 THEN 'NVB ' || s.size || '-' || (k.variant - 29)
            WHEN k.code = 3 THEN k.prefix || ' ' || s.side || '-' || (k.variant - 29)
            ELSE k.prefix || ' ' || s.side END,
       ROUND(k.mass * s.factor, 1), k.length
FROM kind k CROSS JOIN size s;
-- An electric heater of the monoblock sizes is named by the size index, as its water heater is ("NEB 6/15").
INSERT INTO element
SELECT 3, st.size, st.variant,
       CASE WHEN st.size >= 6 THEN 'NEB ' || st.size || '/' || st.kw ELSE 'NEA ' || s.side || '/' || st.kw END,
       ROUND(15 + 1.2 * st.kw * s.factor, 1),
       CASE WHEN CAST(st.kw AS REAL) <= 6 THEN 350 ELSE 400 END
FROM stage st JOIN size s ON s.size = st.size;

INSERT INTO "Mass"
SELECT ROW_NUMBER() OVER (ORDER BY size, code, variant), des, code, size, variant, mass, length, NULL,
       des || 'Q', des || 'O', des || 'S'
FROM element ORDER BY size, code, variant;

-- The block's own part of its water heater's designation (code 10, variants 30 and 31 as the heater's); a part
-- of a designation, not an element of the line.
INSERT INTO "Mass"
SELECT 200 + (s.size - 6) * 2 + r.rows, '/B' || s.size || '-' || r.rows, 10, s.size, 29 + r.rows, 0.0, 0.0, NULL,
       '/B' || s.size || '-' || r.rows || 'Q', '/B' || s.size || '-' || r.rows || 'O', '/B' || s.size || '-' || r.rows || 'S'
FROM size s CROSS JOIN (SELECT 1 AS rows UNION ALL SELECT 2) r WHERE s.size >= 6;

DROP TABLE element;
DROP TABLE stage;
DROP TABLE kind;
DROP TABLE size;
