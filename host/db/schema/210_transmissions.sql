-- What was sent to the insurer: every upload receipt, one row per claim the insurer
-- acknowledged, and the counter from which transmittal numbers are drawn. Values are kept as
-- the insurer's answers give them (dates and times as their texts); TransDate is the
-- workstation's time at which the module stored the row, so that the newest of several can be
-- told from the others.

-- One row per acknowledged claim; a claim returned by another provider has only its series
-- and transmission control number.
CREATE TABLE MEDICARE.tbMedElectronicClaims (
    IdNum                     TEXT COLLATE NOCASE,
    TransmittalNo             TEXT COLLATE NOCASE,
    TransmissionControlNumber TEXT COLLATE NOCASE,
    TransmissionDate          TEXT COLLATE NOCASE,
    TransmissionTime          TEXT COLLATE NOCASE,
    ReceiptTicketNumber       TEXT COLLATE NOCASE,
    ClaimSeriesLhio           TEXT COLLATE NOCASE,
    TransmittedBy             TEXT COLLATE NOCASE,
    Response                  TEXT COLLATE NOCASE,
    DateRefiled               TEXT COLLATE NOCASE,
    TransDate                 TEXT COLLATE NOCASE
);
CREATE INDEX MEDICARE.ix_tbMedElectronicClaims_IdNum ON tbMedElectronicClaims (IdNum, TransDate);
CREATE INDEX MEDICARE.ix_tbMedElectronicClaims_ClaimSeriesLhio
    ON tbMedElectronicClaims (ClaimSeriesLhio);

-- The receipt of every upload, one row per claim of the upload.
CREATE TABLE MEDICARE.tbMedeClaimsReceipt (
    IdNum     TEXT COLLATE NOCASE,
    UserId    TEXT COLLATE NOCASE,
    Response  TEXT COLLATE NOCASE,
    TransDate TEXT COLLATE NOCASE
);
CREATE INDEX MEDICARE.ix_tbMedeClaimsReceipt_IdNum ON tbMedeClaimsReceipt (IdNum, TransDate);

-- One row: the transmittal number the next new transmittal takes.
CREATE TABLE MEDICARE.tbMedIndexNumber (
    TransNum TEXT COLLATE NOCASE
);
