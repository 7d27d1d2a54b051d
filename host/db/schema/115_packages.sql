-- The benefit packages that an admission's charges row names (tbMedActual.PackageId), with the
-- kind of case each one is for. Claims of case type "0" are not listed among the batches of
-- the claims module's XML window.
CREATE TABLE MEDICARE.tbMedPackage (
    packageID TEXT COLLATE NOCASE NOT NULL,
    CaseType  TEXT COLLATE NOCASE
);
CREATE UNIQUE INDEX MEDICARE.ux_tbMedPackage_packageID ON tbMedPackage (packageID);
