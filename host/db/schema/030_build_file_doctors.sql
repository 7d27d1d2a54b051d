-- The doctors' build file. PhilHealthNum and TaxNumber may be written with dashes; Status "A"
-- marks an active doctor.

CREATE TABLE BUILD_FILE.tbCoDoctor (
    DoctorID      TEXT COLLATE NOCASE NOT NULL,
    LastName      TEXT COLLATE NOCASE,
    FirstName     TEXT COLLATE NOCASE,
    MiddleName    TEXT COLLATE NOCASE,
    TaxNumber     TEXT COLLATE NOCASE,
    PhilHealthNum TEXT COLLATE NOCASE,
    Birthday      TEXT COLLATE NOCASE,
    Status        TEXT COLLATE NOCASE
);
CREATE UNIQUE INDEX BUILD_FILE.ux_tbCoDoctor_DoctorID ON tbCoDoctor (DoctorID);
CREATE INDEX BUILD_FILE.ix_tbCoDoctor_LastName ON tbCoDoctor (LastName);
