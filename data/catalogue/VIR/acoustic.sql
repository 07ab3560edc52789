-- Sound data of the round duct-line fans, keys 1..5 by fan.

-- f1 fan key, f3 position 1..6 (six consecutive rows), f4 abscissa Pa, f5/f6 totals, f7..f14 bands 63..8000 Hz.
-- Positions 1/2 the fan inlet, 3/4 the outlet, 5/6 the surroundings, each at 100 and 600 Pa.
CREATE TABLE "Acoustic" (f0 INTEGER, f1 INTEGER, f2 INTEGER, f3 INTEGER, f4 REAL, f5 REAL, f6 REAL, f7 REAL, f8 REAL, f9 REAL, f10 REAL, f11 REAL, f12 REAL, f13 REAL, f14 REAL);
INSERT INTO "Acoustic" VALUES (1, 1, 0, 1, 100.0, 65.4, 72.0, 66.0, 67.0, 65.0, 63.0, 60.0, 57.0, 53.0, 48.0);
INSERT INTO "Acoustic" VALUES (2, 1, 0, 2, 600.0, 73.4, 80.0, 74.0, 75.0, 73.0, 71.0, 68.0, 65.0, 61.0, 56.0);
INSERT INTO "Acoustic" VALUES (3, 1, 0, 3, 100.0, 68.4, 74.3, 67.0, 69.0, 68.0, 66.0, 63.0, 60.0, 56.0, 51.0);
INSERT INTO "Acoustic" VALUES (4, 1, 0, 4, 600.0, 76.4, 82.3, 75.0, 77.0, 76.0, 74.0, 71.0, 68.0, 64.0, 59.0);
INSERT INTO "Acoustic" VALUES (5, 1, 0, 5, 100.0, 52.1, 61.5, 57.0, 57.0, 54.0, 50.0, 46.0, 42.0, 37.0, 31.0);
INSERT INTO "Acoustic" VALUES (6, 1, 0, 6, 600.0, 60.1, 69.5, 65.0, 65.0, 62.0, 58.0, 54.0, 50.0, 45.0, 39.0);
INSERT INTO "Acoustic" VALUES (7, 2, 0, 1, 100.0, 68.4, 75.0, 69.0, 70.0, 68.0, 66.0, 63.0, 60.0, 56.0, 51.0);
INSERT INTO "Acoustic" VALUES (8, 2, 0, 2, 600.0, 76.4, 83.0, 77.0, 78.0, 76.0, 74.0, 71.0, 68.0, 64.0, 59.0);
INSERT INTO "Acoustic" VALUES (9, 2, 0, 3, 100.0, 71.4, 77.3, 70.0, 72.0, 71.0, 69.0, 66.0, 63.0, 59.0, 54.0);
INSERT INTO "Acoustic" VALUES (10, 2, 0, 4, 600.0, 79.4, 85.3, 78.0, 80.0, 79.0, 77.0, 74.0, 71.0, 67.0, 62.0);
INSERT INTO "Acoustic" VALUES (11, 2, 0, 5, 100.0, 55.1, 64.5, 60.0, 60.0, 57.0, 53.0, 49.0, 45.0, 40.0, 34.0);
INSERT INTO "Acoustic" VALUES (12, 2, 0, 6, 600.0, 63.1, 72.5, 68.0, 68.0, 65.0, 61.0, 57.0, 53.0, 48.0, 42.0);
INSERT INTO "Acoustic" VALUES (13, 3, 0, 1, 100.0, 71.4, 78.0, 72.0, 73.0, 71.0, 69.0, 66.0, 63.0, 59.0, 54.0);
INSERT INTO "Acoustic" VALUES (14, 3, 0, 2, 600.0, 79.4, 86.0, 80.0, 81.0, 79.0, 77.0, 74.0, 71.0, 67.0, 62.0);
INSERT INTO "Acoustic" VALUES (15, 3, 0, 3, 100.0, 74.4, 80.3, 73.0, 75.0, 74.0, 72.0, 69.0, 66.0, 62.0, 57.0);
INSERT INTO "Acoustic" VALUES (16, 3, 0, 4, 600.0, 82.4, 88.3, 81.0, 83.0, 82.0, 80.0, 77.0, 74.0, 70.0, 65.0);
INSERT INTO "Acoustic" VALUES (17, 3, 0, 5, 100.0, 58.1, 67.5, 63.0, 63.0, 60.0, 56.0, 52.0, 48.0, 43.0, 37.0);
INSERT INTO "Acoustic" VALUES (18, 3, 0, 6, 600.0, 66.1, 75.5, 71.0, 71.0, 68.0, 64.0, 60.0, 56.0, 51.0, 45.0);
INSERT INTO "Acoustic" VALUES (19, 4, 0, 1, 100.0, 74.4, 81.0, 75.0, 76.0, 74.0, 72.0, 69.0, 66.0, 62.0, 57.0);
INSERT INTO "Acoustic" VALUES (20, 4, 0, 2, 600.0, 82.4, 89.0, 83.0, 84.0, 82.0, 80.0, 77.0, 74.0, 70.0, 65.0);
INSERT INTO "Acoustic" VALUES (21, 4, 0, 3, 100.0, 77.4, 83.3, 76.0, 78.0, 77.0, 75.0, 72.0, 69.0, 65.0, 60.0);
INSERT INTO "Acoustic" VALUES (22, 4, 0, 4, 600.0, 85.4, 91.3, 84.0, 86.0, 85.0, 83.0, 80.0, 77.0, 73.0, 68.0);
INSERT INTO "Acoustic" VALUES (23, 4, 0, 5, 100.0, 61.1, 70.5, 66.0, 66.0, 63.0, 59.0, 55.0, 51.0, 46.0, 40.0);
INSERT INTO "Acoustic" VALUES (24, 4, 0, 6, 600.0, 69.1, 78.5, 74.0, 74.0, 71.0, 67.0, 63.0, 59.0, 54.0, 48.0);
INSERT INTO "Acoustic" VALUES (25, 5, 0, 1, 100.0, 77.4, 84.0, 78.0, 79.0, 77.0, 75.0, 72.0, 69.0, 65.0, 60.0);
INSERT INTO "Acoustic" VALUES (26, 5, 0, 2, 600.0, 85.4, 92.0, 86.0, 87.0, 85.0, 83.0, 80.0, 77.0, 73.0, 68.0);
INSERT INTO "Acoustic" VALUES (27, 5, 0, 3, 100.0, 80.4, 86.3, 79.0, 81.0, 80.0, 78.0, 75.0, 72.0, 68.0, 63.0);
INSERT INTO "Acoustic" VALUES (28, 5, 0, 4, 600.0, 88.4, 94.3, 87.0, 89.0, 88.0, 86.0, 83.0, 80.0, 76.0, 71.0);
INSERT INTO "Acoustic" VALUES (29, 5, 0, 5, 100.0, 64.1, 73.5, 69.0, 69.0, 66.0, 62.0, 58.0, 54.0, 49.0, 43.0);
INSERT INTO "Acoustic" VALUES (30, 5, 0, 6, 600.0, 72.1, 81.5, 77.0, 77.0, 74.0, 70.0, 66.0, 62.0, 57.0, 51.0);

