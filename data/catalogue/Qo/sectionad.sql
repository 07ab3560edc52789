-- Pressure-drop coefficients of the section elements.

-- f1 element designation, f2..f7 coefficients a0..a5 of the drop in Pa against velocity in m/s, f8 second key (rows or size).
-- Two sample rows: a two-row heater and a four-row cooler.
CREATE TABLE "SectionAD" (f0 INTEGER, f1 TEXT, f2 REAL, f3 REAL, f4 REAL, f5 REAL, f6 REAL, f7 REAL, f8 INTEGER);
INSERT INTO "SectionAD" VALUES (1, 'N1', 0.0, 4.0, 2.5, 0.0, 0.0, 0.0, 2);
INSERT INTO "SectionAD" VALUES (2, 'C1', 0.0, 12.0, 8.0, 0.0, 0.0, 0.0, 4);
