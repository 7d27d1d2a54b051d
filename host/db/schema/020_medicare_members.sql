-- PhilHealth members, their employers, the member types and the member of each admission.
-- Names and employer texts store apostrophes as grave accents; a member's suffix follows the
-- first name after one blank.

CREATE TABLE MEDICARE.tbMedType (
    Code        TEXT COLLATE NOCASE NOT NULL,
    TypeCode    TEXT COLLATE NOCASE,
    Description TEXT COLLATE NOCASE
);
CREATE UNIQUE INDEX MEDICARE.ux_tbMedType_Code ON tbMedType (Code);
CREATE INDEX MEDICARE.ix_tbMedType_TypeCode ON tbMedType (TypeCode);

CREATE TABLE MEDICARE.tbMedEmployer (
    EmployerNum TEXT COLLATE NOCASE NOT NULL,
    Name        TEXT COLLATE NOCASE,
    Address     TEXT COLLATE NOCASE
);
CREATE UNIQUE INDEX MEDICARE.ux_tbMedEmployer_EmployerNum ON tbMedEmployer (EmployerNum);
CREATE INDEX MEDICARE.ix_tbMedEmployer_Name ON tbMedEmployer (Name);

CREATE TABLE MEDICARE.tbMedMember (
    MemberNumber TEXT COLLATE NOCASE NOT NULL,
    FirstName    TEXT COLLATE NOCASE,
    MiddleName   TEXT COLLATE NOCASE,
    LastName     TEXT COLLATE NOCASE,
    MemberType   TEXT COLLATE NOCASE,
    HouseStreet  TEXT COLLATE NOCASE,
    Barangay     TEXT COLLATE NOCASE,
    ZipCode      TEXT COLLATE NOCASE,
    Region       TEXT COLLATE NOCASE,
    BirthDate    TEXT COLLATE NOCASE,
    Sex          TEXT COLLATE NOCASE,
    EmployerNum  TEXT COLLATE NOCASE
);
CREATE UNIQUE INDEX MEDICARE.ux_tbMedMember_MemberNumber ON tbMedMember (MemberNumber);
CREATE INDEX MEDICARE.ix_tbMedMember_Name ON tbMedMember (LastName, FirstName);
CREATE INDEX MEDICARE.ix_tbMedMember_MemberType ON tbMedMember (MemberType);

-- The member of an admission; an empty Relationship means the patient is the member.
CREATE TABLE MEDICARE.tbMedRelationship (
    IDNum        TEXT COLLATE NOCASE NOT NULL,
    MemberNumber TEXT COLLATE NOCASE,
    Relationship TEXT COLLATE NOCASE
);
CREATE INDEX MEDICARE.ix_tbMedRelationship_IDNum ON tbMedRelationship (IDNum, MemberNumber);
CREATE INDEX MEDICARE.ix_tbMedRelationship_MemberNumber ON tbMedRelationship (MemberNumber);
