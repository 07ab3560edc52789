-- Second rectangular duct-fan line (family 6); "GZ" serves edition 5.

-- Series as "VOV": f6 current A, f8 top speed (about 60 Hz on the drive: a fan too weak at its speed runs faster, up to
-- it; its power at the top speed stays under the cap), f10 power cap kW, f9 and f11 the size index of the row (row 1 size 2,
-- rows 2 and 3 size 3, row 4 size 4), whose cross-section the name and f12/f13 give.
CREATE TABLE "DIJ" (f0 INTEGER, f1 TEXT, f2 REAL, f3 REAL, f4 REAL, f5 REAL, f6 REAL, f7 REAL, f8 REAL, f9 REAL, f10 REAL, f11 REAL, f12 INTEGER, f13 INTEGER, f14 INTEGER, f15 INTEGER, f16 INTEGER, f17 INTEGER, f18 INTEGER, f19 INTEGER, f20 INTEGER, f21 INTEGER);
INSERT INTO "DIJ" VALUES (1, 'DIJ 50-25', 1600.0, 600.0, 2700.0, 0.37, 1.2, 36.0, 3300.0, 2.0, 0.45, 2.0, 500, 250, 0, 0, 0, 0, 0, 600, 0, 0);
INSERT INTO "DIJ" VALUES (2, 'DIJ 60-30', 2500.0, 600.0, 2750.0, 0.55, 1.7, 44.0, 3350.0, 3.0, 0.65, 3.0, 600, 300, 0, 0, 0, 0, 0, 600, 0, 0);
INSERT INTO "DIJ" VALUES (3, 'DIJ 60-30 H', 3200.0, 560.0, 2850.0, 1.1, 2.6, 47.0, 3450.0, 3.0, 1.3, 3.0, 600, 300, 0, 0, 0, 0, 0, 600, 0, 0);
INSERT INTO "DIJ" VALUES (4, 'DIJ 70-40', 4500.0, 825.0, 2800.0, 1.5, 3.3, 52.0, 3400.0, 4.0, 1.8, 4.0, 700, 400, 0, 0, 0, 0, 0, 600, 0, 0);

-- The same series under the names of edition 5.
CREATE TABLE "GZ" (f0 INTEGER, f1 TEXT, f2 REAL, f3 REAL, f4 REAL, f5 REAL, f6 REAL, f7 REAL, f8 REAL, f9 REAL, f10 REAL, f11 REAL, f12 INTEGER, f13 INTEGER, f14 INTEGER, f15 INTEGER, f16 INTEGER, f17 INTEGER, f18 INTEGER, f19 INTEGER, f20 INTEGER, f21 INTEGER);
INSERT INTO "GZ" VALUES (1, 'GZ 50-25', 1600.0, 600.0, 2700.0, 0.37, 1.2, 36.0, 3300.0, 2.0, 0.45, 2.0, 500, 250, 0, 0, 0, 0, 0, 600, 0, 0);
INSERT INTO "GZ" VALUES (2, 'GZ 60-30', 2500.0, 600.0, 2750.0, 0.55, 1.7, 44.0, 3350.0, 3.0, 0.65, 3.0, 600, 300, 0, 0, 0, 0, 0, 600, 0, 0);
INSERT INTO "GZ" VALUES (3, 'GZ 60-30 H', 3200.0, 560.0, 2850.0, 1.1, 2.6, 47.0, 3450.0, 3.0, 1.3, 3.0, 600, 300, 0, 0, 0, 0, 0, 600, 0, 0);
INSERT INTO "GZ" VALUES (4, 'GZ 70-40', 4500.0, 825.0, 2800.0, 1.5, 3.3, 52.0, 3400.0, 4.0, 1.8, 4.0, 700, 400, 0, 0, 0, 0, 0, 600, 0, 0);

-- Fan curves row by row with "DIJ" and "GZ": f2..f8 static pressure Pa, f9..f11 electrical input kW: coefficients of
-- L^2, L, 1 (above the air power everywhere on the curve, at most about 70 % of the input).
CREATE TABLE "FanDIJ" (f0 INTEGER, f1 INTEGER, f2 REAL, f3 REAL, f4 REAL, f5 REAL, f6 REAL, f7 REAL, f8 REAL, f9 REAL, f10 REAL, f11 REAL);
INSERT INTO "FanDIJ" VALUES (1, 0, 0.0, 0.0, 0.0, 0.0, -0.000234375, 0.0, 600.0, 0.0, 9.625e-05, 0.0616);
INSERT INTO "FanDIJ" VALUES (2, 0, 0.0, 0.0, 0.0, 0.0, -9.6e-05, 0.0, 600.0, 0.0, 9.625e-05, 0.09625);
INSERT INTO "FanDIJ" VALUES (3, 0, 0.0, 0.0, 0.0, 0.0, -5.46875e-05, 0.0, 560.0, 0.0, 8.98333e-05, 0.114987);
INSERT INTO "FanDIJ" VALUES (4, 0, 0.0, 0.0, 0.0, 0.0, -4.07407e-05, 0.0, 825.0, 0.0, 0.000132344, 0.238219);
