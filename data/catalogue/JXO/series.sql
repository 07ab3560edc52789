-- Models of the compact series.

-- f0 fan number, f1 name, f2 size index, f3 row of its fan in "Fan", f4 row of its motor, f5 regulated, f6 motor-speed switch, f7 acoustic key.
CREATE TABLE "JXO" (f0 INTEGER, f1 TEXT, f2 INTEGER, f3 INTEGER, f4 INTEGER, f5 INTEGER, f6 INTEGER, f7 INTEGER);
INSERT INTO "JXO" VALUES (1, 'JXO 40-20', 1, 1, 1, 1, 1, 1);
INSERT INTO "JXO" VALUES (2, 'JXO 50-25', 2, 2, 2, 1, 1, 2);
INSERT INTO "JXO" VALUES (3, 'JXO 60-30', 3, 3, 3, 1, 1, 3);
INSERT INTO "JXO" VALUES (4, 'JXO 70-40', 4, 4, 4, 1, 1, 4);
INSERT INTO "JXO" VALUES (5, 'JXO 80-40', 5, 5, 4, 1, 1, 5);
INSERT INTO "JXO" VALUES (6, 'JXO 80-50', 6, 6, 5, 1, 1, 6);
INSERT INTO "JXO" VALUES (7, 'JXO 90-50', 7, 7, 5, 1, 1, 7);
INSERT INTO "JXO" VALUES (8, 'JXO 100-50', 8, 8, 6, 1, 1, 8);
