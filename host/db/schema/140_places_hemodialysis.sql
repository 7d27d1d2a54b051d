-- The host's own ZIP-code table, behind its ZIP look-up and pick list, and the hemodialysis
-- unit's register of the admissions it treats.

CREATE TABLE PATIENT_DATA.tbZipCode (
    ZipCode  TEXT COLLATE NOCASE NOT NULL,
    Town     TEXT COLLATE NOCASE,
    Province TEXT COLLATE NOCASE,
    Region   TEXT COLLATE NOCASE
);
CREATE UNIQUE INDEX PATIENT_DATA.ux_tbZipCode_ZipCode ON tbZipCode (ZipCode);

CREATE TABLE hemodialysis.tbHemoMaster (
    HemoNum TEXT COLLATE NOCASE NOT NULL,
    IDNum   TEXT COLLATE NOCASE
);
CREATE INDEX hemodialysis.ix_tbHemoMaster_IDNum ON tbHemoMaster (IDNum);
