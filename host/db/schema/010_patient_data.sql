-- The hospital's patient master and its admissions.
-- Names are stored as the registration writes them: apostrophes as grave accents, the last
-- name followed by one blank and the suffix.

CREATE TABLE PATIENT_DATA.tbmaster (
    HospNum              TEXT COLLATE NOCASE NOT NULL,
    LastName             TEXT COLLATE NOCASE,
    FirstName            TEXT COLLATE NOCASE,
    MiddleName           TEXT COLLATE NOCASE,
    BirthDate            TEXT COLLATE NOCASE,
    Sex                  TEXT COLLATE NOCASE,
    Age                  TEXT COLLATE NOCASE,
    HouseStreet          TEXT COLLATE NOCASE,
    Barangay             TEXT COLLATE NOCASE,
    ZipCode              TEXT COLLATE NOCASE,
    Own_PHICMemberNumber TEXT COLLATE NOCASE
);
CREATE UNIQUE INDEX PATIENT_DATA.ux_tbmaster_HospNum ON tbmaster (HospNum);
CREATE INDEX PATIENT_DATA.ix_tbmaster_Name ON tbmaster (LastName, FirstName, MiddleName);

-- In-patient admissions: IdNum is digits.
CREATE TABLE PATIENT_DATA.tbpatient (
    HospNum TEXT COLLATE NOCASE NOT NULL,
    IdNum   TEXT COLLATE NOCASE NOT NULL,
    AdmDate TEXT COLLATE NOCASE,
    DcrDate TEXT COLLATE NOCASE
);
CREATE UNIQUE INDEX PATIENT_DATA.ux_tbpatient_IdNum ON tbpatient (IdNum);
CREATE INDEX PATIENT_DATA.ix_tbpatient_HospNum ON tbpatient (HospNum);
CREATE INDEX PATIENT_DATA.ix_tbpatient_AdmDate ON tbpatient (AdmDate);

-- Out-patient admissions: IdNum is digits followed by "B".
CREATE TABLE PATIENT_DATA.tbOutPatient (
    HospNum TEXT COLLATE NOCASE NOT NULL,
    IdNum   TEXT COLLATE NOCASE NOT NULL,
    AdmDate TEXT COLLATE NOCASE,
    DcrDate TEXT COLLATE NOCASE
);
CREATE UNIQUE INDEX PATIENT_DATA.ux_tbOutPatient_IdNum ON tbOutPatient (IdNum);
CREATE INDEX PATIENT_DATA.ix_tbOutPatient_HospNum ON tbOutPatient (HospNum);
CREATE INDEX PATIENT_DATA.ix_tbOutPatient_AdmDate ON tbOutPatient (AdmDate);

-- Companion rows that every admission has (tbpatientHistory: in-patients only).
CREATE TABLE PATIENT_DATA.tbPatient2 (IdNum TEXT COLLATE NOCASE NOT NULL);
CREATE UNIQUE INDEX PATIENT_DATA.ux_tbPatient2_IdNum ON tbPatient2 (IdNum);
CREATE TABLE PATIENT_DATA.tbpatientInformant (IdNum TEXT COLLATE NOCASE NOT NULL);
CREATE UNIQUE INDEX PATIENT_DATA.ux_tbpatientInformant_IdNum ON tbpatientInformant (IdNum);
CREATE TABLE PATIENT_DATA.tbpatientGuarantor (IdNum TEXT COLLATE NOCASE NOT NULL);
CREATE UNIQUE INDEX PATIENT_DATA.ux_tbpatientGuarantor_IdNum ON tbpatientGuarantor (IdNum);
CREATE TABLE PATIENT_DATA.tbpatientHistory (IdNum TEXT COLLATE NOCASE NOT NULL);
CREATE UNIQUE INDEX PATIENT_DATA.ux_tbpatientHistory_IdNum ON tbpatientHistory (IdNum);
