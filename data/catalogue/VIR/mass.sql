-- Masses and dimensions of the round duct-line elements.

-- f1 designation, f2 element code, f3 size index, f4 variant, f5 mass kg, f6 length mm, f7/f8 width and height mm, f9/f10/f11 designations of editions 3/4/5.
CREATE TABLE "Mass" (f0 INTEGER, f1 TEXT, f2 INTEGER, f3 INTEGER, f4 INTEGER, f5 REAL, f6 REAL, f7 REAL, f8 REAL, f9 TEXT, f10 TEXT, f11 TEXT);
INSERT INTO "Mass" VALUES (1, 'KR1', 1, 1, 1, 8.0, 150.0, 150.0, 150.0, 'KRQ1', 'KRO1', 'KRS1');
INSERT INTO "Mass" VALUES (2, 'KR2', 1, 2, 1, 13.0, 150.0, 200.0, 200.0, 'KRQ2', 'KRO2', 'KRS2');
INSERT INTO "Mass" VALUES (3, 'KR3', 1, 3, 1, 18.0, 150.0, 250.0, 250.0, 'KRQ3', 'KRO3', 'KRS3');
INSERT INTO "Mass" VALUES (4, 'KR4', 1, 4, 1, 23.0, 150.0, 300.0, 300.0, 'KRQ4', 'KRO4', 'KRS4');
INSERT INTO "Mass" VALUES (5, 'FR1', 2, 1, 1, 10.0, 300.0, 150.0, 150.0, 'FRQ1', 'FRO1', 'FRS1');
INSERT INTO "Mass" VALUES (6, 'FR2', 2, 2, 1, 15.0, 300.0, 200.0, 200.0, 'FRQ2', 'FRO2', 'FRS2');
INSERT INTO "Mass" VALUES (7, 'FR3', 2, 3, 1, 20.0, 300.0, 250.0, 250.0, 'FRQ3', 'FRO3', 'FRS3');
INSERT INTO "Mass" VALUES (8, 'FR4', 2, 4, 1, 25.0, 300.0, 300.0, 300.0, 'FRQ4', 'FRO4', 'FRS4');
INSERT INTO "Mass" VALUES (9, 'NR1', 3, 1, 1, 11.0, 250.0, 150.0, 150.0, 'NRQ1', 'NRO1', 'NRS1');
INSERT INTO "Mass" VALUES (10, 'NR2', 3, 2, 1, 16.0, 250.0, 200.0, 200.0, 'NRQ2', 'NRO2', 'NRS2');
INSERT INTO "Mass" VALUES (11, 'NR3', 3, 3, 1, 21.0, 250.0, 250.0, 250.0, 'NRQ3', 'NRO3', 'NRS3');
INSERT INTO "Mass" VALUES (12, 'NR4', 3, 4, 1, 26.0, 250.0, 300.0, 300.0, 'NRQ4', 'NRO4', 'NRS4');
INSERT INTO "Mass" VALUES (13, 'VR1', 5, 1, 1, 13.0, 400.0, 150.0, 150.0, 'VRQ1', 'VRO1', 'VRS1');
INSERT INTO "Mass" VALUES (14, 'VR2', 5, 2, 1, 18.0, 400.0, 200.0, 200.0, 'VRQ2', 'VRO2', 'VRS2');
INSERT INTO "Mass" VALUES (15, 'VR3', 5, 3, 1, 23.0, 400.0, 250.0, 250.0, 'VRQ3', 'VRO3', 'VRS3');
INSERT INTO "Mass" VALUES (16, 'VR4', 5, 4, 1, 28.0, 400.0, 300.0, 300.0, 'VRQ4', 'VRO4', 'VRS4');
INSERT INTO "Mass" VALUES (17, 'SR1', 6, 1, 1, 12.0, 600.0, 150.0, 150.0, 'SRQ1', 'SRO1', 'SRS1');
INSERT INTO "Mass" VALUES (18, 'SR2', 6, 2, 1, 17.0, 600.0, 200.0, 200.0, 'SRQ2', 'SRO2', 'SRS2');
INSERT INTO "Mass" VALUES (19, 'SR3', 6, 3, 1, 22.0, 600.0, 250.0, 250.0, 'SRQ3', 'SRO3', 'SRS3');
INSERT INTO "Mass" VALUES (20, 'SR4', 6, 4, 1, 27.0, 600.0, 300.0, 300.0, 'SRQ4', 'SRO4', 'SRS4');
INSERT INTO "Mass" VALUES (21, 'KR5', 1, 5, 1, 28.0, 150.0, 350.0, 350.0, 'KRQ5', 'KRO5', 'KRS5');
INSERT INTO "Mass" VALUES (22, 'KR6', 1, 6, 1, 33.0, 150.0, 400.0, 400.0, 'KRQ6', 'KRO6', 'KRS6');
INSERT INTO "Mass" VALUES (23, 'FR5', 2, 5, 1, 30.0, 300.0, 350.0, 350.0, 'FRQ5', 'FRO5', 'FRS5');
INSERT INTO "Mass" VALUES (24, 'FR6', 2, 6, 1, 35.0, 300.0, 400.0, 400.0, 'FRQ6', 'FRO6', 'FRS6');
INSERT INTO "Mass" VALUES (25, 'NR5', 3, 5, 1, 31.0, 250.0, 350.0, 350.0, 'NRQ5', 'NRO5', 'NRS5');
INSERT INTO "Mass" VALUES (26, 'NR6', 3, 6, 1, 36.0, 250.0, 400.0, 400.0, 'NRQ6', 'NRO6', 'NRS6');
INSERT INTO "Mass" VALUES (27, 'VR5', 5, 5, 1, 33.0, 400.0, 350.0, 350.0, 'VRQ5', 'VRO5', 'VRS5');
INSERT INTO "Mass" VALUES (28, 'VR6', 5, 6, 1, 38.0, 400.0, 400.0, 400.0, 'VRQ6', 'VRO6', 'VRS6');
INSERT INTO "Mass" VALUES (29, 'SR5', 6, 5, 1, 32.0, 600.0, 350.0, 350.0, 'SRQ5', 'SRO5', 'SRS5');
INSERT INTO "Mass" VALUES (30, 'SR6', 6, 6, 1, 37.0, 600.0, 400.0, 400.0, 'SRQ6', 'SRO6', 'SRS6');
