INSERT INTO MEDICARE.tbMedCf4Header (IdNum, EmrId, HciTransmittalNumber)
VALUES ('240019', 'EMR-240019', 'T2612-00019');
INSERT INTO MEDICARE.tbMedMemberEligibility (IdNum, MemberHasSuffix, PatientHasSuffix)
VALUES ('240019', 1, 0);
INSERT INTO MEDICARE.tbMedCf4Enlistment (IdNum, LineNo, EClaimID, EClaimTransmittalID, HciCaseNo,
    HciTransNo, EffYear, EnlistStat, EnlistDate, PackageType, MemPin, MemFname, MemMname,
    MemLname, MemDob, MemCat, MemNcat, PatientPin, PatientFname, PatientMname, PatientLname,
    PatientType, PatientSex, PatientContactno, PatientDob, PatientAddbrgy, PatientAddmun,
    PatientAddprov, PatientAddreg, PatientAddzipcode, CivilStatus, WithConsent, WithLoa,
    WithDisability, DependentType, transDate, CreatedBy, reportStatus, deficiencyRemarks,
    AvailFreeService)
VALUES ('240019', 1, 'ECL240019', '20261211001', '2026240019', '2026120019', '2026', '1',
    '2026-12-11 07:45:00', 'A', '190511112222', 'JUAN JR.', 'REYES', 'DELA CRUZ',
    '1970-01-30 00:00:00', 'S', '', '190533334444', 'JUAN JR.', 'REYES', 'DELA CRUZ', 'DD', 'M',
    '09191234567', '1998-09-09 00:00:00', 'UNO', 'CALAMBA', 'LAGUNA', 'IV-A', '4027', 'S', 'Y',
    'N', 'N', 'C', '2026-12-11', 'ADMIN', 'U', '', 'N'),
       ('240019', 2, 'ECL240019', '20261211001', '2026240019', '2026120019', '2026', '1',
    '2026-12-11 07:45:00', 'A', '190555556666', 'MARIA', 'CRUZ', 'O`NEIL',
    '1972-04-03 00:00:00', 'S', '', '190577778888', 'JOSE', 'CRUZ', 'O`NEIL III', 'DD', 'M',
    '09201234567', '2005-02-14 00:00:00', 'UNO', 'CALAMBA', 'LAGUNA', 'IV-A', '4027', 'S', 'Y',
    'N', 'N', 'C', '2026-12-11', 'ADMIN', 'U', '', 'N');
