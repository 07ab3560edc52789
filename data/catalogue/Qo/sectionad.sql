-- Air-side pressure-drop coefficients of the section elements.
-- f1 element designation, f2..f7 coefficients a0..a5 of the drop in Pa against the face velocity in m/s,
-- f8 key: for "N1", "C1", "C2" the row count that the coil calculation chose.
-- At 2.5 m/s the heaters give about 30..40 Pa and the coolers about 75..100 Pa.
CREATE TABLE "SectionAD" (f0 INTEGER, f1 TEXT, f2 REAL, f3 REAL, f4 REAL, f5 REAL, f6 REAL, f7 REAL, f8 INTEGER);
INSERT INTO "SectionAD" VALUES (1, 'N1', 0.0, 4.0, 3.0, 0.0, 0.0, 0.0, 2);
INSERT INTO "SectionAD" VALUES (2, 'N1', 0.0, 5.0, 4.5, 0.0, 0.0, 0.0, 3);
INSERT INTO "SectionAD" VALUES (3, 'C1', 0.0, 12.0, 8.0, 0.0, 0.0, 0.0, 3);
INSERT INTO "SectionAD" VALUES (4, 'C1', 0.0, 14.0, 10.0, 0.0, 0.0, 0.0, 4);
INSERT INTO "SectionAD" VALUES (5, 'C2', 0.0, 11.0, 7.5, 0.0, 0.0, 0.0, 3);
INSERT INTO "SectionAD" VALUES (6, 'C2', 0.0, 13.0, 9.5, 0.0, 0.0, 0.0, 4);
