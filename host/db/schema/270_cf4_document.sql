-- What the CF4 clinical record reads through MedicRep_Cf4Xml: a header row of an admission's
-- CF4 data (the EMR id and the hospital's transmittal number), and one table per section, each
-- row of an admission numbered by LineNo in the order the procedure gives them. Dates are
-- stored as the other date columns are; transDate keeps the 10-character date text the
-- enlistment entry writes; amounts and quantities are texts, as entered.

CREATE TABLE MEDICARE.tbMedCf4Header (
    IdNum                TEXT COLLATE NOCASE NOT NULL,
    EmrId                TEXT COLLATE NOCASE,
    HciTransmittalNumber TEXT COLLATE NOCASE
);
CREATE UNIQUE INDEX MEDICARE.ux_tbMedCf4Header_IdNum ON tbMedCf4Header (IdNum);

CREATE TABLE MEDICARE.tbMedCf4Enlistment (
    IdNum               TEXT COLLATE NOCASE NOT NULL,
    LineNo              INTEGER NOT NULL,
    EClaimID            TEXT COLLATE NOCASE,
    EClaimTransmittalID TEXT COLLATE NOCASE,
    HciCaseNo           TEXT COLLATE NOCASE,
    HciTransNo          TEXT COLLATE NOCASE,
    EffYear             TEXT COLLATE NOCASE,
    EnlistStat          TEXT COLLATE NOCASE,
    EnlistDate          TEXT COLLATE NOCASE,
    PackageType         TEXT COLLATE NOCASE,
    MemPin              TEXT COLLATE NOCASE,
    MemFname            TEXT COLLATE NOCASE,
    MemMname            TEXT COLLATE NOCASE,
    MemLname            TEXT COLLATE NOCASE,
    MemDob              TEXT COLLATE NOCASE,
    MemCat              TEXT COLLATE NOCASE,
    MemNcat             TEXT COLLATE NOCASE,
    PatientPin          TEXT COLLATE NOCASE,
    PatientFname        TEXT COLLATE NOCASE,
    PatientMname        TEXT COLLATE NOCASE,
    PatientLname        TEXT COLLATE NOCASE,
    PatientType         TEXT COLLATE NOCASE,
    PatientSex          TEXT COLLATE NOCASE,
    PatientContactno    TEXT COLLATE NOCASE,
    PatientDob          TEXT COLLATE NOCASE,
    PatientAddbrgy      TEXT COLLATE NOCASE,
    PatientAddmun       TEXT COLLATE NOCASE,
    PatientAddprov      TEXT COLLATE NOCASE,
    PatientAddreg       TEXT COLLATE NOCASE,
    PatientAddzipcode   TEXT COLLATE NOCASE,
    CivilStatus         TEXT COLLATE NOCASE,
    WithConsent         TEXT COLLATE NOCASE,
    WithLoa             TEXT COLLATE NOCASE,
    WithDisability      TEXT COLLATE NOCASE,
    DependentType       TEXT COLLATE NOCASE,
    transDate           TEXT COLLATE NOCASE,
    CreatedBy           TEXT COLLATE NOCASE,
    reportStatus        TEXT COLLATE NOCASE,
    deficiencyRemarks   TEXT COLLATE NOCASE,
    AvailFreeService    TEXT COLLATE NOCASE
);
CREATE INDEX MEDICARE.ix_tbMedCf4Enlistment_IdNum ON tbMedCf4Enlistment (IdNum, LineNo);

CREATE TABLE MEDICARE.tbMedCf4CourseWard (
    IdNum             TEXT COLLATE NOCASE NOT NULL,
    LineNo            INTEGER NOT NULL,
    HciCaseNo         TEXT COLLATE NOCASE,
    HciTransNo        TEXT COLLATE NOCASE,
    DateAction        TEXT COLLATE NOCASE,
    DoctorsAction     TEXT COLLATE NOCASE,
    reportStatus      TEXT COLLATE NOCASE,
    deficiencyRemarks TEXT COLLATE NOCASE
);
CREATE INDEX MEDICARE.ix_tbMedCf4CourseWard_IdNum ON tbMedCf4CourseWard (IdNum, LineNo);

CREATE TABLE MEDICARE.tbMedCf4Medicine (
    IdNum                TEXT COLLATE NOCASE NOT NULL,
    LineNo               INTEGER NOT NULL,
    HciCaseNo            TEXT COLLATE NOCASE,
    HciTransNo           TEXT COLLATE NOCASE,
    DrugCode             TEXT COLLATE NOCASE,
    GenericName          TEXT COLLATE NOCASE,
    GenericCode          TEXT COLLATE NOCASE,
    SaltCode             TEXT COLLATE NOCASE,
    StrengthCode         TEXT COLLATE NOCASE,
    FormCode             TEXT COLLATE NOCASE,
    UnitCode             TEXT COLLATE NOCASE,
    PackageCode          TEXT COLLATE NOCASE,
    Route                TEXT COLLATE NOCASE,
    Quantity             TEXT COLLATE NOCASE,
    ActualUnitPrice      TEXT COLLATE NOCASE,
    CoPayment            TEXT COLLATE NOCASE,
    TotalAmtPrice        TEXT COLLATE NOCASE,
    InstructionQuantity  TEXT COLLATE NOCASE,
    InstructionStrength  TEXT COLLATE NOCASE,
    InstructionFrequency TEXT COLLATE NOCASE,
    PrescPhysician       TEXT COLLATE NOCASE,
    IsApplicable         TEXT COLLATE NOCASE,
    DateAdded            TEXT COLLATE NOCASE,
    Module               TEXT COLLATE NOCASE,
    reportStatus         TEXT COLLATE NOCASE,
    deficiencyRemarks    TEXT COLLATE NOCASE
);
CREATE INDEX MEDICARE.ix_tbMedCf4Medicine_IdNum ON tbMedCf4Medicine (IdNum, LineNo);
