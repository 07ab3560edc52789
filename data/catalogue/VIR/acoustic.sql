-- Sound data of the round duct-line fans.

-- f1 fan key, f3 position 1..6 (six consecutive rows), f4 abscissa Pa, f5/f6 totals, f7..f14 bands 63..8000 Hz.
CREATE TABLE "Acoustic" (f0 INTEGER, f1 INTEGER, f2 INTEGER, f3 INTEGER, f4 REAL, f5 REAL, f6 REAL, f7 REAL, f8 REAL, f9 REAL, f10 REAL, f11 REAL, f12 REAL, f13 REAL, f14 REAL);
INSERT INTO "Acoustic" VALUES (1, 1, 0, 1, 100.0, 83.0, 80.0, 75.0, 73.0, 71.0, 69.0, 67.0, 65.0, 63.0, 61.0);
INSERT INTO "Acoustic" VALUES (2, 1, 0, 2, 200.0, 86.0, 83.0, 78.0, 76.0, 74.0, 72.0, 70.0, 68.0, 66.0, 64.0);
INSERT INTO "Acoustic" VALUES (3, 1, 0, 3, 300.0, 89.0, 86.0, 81.0, 79.0, 77.0, 75.0, 73.0, 71.0, 69.0, 67.0);
INSERT INTO "Acoustic" VALUES (4, 1, 0, 4, 400.0, 92.0, 89.0, 84.0, 82.0, 80.0, 78.0, 76.0, 74.0, 72.0, 70.0);
INSERT INTO "Acoustic" VALUES (5, 1, 0, 5, 500.0, 95.0, 92.0, 87.0, 85.0, 83.0, 81.0, 79.0, 77.0, 75.0, 73.0);
INSERT INTO "Acoustic" VALUES (6, 1, 0, 6, 600.0, 98.0, 95.0, 90.0, 88.0, 86.0, 84.0, 82.0, 80.0, 78.0, 76.0);
INSERT INTO "Acoustic" VALUES (7, 2, 0, 1, 100.0, 85.0, 82.0, 77.0, 75.0, 73.0, 71.0, 69.0, 67.0, 65.0, 63.0);
INSERT INTO "Acoustic" VALUES (8, 2, 0, 2, 200.0, 88.0, 85.0, 80.0, 78.0, 76.0, 74.0, 72.0, 70.0, 68.0, 66.0);
INSERT INTO "Acoustic" VALUES (9, 2, 0, 3, 300.0, 91.0, 88.0, 83.0, 81.0, 79.0, 77.0, 75.0, 73.0, 71.0, 69.0);
INSERT INTO "Acoustic" VALUES (10, 2, 0, 4, 400.0, 94.0, 91.0, 86.0, 84.0, 82.0, 80.0, 78.0, 76.0, 74.0, 72.0);
INSERT INTO "Acoustic" VALUES (11, 2, 0, 5, 500.0, 97.0, 94.0, 89.0, 87.0, 85.0, 83.0, 81.0, 79.0, 77.0, 75.0);
INSERT INTO "Acoustic" VALUES (12, 2, 0, 6, 600.0, 100.0, 97.0, 92.0, 90.0, 88.0, 86.0, 84.0, 82.0, 80.0, 78.0);
INSERT INTO "Acoustic" VALUES (13, 3, 0, 1, 100.0, 87.0, 84.0, 79.0, 77.0, 75.0, 73.0, 71.0, 69.0, 67.0, 65.0);
INSERT INTO "Acoustic" VALUES (14, 3, 0, 2, 200.0, 90.0, 87.0, 82.0, 80.0, 78.0, 76.0, 74.0, 72.0, 70.0, 68.0);
INSERT INTO "Acoustic" VALUES (15, 3, 0, 3, 300.0, 93.0, 90.0, 85.0, 83.0, 81.0, 79.0, 77.0, 75.0, 73.0, 71.0);
INSERT INTO "Acoustic" VALUES (16, 3, 0, 4, 400.0, 96.0, 93.0, 88.0, 86.0, 84.0, 82.0, 80.0, 78.0, 76.0, 74.0);
INSERT INTO "Acoustic" VALUES (17, 3, 0, 5, 500.0, 99.0, 96.0, 91.0, 89.0, 87.0, 85.0, 83.0, 81.0, 79.0, 77.0);
INSERT INTO "Acoustic" VALUES (18, 3, 0, 6, 600.0, 102.0, 99.0, 94.0, 92.0, 90.0, 88.0, 86.0, 84.0, 82.0, 80.0);
INSERT INTO "Acoustic" VALUES (19, 4, 0, 1, 100.0, 89.0, 86.0, 81.0, 79.0, 77.0, 75.0, 73.0, 71.0, 69.0, 67.0);
INSERT INTO "Acoustic" VALUES (20, 4, 0, 2, 200.0, 92.0, 89.0, 84.0, 82.0, 80.0, 78.0, 76.0, 74.0, 72.0, 70.0);
INSERT INTO "Acoustic" VALUES (21, 4, 0, 3, 300.0, 95.0, 92.0, 87.0, 85.0, 83.0, 81.0, 79.0, 77.0, 75.0, 73.0);
INSERT INTO "Acoustic" VALUES (22, 4, 0, 4, 400.0, 98.0, 95.0, 90.0, 88.0, 86.0, 84.0, 82.0, 80.0, 78.0, 76.0);
INSERT INTO "Acoustic" VALUES (23, 4, 0, 5, 500.0, 101.0, 98.0, 93.0, 91.0, 89.0, 87.0, 85.0, 83.0, 81.0, 79.0);
INSERT INTO "Acoustic" VALUES (24, 4, 0, 6, 600.0, 104.0, 101.0, 96.0, 94.0, 92.0, 90.0, 88.0, 86.0, 84.0, 82.0);

