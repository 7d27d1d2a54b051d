-- The host's own record of an admission's claim, as its claim-data object keeps it: one row per
-- member, named by its path ("member.Employer.EmployerName", "Doctors.Physician(2).DocCode"),
-- its value as text (NULL when it was never set).

CREATE TABLE MEDICARE.tbHostClaimRecord (
    IdNum  TEXT COLLATE NOCASE NOT NULL,
    Member TEXT COLLATE NOCASE NOT NULL,
    Value  TEXT
);
CREATE UNIQUE INDEX MEDICARE.ux_tbHostClaimRecord ON tbHostClaimRecord (IdNum, Member);
