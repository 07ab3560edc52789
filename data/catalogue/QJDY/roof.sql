-- Roof fans (family 4).

-- Series: f1 name, f2..f10 fan row in "FanDY", largest flow, largest pressure, speed, L0, -, power kW, -, mass,
-- f12..f17 dimensions mm: f13 the side of the duct connection, f14 the side of the base plate (width and length),
-- f15 the hood, f16 the base and f17 the motor cap, which stack to the height; f18/f19/f20 names of editions 3/4/5.
CREATE TABLE "DY" (f0 INTEGER, f1 TEXT, f2 REAL, f3 REAL, f4 REAL, f5 REAL, f6 REAL, f7 REAL, f8 REAL, f9 REAL, f10 REAL, f11 INTEGER, f12 INTEGER, f13 INTEGER, f14 INTEGER, f15 INTEGER, f16 INTEGER, f17 INTEGER, f18 TEXT, f19 TEXT, f20 TEXT);
INSERT INTO "DY" VALUES (1, 'DY 1', 1.0, 800.0, 250.0, 1400.0, 0.0, 0.0, 0.09, 0.0, 18.0, 0, 510, 310, 510, 180, 60, 140, 'ZIQ 1', 'OZB 1', 'XC 1');
INSERT INTO "DY" VALUES (2, 'DY 2', 2.0, 1500.0, 300.0, 1400.0, 0.0, 0.0, 0.12, 0.0, 24.0, 0, 555, 355, 555, 200, 60, 160, 'ZIQ 2', 'OZB 2', 'XC 2');
INSERT INTO "DY" VALUES (3, 'DY 3', 3.0, 2500.0, 350.0, 1400.0, 0.0, 0.0, 0.25, 0.0, 32.0, 0, 600, 400, 600, 230, 70, 180, 'ZIQ 3', 'OZB 3', 'XC 3');
INSERT INTO "DY" VALUES (4, 'DY 4', 4.0, 4000.0, 400.0, 1400.0, 0.0, 0.0, 0.55, 0.0, 45.0, 0, 650, 450, 650, 260, 70, 200, 'ZIQ 4', 'OZB 4', 'XC 4');
INSERT INTO "DY" VALUES (5, 'DY 5', 5.0, 3000.0, 450.0, 1400.0, 300.0, 0.0, 0.37, 0.0, 38.0, 0, 620, 420, 620, 240, 70, 190, 'ZIQ 5', 'OZB 5', 'XC 5');

-- Fan curves: f2..f8 pressure Pa, powers 6..0 of the air flow.
CREATE TABLE "FanDY" (f0 INTEGER, f1 INTEGER, f2 REAL, f3 REAL, f4 REAL, f5 REAL, f6 REAL, f7 REAL, f8 REAL);
INSERT INTO "FanDY" VALUES (1, 0, 0.0, 0.0, 0.0, 0.0, -0.000390625, 0.0, 250.0);
INSERT INTO "FanDY" VALUES (2, 0, 0.0, 0.0, 0.0, 0.0, -0.000133333, 0.0, 300.0);
INSERT INTO "FanDY" VALUES (3, 0, 0.0, 0.0, 0.0, 0.0, -5.6e-05, 0.0, 350.0);
INSERT INTO "FanDY" VALUES (4, 0, 0.0, 0.0, 0.0, 0.0, -2.5e-05, 0.0, 400.0);
INSERT INTO "FanDY" VALUES (5, 0, 0.0, 0.0, 0.0, 0.0, -5e-05, 0.0, 450.0);
