-- The claim-form rows of an admission: the claims module's admission row with its transmittal
-- and the patient's consent, the charges, the diagnoses, the doctors with their fees and the
-- confinement details. Free texts keep apostrophes as the entry windows stored them.

-- One row per admission that has a PhilHealth claim; the host's claim-data entry creates it.
CREATE TABLE MEDICARE.tbMedPatient (
    IdNum            TEXT COLLATE NOCASE NOT NULL,
    HospNum          TEXT COLLATE NOCASE,
    LastName         TEXT COLLATE NOCASE,
    FirstName        TEXT COLLATE NOCASE,
    MiddleName       TEXT COLLATE NOCASE,
    AdmDate          TEXT COLLATE NOCASE,
    DcrDate          TEXT COLLATE NOCASE,
    MemberType       TEXT COLLATE NOCASE,
    TransmittalNum   TEXT COLLATE NOCASE,
    TransDate        TEXT COLLATE NOCASE,
    IsEmergency      TEXT COLLATE NOCASE,
    AprDateSigned    TEXT COLLATE NOCASE,
    AprRelCode       TEXT COLLATE NOCASE,
    AprRelDesc       TEXT COLLATE NOCASE,
    AprReasonCode    TEXT COLLATE NOCASE,
    AprReasonDesc    TEXT COLLATE NOCASE,
    AprThumbmarkedBy TEXT COLLATE NOCASE
);
CREATE UNIQUE INDEX MEDICARE.ux_tbMedPatient_IdNum ON tbMedPatient (IdNum);
CREATE INDEX MEDICARE.ix_tbMedPatient_HospNum ON tbMedPatient (HospNum);
CREATE INDEX MEDICARE.ix_tbMedPatient_TransmittalNum ON tbMedPatient (TransmittalNum);
CREATE INDEX MEDICARE.ix_tbMedPatient_MemberType_TransDate ON tbMedPatient (MemberType, TransDate);

-- Actual and covered charges of an admission, with the payers of the balances.
CREATE TABLE MEDICARE.tbMedActual (
    IdNum              TEXT COLLATE NOCASE NOT NULL,
    HospNum            TEXT COLLATE NOCASE,
    ActualRoomBoard    REAL,
    MedRoomBoard       REAL,
    HciDiscount        REAL,
    ActualPfFee        REAL,
    BenefitPfFee       REAL,
    PfDiscount         REAL,
    DrugsOutside       REAL,
    LabOutside         REAL,
    FirstICDRvs        TEXT COLLATE NOCASE,
    SecondIcdRvs       TEXT COLLATE NOCASE,
    PaidBy             TEXT COLLATE NOCASE,
    DocPaidBy          TEXT COLLATE NOCASE,
    PackageId          TEXT COLLATE NOCASE,
    PackageIdSecondary TEXT COLLATE NOCASE,
    ComputedDate       TEXT COLLATE NOCASE,
    UserID             TEXT COLLATE NOCASE
);
CREATE UNIQUE INDEX MEDICARE.ux_tbMedActual_IdNum ON tbMedActual (IdNum);

-- The diagnosis lines of an admission; DiagID is the line number.
CREATE TABLE MEDICARE.tbMedDiagnosis (
    IdNum            TEXT COLLATE NOCASE NOT NULL,
    DiagID           INTEGER,
    Diagnosis        TEXT COLLATE NOCASE,
    ICDCode          TEXT COLLATE NOCASE,
    RelatedOperation TEXT COLLATE NOCASE,
    RVSCode          TEXT COLLATE NOCASE,
    DateOfOperation  TEXT COLLATE NOCASE,
    Laterality       TEXT COLLATE NOCASE
);
CREATE INDEX MEDICARE.ix_tbMedDiagnosis_IdNum ON tbMedDiagnosis (IdNum, DiagID);
CREATE INDEX MEDICARE.ix_tbMedDiagnosis_ICDCode ON tbMedDiagnosis (ICDCode);

