-- What the statement of account reads through MedicRep_ESOAXml and the CF5 document through
-- MedicRep_CF5Xml, one table per shape of row, each row of an admission numbered by LineNo in
-- the order the procedures give them. Amounts, quantities and weights are texts, as the
-- billing computed them; transDate keeps the billing's date and time text.

-- The fee summary of one charge category (Category: ROOMANDBOARD, DRUGSANDMEDICINE,
-- LABORATORYANDDIAGNOSTIC, OPERATINGROOMFEES, MEDICALSUPPLIES, OTHERS).
CREATE TABLE MEDICARE.tbMedEsoaSummaryOfFee (
    IdNum                 TEXT COLLATE NOCASE NOT NULL,
    LineNo                INTEGER NOT NULL,
    Category              TEXT COLLATE NOCASE NOT NULL,
    ActualCharges         TEXT,
    SeniorCitizenDiscount TEXT,
    PWDDiscount           TEXT,
    PCSO                  TEXT,
    DSWD                  TEXT,
    DOHMAP                TEXT,
    HMO                   TEXT
);
CREATE INDEX MEDICARE.ix_tbMedEsoaSummaryOfFee_IdNum ON tbMedEsoaSummaryOfFee (IdNum, LineNo);

-- The other fund sources of the Others category.
CREATE TABLE MEDICARE.tbMedEsoaFundSource (
    IdNum       TEXT COLLATE NOCASE NOT NULL,
    LineNo      INTEGER NOT NULL,
    Description TEXT COLLATE NOCASE,
    amount      TEXT
);
CREATE INDEX MEDICARE.ix_tbMedEsoaFundSource_IdNum ON tbMedEsoaFundSource (IdNum, LineNo);

-- The insurer's case-rate amounts and the balances, of the hospital's charges and of the
-- professional fees (Kind: HCIPHILHEALTH, HCIBALANCE, PFPHILHEALTH, PFBALANCE).
CREATE TABLE MEDICARE.tbMedEsoaAmount (
    IdNum  TEXT COLLATE NOCASE NOT NULL,
    LineNo INTEGER NOT NULL,
    Kind   TEXT COLLATE NOCASE NOT NULL,
    amount TEXT
);
CREATE INDEX MEDICARE.ix_tbMedEsoaAmount_IdNum ON tbMedEsoaAmount (IdNum, LineNo);

-- One professional of the stay with the fee summary of the professional's fee.
CREATE TABLE MEDICARE.tbMedEsoaProfessional (
    IdNum                 TEXT COLLATE NOCASE NOT NULL,
    LineNo                INTEGER NOT NULL,
    PAN                   TEXT COLLATE NOCASE,
    FirstName             TEXT COLLATE NOCASE,
    MiddleName            TEXT COLLATE NOCASE,
    LastName              TEXT COLLATE NOCASE,
    SuffixName            TEXT COLLATE NOCASE,
    ActualCharges         TEXT,
    SeniorCitizenDiscount TEXT,
    PWDDiscount           TEXT,
    PCSO                  TEXT,
    DSWD                  TEXT,
    DOHMAP                TEXT,
    HMO                   TEXT
);
CREATE INDEX MEDICARE.ix_tbMedEsoaProfessional_IdNum ON tbMedEsoaProfessional (IdNum, LineNo);

-- One billed item.
CREATE TABLE MEDICARE.tbMedEsoaItem (
    IdNum            TEXT COLLATE NOCASE NOT NULL,
    LineNo           INTEGER NOT NULL,
    transDate        TEXT,
    ESOA_ITEM_CODE   TEXT COLLATE NOCASE,
    ESOA_CATEGORY    TEXT COLLATE NOCASE,
    ESOA_DESCRIPTION TEXT COLLATE NOCASE,
    UnitOfMeasure    TEXT COLLATE NOCASE,
    Charges          TEXT,
    Quantity         TEXT,
    TotalAmount      TEXT
);
CREATE INDEX MEDICARE.ix_tbMedEsoaItem_IdNum ON tbMedEsoaItem (IdNum, LineNo);

-- The DRG claims of an admission, and its secondary diagnoses and procedures.
CREATE TABLE MEDICARE.tbMedCf5DrgClaim (
    IdNum            TEXT COLLATE NOCASE NOT NULL,
    LineNo           INTEGER NOT NULL,
    ClaimNumber      TEXT COLLATE NOCASE,
    PrimaryCode      TEXT COLLATE NOCASE,
    NewBornAdmWeight TEXT,
    Remarks          TEXT COLLATE NOCASE
);
CREATE INDEX MEDICARE.ix_tbMedCf5DrgClaim_IdNum ON tbMedCf5DrgClaim (IdNum, LineNo);

CREATE TABLE MEDICARE.tbMedCf5SecondaryDiag (
    IdNum         TEXT COLLATE NOCASE NOT NULL,
    LineNo        INTEGER NOT NULL,
    SecondaryCode TEXT COLLATE NOCASE,
    Remarks       TEXT COLLATE NOCASE
);
CREATE INDEX MEDICARE.ix_tbMedCf5SecondaryDiag_IdNum ON tbMedCf5SecondaryDiag (IdNum, LineNo);

CREATE TABLE MEDICARE.tbMedCf5Procedure (
    IdNum      TEXT COLLATE NOCASE NOT NULL,
    LineNo     INTEGER NOT NULL,
    RvsCode    TEXT COLLATE NOCASE,
    Laterality TEXT COLLATE NOCASE,
    Ext1       TEXT COLLATE NOCASE,
    Ext2       TEXT COLLATE NOCASE,
    Remarks    TEXT COLLATE NOCASE
);
CREATE INDEX MEDICARE.ix_tbMedCf5Procedure_IdNum ON tbMedCf5Procedure (IdNum, LineNo);