-- f2 row 2s-1 the short silencer, 2s the long one of size s, f3..f10 insertion loss of one silencer, dB, bands 63..8000 Hz.
CREATE TABLE "SGa" (f0 INTEGER, f1 INTEGER, f2 INTEGER, f3 REAL, f4 REAL, f5 REAL, f6 REAL, f7 REAL, f8 REAL, f9 REAL, f10 REAL);
INSERT INTO "SGa" VALUES (1, 0, 1, 3.0, 5.2, 9.0, 14.2, 18.8, 17.2, 12.8, 9.8);
INSERT INTO "SGa" VALUES (2, 0, 2, 4.0, 7.0, 12.0, 19.0, 25.0, 23.0, 17.0, 13.0);
INSERT INTO "SGa" VALUES (3, 0, 3, 2.9, 5.1, 8.9, 14.1, 18.4, 16.9, 12.3, 9.3);
INSERT INTO "SGa" VALUES (4, 0, 4, 3.9, 6.9, 11.9, 18.9, 24.6, 22.6, 16.6, 12.6);
INSERT INTO "SGa" VALUES (5, 0, 5, 2.8, 5.0, 8.8, 14.0, 17.9, 16.4, 11.9, 8.9);
INSERT INTO "SGa" VALUES (6, 0, 6, 3.8, 6.8, 11.8, 18.8, 24.2, 22.2, 16.2, 12.2);
INSERT INTO "SGa" VALUES (7, 0, 7, 2.6, 4.9, 8.6, 13.9, 17.6, 16.1, 11.6, 8.6);
INSERT INTO "SGa" VALUES (8, 0, 8, 3.6, 6.6, 11.6, 18.6, 23.8, 21.8, 15.8, 11.8);
INSERT INTO "SGa" VALUES (9, 0, 9, 2.5, 4.8, 8.5, 13.8, 17.1, 15.7, 11.2, 8.2);
INSERT INTO "SGa" VALUES (10, 0, 10, 3.5, 6.5, 11.5, 18.5, 23.4, 21.4, 15.4, 11.4);
INSERT INTO "SGa" VALUES (11, 0, 11, 2.4, 4.7, 8.4, 13.7, 16.8, 15.2, 10.8, 7.8);
INSERT INTO "SGa" VALUES (12, 0, 12, 3.4, 6.4, 11.4, 18.4, 23.0, 21.0, 15.0, 11.0);
