-- Sound data of the compact fans (opened, not read).

-- f1 code as text, f2/f3 speed band, f4 level, f7 fan key.
CREATE TABLE "Acoustics" (f0 INTEGER, f1 TEXT, f2 INTEGER, f3 INTEGER, f4 REAL, f5 INTEGER, f6 INTEGER, f7 INTEGER);
INSERT INTO "Acoustics" VALUES (1, '13', 0, 3000, 81.0, 0, 0, 1);
INSERT INTO "Acoustics" VALUES (2, '13', 0, 3000, 82.0, 0, 0, 2);
INSERT INTO "Acoustics" VALUES (3, '13', 0, 3000, 83.0, 0, 0, 3);
INSERT INTO "Acoustics" VALUES (4, '13', 0, 3000, 84.0, 0, 0, 4);
INSERT INTO "Acoustics" VALUES (5, '13', 0, 3000, 85.0, 0, 0, 5);
INSERT INTO "Acoustics" VALUES (6, '13', 0, 3000, 86.0, 0, 0, 6);
INSERT INTO "Acoustics" VALUES (7, '13', 0, 3000, 87.0, 0, 0, 7);
INSERT INTO "Acoustics" VALUES (8, '13', 0, 3000, 88.0, 0, 0, 8);
