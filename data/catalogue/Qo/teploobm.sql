-- Water-side pressure drop of the coils.

-- f1 size, f2 coil model, f3..f7 c0..c4 of the drop in kPa as a quartic of the water flow in m3/h (Null counts as 0),
-- f8 rows, f9/f10 connection sizes. Two sample rows for size 12.
CREATE TABLE "Teploobm" (f0 INTEGER, f1 INTEGER, f2 TEXT, f3 REAL, f4 REAL, f5 REAL, f6 REAL, f7 REAL, f8 INTEGER, f9 TEXT, f10 TEXT);
INSERT INTO "Teploobm" VALUES (1, 12, 'N1', 0.0, 0.0, 0.05, 1.2, 0.5, 2, 'G1 1/4', 'G1 1/4');
INSERT INTO "Teploobm" VALUES (2, 12, 'C1', 0.0, 0.0, 0.08, 1.5, NULL, 4, 'G1 1/2', 'G1 1/2');
