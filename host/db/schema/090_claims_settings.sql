-- The claims module's configuration: the settings row of each user category, the feature
-- switches, the access rights and each user's grants, the known servers, the user-action log,
-- the employees' departments and the nursing set-up values the module reads at start-up.
-- The module creates its utility table itself when it starts.

CREATE TABLE MEDICARE.tbMedEClaimsSettings (
    DepartmentCode             TEXT COLLATE NOCASE,
    UserCategory               TEXT COLLATE NOCASE,
    HospitalEmail              TEXT COLLATE NOCASE,
    HospitalCode               TEXT COLLATE NOCASE,
    HospitalName               TEXT COLLATE NOCASE,
    AccreditationNumber        TEXT COLLATE NOCASE,
    CertificateId              TEXT COLLATE NOCASE,
    SoapUserId                 TEXT COLLATE NOCASE,
    SoapUserPw                 TEXT COLLATE NOCASE,
    PdfCloudStorageUri         TEXT COLLATE NOCASE,
    PdfCloudStorageUserId      TEXT COLLATE NOCASE,
    PdfCloudStorageUserPw      TEXT COLLATE NOCASE,
    XmlEncryptDecryptPw        TEXT COLLATE NOCASE,
    IsDemoMode                 INTEGER,
    IsEncryptXmlPayLoadData    INTEGER,
    CloudDescription           TEXT COLLATE NOCASE,
    ClaimStatusCountStorageUri TEXT COLLATE NOCASE,
    LastClaimCountUploadDate   TEXT COLLATE NOCASE
);
CREATE INDEX MEDICARE.ix_tbMedEClaimsSettings_UserCategory ON tbMedEClaimsSettings (UserCategory);

-- One row per feature switch that is on; Id is the switch's identifier.
CREATE TABLE MEDICARE.tbMedEClaimsProgramSettings (
    Id          TEXT COLLATE NOCASE NOT NULL,
    Description TEXT COLLATE NOCASE
);

-- The access rights that exist, and each user's grant of one (Status 1 granted, 0 not).
CREATE TABLE MEDICARE.tbMedEClaimsAccess (
    Code        TEXT COLLATE NOCASE NOT NULL,
    Description TEXT COLLATE NOCASE
);
CREATE TABLE MEDICARE.tbMedEClaimsUserAccess (
    UserId TEXT COLLATE NOCASE NOT NULL,
    Code   TEXT COLLATE NOCASE NOT NULL,
    Status INTEGER
);
CREATE INDEX MEDICARE.ix_tbMedEClaimsUserAccess_UserId ON tbMedEClaimsUserAccess (UserId, Code);

CREATE TABLE MEDICARE.tbMedEclaimsServerList (
    ServerName TEXT COLLATE NOCASE,
    ServerUrl  TEXT COLLATE NOCASE,
    ServerType TEXT COLLATE NOCASE
);

CREATE TABLE MEDICARE.tbMedEClaimsUserLogs (
    Id          INTEGER PRIMARY KEY AUTOINCREMENT,
    UserId      TEXT COLLATE NOCASE,
    Action      TEXT COLLATE NOCASE,
    Description TEXT COLLATE NOCASE,
    TransDate   TEXT COLLATE NOCASE,
    Version     TEXT COLLATE NOCASE
);

-- The departments each employee belongs to.
CREATE TABLE PASSWORD.tbPasswordMain (
    EmployeeID   TEXT COLLATE NOCASE NOT NULL,
    DepartmentID TEXT COLLATE NOCASE NOT NULL
);
CREATE INDEX PASSWORD.ix_tbPasswordMain_EmployeeID ON tbPasswordMain (EmployeeID, DepartmentID);

-- Nursing set-up values by field name.
CREATE TABLE STATION.tbNurseSetup (
    Field TEXT COLLATE NOCASE NOT NULL,
    value TEXT COLLATE NOCASE
);
