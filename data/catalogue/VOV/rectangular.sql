-- Rectangular duct-fan line (family 3).

-- Series: f1 name, f2..f11 largest flow, largest pressure, speed, power kW, -, mass, -, size index, -, -,
-- f12..f21 f12/f13 cross-section mm, f19 fan length, f22/f23 mass and length of the second series.
CREATE TABLE "VOV" (f0 INTEGER, f1 TEXT, f2 REAL, f3 REAL, f4 REAL, f5 REAL, f6 REAL, f7 REAL, f8 REAL, f9 REAL, f10 REAL, f11 REAL, f12 INTEGER, f13 INTEGER, f14 INTEGER, f15 INTEGER, f16 INTEGER, f17 INTEGER, f18 INTEGER, f19 INTEGER, f20 INTEGER, f21 INTEGER, f22 REAL, f23 INTEGER);
INSERT INTO "VOV" VALUES (1, 'VOV 40-20', 1200.0, 450.0, 2700.0, 0.25, 0.0, 28.0, 0.0, 1.0, 0.0, 1.0, 400, 200, 0, 0, 0, 0, 0, 600, 0, 0, 30.0, 650);
INSERT INTO "VOV" VALUES (2, 'VOV 50-25', 2000.0, 550.0, 2700.0, 0.37, 0.0, 36.0, 0.0, 2.0, 0.0, 2.0, 500, 250, 0, 0, 0, 0, 0, 600, 0, 0, 38.0, 650);
INSERT INTO "VOV" VALUES (3, 'VOV 60-30', 3200.0, 650.0, 2800.0, 0.75, 0.0, 44.0, 0.0, 3.0, 0.0, 3.0, 600, 300, 0, 0, 0, 0, 0, 600, 0, 0, 46.0, 650);
INSERT INTO "VOV" VALUES (4, 'VOV 70-40', 5000.0, 750.0, 2800.0, 1.5, 0.0, 52.0, 0.0, 4.0, 0.0, 4.0, 700, 400, 0, 0, 0, 0, 0, 600, 0, 0, 54.0, 650);
INSERT INTO "VOV" VALUES (5, 'VOV 40-20 H', 1600.0, 600.0, 2850.0, 0.37, 0.0, 30.0, 0.0, 1.0, 0.0, 1.0, 400, 200, 0, 0, 0, 0, 0, 600, 0, 0, 32.0, 650);
INSERT INTO "VOV" VALUES (6, 'VOV 50-25 L', 2000.0, 420.0, 1400.0, 0.25, 0.0, 37.0, 0.0, 2.0, 0.0, 2.0, 500, 250, 0, 0, 0, 0, 0, 600, 0, 0, 39.0, 650);
INSERT INTO "VOV" VALUES (7, 'VOV 60-30 L', 2800.0, 500.0, 1400.0, 0.37, 0.0, 45.0, 0.0, 3.0, 0.0, 3.0, 600, 300, 0, 0, 0, 0, 0, 600, 0, 0, 47.0, 650);
INSERT INTO "VOV" VALUES (8, 'VOV 70-40 L', 3600.0, 520.0, 1400.0, 0.55, 0.0, 53.0, 0.0, 4.0, 0.0, 4.0, 700, 400, 0, 0, 0, 0, 0, 600, 0, 0, 55.0, 650);

-- Fan curves row by row with "VOV": f2..f8 pressure Pa (powers 6..0), f9..f11 electrical input W: coefficients of
-- L^2, L, 1 (above the air power everywhere on the curve, at most about 70 % of the input).
CREATE TABLE "Fan" (f0 INTEGER, f1 INTEGER, f2 REAL, f3 REAL, f4 REAL, f5 REAL, f6 REAL, f7 REAL, f8 REAL, f9 REAL, f10 REAL, f11 REAL);
INSERT INTO "Fan" VALUES (1, 0, 0.0, 0.0, 0.0, 0.0, -0.0003125, 0.0, 450.0, 0.0, 0.0721875, 34.65);
INSERT INTO "Fan" VALUES (2, 0, 0.0, 0.0, 0.0, 0.0, -0.0001375, 0.0, 550.0, 0.0, 0.0882292, 70.5833);
INSERT INTO "Fan" VALUES (3, 0, 0.0, 0.0, 0.0, 0.0, -6.34766e-05, 0.0, 650.0, 0.0, 0.104271, 133.467);
INSERT INTO "Fan" VALUES (4, 0, 0.0, 0.0, 0.0, 0.0, -3e-05, 0.0, 750.0, 0.0, 0.120313, 240.625);
INSERT INTO "Fan" VALUES (5, 0, 0.0, 0.0, 0.0, 0.0, -0.000234375, 0.0, 600.0, 0.0, 0.09625, 61.6);
INSERT INTO "Fan" VALUES (6, 0, 0.0, 0.0, 0.0, 0.0, -0.000105, 0.0, 420.0, 0.0, 0.067375, 53.9);
INSERT INTO "Fan" VALUES (7, 0, 0.0, 0.0, 0.0, 0.0, -6.37755e-05, 0.0, 500.0, 0.0, 0.0802083, 89.8333);
INSERT INTO "Fan" VALUES (8, 0, 0.0, 0.0, 0.0, 0.0, -4.01235e-05, 0.0, 520.0, 0.0, 0.0834167, 120.12);
