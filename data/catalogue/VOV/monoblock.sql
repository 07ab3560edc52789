-- Monoblock units (family 1).

-- Series: f1 name, f2..f8 largest flow, largest pressure, speed, power kW, -, mass floor, mass suspended,
-- f9/f10/f14 width, height, length mm, f12/f13 cross-section mm, f15/f16/f17 names of editions 3/4/5.
-- Rows 1..4 are size index 6, rows 5 and 6 size 7, 7 and 8 size 8, 9 and 10 size 9; the models of one size
-- share its casing and cross-section.
CREATE TABLE "BJX" (f0 INTEGER, f1 TEXT, f2 REAL, f3 REAL, f4 REAL, f5 REAL, f6 REAL, f7 REAL, f8 REAL, f9 INTEGER, f10 INTEGER, f11 INTEGER, f12 INTEGER, f13 INTEGER, f14 INTEGER, f15 TEXT, f16 TEXT, f17 TEXT);
INSERT INTO "BJX" VALUES (1, 'BJX 1', 1200.0, 450.0, 2700, 0.25, 0.0, 95.0, 90.0, 700, 450, 0, 500, 250, 1100, 'PUL 1', 'BQD 1', 'BJX-S 1');
INSERT INTO "BJX" VALUES (2, 'BJX 2', 2000.0, 550.0, 2700, 0.37, 0.0, 100.0, 95.0, 700, 450, 0, 500, 250, 1100, 'PUL 2', 'BQD 2', 'BJX-S 2');
INSERT INTO "BJX" VALUES (3, 'BJX 1L', 1000.0, 300.0, 1400, 0.12, 0.0, 90.0, 85.0, 700, 450, 0, 500, 250, 1100, 'PUL 1L', 'BQD 1L', 'BJX-S 1L');
INSERT INTO "BJX" VALUES (4, 'BJX 2L', 1600.0, 380.0, 1400, 0.18, 0.0, 98.0, 93.0, 700, 450, 0, 500, 250, 1100, 'PUL 2L', 'BQD 2L', 'BJX-S 2L');
INSERT INTO "BJX" VALUES (5, 'BJX 3', 3200.0, 650.0, 2800, 0.75, 0.0, 120.0, 115.0, 800, 500, 0, 600, 300, 1200, 'PUL 3', 'BQD 3', 'BJX-S 3');
INSERT INTO "BJX" VALUES (6, 'BJX 3L', 2600.0, 450.0, 1400, 0.37, 0.0, 125.0, 120.0, 800, 500, 0, 600, 300, 1200, 'PUL 3L', 'BQD 3L', 'BJX-S 3L');
INSERT INTO "BJX" VALUES (7, 'BJX 4', 5000.0, 750.0, 2800, 1.5, 0.0, 140.0, 135.0, 900, 600, 0, 700, 400, 1300, 'PUL 4', 'BQD 4', 'BJX-S 4');
INSERT INTO "BJX" VALUES (8, 'BJX 4L', 3600.0, 500.0, 1400, 0.75, 0.0, 145.0, 140.0, 900, 600, 0, 700, 400, 1300, 'PUL 4L', 'BQD 4L', 'BJX-S 4L');
INSERT INTO "BJX" VALUES (9, 'BJX 5', 8000.0, 800.0, 2800, 3.0, 0.0, 170.0, 165.0, 1000, 700, 0, 800, 500, 1400, 'PUL 5', 'BQD 5', 'BJX-S 5');
INSERT INTO "BJX" VALUES (10, 'BJX 5L', 5600.0, 550.0, 1400, 1.1, 0.0, 175.0, 170.0, 1000, 700, 0, 800, 500, 1400, 'PUL 5L', 'BQD 5L', 'BJX-S 5L');

-- Fan curves row by row with "BJX": f2..f8 pressure Pa, powers 6..0 of the air flow.
CREATE TABLE "FanBJX" (f0 INTEGER, f1 INTEGER, f2 REAL, f3 REAL, f4 REAL, f5 REAL, f6 REAL, f7 REAL, f8 REAL);
INSERT INTO "FanBJX" VALUES (1, 0, 0.0, 0.0, 0.0, 0.0, -0.0003125, 0.0, 450.0);
INSERT INTO "FanBJX" VALUES (2, 0, 0.0, 0.0, 0.0, 0.0, -0.0001375, 0.0, 550.0);
INSERT INTO "FanBJX" VALUES (3, 0, 0.0, 0.0, 0.0, 0.0, -0.0003, 0.0, 300.0);
INSERT INTO "FanBJX" VALUES (4, 0, 0.0, 0.0, 0.0, 0.0, -0.000148437, 0.0, 380.0);
INSERT INTO "FanBJX" VALUES (5, 0, 0.0, 0.0, 0.0, 0.0, -6.34766e-05, 0.0, 650.0);
INSERT INTO "FanBJX" VALUES (6, 0, 0.0, 0.0, 0.0, 0.0, -6.6568e-05, 0.0, 450.0);
INSERT INTO "FanBJX" VALUES (7, 0, 0.0, 0.0, 0.0, 0.0, -3e-05, 0.0, 750.0);
INSERT INTO "FanBJX" VALUES (8, 0, 0.0, 0.0, 0.0, 0.0, -3.85802e-05, 0.0, 500.0);
INSERT INTO "FanBJX" VALUES (9, 0, 0.0, 0.0, 0.0, 0.0, -1.25e-05, 0.0, 800.0);
INSERT INTO "FanBJX" VALUES (10, 0, 0.0, 0.0, 0.0, 0.0, -1.75383e-05, 0.0, 550.0);
