-- Sound data of the fan wheels.

-- f1 wheel class code, f2/f3 speed band rpm, f4 level, f7 key of the compact fans.
CREATE TABLE "Acoustics" (f0 INTEGER, f1 INTEGER, f2 INTEGER, f3 INTEGER, f4 REAL, f5 INTEGER, f6 INTEGER, f7 INTEGER);
INSERT INTO "Acoustics" VALUES (1, 45, 0, 1500, 82.0, 0, 0, 1);
INSERT INTO "Acoustics" VALUES (2, 45, 1501, 3000, 90.0, 0, 0, 2);
INSERT INTO "Acoustics" VALUES (3, 50, 0, 1500, 82.0, 0, 0, 3);
INSERT INTO "Acoustics" VALUES (4, 50, 1501, 3000, 90.0, 0, 0, 4);
INSERT INTO "Acoustics" VALUES (5, 63, 0, 1500, 82.0, 0, 0, 5);
INSERT INTO "Acoustics" VALUES (6, 63, 1501, 3000, 90.0, 0, 0, 6);
INSERT INTO "Acoustics" VALUES (7, 71, 0, 1500, 82.0, 0, 0, 7);
INSERT INTO "Acoustics" VALUES (8, 71, 1501, 3000, 90.0, 0, 0, 8);
INSERT INTO "Acoustics" VALUES (9, 80, 0, 1500, 82.0, 0, 0, 9);
INSERT INTO "Acoustics" VALUES (10, 80, 1501, 3000, 90.0, 0, 0, 10);
INSERT INTO "Acoustics" VALUES (11, 90, 0, 1500, 82.0, 0, 0, 11);
INSERT INTO "Acoustics" VALUES (12, 90, 1501, 3000, 90.0, 0, 0, 12);
INSERT INTO "Acoustics" VALUES (13, 10, 0, 1500, 82.0, 0, 0, 13);
INSERT INTO "Acoustics" VALUES (14, 10, 1501, 3000, 90.0, 0, 0, 14);
INSERT INTO "Acoustics" VALUES (15, 11, 0, 1500, 82.0, 0, 0, 15);
INSERT INTO "Acoustics" VALUES (16, 11, 1501, 3000, 90.0, 0, 0, 16);

-- f1 wheel class code, f2 speed rpm ascending within a code, f3..f9 sound power dB in the bands 125..8000 Hz.
CREATE TABLE "Acoustics2" (f0 INTEGER, f1 INTEGER, f2 INTEGER, f3 REAL, f4 REAL, f5 REAL, f6 REAL, f7 REAL, f8 REAL, f9 REAL);
INSERT INTO "Acoustics2" VALUES (1, 45, 1000, 78.0, 75.0, 72.0, 69.0, 66.0, 63.0, 60.0);
INSERT INTO "Acoustics2" VALUES (2, 45, 2000, 86.0, 83.0, 80.0, 77.0, 74.0, 71.0, 68.0);
INSERT INTO "Acoustics2" VALUES (3, 45, 3000, 93.0, 90.0, 87.0, 84.0, 81.0, 78.0, 75.0);
INSERT INTO "Acoustics2" VALUES (4, 50, 1000, 78.0, 75.0, 72.0, 69.0, 66.0, 63.0, 60.0);
INSERT INTO "Acoustics2" VALUES (5, 50, 2000, 86.0, 83.0, 80.0, 77.0, 74.0, 71.0, 68.0);
INSERT INTO "Acoustics2" VALUES (6, 50, 3000, 93.0, 90.0, 87.0, 84.0, 81.0, 78.0, 75.0);
INSERT INTO "Acoustics2" VALUES (7, 63, 1000, 78.0, 75.0, 72.0, 69.0, 66.0, 63.0, 60.0);
INSERT INTO "Acoustics2" VALUES (8, 63, 2000, 86.0, 83.0, 80.0, 77.0, 74.0, 71.0, 68.0);
INSERT INTO "Acoustics2" VALUES (9, 63, 3000, 93.0, 90.0, 87.0, 84.0, 81.0, 78.0, 75.0);
INSERT INTO "Acoustics2" VALUES (10, 71, 1000, 78.0, 75.0, 72.0, 69.0, 66.0, 63.0, 60.0);
INSERT INTO "Acoustics2" VALUES (11, 71, 2000, 86.0, 83.0, 80.0, 77.0, 74.0, 71.0, 68.0);
INSERT INTO "Acoustics2" VALUES (12, 71, 3000, 93.0, 90.0, 87.0, 84.0, 81.0, 78.0, 75.0);
INSERT INTO "Acoustics2" VALUES (13, 80, 1000, 78.0, 75.0, 72.0, 69.0, 66.0, 63.0, 60.0);
INSERT INTO "Acoustics2" VALUES (14, 80, 2000, 86.0, 83.0, 80.0, 77.0, 74.0, 71.0, 68.0);
INSERT INTO "Acoustics2" VALUES (15, 80, 3000, 93.0, 90.0, 87.0, 84.0, 81.0, 78.0, 75.0);
INSERT INTO "Acoustics2" VALUES (16, 90, 1000, 78.0, 75.0, 72.0, 69.0, 66.0, 63.0, 60.0);
INSERT INTO "Acoustics2" VALUES (17, 90, 2000, 86.0, 83.0, 80.0, 77.0, 74.0, 71.0, 68.0);
INSERT INTO "Acoustics2" VALUES (18, 90, 3000, 93.0, 90.0, 87.0, 84.0, 81.0, 78.0, 75.0);
INSERT INTO "Acoustics2" VALUES (19, 10, 1000, 78.0, 75.0, 72.0, 69.0, 66.0, 63.0, 60.0);
INSERT INTO "Acoustics2" VALUES (20, 10, 2000, 86.0, 83.0, 80.0, 77.0, 74.0, 71.0, 68.0);
INSERT INTO "Acoustics2" VALUES (21, 10, 3000, 93.0, 90.0, 87.0, 84.0, 81.0, 78.0, 75.0);
INSERT INTO "Acoustics2" VALUES (22, 11, 1000, 78.0, 75.0, 72.0, 69.0, 66.0, 63.0, 60.0);
INSERT INTO "Acoustics2" VALUES (23, 11, 2000, 86.0, 83.0, 80.0, 77.0, 74.0, 71.0, 68.0);
INSERT INTO "Acoustics2" VALUES (24, 11, 3000, 93.0, 90.0, 87.0, 84.0, 81.0, 78.0, 75.0);
