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
INSERT INTO "DY" VALUES (6, 'DY 6', 21.0, 5000.0, 500.0, 1400.0, 300.0, 0.0, 0.75, 0.0, 52.0, 0, 700, 500, 700, 290, 80, 220, 'ZIQ 6', 'OZB 6', 'XC 6');
INSERT INTO "DY" VALUES (7, 'DY 7', 22.0, 6300.0, 550.0, 1400.0, 400.0, 0.0, 1.1, 0.0, 60.0, 0, 760, 560, 760, 320, 80, 240, 'ZIQ 7', 'OZB 7', 'XC 7');

-- Fan curves: f2..f8 pressure Pa, powers 6..0 of the air flow.
CREATE TABLE "FanDY" (f0 INTEGER, f1 INTEGER, f2 REAL, f3 REAL, f4 REAL, f5 REAL, f6 REAL, f7 REAL, f8 REAL);
INSERT INTO "FanDY" VALUES (1, 0, 0.0, 0.0, 0.0, 0.0, -0.000390625, 0.0, 250.0);
INSERT INTO "FanDY" VALUES (2, 0, 0.0, 0.0, 0.0, 0.0, -0.000133333, 0.0, 300.0);
INSERT INTO "FanDY" VALUES (3, 0, 0.0, 0.0, 0.0, 0.0, -5.6e-05, 0.0, 350.0);
INSERT INTO "FanDY" VALUES (4, 0, 0.0, 0.0, 0.0, 0.0, -2.5e-05, 0.0, 400.0);
INSERT INTO "FanDY" VALUES (5, 0, 0.0, 0.0, 0.0, 0.0, -5e-05, 0.0, 450.0);

-- Further curves: records 6..20 are fans 1..5 at 1100, 900 and 700 rpm; 21 and 22 the fans of
-- models DY 6 and DY 7, whose curve records lie beyond the size rows.
INSERT INTO "FanDY" VALUES (6, 0, 0.0, 0.0, 0.0, 0.0, -0.000390625, 0.0, 154.337);
INSERT INTO "FanDY" VALUES (7, 0, 0.0, 0.0, 0.0, 0.0, -0.000133333, 0.0, 185.204);
INSERT INTO "FanDY" VALUES (8, 0, 0.0, 0.0, 0.0, 0.0, -5.6e-05, 0.0, 216.071);
INSERT INTO "FanDY" VALUES (9, 0, 0.0, 0.0, 0.0, 0.0, -2.5e-05, 0.0, 246.939);
INSERT INTO "FanDY" VALUES (10, 0, 0.0, 0.0, 0.0, 0.0, -5e-05, 0.0, 277.806);
INSERT INTO "FanDY" VALUES (11, 0, 0.0, 0.0, 0.0, 0.0, -0.000390625, 0.0, 103.316);
INSERT INTO "FanDY" VALUES (12, 0, 0.0, 0.0, 0.0, 0.0, -0.000133333, 0.0, 123.98);
INSERT INTO "FanDY" VALUES (13, 0, 0.0, 0.0, 0.0, 0.0, -5.6e-05, 0.0, 144.643);
INSERT INTO "FanDY" VALUES (14, 0, 0.0, 0.0, 0.0, 0.0, -2.5e-05, 0.0, 165.306);
INSERT INTO "FanDY" VALUES (15, 0, 0.0, 0.0, 0.0, 0.0, -5e-05, 0.0, 185.969);
INSERT INTO "FanDY" VALUES (16, 0, 0.0, 0.0, 0.0, 0.0, -0.000390625, 0.0, 62.5);
INSERT INTO "FanDY" VALUES (17, 0, 0.0, 0.0, 0.0, 0.0, -0.000133333, 0.0, 75.0);
INSERT INTO "FanDY" VALUES (18, 0, 0.0, 0.0, 0.0, 0.0, -5.6e-05, 0.0, 87.5);
INSERT INTO "FanDY" VALUES (19, 0, 0.0, 0.0, 0.0, 0.0, -2.5e-05, 0.0, 100.0);
INSERT INTO "FanDY" VALUES (20, 0, 0.0, 0.0, 0.0, 0.0, -5e-05, 0.0, 112.5);
INSERT INTO "FanDY" VALUES (21, 0, 0.0, 0.0, 0.0, 0.0, -2e-05, 0.0, 500.0);
INSERT INTO "FanDY" VALUES (22, 0, 0.0, 0.0, 0.0, 0.0, -1.375e-05, 0.0, 550.0);
