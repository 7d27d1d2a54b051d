-- The eligibility checks of admissions: the stored check with the insurer's answer, the final
-- calls and the printed eligibility forms. Answers are XML texts with apostrophes stored as
-- grave accents where the module escapes them.

-- The admission's stored eligibility check (one per admission, or per patient problem of the
-- admission). IsFinal is the call type: "1" for a final call, "0" for an initial one. The
-- flags are bits.
CREATE TABLE MEDICARE.tbMedMemberEligibility (
    IdNum             TEXT COLLATE NOCASE NOT NULL,
    MemberNumber      TEXT COLLATE NOCASE,
    IsEligible        TEXT COLLATE NOCASE,
    TrackingNumber    TEXT COLLATE NOCASE,
    IsFinal           TEXT COLLATE NOCASE,
    UserID            TEXT COLLATE NOCASE,
    TransDate         TEXT COLLATE NOCASE,
    Response          TEXT COLLATE NOCASE,
    PatientHasSuffix  INTEGER,
    MemberHasSuffix   INTEGER,
    PatientMNameUseNA INTEGER,
    MemberMNameUseNA  INTEGER,
    isHemoClaim       TEXT COLLATE NOCASE,
    PPCode            TEXT COLLATE NOCASE
);
CREATE INDEX MEDICARE.ix_tbMedMemberEligibility_IdNum
    ON tbMedMemberEligibility (IdNum, MemberNumber, PPCode);
CREATE INDEX MEDICARE.ix_tbMedMemberEligibility_MemberNumber
    ON tbMedMemberEligibility (MemberNumber);

-- Final eligibility calls, with the patient and member as they were sent.
CREATE TABLE MEDICARE.tbMedEClaimsFinalCall (
    IdNum             TEXT COLLATE NOCASE NOT NULL,
    PatientPin        TEXT COLLATE NOCASE,
    PatientLastName   TEXT COLLATE NOCASE,
    PatientFirstName  TEXT COLLATE NOCASE,
    PatientMiddleName TEXT COLLATE NOCASE,
    PatientMNameUseNA INTEGER,
    PatientSex        TEXT COLLATE NOCASE,
    PatientBirthDate  TEXT COLLATE NOCASE,
    PatientIs         TEXT COLLATE NOCASE,
    MemPin            TEXT COLLATE NOCASE,
    MemberLastName    TEXT COLLATE NOCASE,
    MemberFirstName   TEXT COLLATE NOCASE,
    MemberMiddleName  TEXT COLLATE NOCASE,
    MemberMNameUseNA  INTEGER,
    MemberSex         TEXT COLLATE NOCASE,
    MemberBirthDate   TEXT COLLATE NOCASE,
    MemberHouseStreet TEXT COLLATE NOCASE,
    MemberBarangay    TEXT COLLATE NOCASE,
    MemberZipCode     TEXT COLLATE NOCASE,
    MemberType        TEXT COLLATE NOCASE,
    EmployerPen       TEXT COLLATE NOCASE,
    EmployerName      TEXT COLLATE NOCASE,
    EmployerAddress   TEXT COLLATE NOCASE,
    Response          TEXT COLLATE NOCASE,
    TransDate         TEXT COLLATE NOCASE
);
CREATE INDEX MEDICARE.ix_tbMedEClaimsFinalCall_IdNum ON tbMedEClaimsFinalCall (IdNum, MemPin);

-- One row per printed eligibility form, in the column order the print writes them; the
-- dates are the long texts printed on the form.
CREATE TABLE MEDICARE.tbMedEclaimsPrintedPbef (
    PbefId                    TEXT COLLATE NOCASE NOT NULL,
    IdNum                     TEXT COLLATE NOCASE,
    PrintDate                 TEXT COLLATE NOCASE,
    TrackingNumber            TEXT COLLATE NOCASE,
    HospitalName              TEXT COLLATE NOCASE,
    AccreditationNumber       TEXT COLLATE NOCASE,
    MemberPin                 TEXT COLLATE NOCASE,
    MemberName                TEXT COLLATE NOCASE,
    MemberSex                 TEXT COLLATE NOCASE,
    MemberBirthDate           TEXT COLLATE NOCASE,
    MemberCategory            TEXT COLLATE NOCASE,
    PatientName               TEXT COLLATE NOCASE,
    AdmissionDate             TEXT COLLATE NOCASE,
    DischargeDate             TEXT COLLATE NOCASE,
    PatientSex                TEXT COLLATE NOCASE,
    PatientBirthDate          TEXT COLLATE NOCASE,
    IsEligible                TEXT COLLATE NOCASE,
    DocumentNames             TEXT COLLATE NOCASE,
    DocumentValues            TEXT COLLATE NOCASE,
    With3Over6                TEXT COLLATE NOCASE,
    With9Over12               TEXT COLLATE NOCASE,
    RemainingDays             TEXT COLLATE NOCASE,
    PrintedBy                 TEXT COLLATE NOCASE,
    IsForOPDHemodialysisClaim TEXT COLLATE NOCASE,
    ReferenceNo               TEXT COLLATE NOCASE
);
CREATE UNIQUE INDEX MEDICARE.ux_tbMedEclaimsPrintedPbef_PbefId ON tbMedEclaimsPrintedPbef (PbefId);
CREATE INDEX MEDICARE.ix_tbMedEclaimsPrintedPbef_IdNum ON tbMedEclaimsPrintedPbef (IdNum);