-- The doctors of an admission, one row per fee line. DoctorType is the kind letter: "P"
-- physician, "S" surgeon, "C" cardiologist, "A" anesthesiologist, "O" obstetrician, "D"
-- pediatrician. DocCount is the row of the entry grid the line was saved from. A line saved
-- without a date carries 1 January 1900, as the hospital's server stores an empty date.
CREATE TABLE MEDICARE.tbMedDoctors (
    IdNum            TEXT COLLATE NOCASE NOT NULL,
    DocCode          TEXT COLLATE NOCASE,
    DoctorType       TEXT COLLATE NOCASE,
    ServicePerformed TEXT COLLATE NOCASE,
    DatePerformed    TEXT COLLATE NOCASE,
    ActualPf         REAL,
    MedicarePF       REAL,
    PatientPf        REAL,
    DocCount         INTEGER
);
CREATE INDEX MEDICARE.ix_tbMedDoctors_IdNum ON tbMedDoctors (IdNum, DoctorType, DocCount);
CREATE INDEX MEDICARE.ix_tbMedDoctors_DocCode ON tbMedDoctors (DocCode);

-- The confinement details of claim form 2, one row per admission. The procedure flags are
-- bits; each session-date list holds "mm-dd-yyyy;" entries.
CREATE TABLE MEDICARE.tbMedConfinementInfo (
    IdNum                    TEXT COLLATE NOCASE NOT NULL,
    isPatientReferred        TEXT COLLATE NOCASE,
    NameOfReferralHCI        TEXT COLLATE NOCASE,
    ReferralAddress          TEXT COLLATE NOCASE,
    ReferralReason           TEXT COLLATE NOCASE,
    patientDisposition       TEXT COLLATE NOCASE,
    accomodationType         TEXT COLLATE NOCASE,
    IsHemoProcedure          INTEGER,
    IsPDProcedure            INTEGER,
    IsRLINACProcedure        INTEGER,
    IsRCOBALTProcedure       INTEGER,
    IsBTProcedure            INTEGER,
    IsBrachyProcedure        INTEGER,
    IsChemoProcedure         INTEGER,
    IsSDProcedure            INTEGER,
    HemoProcedureDates       TEXT COLLATE NOCASE,
    PDProcedureDates         TEXT COLLATE NOCASE,
    RLINACProcedureDates     TEXT COLLATE NOCASE,
    RCOBALTProcedureDates    TEXT COLLATE NOCASE,
    BTProcedureDates         TEXT COLLATE NOCASE,
    BrachyProcedureDates     TEXT COLLATE NOCASE,
    ChemoProcedureDates      TEXT COLLATE NOCASE,
    SDProcedureDates         TEXT COLLATE NOCASE,
    ZBPCode                  TEXT COLLATE NOCASE,
    ABPackageDayZero         TEXT COLLATE NOCASE,
    ABPackageDayThree        TEXT COLLATE NOCASE,
    ABPackageDaySeven        TEXT COLLATE NOCASE,
    ABPackageRIG             TEXT COLLATE NOCASE,
    ABPackageOthers          TEXT COLLATE NOCASE,
    MCPPackageFirst          TEXT COLLATE NOCASE,
    MCPPackageSecond         TEXT COLLATE NOCASE,
    MCPPackageThird          TEXT COLLATE NOCASE,
    MCPPackageFourth         TEXT COLLATE NOCASE,
    ENewbornCareIDON         TEXT COLLATE NOCASE,
    ENewbornCareEStSC        TEXT COLLATE NOCASE,
    ENewbornCareTCC          TEXT COLLATE NOCASE,
    ENewbornCareEP           TEXT COLLATE NOCASE,
    ENewbornCareWotN         TEXT COLLATE NOCASE,
    ENewbornCareVkA          TEXT COLLATE NOCASE,
    ENewbornCareBCGV         TEXT COLLATE NOCASE,
    ENewbornCareNsoMBfEBFI   TEXT COLLATE NOCASE,
    ENewbornCareHepaB        TEXT COLLATE NOCASE,
    tbDotsPackge             TEXT COLLATE NOCASE,
    NewbornCarePackge        TEXT COLLATE NOCASE,
    LaboratoryNumber         TEXT COLLATE NOCASE,
    LMPPackage               TEXT COLLATE NOCASE,
    CataractPreAuth          TEXT COLLATE NOCASE,
    LeftEyeIOLStickerNumber  TEXT COLLATE NOCASE,
    LeftEyeIOLExpiryDate     TEXT COLLATE NOCASE,
    RightEyeIOLStickerNumber TEXT COLLATE NOCASE,
    RightEyeIOLExpiryDate    TEXT COLLATE NOCASE,
    NCPFilterCardNo          TEXT COLLATE NOCASE,
    pReferredIHCPAccreCode   TEXT COLLATE NOCASE,
    NTPCardNo                TEXT COLLATE NOCASE
);
CREATE UNIQUE INDEX MEDICARE.ux_tbMedConfinementInfo_IdNum ON tbMedConfinementInfo (IdNum);
