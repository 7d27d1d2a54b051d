-- The series numbers of the per-admission claim documents built apart from the claim itself
-- (CF4 clinical record, electronic statement of account, CF5): a series table the module
-- numbers into, one row per numbered admission, numbers running per calendar month; and the
-- document table of each kind, which the hospital's own document entry fills. The
-- verification records say whose CF4 or statement-of-account data were checked; the
-- hospital's verification functions read them.

CREATE TABLE MEDICARE.tbMedEClaimsCF4XmlSeries (
    IdNum       TEXT COLLATE NOCASE,
    Trans_Year  INTEGER,
    Trans_Month INTEGER,
    SeriesNo    TEXT COLLATE NOCASE,
    TransDate   TEXT COLLATE NOCASE
);
CREATE INDEX MEDICARE.ix_tbMedEClaimsCF4XmlSeries_IdNum ON tbMedEClaimsCF4XmlSeries (IdNum);
CREATE INDEX MEDICARE.ix_tbMedEClaimsCF4XmlSeries_Month
    ON tbMedEClaimsCF4XmlSeries (Trans_Year, Trans_Month);

CREATE TABLE MEDICARE.tbMedEClaimsESOAXmlSeries (
    IdNum       TEXT COLLATE NOCASE,
    Trans_Year  INTEGER,
    Trans_Month INTEGER,
    SeriesNo    TEXT COLLATE NOCASE,
    TransDate   TEXT COLLATE NOCASE
);
CREATE INDEX MEDICARE.ix_tbMedEClaimsESOAXmlSeries_IdNum ON tbMedEClaimsESOAXmlSeries (IdNum);
CREATE INDEX MEDICARE.ix_tbMedEClaimsESOAXmlSeries_Month
    ON tbMedEClaimsESOAXmlSeries (Trans_Year, Trans_Month);

CREATE TABLE MEDICARE.tbMedEClaimsCF5XmlSeries (
    IdNum       TEXT COLLATE NOCASE,
    Trans_Year  INTEGER,
    Trans_Month INTEGER,
    SeriesNo    TEXT COLLATE NOCASE,
    TransDate   TEXT COLLATE NOCASE
);
CREATE INDEX MEDICARE.ix_tbMedEClaimsCF5XmlSeries_IdNum ON tbMedEClaimsCF5XmlSeries (IdNum);
CREATE INDEX MEDICARE.ix_tbMedEClaimsCF5XmlSeries_Month
    ON tbMedEClaimsCF5XmlSeries (Trans_Year, Trans_Month);

CREATE TABLE MEDICARE.tbMedEClaimsCF4Xml (
    IdNum     TEXT COLLATE NOCASE,
    SeriesNo  TEXT COLLATE NOCASE,
    TransDate TEXT COLLATE NOCASE
);
CREATE INDEX MEDICARE.ix_tbMedEClaimsCF4Xml_IdNum ON tbMedEClaimsCF4Xml (IdNum);

CREATE TABLE MEDICARE.tbMedEClaimsESOAXml (
    IdNum     TEXT COLLATE NOCASE,
    SeriesNo  TEXT COLLATE NOCASE,
    TransDate TEXT COLLATE NOCASE
);
CREATE INDEX MEDICARE.ix_tbMedEClaimsESOAXml_IdNum ON tbMedEClaimsESOAXml (IdNum);

CREATE TABLE MEDICARE.tbMedEClaimsCF5Xml (
    IdNum     TEXT COLLATE NOCASE,
    SeriesNo  TEXT COLLATE NOCASE,
    TransDate TEXT COLLATE NOCASE
);
CREATE INDEX MEDICARE.ix_tbMedEClaimsCF5Xml_IdNum ON tbMedEClaimsCF5Xml (IdNum);

-- DocumentType "CF4" or "SOA". IsVerified NULL while a check is pending.
CREATE TABLE MEDICARE.tbMedEClaimsDataVerification (
    IdNum        TEXT COLLATE NOCASE NOT NULL,
    DocumentType TEXT COLLATE NOCASE NOT NULL,
    IsVerified   INTEGER,
    VerifiedBy   TEXT COLLATE NOCASE,
    VerifiedDate TEXT COLLATE NOCASE
);
CREATE UNIQUE INDEX MEDICARE.ux_tbMedEClaimsDataVerification
    ON tbMedEClaimsDataVerification (IdNum, DocumentType);
