-- Claims taken over from another site's migration file: per claim of an imported document the
-- values the migration import window lists, keyed by claim series and claim number (the same
-- claim imported again replaces its row). The document's password is not kept.

CREATE TABLE MEDICARE.tbMedImportedClaims (
    ClaimSeriesLhio      TEXT COLLATE NOCASE NOT NULL,
    ClaimNumber          TEXT COLLATE NOCASE NOT NULL,
    HospitalCode         TEXT COLLATE NOCASE,
    HospTransmittalNo    TEXT COLLATE NOCASE,
    MemberPIN            TEXT COLLATE NOCASE,
    MemberLastName       TEXT COLLATE NOCASE,
    MemberFirstName      TEXT COLLATE NOCASE,
    PatientPIN           TEXT COLLATE NOCASE,
    PatientLastName      TEXT COLLATE NOCASE,
    PatientFirstName     TEXT COLLATE NOCASE,
    ICDCode              TEXT COLLATE NOCASE,
    RVSCode              TEXT COLLATE NOCASE,
    ImportedDate         TEXT COLLATE NOCASE,
    PRIMARY KEY (ClaimSeriesLhio, ClaimNumber)
);
