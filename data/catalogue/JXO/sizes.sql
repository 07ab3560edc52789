-- Cross-sections of the compact units.

-- f1 size index, f2/f3 width and height in cm.
CREATE TABLE "Rasmer" (f0 INTEGER, f1 INTEGER, f2 INTEGER, f3 INTEGER);
INSERT INTO "Rasmer" VALUES (1, 1, 40, 20);
INSERT INTO "Rasmer" VALUES (2, 2, 50, 25);
INSERT INTO "Rasmer" VALUES (3, 3, 60, 30);
INSERT INTO "Rasmer" VALUES (4, 4, 70, 40);
INSERT INTO "Rasmer" VALUES (5, 5, 80, 40);
INSERT INTO "Rasmer" VALUES (6, 6, 80, 50);
INSERT INTO "Rasmer" VALUES (7, 7, 90, 50);
INSERT INTO "Rasmer" VALUES (8, 8, 100, 50);
