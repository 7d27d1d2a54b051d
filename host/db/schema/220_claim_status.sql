-- The claim status answers of the insurer, kept per claim series: the status itself (one row
-- per series, overwritten by the newest answer) and its details, which only grow: the process
-- trail, the deficiencies of a returned claim, the reasons of a denial and the payments. Then
-- the return-to-hospital reasons the claim details window keeps, and the scratch table from
-- which the claim status reports are printed, one set of rows per report user.

CREATE TABLE MEDICARE.tbMedElectronicClaimStatus (
    ClaimSeriesLhio   TEXT COLLATE NOCASE,
    Status            TEXT COLLATE NOCASE,
    AsOf              TEXT COLLATE NOCASE,
    AsOfTime          TEXT COLLATE NOCASE,
    UserId            TEXT COLLATE NOCASE,
    ClaimDateReceived TEXT COLLATE NOCASE,
    ClaimDateRefile   TEXT COLLATE NOCASE
);
CREATE INDEX MEDICARE.ix_tbMedElectronicClaimStatus_Series
    ON tbMedElectronicClaimStatus (ClaimSeriesLhio);

CREATE TABLE MEDICARE.tbMedElectronicClaimStatus_Process (
    ClaimSeriesLhio TEXT COLLATE NOCASE,
    ProcessStage    TEXT COLLATE NOCASE,
    ProcessDate     TEXT COLLATE NOCASE
);
CREATE INDEX MEDICARE.ix_tbMedElectronicClaimStatus_Process_Series
    ON tbMedElectronicClaimStatus_Process (ClaimSeriesLhio);

CREATE TABLE MEDICARE.tbMedElectronicClaimStatus_Return (
    ClaimSeriesLhio TEXT COLLATE NOCASE,
    Deficiency      TEXT COLLATE NOCASE,
    Requirement     TEXT COLLATE NOCASE
);
CREATE INDEX MEDICARE.ix_tbMedElectronicClaimStatus_Return_Series
    ON tbMedElectronicClaimStatus_Return (ClaimSeriesLhio);

CREATE TABLE MEDICARE.tbMedElectronicClaimStatus_Denied (
    ClaimSeriesLhio TEXT COLLATE NOCASE,
    Reason          TEXT COLLATE NOCASE
);
CREATE INDEX MEDICARE.ix_tbMedElectronicClaimStatus_Denied_Series
    ON tbMedElectronicClaimStatus_Denied (ClaimSeriesLhio);

CREATE TABLE MEDICARE.tbMedElectronicClaimStatus_Payment (
    ClaimSeriesLhio      TEXT COLLATE NOCASE,
    ClaimPayeeName       TEXT COLLATE NOCASE,
    TotalClaimAmountPaid TEXT COLLATE NOCASE,
    VoucherNo            TEXT COLLATE NOCASE,
    VoucherDate          TEXT COLLATE NOCASE,
    CheckNo              TEXT COLLATE NOCASE,
    CheckDate            TEXT COLLATE NOCASE,
    CheckAmount          TEXT COLLATE NOCASE,
    ClaimAmount          TEXT COLLATE NOCASE
);
CREATE INDEX MEDICARE.ix_tbMedElectronicClaimStatus_Payment_Series
    ON tbMedElectronicClaimStatus_Payment (ClaimSeriesLhio);

-- Deficiency and Remarks keep apostrophes as grave accents.
CREATE TABLE MEDICARE.tbMedEClaimsRthReasons (
    ClaimSeriesLhio TEXT COLLATE NOCASE,
    Deficiency      TEXT COLLATE NOCASE,
    Remarks         TEXT COLLATE NOCASE
);
CREATE INDEX MEDICARE.ix_tbMedEClaimsRthReasons_Series ON tbMedEClaimsRthReasons (ClaimSeriesLhio);

-- The report engine reads the columns in this order.
CREATE TABLE MEDICARE.tbMedEClaimsStatusReport_Dump (
    ClaimSeriesLhio      TEXT COLLATE NOCASE,
    MemberPin            TEXT COLLATE NOCASE,
    PatientName          TEXT COLLATE NOCASE,
    ConfinementPeriod    TEXT COLLATE NOCASE,
    ClaimDateReceived    TEXT COLLATE NOCASE,
    ClaimStatus          TEXT COLLATE NOCASE,
    UserId               TEXT COLLATE NOCASE,
    VoucherNo            TEXT COLLATE NOCASE,
    VoucherDate          TEXT COLLATE NOCASE,
    CheckNo              TEXT COLLATE NOCASE,
    CheckDate            TEXT COLLATE NOCASE,
    CheckAmount          TEXT COLLATE NOCASE,
    ClaimAmount          TEXT COLLATE NOCASE,
    TotalClaimAmountPaid TEXT COLLATE NOCASE,
    Remarks              TEXT COLLATE NOCASE
);
CREATE INDEX MEDICARE.ix_tbMedEClaimsStatusReport_Dump_User
    ON tbMedEClaimsStatusReport_Dump (UserId, ClaimSeriesLhio);
