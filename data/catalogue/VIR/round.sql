-- Round duct-fan line (family 7).

-- Series: f1 name, f2..f7 largest flow, largest pressure, speed, power kW, current A, mass,
-- f8..f10 length, width/height, duct diameter - 1 (mm), f11/f12/f13 names of editions 3/4/5.
CREATE TABLE "VIR" (f0 INTEGER, f1 TEXT, f2 REAL, f3 REAL, f4 REAL, f5 REAL, f6 REAL, f7 REAL, f8 INTEGER, f9 INTEGER, f10 INTEGER, f11 TEXT, f12 TEXT, f13 TEXT);
INSERT INTO "VIR" VALUES (1, 'VIR 100', 300.0, 350.0, 2500.0, 0.08, 0.36, 5.0, 350, 160, 99, 'CIQ 100', 'XOG 100', 'JO 100');
INSERT INTO "VIR" VALUES (2, 'VIR 125', 500.0, 420.0, 2500.0, 0.1, 0.45, 6.0, 350, 185, 124, 'CIQ 125', 'XOG 125', 'JO 125');
INSERT INTO "VIR" VALUES (3, 'VIR 160', 800.0, 500.0, 2600.0, 0.15, 0.675, 7.0, 350, 220, 159, 'CIQ 160', 'XOG 160', 'JO 160');
INSERT INTO "VIR" VALUES (4, 'VIR 200', 1200.0, 600.0, 2700.0, 0.25, 1.125, 8.0, 350, 260, 199, 'CIQ 200', 'XOG 200', 'JO 200');
INSERT INTO "VIR" VALUES (5, 'VIR 250', 2000.0, 700.0, 2700.0, 0.37, 1.7, 10.0, 400, 310, 249, 'CIQ 250', 'XOG 250', 'JO 250');
INSERT INTO "VIR" VALUES (6, 'VIR 315', 2500.0, 520.0, 1400.0, 0.37, 1.7, 13.0, 450, 370, 314, 'CIQ 315', 'XOG 315', 'JO 315');

-- Fan curves row by row with "VIR": f2..f5 pressure Pa (powers 3..0), f6..f8 electrical input W: coefficients of
-- L^2, L, 1 (above the air power everywhere on the curve, at most about 70 % of the input).
CREATE TABLE "Fan" (f0 INTEGER, f1 INTEGER, f2 REAL, f3 REAL, f4 REAL, f5 REAL, f6 REAL, f7 REAL, f8 REAL);
INSERT INTO "Fan" VALUES (1, 0, 0.0, -0.00388889, 0.0, 350.0, 0.0, 0.0561458, 6.7375);
INSERT INTO "Fan" VALUES (2, 0, 0.0, -0.00168, 0.0, 420.0, 0.0, 0.067375, 13.475);
INSERT INTO "Fan" VALUES (3, 0, 0.0, -0.00078125, 0.0, 500.0, 0.0, 0.0802083, 25.6667);
INSERT INTO "Fan" VALUES (4, 0, 0.0, -0.000416667, 0.0, 600.0, 0.0, 0.09625, 46.2);
INSERT INTO "Fan" VALUES (5, 0, 0.0, -0.000175, 0.0, 700.0, 0.0, 0.112292, 89.8333);
INSERT INTO "Fan" VALUES (6, 0, 0.0, -8.32e-05, 0.0, 520.0, 0.0, 0.0834167, 83.4167);
