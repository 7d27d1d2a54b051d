-- The host's user accounts.

CREATE TABLE PASSWORD.tbPasswordMaster (
    EmployeeID TEXT COLLATE NOCASE NOT NULL,
    LastName   TEXT COLLATE NOCASE,
    FirstName  TEXT COLLATE NOCASE,
    MiddleName TEXT COLLATE NOCASE
);
CREATE UNIQUE INDEX PASSWORD.ux_tbPasswordMaster_EmployeeID ON tbPasswordMaster (EmployeeID);
