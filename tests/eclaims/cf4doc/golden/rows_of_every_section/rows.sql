INSERT INTO MEDICARE.tbMedCf4Header (IdNum, EmrId, HciTransmittalNumber)
VALUES ('240017', 'emr-240017', 'T2612-00017');
INSERT INTO MEDICARE.tbMedCf4Enlistment (IdNum, LineNo, EClaimID, EClaimTransmittalID, HciCaseNo,
    HciTransNo, EffYear, EnlistStat, EnlistDate, PackageType, MemPin, MemFname, MemMname,
    MemLname, MemDob, MemCat, MemNcat, PatientPin, PatientFname, PatientMname, PatientLname,
    PatientType, PatientSex, PatientContactno, PatientDob, PatientAddbrgy, PatientAddmun,
    PatientAddprov, PatientAddreg, PatientAddzipcode, CivilStatus, WithConsent, WithLoa,
    WithDisability, DependentType, transDate, CreatedBy, reportStatus, deficiencyRemarks,
    AvailFreeService)
VALUES ('240017', 1, 'ECL240017', '20261210003', '2026240017', '2026120017', '2026', '1',
    '2026-12-10 09:30:00', 'A', '190512345678', 'Maria', 'Lopez', 'Santos', '1975-03-02 00:00:00',
    'S', NULL, '190587654321', 'ana', 'lopez', 'santos', 'DD', 'F', '09181234567',
    '2001-07-21 00:00:00', 'Poblacion', 'Calamba', 'Laguna', 'IV-A', '4027', 'S', 'Y', 'N', 'N',
    'C', '2026-12-10', 'admin', 'U', NULL, 'N');
INSERT INTO MEDICARE.tbMedCf4CourseWard (IdNum, LineNo, HciCaseNo, HciTransNo, DateAction,
    DoctorsAction, reportStatus, deficiencyRemarks)
VALUES ('240017', 1, '2026240017', '2026120017', '2026-12-10 10:00:00',
        'Admitted, IV fluids started', 'U', ''),
       ('240017', 2, '2026240017', '2026120017', '2026-12-12 16:20:00',
        'Improved, for discharge', 'U', '');
INSERT INTO MEDICARE.tbMedCf4Medicine (IdNum, LineNo, HciCaseNo, HciTransNo, DrugCode,
    GenericName, GenericCode, SaltCode, StrengthCode, FormCode, UnitCode, PackageCode, Route,
    Quantity, ActualUnitPrice, CoPayment, TotalAmtPrice, InstructionQuantity,
    InstructionStrength, InstructionFrequency, PrescPhysician, IsApplicable, DateAdded, Module,
    reportStatus, deficiencyRemarks)
VALUES ('240017', 1, '2026240017', '2026120017', 'CEFTR1GVIAL', 'Ceftriaxone', 'CEFTR', '00000',
        '00000', '00000', '00000', '00000', 'Intravenous', '4', '180.00', '0.00', '720.00', '1',
        '1G', 'every 12 hours', 'Dr. Reyes', 'Y', '2026-12-10 10:05:00', 'CF4', 'U', ''),
       ('240017', 2, '2026240017', '2026120017', 'PARAC500TAB', 'Paracetamol', 'PARAC', '00000',
        '00000', '00000', '00000', '00000', 'Oral', '1,000', '2.50', '0.00', '2,500.00', '1',
        '500MG', 'every 4 hours', 'Dr. Reyes', 'Y', '2026-12-11 08:00:00', 'CF4', 'U', '');
