-- Fan wheels of the sectional units.

-- f1 model (its two leading digits give the wheel class), f2 largest air flow m3/h, f3 largest pressure Pa, f4 largest speed rpm,
-- f5..f9 static pressure a0..a4 in Pa against air flow in m3/h, f10 unused, f11..f15 efficiency % c0..c4.
-- Each wheel gives 300 Pa at its largest flow and keeps a positive efficiency beyond 1.2 times it; its largest
-- pressure is the top of its own curve.
CREATE TABLE "Fans" (f0 INTEGER, f1 TEXT, f2 INTEGER, f3 INTEGER, f4 INTEGER, f5 REAL, f6 REAL, f7 REAL, f8 REAL, f9 REAL, f10 INTEGER, f11 REAL, f12 REAL, f13 REAL, f14 REAL, f15 REAL);
INSERT INTO "Fans" VALUES (1, '450Z', 9000, 1536, 2900, 1500.0, 0.0555556, -2.09877e-05, 0.0, 0.0, 0, 10.0, 0.0166667, -1.23457e-06, 0.0, 0.0);
INSERT INTO "Fans" VALUES (2, '500Z', 12000, 1634, 2600, 1600.0, 0.0416667, -1.25e-05, 0.0, 0.0, 0, 10.0, 0.0125, -6.94444e-07, 0.0, 0.0);
INSERT INTO "Fans" VALUES (3, '630Z', 18000, 1732, 2200, 1700.0, 0.0277778, -5.8642e-06, 0.0, 0.0, 0, 10.0, 0.00833333, -3.08642e-07, 0.0, 0.0);
INSERT INTO "Fans" VALUES (4, '710Z', 25000, 1831, 2000, 1800.0, 0.02, -3.2e-06, 0.0, 0.0, 0, 10.0, 0.006, -1.6e-07, 0.0, 0.0);
INSERT INTO "Fans" VALUES (5, '800Z', 32000, 1831, 1800, 1800.0, 0.015625, -1.95313e-06, 0.0, 0.0, 0, 10.0, 0.0046875, -9.76562e-08, 0.0, 0.0);
INSERT INTO "Fans" VALUES (6, '900Z', 40000, 1929, 1600, 1900.0, 0.0125, -1.3125e-06, 0.0, 0.0, 0, 10.0, 0.00375, -6.25e-08, 0.0, 0.0);
INSERT INTO "Fans" VALUES (7, '10Z', 50000, 1929, 1500, 1900.0, 0.01, -8.4e-07, 0.0, 0.0, 0, 10.0, 0.003, -4e-08, 0.0, 0.0);
INSERT INTO "Fans" VALUES (8, '11Z', 62000, 2028, 1480, 2000.0, 0.00806452, -5.7232e-07, 0.0, 0.0, 0, 10.0, 0.00241935, -2.60146e-08, 0.0, 0.0);
-- Two of the wheels in their four-pole kind, for four-pole motors on a drive: their largest speed is the one those
-- motors reach at 60 Hz, their curves those of the wheels at that speed (by the fan laws), so they give less than
-- 300 Pa at their largest flow. Only the frequency-regulated variants use them.
INSERT INTO "Fans" VALUES (9, '500ZL', 7962, 719, 1725, 704.29, 0.0276443, -1.25e-05, 0.0, 0.0, 0, 10.0, 0.0188406, -1.57763e-06, 0.0, 0.0);
INSERT INTO "Fans" VALUES (10, '710ZL', 21875, 1402, 1750, 1378.12, 0.0175, -3.2e-06, 0.0, 0.0, 0, 10.0, 0.00685714, -2.0898e-07, 0.0, 0.0);
-- The four-pole kind of the 800Z, as the two above, for the frequency-regulated variants of sizes 7 and 8.
INSERT INTO "Fans" VALUES (11, '800ZL', 31111, 1730, 1750, 1701.39, 0.015191, -1.95313e-06, 0.0, 0.0, 0, 10.0, 0.00482143, -1.03316e-07, 0.0, 0.0);
-- Two larger wheels for the largest flows of sizes 25..35, on four-pole motors with frequency regulation only.
INSERT INTO "Fans" VALUES (12, '12Z', 80000, 2030, 1450, 2000.0, 0.0065, -3.46875e-07, 0.0, 0.0, 0, 10.0, 0.001875, -1.5625e-08, 0.0, 0.0);
INSERT INTO "Fans" VALUES (13, '14Z', 100000, 2127, 1450, 2100.0, 0.005, -2.3e-07, 0.0, 0.0, 0, 10.0, 0.0015, -1e-08, 0.0, 0.0);
-- The four-pole kind of the 630Z, for the middle flows of size 8 between the 500ZL and the 710ZL.
INSERT INTO "Fans" VALUES (14, '630ZL', 14318, 1096, 1750, 1075.67, 0.022096, -5.8642e-06, 0.0, 0.0, 0, 10.0, 0.0104762, -4.8778e-07, 0.0, 0.0);
