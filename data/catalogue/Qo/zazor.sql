-- Inlet gaps of the fan wheels.

-- f1 fan wheel (two consecutive rows per wheel), f2 inlet gap mm,
-- f3..f5 pressure quadratic in Pa and f6..f8 power quadratic in kW, both in the air flow / 1000.
CREATE TABLE "Zazor" (f0 INTEGER, f1 TEXT, f2 INTEGER, f3 REAL, f4 REAL, f5 REAL, f6 REAL, f7 REAL, f8 REAL);
INSERT INTO "Zazor" VALUES (1, '450Z', -10, -20.0, -1.5, 0.02, -0.05, -0.01, 0.0);
INSERT INTO "Zazor" VALUES (2, '450Z', 10, 20.0, 1.5, -0.02, 0.05, 0.01, 0.0);
INSERT INTO "Zazor" VALUES (3, '500Z', -10, -20.0, -1.5, 0.02, -0.05, -0.01, 0.0);
INSERT INTO "Zazor" VALUES (4, '500Z', 10, 20.0, 1.5, -0.02, 0.05, 0.01, 0.0);
INSERT INTO "Zazor" VALUES (5, '630Z', -10, -20.0, -1.5, 0.02, -0.05, -0.01, 0.0);
INSERT INTO "Zazor" VALUES (6, '630Z', 10, 20.0, 1.5, -0.02, 0.05, 0.01, 0.0);
INSERT INTO "Zazor" VALUES (7, '710Z', -10, -20.0, -1.5, 0.02, -0.05, -0.01, 0.0);
INSERT INTO "Zazor" VALUES (8, '710Z', 10, 20.0, 1.5, -0.02, 0.05, 0.01, 0.0);
