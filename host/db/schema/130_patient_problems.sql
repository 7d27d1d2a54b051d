-- Patient problems: the problem codes of the build file and the problems recorded for each
-- admission by the nursing stations. A problem still open has no end date.

CREATE TABLE BUILD_FILE.tbPatientProblem (
    PPCode      TEXT COLLATE NOCASE NOT NULL,
    Description TEXT COLLATE NOCASE
);
CREATE UNIQUE INDEX BUILD_FILE.ux_tbPatientProblem_PPCode ON tbPatientProblem (PPCode);

CREATE TABLE STATION.tbPatientProblem (
    IDNum     TEXT COLLATE NOCASE NOT NULL,
    PPCode    TEXT COLLATE NOCASE,
    StartDate TEXT COLLATE NOCASE,
    EndDate   TEXT COLLATE NOCASE
);
CREATE INDEX STATION.ix_tbPatientProblem_IDNum ON tbPatientProblem (IDNum, PPCode);
