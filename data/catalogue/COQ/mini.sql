-- Mini supply units (family 2).

-- Series: f1 name, f2..f10 fan row in "FanCOQ", heater kW, largest flow, largest pressure, speed, power of the unit kW (heater and fan), -, mass, least flow,
-- f11..f16 length, -, f13/f14 cross-section mm, -, width; f17/f18 names of editions 3/4.
CREATE TABLE "COQ" (f0 INTEGER, f1 TEXT, f2 REAL, f3 REAL, f4 REAL, f5 REAL, f6 REAL, f7 REAL, f8 REAL, f9 REAL, f10 REAL, f11 INTEGER, f12 INTEGER, f13 INTEGER, f14 INTEGER, f15 INTEGER, f16 INTEGER, f17 TEXT, f18 TEXT);
INSERT INTO "COQ" VALUES (1, 'COQ 1', 1.0, 6.0, 600.0, 300.0, 2600.0, 6.25, 0.0, 35.0, 150.0, 1000, 0, 500, 300, 0, 600, 'TOS 1', 'GOX 1');
INSERT INTO "COQ" VALUES (2, 'COQ 2', 2.0, 9.0, 900.0, 350.0, 2700.0, 9.37, 0.0, 45.0, 250.0, 1100, 0, 600, 350, 0, 700, 'TOS 2', 'GOX 2');
INSERT INTO "COQ" VALUES (3, 'COQ 3', 3.0, 12.0, 1300.0, 400.0, 2700.0, 12.55, 0.0, 55.0, 400.0, 1200, 0, 700, 400, 0, 800, 'TOS 3', 'GOX 3');
INSERT INTO "COQ" VALUES (4, 'COQ 4', 4.0, 15.0, 2000.0, 500.0, 2800.0, 15.75, 0.0, 65.0, 600.0, 1300, 0, 800, 450, 0, 900, 'TOS 4', 'GOX 4');
INSERT INTO "COQ" VALUES (5, 'COQ 3M', 5.0, 18.0, 1600.0, 480.0, 2750.0, 18.9, 0.0, 60.0, 450.0, 1250, 0, 700, 400, 0, 800, 'TOS 3M', 'GOX 3M');
INSERT INTO "COQ" VALUES (6, 'COQ 4M', 6.0, 21.0, 2200.0, 520.0, 2800.0, 21.6, 0.0, 72.0, 600.0, 1350, 0, 800, 450, 0, 900, 'TOS 4M', 'GOX 4M');
INSERT INTO "COQ" VALUES (7, 'COQ 5', 7.0, 18.0, 2500.0, 560.0, 2800.0, 19.1, 0.0, 80.0, 700.0, 1400, 0, 900, 500, 0, 1000, 'TOS 5', 'GOX 5');

-- Fan curves: f2..f8 pressure Pa, powers 6..0 of the air flow.
CREATE TABLE "FanCOQ" (f0 INTEGER, f1 INTEGER, f2 REAL, f3 REAL, f4 REAL, f5 REAL, f6 REAL, f7 REAL, f8 REAL);
INSERT INTO "FanCOQ" VALUES (1, 0, 0.0, 0.0, 0.0, 0.0, -0.000833333, 0.0, 300.0);
INSERT INTO "FanCOQ" VALUES (2, 0, 0.0, 0.0, 0.0, 0.0, -0.000432099, 0.0, 350.0);
INSERT INTO "FanCOQ" VALUES (3, 0, 0.0, 0.0, 0.0, 0.0, -0.000236686, 0.0, 400.0);
INSERT INTO "FanCOQ" VALUES (4, 0, 0.0, 0.0, 0.0, 0.0, -0.000125, 0.0, 500.0);
INSERT INTO "FanCOQ" VALUES (5, 0, 0.0, 0.0, 0.0, 0.0, -0.0001875, 0.0, 480.0);
INSERT INTO "FanCOQ" VALUES (6, 0, 0.0, 0.0, 0.0, 0.0, -0.000107438, 0.0, 520.0);
INSERT INTO "FanCOQ" VALUES (7, 0, 0.0, 0.0, 0.0, 0.0, -8.96e-05, 0.0, 560.0);
