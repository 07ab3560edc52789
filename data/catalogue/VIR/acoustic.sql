-- Sound data of the round duct-line fans, keys 1..6 by fan.

-- f1 fan key, f3 position 1..6 (six consecutive rows), f4 abscissa Pa, f5/f6 totals, f7..f14 bands 63..8000 Hz.
-- Positions 1/2 the fan inlet, 3/4 the outlet, 5/6 the surroundings, each at a quarter and 0.85 of the fan's
-- largest pressure. The outlet sound power is that of the fan's own curve there: 40 + 10 log Q + 20 log p (Q in
-- m3/s, p in Pa), so that it follows the fan's size and speed; the inlet is 3 dB below it, the surroundings lose
-- the casing's 10..20 dB.
CREATE TABLE "Acoustic" (f0 INTEGER, f1 INTEGER, f2 INTEGER, f3 INTEGER, f4 REAL, f5 REAL, f6 REAL, f7 REAL, f8 REAL, f9 REAL, f10 REAL, f11 REAL, f12 REAL, f13 REAL, f14 REAL);
INSERT INTO "Acoustic" VALUES (1, 1, 0, 1, 90.0, 58.8, 64.7, 57.4, 59.4, 58.4, 56.4, 53.4, 50.4, 46.4, 41.4);
INSERT INTO "Acoustic" VALUES (2, 1, 0, 2, 300.0, 65.6, 71.5, 64.2, 66.2, 65.2, 63.2, 60.2, 57.2, 53.2, 48.2);
INSERT INTO "Acoustic" VALUES (3, 1, 0, 3, 90.0, 61.8, 67.7, 60.4, 62.4, 61.4, 59.4, 56.4, 53.4, 49.4, 44.4);
INSERT INTO "Acoustic" VALUES (4, 1, 0, 4, 300.0, 68.6, 74.5, 67.2, 69.2, 68.2, 66.2, 63.2, 60.2, 56.2, 51.2);
INSERT INTO "Acoustic" VALUES (5, 1, 0, 5, 90.0, 45.5, 54.9, 50.4, 50.4, 47.4, 43.4, 39.4, 35.4, 30.4, 24.4);
INSERT INTO "Acoustic" VALUES (6, 1, 0, 6, 300.0, 52.3, 61.7, 57.2, 57.2, 54.2, 50.2, 46.2, 42.2, 37.2, 31.2);
INSERT INTO "Acoustic" VALUES (7, 2, 0, 1, 100.0, 62.0, 67.9, 60.6, 62.6, 61.6, 59.6, 56.6, 53.6, 49.6, 44.6);
INSERT INTO "Acoustic" VALUES (8, 2, 0, 2, 360.0, 69.5, 75.4, 68.1, 70.1, 69.1, 67.1, 64.1, 61.1, 57.1, 52.1);
INSERT INTO "Acoustic" VALUES (9, 2, 0, 3, 100.0, 65.0, 70.9, 63.6, 65.6, 64.6, 62.6, 59.6, 56.6, 52.6, 47.6);
INSERT INTO "Acoustic" VALUES (10, 2, 0, 4, 360.0, 72.5, 78.4, 71.1, 73.1, 72.1, 70.1, 67.1, 64.1, 60.1, 55.1);
INSERT INTO "Acoustic" VALUES (11, 2, 0, 5, 100.0, 48.7, 58.1, 53.6, 53.6, 50.6, 46.6, 42.6, 38.6, 33.6, 27.6);
INSERT INTO "Acoustic" VALUES (12, 2, 0, 6, 360.0, 56.2, 65.6, 61.1, 61.1, 58.1, 54.1, 50.1, 46.1, 41.1, 35.1);
INSERT INTO "Acoustic" VALUES (13, 3, 0, 1, 120.0, 65.6, 71.5, 64.2, 66.2, 65.2, 63.2, 60.2, 57.2, 53.2, 48.2);
INSERT INTO "Acoustic" VALUES (14, 3, 0, 2, 420.0, 73.1, 79.0, 71.7, 73.7, 72.7, 70.7, 67.7, 64.7, 60.7, 55.7);
INSERT INTO "Acoustic" VALUES (15, 3, 0, 3, 120.0, 68.6, 74.5, 67.2, 69.2, 68.2, 66.2, 63.2, 60.2, 56.2, 51.2);
INSERT INTO "Acoustic" VALUES (16, 3, 0, 4, 420.0, 76.1, 82.0, 74.7, 76.7, 75.7, 73.7, 70.7, 67.7, 63.7, 58.7);
INSERT INTO "Acoustic" VALUES (17, 3, 0, 5, 120.0, 52.3, 61.7, 57.2, 57.2, 54.2, 50.2, 46.2, 42.2, 37.2, 31.2);
INSERT INTO "Acoustic" VALUES (18, 3, 0, 6, 420.0, 59.8, 69.2, 64.7, 64.7, 61.7, 57.7, 53.7, 49.7, 44.7, 38.7);
INSERT INTO "Acoustic" VALUES (19, 4, 0, 1, 150.0, 69.3, 75.2, 67.9, 69.9, 68.9, 66.9, 63.9, 60.9, 56.9, 51.9);
INSERT INTO "Acoustic" VALUES (20, 4, 0, 2, 510.0, 76.4, 82.3, 75.0, 77.0, 76.0, 74.0, 71.0, 68.0, 64.0, 59.0);
INSERT INTO "Acoustic" VALUES (21, 4, 0, 3, 150.0, 72.3, 78.2, 70.9, 72.9, 71.9, 69.9, 66.9, 63.9, 59.9, 54.9);
INSERT INTO "Acoustic" VALUES (22, 4, 0, 4, 510.0, 79.4, 85.3, 78.0, 80.0, 79.0, 77.0, 74.0, 71.0, 67.0, 62.0);
INSERT INTO "Acoustic" VALUES (23, 4, 0, 5, 150.0, 56.0, 65.4, 60.9, 60.9, 57.9, 53.9, 49.9, 45.9, 40.9, 34.9);
INSERT INTO "Acoustic" VALUES (24, 4, 0, 6, 510.0, 63.1, 72.5, 68.0, 68.0, 65.0, 61.0, 57.0, 53.0, 48.0, 42.0);
INSERT INTO "Acoustic" VALUES (25, 5, 0, 1, 180.0, 73.0, 78.9, 71.6, 73.6, 72.6, 70.6, 67.6, 64.6, 60.6, 55.6);
INSERT INTO "Acoustic" VALUES (26, 5, 0, 2, 600.0, 79.9, 85.8, 78.5, 80.5, 79.5, 77.5, 74.5, 71.5, 67.5, 62.5);
INSERT INTO "Acoustic" VALUES (27, 5, 0, 3, 180.0, 76.0, 81.9, 74.6, 76.6, 75.6, 73.6, 70.6, 67.6, 63.6, 58.6);
INSERT INTO "Acoustic" VALUES (28, 5, 0, 4, 600.0, 82.9, 88.8, 81.5, 83.5, 82.5, 80.5, 77.5, 74.5, 70.5, 65.5);
INSERT INTO "Acoustic" VALUES (29, 5, 0, 5, 180.0, 59.7, 69.1, 64.6, 64.6, 61.6, 57.6, 53.6, 49.6, 44.6, 38.6);
INSERT INTO "Acoustic" VALUES (30, 5, 0, 6, 600.0, 66.6, 76.0, 71.5, 71.5, 68.5, 64.5, 60.5, 56.5, 51.5, 45.5);
INSERT INTO "Acoustic" VALUES (31, 6, 0, 1, 130.0, 71.2, 77.1, 69.8, 71.8, 70.8, 68.8, 65.8, 62.8, 58.8, 53.8);
INSERT INTO "Acoustic" VALUES (32, 6, 0, 2, 440.0, 78.3, 84.2, 76.9, 78.9, 77.9, 75.9, 72.9, 69.9, 65.9, 60.9);
INSERT INTO "Acoustic" VALUES (33, 6, 0, 3, 130.0, 74.2, 80.1, 72.8, 74.8, 73.8, 71.8, 68.8, 65.8, 61.8, 56.8);
INSERT INTO "Acoustic" VALUES (34, 6, 0, 4, 440.0, 81.3, 87.2, 79.9, 81.9, 80.9, 78.9, 75.9, 72.9, 68.9, 63.9);
INSERT INTO "Acoustic" VALUES (35, 6, 0, 5, 130.0, 57.9, 67.3, 62.8, 62.8, 59.8, 55.8, 51.8, 47.8, 42.8, 36.8);
INSERT INTO "Acoustic" VALUES (36, 6, 0, 6, 440.0, 65.0, 74.4, 69.9, 69.9, 66.9, 62.9, 58.9, 54.9, 49.9, 43.9);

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
