INSERT INTO MEDICARE.tbMedCf4Header (IdNum, EmrId, HciTransmittalNumber)
VALUES ('250002', 'EMR-250002', 'T2111-00032');
INSERT INTO MEDICARE.tbMedCf4Profile (IdNum, LineNo, HciTransNo, HciCaseNo, PatientPin, PatientType, MemPin, ProfDate, Remarks, EffYear, ProfileATC, reportStatus, deficiencyRemarks)
VALUES ('250002', 1, '2021110031', '2021250002', '190587654321', 'dd', '190512345678', '2021-11-15 09:40:00', 'first visit', '2021', 'ATC-000123', 'U', NULL);
INSERT INTO MEDICARE.tbMedCf4Soap (IdNum, LineNo, HciCaseNo, HciTransNo, PatientPin, PatientType, MemPin, SoapDate, EffYear, SoapATC, reportStatus, deficiencyRemarks)
VALUES ('250002', 1, '2021250002', '2021110031', '190587654321', 'DD', '190512345678', '2021-11-15 10:00:00', '2021', 'ATC-000123', 'U', NULL);
INSERT INTO MEDICARE.tbMedCf4LabResult (IdNum, LineNo, HciCaseNo, PatientPin, PatientType, MemPin, EffYear)
VALUES ('250002', 1, '2021250002', '190587654321', 'DD', '190512345678', '2021');
