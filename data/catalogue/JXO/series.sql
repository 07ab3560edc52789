-- Models of the compact series: per size a wheel on a two-pole motor (rows 1..8), the next larger wheel on a
-- four-pole motor (rows 9..16) and a higher-pressure wheel on the next larger motor (rows 17..23, sizes 2..8), all
-- offered at motor speed and with speed regulation; rows 24..31 are the plug fans of sizes 1..8 (code 57).

-- f0 fan number, f1 name, f2 size index, f3 row of its fan in "Fan", f4 row of its motor, f5 regulated, f6 motor-speed switch, f7 acoustic key.
CREATE TABLE "JXO" (f0 INTEGER, f1 TEXT, f2 INTEGER, f3 INTEGER, f4 INTEGER, f5 INTEGER, f6 INTEGER, f7 INTEGER);
INSERT INTO "JXO" VALUES (1, 'KR200-2', 1, 1, 1, 1, 1, 1);
INSERT INTO "JXO" VALUES (2, 'KR225-2', 2, 2, 2, 1, 1, 2);
INSERT INTO "JXO" VALUES (3, 'KR250-2', 3, 3, 3, 1, 1, 3);
INSERT INTO "JXO" VALUES (4, 'KR280-2', 4, 4, 4, 1, 1, 4);
INSERT INTO "JXO" VALUES (5, 'KR315-2', 5, 5, 4, 1, 1, 5);
INSERT INTO "JXO" VALUES (6, 'KR355-2', 6, 6, 5, 1, 1, 6);
INSERT INTO "JXO" VALUES (7, 'KR400-2', 7, 7, 5, 1, 1, 7);
INSERT INTO "JXO" VALUES (8, 'KR450-2', 8, 8, 6, 1, 1, 8);
INSERT INTO "JXO" VALUES (9, 'KR225-4', 1, 9, 7, 1, 1, 9);
INSERT INTO "JXO" VALUES (10, 'KR250-4', 2, 10, 7, 1, 1, 10);
INSERT INTO "JXO" VALUES (11, 'KR280-4', 3, 11, 8, 1, 1, 11);
INSERT INTO "JXO" VALUES (12, 'KR315-4', 4, 12, 8, 1, 1, 12);
INSERT INTO "JXO" VALUES (13, 'KR355-4', 5, 13, 9, 1, 1, 13);
INSERT INTO "JXO" VALUES (14, 'KR400-4', 6, 14, 9, 1, 1, 14);
INSERT INTO "JXO" VALUES (15, 'KR450-4', 7, 15, 10, 1, 1, 15);
INSERT INTO "JXO" VALUES (16, 'KR500-4', 8, 16, 10, 1, 1, 16);
INSERT INTO "JXO" VALUES (17, 'KR225-2H', 2, 17, 3, 1, 1, 2);
INSERT INTO "JXO" VALUES (18, 'KR250-2H', 3, 18, 4, 1, 1, 3);
INSERT INTO "JXO" VALUES (19, 'KR280-2H', 4, 19, 5, 1, 1, 4);
INSERT INTO "JXO" VALUES (20, 'KR315-2H', 5, 20, 5, 1, 1, 5);
INSERT INTO "JXO" VALUES (21, 'KR355-2H', 6, 21, 6, 1, 1, 6);
INSERT INTO "JXO" VALUES (22, 'KR400-2H', 7, 22, 6, 1, 1, 7);
INSERT INTO "JXO" VALUES (23, 'KR450-2H', 8, 23, 6, 1, 1, 8);
INSERT INTO "JXO" VALUES (24, 'PF200-2', 1, 24, 1, 1, 1, 1);
INSERT INTO "JXO" VALUES (25, 'PF225-2', 2, 25, 2, 1, 1, 2);
INSERT INTO "JXO" VALUES (26, 'PF250-2', 3, 26, 3, 1, 1, 3);
INSERT INTO "JXO" VALUES (27, 'PF280-2', 4, 27, 4, 1, 1, 4);
INSERT INTO "JXO" VALUES (28, 'PF315-2', 5, 28, 4, 1, 1, 5);
INSERT INTO "JXO" VALUES (29, 'PF355-2', 6, 29, 5, 1, 1, 6);
INSERT INTO "JXO" VALUES (30, 'PF400-2', 7, 30, 5, 1, 1, 7);
INSERT INTO "JXO" VALUES (31, 'PF450-2', 8, 31, 6, 1, 1, 8);
