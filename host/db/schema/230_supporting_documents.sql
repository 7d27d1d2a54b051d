-- The supporting documents the module uploaded for an admission, the series numbers that go
-- into the names of the uploaded files, the document types the user chooses from, and the
-- claim files imported from another site.

-- One row per uploaded file. TableName is the column the module adds at start-up when a
-- hospital's table lacks it (this hospital has run the module, so it has it); rows written by
-- an older module have none. IsSubmitted stays NULL until the document was sent.
CREATE TABLE MEDICARE.tbMedSupportingDocuments (
    IdNum         TEXT COLLATE NOCASE,
    DocumentCode  TEXT COLLATE NOCASE,
    DocumentUrl   TEXT COLLATE NOCASE,
    UploadedBy    TEXT COLLATE NOCASE,
    UploadedDate  TEXT COLLATE NOCASE,
    IsRequired    INTEGER,
    EncryptedData TEXT COLLATE NOCASE,
    RawFileName   TEXT COLLATE NOCASE,
    FileType      TEXT COLLATE NOCASE,
    PPCode        TEXT COLLATE NOCASE,
    DatabaseName  TEXT COLLATE NOCASE,
    IsSubmitted   INTEGER,
    TableName     TEXT COLLATE NOCASE
);
CREATE INDEX MEDICARE.ix_tbMedSupportingDocuments_IdNum
    ON tbMedSupportingDocuments (IdNum, IsRequired);

-- One row per series number drawn; the numbers of an admission run across all document codes.
CREATE TABLE MEDICARE.tbMedSupportingDocumentSeries (
    IdNum        TEXT COLLATE NOCASE,
    Trans_Year   INTEGER,
    Trans_Month  INTEGER,
    SeriesNo     TEXT COLLATE NOCASE,
    DocumentType TEXT COLLATE NOCASE,
    TransDate    TEXT COLLATE NOCASE
);
CREATE INDEX MEDICARE.ix_tbMedSupportingDocumentSeries_IdNum
    ON tbMedSupportingDocumentSeries (IdNum, DocumentType);

-- ValidateUponSubmit and ValidateUponRefile: 1 when a document of the type must be present
-- before a first submission, respectively before a refiling.
CREATE TABLE MEDICARE.tbMedDocumentTypes (
    Id                 INTEGER,
    DocumentCode       TEXT COLLATE NOCASE,
    Description        TEXT COLLATE NOCASE,
    ValidateUponSubmit INTEGER,
    ValidateUponRefile INTEGER
);

CREATE TABLE MEDICARE.tbMedEClaimsImportXML (
    ClaimNumber TEXT COLLATE NOCASE,
    XMLFileName TEXT COLLATE NOCASE,
    UploadedBy  TEXT COLLATE NOCASE,
    TransDate   TEXT COLLATE NOCASE
);
CREATE INDEX MEDICARE.ix_tbMedEClaimsImportXML_ClaimNumber ON tbMedEClaimsImportXML (ClaimNumber);
