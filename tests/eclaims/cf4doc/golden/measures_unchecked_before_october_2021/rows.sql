INSERT INTO PATIENT_DATA.tbpatient (HospNum, IdNum, AdmDate, DcrDate)
VALUES ('H250004', '250004', '2021-06-15 14:30:00', NULL);
INSERT INTO MEDICARE.tbMedCf4Header (IdNum, EmrId, HciTransmittalNumber)
VALUES ('250004', 'EMR-250004', 'T2102-00003');
INSERT INTO MEDICARE.tbMedCf4Profile (IdNum, LineNo, HciTransNo, HciCaseNo, PatientPin,
    PatientType, MemPin, ProfDate, Remarks, EffYear, ProfileATC, reportStatus, deficiencyRemarks)
VALUES ('250004', 1, '2021020003', '2021250004', '190587654321', 'MM', '190587654321',
    '2021-06-15 14:30:00', NULL, '2021', 'ATC-000777', 'U', NULL);
INSERT INTO MEDICARE.tbMedCf4ProfilePePert (IdNum, LineNo, Systolic, Diastolic, Hr, RR, Temp,
    Height, Weight, Vision, length, HeadCirc, reportStatus, deficiencyRemarks)
VALUES ('250004', 1, '120', '80', '76', '18', '36.8', '160', NULL, NULL, NULL, NULL, 'U', NULL);