-- f2 row 1..12, f3..f10 attenuation dB per band.
CREATE TABLE "SGa" (f0 INTEGER, f1 INTEGER, f2 INTEGER, f3 REAL, f4 REAL, f5 REAL, f6 REAL, f7 REAL, f8 REAL, f9 REAL, f10 REAL);
INSERT INTO "SGa" VALUES (1, 0, 1, 4.0, 6.0, 8.0, 10.0, 12.0, 14.0, 16.0, 18.0);
INSERT INTO "SGa" VALUES (2, 0, 2, 5.0, 7.0, 9.0, 11.0, 13.0, 15.0, 17.0, 19.0);
INSERT INTO "SGa" VALUES (3, 0, 3, 6.0, 8.0, 10.0, 12.0, 14.0, 16.0, 18.0, 20.0);
INSERT INTO "SGa" VALUES (4, 0, 4, 7.0, 9.0, 11.0, 13.0, 15.0, 17.0, 19.0, 21.0);
INSERT INTO "SGa" VALUES (5, 0, 5, 8.0, 10.0, 12.0, 14.0, 16.0, 18.0, 20.0, 22.0);
INSERT INTO "SGa" VALUES (6, 0, 6, 9.0, 11.0, 13.0, 15.0, 17.0, 19.0, 21.0, 23.0);
INSERT INTO "SGa" VALUES (7, 0, 7, 10.0, 12.0, 14.0, 16.0, 18.0, 20.0, 22.0, 24.0);
INSERT INTO "SGa" VALUES (8, 0, 8, 11.0, 13.0, 15.0, 17.0, 19.0, 21.0, 23.0, 25.0);
INSERT INTO "SGa" VALUES (9, 0, 9, 12.0, 14.0, 16.0, 18.0, 20.0, 22.0, 24.0, 26.0);
INSERT INTO "SGa" VALUES (10, 0, 10, 13.0, 15.0, 17.0, 19.0, 21.0, 23.0, 25.0, 27.0);
INSERT INTO "SGa" VALUES (11, 0, 11, 14.0, 16.0, 18.0, 20.0, 22.0, 24.0, 26.0, 28.0);
INSERT INTO "SGa" VALUES (12, 0, 12, 15.0, 17.0, 19.0, 21.0, 23.0, 25.0, 27.0, 29.0);
