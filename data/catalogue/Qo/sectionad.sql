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

-- Filters (F8, F9 by their size variant 10..12), silencers, dampers, mixing,
-- humidifier and passive elements by designation; the plate recuperator R1
-- and the counterflow plate recuperator R1H by unit size. At 2.5 m/s, as the drop calculation takes them (F1, F5
-- and F7 times its filter factor 1.35): the panel filter F3 60 Pa and
-- the combined sections' filter element F1 81 Pa, the bag filters F4 88 Pa and F5 95 Pa, the fine
-- filter F7 119 Pa, the carbon filter F8 110..140 Pa, the absolute filter F9 144..180 Pa, recuperators 80..120 Pa.
INSERT INTO "SectionAD" VALUES (7, 'F1', 20.0, 10.0, 2.4, 0.0, 0.0, 0.0, 0);
INSERT INTO "SectionAD" VALUES (8, 'F3', 20.0, 10.0, 2.4, 0.0, 0.0, 0.0, 0);
INSERT INTO "SectionAD" VALUES (9, 'F4', 30.0, 15.0, 3.3, 0.0, 0.0, 0.0, 0);
INSERT INTO "SectionAD" VALUES (10, 'F5', 24.0, 12.0, 2.56, 0.0, 0.0, 0.0, 0);
INSERT INTO "SectionAD" VALUES (11, 'F7', 32.0, 16.0, 2.6, 0.0, 0.0, 0.0, 0);
INSERT INTO "SectionAD" VALUES (12, 'F8', 50.0, 25.0, 4.0, 0.0, 0.0, 0.0, 10);
INSERT INTO "SectionAD" VALUES (13, 'F8', 45.0, 22.5, 3.6, 0.0, 0.0, 0.0, 11);
INSERT INTO "SectionAD" VALUES (14, 'F8', 40.0, 20.0, 3.2, 0.0, 0.0, 0.0, 12);
INSERT INTO "SectionAD" VALUES (15, 'F9', 60.0, 30.0, 7.2, 0.0, 0.0, 0.0, 10);
INSERT INTO "SectionAD" VALUES (16, 'F9', 54.0, 27.0, 6.48, 0.0, 0.0, 0.0, 11);
INSERT INTO "SectionAD" VALUES (17, 'F9', 48.0, 24.0, 5.760000000000001, 0.0, 0.0, 0.0, 12);
INSERT INTO "SectionAD" VALUES (18, 'S1', 0.0, 2.0, 3.2, 0.0, 0.0, 0.0, 0);
INSERT INTO "SectionAD" VALUES (19, 'S2', 0.0, 2.0, 3.2, 0.0, 0.0, 0.0, 0);
INSERT INTO "SectionAD" VALUES (20, 'Z2', 0.0, 1.0, 2.6, 0.0, 0.0, 0.0, 0);
INSERT INTO "SectionAD" VALUES (21, 'ZV', 0.0, 1.0, 2.6, 0.0, 0.0, 0.0, 0);
INSERT INTO "SectionAD" VALUES (22, 'ZT', 0.0, 1.0, 2.6, 0.0, 0.0, 0.0, 0);
INSERT INTO "SectionAD" VALUES (23, 'M1', 0.0, 2.0, 3.0, 0.0, 0.0, 0.0, 0);
INSERT INTO "SectionAD" VALUES (24, 'M2', 0.0, 2.0, 3.0, 0.0, 0.0, 0.0, 0);
INSERT INTO "SectionAD" VALUES (25, 'M3', 0.0, 2.0, 3.0, 0.0, 0.0, 0.0, 0);
INSERT INTO "SectionAD" VALUES (26, 'U1', 10.0, 4.0, 4.8, 0.0, 0.0, 0.0, 0);
INSERT INTO "SectionAD" VALUES (27, 'H1', 0.0, 2.0, 2.0, 0.0, 0.0, 0.0, 0);
INSERT INTO "SectionAD" VALUES (28, 'D1', 0.0, 1.0, 1.6, 0.0, 0.0, 0.0, 0);
INSERT INTO "SectionAD" VALUES (29, 'K1', 0.0, 1.0, 1.6, 0.0, 0.0, 0.0, 0);
INSERT INTO "SectionAD" VALUES (30, 'K2', 0.0, 1.0, 1.6, 0.0, 0.0, 0.0, 0);
INSERT INTO "SectionAD" VALUES (31, 'W1', 0.0, 1.0, 1.6, 0.0, 0.0, 0.0, 0);
INSERT INTO "SectionAD" VALUES (32, 'P1', 0.0, 1.0, 1.6, 0.0, 0.0, 0.0, 0);
INSERT INTO "SectionAD" VALUES (33, 'P2', 0.0, 1.0, 1.6, 0.0, 0.0, 0.0, 0);
INSERT INTO "SectionAD" VALUES (34, 'R2', 20.0, 16.0, 6.0, 0.0, 0.0, 0.0, 0);
INSERT INTO "SectionAD" VALUES (35, 'R3', 20.0, 16.0, 6.0, 0.0, 0.0, 0.0, 0);
INSERT INTO "SectionAD" VALUES (36, 'R4', 20.0, 16.0, 6.0, 0.0, 0.0, 0.0, 0);
INSERT INTO "SectionAD" VALUES (37, 'R5', 20.0, 16.0, 6.0, 0.0, 0.0, 0.0, 0);
INSERT INTO "SectionAD" VALUES (38, 'R6', 20.0, 16.0, 6.0, 0.0, 0.0, 0.0, 0);
INSERT INTO "SectionAD" VALUES (39, 'R7', 20.0, 16.0, 6.0, 0.0, 0.0, 0.0, 0);
INSERT INTO "SectionAD" VALUES (40, 'RZ', 20.0, 16.0, 6.0, 0.0, 0.0, 0.0, 0);
INSERT INTO "SectionAD" VALUES (41, 'R1', 20.0, 20.0, 8.0, 0.0, 0.0, 0.0, 6);
INSERT INTO "SectionAD" VALUES (42, 'R1H', 10.0, 12.0, 5.0, 0.0, 0.0, 0.0, 6);
INSERT INTO "SectionAD" VALUES (43, 'R1', 20.0, 20.0, 8.0, 0.0, 0.0, 0.0, 7);
INSERT INTO "SectionAD" VALUES (44, 'R1H', 10.0, 12.0, 5.0, 0.0, 0.0, 0.0, 7);
INSERT INTO "SectionAD" VALUES (45, 'R1', 20.0, 20.0, 8.0, 0.0, 0.0, 0.0, 8);
INSERT INTO "SectionAD" VALUES (46, 'R1H', 10.0, 12.0, 5.0, 0.0, 0.0, 0.0, 8);
INSERT INTO "SectionAD" VALUES (47, 'R1', 20.0, 20.0, 8.0, 0.0, 0.0, 0.0, 12);
INSERT INTO "SectionAD" VALUES (48, 'R1H', 10.0, 12.0, 5.0, 0.0, 0.0, 0.0, 12);
INSERT INTO "SectionAD" VALUES (49, 'R1', 20.0, 20.0, 8.0, 0.0, 0.0, 0.0, 20);
INSERT INTO "SectionAD" VALUES (50, 'R1H', 10.0, 12.0, 5.0, 0.0, 0.0, 0.0, 20);
INSERT INTO "SectionAD" VALUES (51, 'R1', 20.0, 20.0, 8.0, 0.0, 0.0, 0.0, 25);
INSERT INTO "SectionAD" VALUES (52, 'R1H', 10.0, 12.0, 5.0, 0.0, 0.0, 0.0, 25);
INSERT INTO "SectionAD" VALUES (53, 'R1', 20.0, 20.0, 8.0, 0.0, 0.0, 0.0, 30);
INSERT INTO "SectionAD" VALUES (54, 'R1H', 10.0, 12.0, 5.0, 0.0, 0.0, 0.0, 30);
INSERT INTO "SectionAD" VALUES (55, 'R1', 20.0, 20.0, 8.0, 0.0, 0.0, 0.0, 35);
INSERT INTO "SectionAD" VALUES (56, 'R1H', 10.0, 12.0, 5.0, 0.0, 0.0, 0.0, 35);
-- The side mixing section SM1 mixes through its dampers as M1 to M3 do.
INSERT INTO "SectionAD" VALUES (57, 'SM1', 0.0, 2.0, 3.0, 0.0, 0.0, 0.0, 0);
