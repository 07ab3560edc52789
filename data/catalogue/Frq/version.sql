-- The catalogue version.

-- f1 version text of the catalogue, shown in the About box and on the data sheets.
CREATE TABLE "ZIZ" (f0 INTEGER, f1 TEXT);
INSERT INTO "ZIZ" VALUES (1, '14.03');
