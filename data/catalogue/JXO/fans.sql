-- Fans of the compact units.

-- f3 largest air flow m3/h, f4 largest pressure Pa, f5 reference speed rpm, f6..f12 pressure Pa, ascending powers of the air flow,
-- f13 unused, f14..f18 efficiency %, ascending powers (peaks of 65..72 % near two thirds of the
-- largest flow). The reference speed lies above the speed of every motor the fan is built with.
-- Reached by row position from "JXO". Rows 9..16 are the wheels of rows 2..8 (and a larger one) for four-pole motors.
CREATE TABLE "Fan" (f0 INTEGER, f1 TEXT, f2 INTEGER, f3 REAL, f4 REAL, f5 REAL, f6 REAL, f7 REAL, f8 REAL, f9 REAL, f10 REAL, f11 REAL, f12 REAL, f13 INTEGER, f14 REAL, f15 REAL, f16 REAL, f17 REAL, f18 REAL);
INSERT INTO "Fan" VALUES (1, 'JF1', 0, 1500.0, 600.0, 2950.0, 600.0, 0.0, -0.000266667, 0.0, 0.0, 0.0, 0.0, 0, 0.0, 0.12, -5e-05, 0.0, 0.0);
INSERT INTO "Fan" VALUES (2, 'JF2', 0, 2500.0, 700.0, 2950.0, 700.0, 0.0, -0.000112, 0.0, 0.0, 0.0, 0.0, 0, 0.0, 0.08, -2.46154e-05, 0.0, 0.0);
INSERT INTO "Fan" VALUES (3, 'JF3', 0, 3500.0, 800.0, 2950.0, 800.0, 0.0, -6.53061e-05, 0.0, 0.0, 0.0, 0.0, 0, 0.0, 0.0571429, -1.25589e-05, 0.0, 0.0);
INSERT INTO "Fan" VALUES (4, 'JF4', 0, 4500.0, 900.0, 2950.0, 900.0, 0.0, -4.44444e-05, 0.0, 0.0, 0.0, 0.0, 0, 0.0, 0.0444444, -7.59734e-06, 0.0, 0.0);
INSERT INTO "Fan" VALUES (5, 'JF5', 0, 5500.0, 1000.0, 2950.0, 1000.0, 0.0, -3.30579e-05, 0.0, 0.0, 0.0, 0.0, 0, 0.0, 0.0393939, -5.96878e-06, 0.0, 0.0);
INSERT INTO "Fan" VALUES (6, 'JF6', 0, 6500.0, 1100.0, 2950.0, 1100.0, 0.0, -2.60355e-05, 0.0, 0.0, 0.0, 0.0, 0, 0.0, 0.0333333, -4.2735e-06, 0.0, 0.0);
INSERT INTO "Fan" VALUES (7, 'JF7', 0, 7500.0, 1200.0, 2950.0, 1200.0, 0.0, -2.13333e-05, 0.0, 0.0, 0.0, 0.0, 0, 0.0, 0.0288889, -3.20988e-06, 0.0, 0.0);
INSERT INTO "Fan" VALUES (8, 'JF8', 0, 8500.0, 1200.0, 2950.0, 1200.0, 0.0, -1.6609e-05, 0.0, 0.0, 0.0, 0.0, 0, 0.0, 0.0254902, -2.49904e-06, 0.0, 0.0);
INSERT INTO "Fan" VALUES (9, 'JF9', 0, 2500.0, 700.0, 2950.0, 700.0, 0.0, -0.000112, 0.0, 0.0, 0.0, 0.0, 0, 0.0, 0.08, -2.46154e-05, 0.0, 0.0);
INSERT INTO "Fan" VALUES (10, 'JF10', 0, 3500.0, 800.0, 2950.0, 800.0, 0.0, -6.53061e-05, 0.0, 0.0, 0.0, 0.0, 0, 0.0, 0.0571429, -1.25589e-05, 0.0, 0.0);
INSERT INTO "Fan" VALUES (11, 'JF11', 0, 4500.0, 900.0, 2950.0, 900.0, 0.0, -4.44444e-05, 0.0, 0.0, 0.0, 0.0, 0, 0.0, 0.0444444, -7.59734e-06, 0.0, 0.0);
INSERT INTO "Fan" VALUES (12, 'JF12', 0, 5500.0, 1000.0, 2950.0, 1000.0, 0.0, -3.30579e-05, 0.0, 0.0, 0.0, 0.0, 0, 0.0, 0.0393939, -5.96878e-06, 0.0, 0.0);
INSERT INTO "Fan" VALUES (13, 'JF13', 0, 6500.0, 1100.0, 2950.0, 1100.0, 0.0, -2.60355e-05, 0.0, 0.0, 0.0, 0.0, 0, 0.0, 0.0333333, -4.2735e-06, 0.0, 0.0);
INSERT INTO "Fan" VALUES (14, 'JF14', 0, 7500.0, 1200.0, 2950.0, 1200.0, 0.0, -2.13333e-05, 0.0, 0.0, 0.0, 0.0, 0, 0.0, 0.0288889, -3.20988e-06, 0.0, 0.0);
INSERT INTO "Fan" VALUES (15, 'JF15', 0, 8500.0, 1200.0, 2950.0, 1200.0, 0.0, -1.6609e-05, 0.0, 0.0, 0.0, 0.0, 0, 0.0, 0.0254902, -2.49904e-06, 0.0, 0.0);
INSERT INTO "Fan" VALUES (16, 'JF16', 0, 9500.0, 1300.0, 2950.0, 1300.0, 0.0, -1.44044e-05, 0.0, 0.0, 0.0, 0.0, 0, 0.0, 0.0221, -1.745e-06, 0.0, 0.0);
