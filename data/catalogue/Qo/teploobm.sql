-- Water-side pressure drop of the coils of the sectional units.
-- f1 unit size, f2 coil model ("N1" water heater, "C1" water cooler, "C2" freon cooler),
-- f3..f7 coefficients of G^4, G^3, G^2, G^1, G^0 of the drop in kPa against the water flow G in m3/h
-- (an empty coefficient counts as 0), f8 rows, f9/f10 the two connection designations.
-- Per size: N1 rows 2 and 3, C1 and C2 rows 3 and 4. The water coils give at least 5 kPa, and about
-- 20..40 kPa at their nominal flow (heaters 0.6, coolers 0.9 m3/h per size number). Freon coils are read at zero flow, so
-- their constant is the refrigerant-side drop and their connections the liquid and gas pipes in mm.
-- Size 7 C1 with 4 rows exceeds 80 kPa at its nominal flow; size 8 N1 with 2 rows has an empty G^3
-- coefficient; the last row repeats the key of size 12 N1 with 2 rows and is never reached (first match).
CREATE TABLE "Teploobm" (f0 INTEGER, f1 INTEGER, f2 TEXT, f3 REAL, f4 REAL, f5 REAL, f6 REAL, f7 REAL, f8 INTEGER, f9 TEXT, f10 TEXT);
INSERT INTO "Teploobm" VALUES (1, 6, 'N1', 0.0, 0.0, 1.0031, 1.1111, 5.0, 2, 'G1', 'G1');
INSERT INTO "Teploobm" VALUES (2, 6, 'N1', 0.0, 0.0, 1.6204, 1.1111, 5.0, 3, 'G1', 'G1');
INSERT INTO "Teploobm" VALUES (3, 6, 'C1', 0.0, 0.0, 0.6516, 0.7407, 5.0, 3, 'G1', 'G1');
INSERT INTO "Teploobm" VALUES (4, 6, 'C1', 0.0, 0.0, 0.9259, 0.7407, 5.0, 4, 'G1', 'G1');
INSERT INTO "Teploobm" VALUES (5, 6, 'C2', 0.0, 0.0, 0.0, 0.0, 9.0, 3, '16', '28');
INSERT INTO "Teploobm" VALUES (6, 6, 'C2', 0.0, 0.0, 0.0, 0.0, 12.0, 4, '16', '28');
INSERT INTO "Teploobm" VALUES (7, 7, 'N1', 0.0, 0.0, 0.737, 0.9524, 5.0, 2, 'G1', 'G1');
INSERT INTO "Teploobm" VALUES (8, 7, 'N1', 0.0, 0.0, 1.1905, 0.9524, 5.0, 3, 'G1', 'G1');
INSERT INTO "Teploobm" VALUES (9, 7, 'C1', 0.0, 0.0, 0.4787, 0.6349, 5.0, 3, 'G1', 'G1');
INSERT INTO "Teploobm" VALUES (10, 7, 'C1', 0.0, 0.0, 1.9148, 0.6349, 5.0, 4, 'G1', 'G1');
INSERT INTO "Teploobm" VALUES (11, 7, 'C2', 0.0, 0.0, 0.0, 0.0, 9.0, 3, '16', '28');
INSERT INTO "Teploobm" VALUES (12, 7, 'C2', 0.0, 0.0, 0.0, 0.0, 12.0, 4, '16', '28');
INSERT INTO "Teploobm" VALUES (13, 8, 'N1', 0.0, NULL, 0.5642, 0.8333, 5.0, 2, 'G1 1/4', 'G1 1/4');
INSERT INTO "Teploobm" VALUES (14, 8, 'N1', 0.0, 0.0, 0.9115, 0.8333, 5.0, 3, 'G1 1/4', 'G1 1/4');
INSERT INTO "Teploobm" VALUES (15, 8, 'C1', 0.0, 0.0, 0.3665, 0.5556, 5.0, 3, 'G1 1/4', 'G1 1/4');
INSERT INTO "Teploobm" VALUES (16, 8, 'C1', 0.0, 0.0, 0.5208, 0.5556, 5.0, 4, 'G1 1/4', 'G1 1/4');
INSERT INTO "Teploobm" VALUES (17, 8, 'C2', 0.0, 0.0, 0.0, 0.0, 9.0, 3, '16', '28');
INSERT INTO "Teploobm" VALUES (18, 8, 'C2', 0.0, 0.0, 0.0, 0.0, 12.0, 4, '16', '28');
INSERT INTO "Teploobm" VALUES (19, 12, 'N1', 0.0, 0.0, 0.2508, 0.5556, 5.0, 2, 'G1 1/4', 'G1 1/4');
INSERT INTO "Teploobm" VALUES (20, 12, 'N1', 0.0, 0.0, 0.4051, 0.5556, 5.0, 3, 'G1 1/4', 'G1 1/4');
INSERT INTO "Teploobm" VALUES (21, 12, 'C1', 0.0, 0.0, 0.1629, 0.3704, 5.0, 3, 'G1 1/4', 'G1 1/4');
INSERT INTO "Teploobm" VALUES (22, 12, 'C1', 0.0, 0.0, 0.2315, 0.3704, 5.0, 4, 'G1 1/4', 'G1 1/4');
INSERT INTO "Teploobm" VALUES (23, 12, 'C2', 0.0, 0.0, 0.0, 0.0, 9.0, 3, '16', '28');
INSERT INTO "Teploobm" VALUES (24, 12, 'C2', 0.0, 0.0, 0.0, 0.0, 12.0, 4, '16', '28');
INSERT INTO "Teploobm" VALUES (25, 20, 'N1', 0.0, 0.0, 0.0903, 0.3333, 5.0, 2, 'G1 1/2', 'G1 1/2');
INSERT INTO "Teploobm" VALUES (26, 20, 'N1', 0.0, 0.0, 0.1458, 0.3333, 5.0, 3, 'G1 1/2', 'G1 1/2');
INSERT INTO "Teploobm" VALUES (27, 20, 'C1', 0.0, 0.0, 0.0586, 0.2222, 5.0, 3, 'G1 1/2', 'G1 1/2');
INSERT INTO "Teploobm" VALUES (28, 20, 'C1', 0.0, 0.0, 0.0833, 0.2222, 5.0, 4, 'G1 1/2', 'G1 1/2');
INSERT INTO "Teploobm" VALUES (29, 20, 'C2', 0.0, 0.0, 0.0, 0.0, 9.0, 3, '16', '28');
INSERT INTO "Teploobm" VALUES (30, 20, 'C2', 0.0, 0.0, 0.0, 0.0, 12.0, 4, '16', '28');
INSERT INTO "Teploobm" VALUES (31, 25, 'N1', 0.0, 0.0, 0.0578, 0.2667, 5.0, 2, 'G2', 'G2');
INSERT INTO "Teploobm" VALUES (32, 25, 'N1', 0.0, 0.0, 0.0933, 0.2667, 5.0, 3, 'G2', 'G2');
INSERT INTO "Teploobm" VALUES (33, 25, 'C1', 0.0, 0.0, 0.0375, 0.1778, 5.0, 3, 'G2', 'G2');
INSERT INTO "Teploobm" VALUES (34, 25, 'C1', 0.0, 0.0, 0.0533, 0.1778, 5.0, 4, 'G2', 'G2');
INSERT INTO "Teploobm" VALUES (35, 25, 'C2', 0.0, 0.0, 0.0, 0.0, 9.0, 3, '16', '28');
INSERT INTO "Teploobm" VALUES (36, 25, 'C2', 0.0, 0.0, 0.0, 0.0, 12.0, 4, '16', '28');
INSERT INTO "Teploobm" VALUES (37, 30, 'N1', 0.0, 0.0, 0.0401, 0.2222, 5.0, 2, 'G2', 'G2');
INSERT INTO "Teploobm" VALUES (38, 30, 'N1', 0.0, 0.0, 0.0648, 0.2222, 5.0, 3, 'G2', 'G2');
INSERT INTO "Teploobm" VALUES (39, 30, 'C1', 0.0, 0.0, 0.0261, 0.1481, 5.0, 3, 'G2', 'G2');
INSERT INTO "Teploobm" VALUES (40, 30, 'C1', 0.0, 0.0, 0.037, 0.1481, 5.0, 4, 'G2', 'G2');
INSERT INTO "Teploobm" VALUES (41, 30, 'C2', 0.0, 0.0, 0.0, 0.0, 9.0, 3, '16', '28');
INSERT INTO "Teploobm" VALUES (42, 30, 'C2', 0.0, 0.0, 0.0, 0.0, 12.0, 4, '16', '28');
INSERT INTO "Teploobm" VALUES (43, 35, 'N1', 0.0, 0.0, 0.0295, 0.1905, 5.0, 2, 'G2 1/2', 'G2 1/2');
INSERT INTO "Teploobm" VALUES (44, 35, 'N1', 0.0, 0.0, 0.0476, 0.1905, 5.0, 3, 'G2 1/2', 'G2 1/2');
INSERT INTO "Teploobm" VALUES (45, 35, 'C1', 0.0, 0.0, 0.0191, 0.127, 5.0, 3, 'G2 1/2', 'G2 1/2');
INSERT INTO "Teploobm" VALUES (46, 35, 'C1', 0.0, 0.0, 0.0272, 0.127, 5.0, 4, 'G2 1/2', 'G2 1/2');
INSERT INTO "Teploobm" VALUES (47, 35, 'C2', 0.0, 0.0, 0.0, 0.0, 9.0, 3, '16', '28');
INSERT INTO "Teploobm" VALUES (48, 35, 'C2', 0.0, 0.0, 0.0, 0.0, 12.0, 4, '16', '28');
INSERT INTO "Teploobm" VALUES (49, 12, 'N1', 0.0, 0.0, 9.0, 9.0, 9.0, 2, 'G9', 'G9');
