-- The hospital's stored patient documents: one row per file with its bytes. Patient_Files
-- holds the hospital's own documents (tbPatientDocs) and the claims module's copies
-- (tbPatientEClaimsDocs); each yearly copy of the database has the same two tables. The
-- sample hospital's yearly copy is that of its sample year (host::kSampleYear).
-- DocType "PHIC Docs" marks the files the claims module stored; FileType is the extension
-- with its leading point.

CREATE TABLE Patient_Files.tbPatientDocs (
    HospNum        TEXT COLLATE NOCASE,
    IDNum          TEXT COLLATE NOCASE,
    DocType        TEXT COLLATE NOCASE,
    LabExam        TEXT COLLATE NOCASE,
    FileName       TEXT COLLATE NOCASE,
    FileType       TEXT COLLATE NOCASE,
    FileData       BLOB,
    ConversionTime TEXT COLLATE NOCASE
);
CREATE INDEX Patient_Files.ix_tbPatientDocs_HospNum ON tbPatientDocs (HospNum, FileName);
CREATE INDEX Patient_Files.ix_tbPatientDocs_IDNum ON tbPatientDocs (IDNum);

CREATE TABLE Patient_Files.tbPatientEClaimsDocs (
    HospNum        TEXT COLLATE NOCASE,
    IDNum          TEXT COLLATE NOCASE,
    DocType        TEXT COLLATE NOCASE,
    LabExam        TEXT COLLATE NOCASE,
    FileName       TEXT COLLATE NOCASE,
    FileType       TEXT COLLATE NOCASE,
    FileData       BLOB,
    ConversionTime TEXT COLLATE NOCASE
);
CREATE INDEX Patient_Files.ix_tbPatientEClaimsDocs_HospNum ON tbPatientEClaimsDocs (HospNum, FileName);
CREATE INDEX Patient_Files.ix_tbPatientEClaimsDocs_IDNum ON tbPatientEClaimsDocs (IDNum);

CREATE TABLE Patient_Files_2026.tbPatientDocs (
    HospNum        TEXT COLLATE NOCASE,
    IDNum          TEXT COLLATE NOCASE,
    DocType        TEXT COLLATE NOCASE,
    LabExam        TEXT COLLATE NOCASE,
    FileName       TEXT COLLATE NOCASE,
    FileType       TEXT COLLATE NOCASE,
    FileData       BLOB,
    ConversionTime TEXT COLLATE NOCASE
);
CREATE INDEX Patient_Files_2026.ix_tbPatientDocs_HospNum ON tbPatientDocs (HospNum, FileName);
CREATE INDEX Patient_Files_2026.ix_tbPatientDocs_IDNum ON tbPatientDocs (IDNum);

CREATE TABLE Patient_Files_2026.tbPatientEClaimsDocs (
    HospNum        TEXT COLLATE NOCASE,
    IDNum          TEXT COLLATE NOCASE,
    DocType        TEXT COLLATE NOCASE,
    LabExam        TEXT COLLATE NOCASE,
    FileName       TEXT COLLATE NOCASE,
    FileType       TEXT COLLATE NOCASE,
    FileData       BLOB,
    ConversionTime TEXT COLLATE NOCASE
);
CREATE INDEX Patient_Files_2026.ix_tbPatientEClaimsDocs_HospNum
    ON tbPatientEClaimsDocs (HospNum, FileName);
CREATE INDEX Patient_Files_2026.ix_tbPatientEClaimsDocs_IDNum ON tbPatientEClaimsDocs (IDNum);

-- QR codes of printed forms: one row per table, report and key, the code's text and its
-- bitmap. TransDate is the day the row was first written.
CREATE TABLE Patient_Files.tbQRCodes (
    IDKey       TEXT COLLATE NOCASE,
    TransDate   TEXT COLLATE NOCASE,
    TableName   TEXT COLLATE NOCASE,
    ReportType  TEXT COLLATE NOCASE,
    QRCodeValue TEXT COLLATE NOCASE,
    QRCodeURL   TEXT COLLATE NOCASE,
    QRCodeImage BLOB
);
CREATE INDEX Patient_Files.ix_tbQRCodes_Key ON tbQRCodes (TableName, ReportType, IDKey);
