INSERT INTO PATIENT_DATA.tbpatient (HospNum, IdNum, AdmDate, DcrDate)
VALUES ('H250001', '250001', '2021-11-15 08:00:00', '2021-11-18 10:00:00');
INSERT INTO MEDICARE.tbMedMemberEligibility (IdNum, MemberHasSuffix, PatientHasSuffix)
VALUES ('250001', 0, 1);
INSERT INTO MEDICARE.tbMedCf4Header (IdNum, EmrId, HciTransmittalNumber)
VALUES ('250001', 'EMR-250001', 'T2111-00031');
INSERT INTO MEDICARE.tbMedCf4Profile (IdNum, LineNo, HciTransNo, HciCaseNo, PatientPin, PatientType, MemPin, ProfDate, Remarks, EffYear, ProfileATC, reportStatus, deficiencyRemarks)
VALUES ('250001', 1, '2021110031', '2021250001', '190587654321', 'dd', '190512345678', '2021-11-15 09:40:00', 'first visit', '2021', 'ATC-000123', 'U', NULL),
       ('250001', 2, '2021110031', '2021250001', '19058765432', 'dd', '190512345678', '11/16/2021 2:15:00 PM', NULL, '2021', 'ATC-0001234', 'U', NULL);
INSERT INTO MEDICARE.tbMedCf4OtherInfo (IdNum, LineNo, PatientPob, PatientAge, PatientOccupation, PatientEducation, PatientReligion, PatientMotherMnln, PatientMotherMnmi, PatientMotherFn, PatientMotherBday, PatientFatherLn, PatientFatherMi, PatientFatherFn, PatientFatherBday, reportStatus, deficiencyRemarks)
VALUES ('250001', 1, 'calamba, laguna', '20', 'student', 'college', 'catholic', 'REYES JR.', 'L', 'ROSA', '1975-03-02 00:00:00', 'O`BRIEN', 'S', 'juan jr', '1972-08-19 00:00:00', 'U', NULL);
INSERT INTO MEDICARE.tbMedCf4MedHist (IdNum, LineNo, MdiseaseCode, reportStatus, deficiencyRemarks)
VALUES ('250001', 1, '001', 'U', NULL),
       ('250001', 2, '006', 'U', NULL),
       ('250001', 3, '011', 'U', NULL);
INSERT INTO MEDICARE.tbMedCf4MedHistSpecific (IdNum, LineNo, MdiseaseCode, SpecificDesc, reportStatus, deficiencyRemarks)
VALUES ('250001', 1, '006', 'asthma since childhood', 'U', NULL);
INSERT INTO MEDICARE.tbMedCf4SurgHist (IdNum, LineNo, SurgDesc, SurgDate, reportStatus, deficiencyRemarks)
VALUES ('250001', 1, 'appendectomy', '2015-06-20 00:00:00', 'U', NULL);
INSERT INTO MEDICARE.tbMedCf4FamHist (IdNum, LineNo, MdiseaseCode, reportStatus, deficiencyRemarks)
VALUES ('250001', 1, '002', 'U', NULL);
INSERT INTO MEDICARE.tbMedCf4FamHistSpecific (IdNum, LineNo, MdiseaseCode, SpecificDesc, reportStatus, deficiencyRemarks)
VALUES ('250001', 1, '002', NULL, 'U', NULL);
INSERT INTO MEDICARE.tbMedCf4SocHist (IdNum, LineNo, IsSmoker, NoCigpk, IsAdrinker, NoBottles, IllDrugUser, reportStatus, deficiencyRemarks)
VALUES ('250001', 1, 'n', '0', 'n', '0', 'n', 'U', NULL);
INSERT INTO MEDICARE.tbMedCf4Immunization (IdNum, LineNo, ChildImmcode, YoungwImmcode, PregwImmcode, ElderlyImmcode, OtherImm, reportStatus, deficiencyRemarks)
VALUES ('250001', 1, 'bcg', 'hpv', NULL, NULL, 'none', 'U', NULL);
INSERT INTO MEDICARE.tbMedCf4MensHist (IdNum, LineNo, MenarchePeriod, LastMensPeriod, PeriodDuration, MensInterval, PadsPerDay, OnsetSexIc, BirthCtrlMethod, IsMenopause, MenopauseAge, reportStatus, deficiencyRemarks)
VALUES ('250001', 1, '12', '2021-10-30 00:00:00', '5', '28', '3', '0', NULL, 'n', NULL, 'U', NULL);
INSERT INTO MEDICARE.tbMedCf4PregHist (IdNum, LineNo, PregCnt, DeliveryCnt, DeliveryTyp, FullTermCnt, PrematureCnt, AbortionCnt, LivChildrenCnt, WPregIndhyp, WFamPlan, reportStatus, deficiencyRemarks)
VALUES ('250001', 1, '0', '0', NULL, '0', '0', '0', '0', 'n', 'n', 'U', NULL);
INSERT INTO MEDICARE.tbMedCf4ProfilePePert (IdNum, LineNo, Systolic, Diastolic, Hr, RR, Temp, Height, Weight, Vision, length, HeadCirc, reportStatus, deficiencyRemarks)
VALUES ('250001', 1, '110', '70', '88', '20', '37.5c', '158', '52.5', '20/20', NULL, NULL, 'U', NULL);
INSERT INTO MEDICARE.tbMedCf4BloodType (IdNum, LineNo, BloodType, BloodRh, reportStatus, deficiencyRemarks)
VALUES ('250001', 1, 'o', '+', 'U', NULL);
INSERT INTO MEDICARE.tbMedCf4GenSurvey (IdNum, LineNo, GenSurveyId, GenSurveyRem, reportStatus, deficiencyRemarks)
VALUES ('250001', 1, NULL, 'awake, coherent', 'U', NULL);
INSERT INTO MEDICARE.tbMedCf4ProfilePeMisc (IdNum, LineNo, skinId, heentId, chestId, heartId, abdomenId, NeuroId, rectalId, guId, reportStatus, deficiencyRemarks)
VALUES ('250001', 1, '1', '11', '12', '13', '14', '15', '16', '17', 'U', NULL),
       ('250001', 2, '2', '11', '12', '13', '14', '15', NULL, '17', 'U', NULL),
       ('250001', 3, '3', '11', '12', '13', '14', '15', '99', '17', 'U', NULL);
INSERT INTO MEDICARE.tbMedCf4ProfilePeSpecific (IdNum, LineNo, SkinRem, HeentRem, ChestRem, HeartRem, AbdomenRem, NeuroRem, RectalRem, GuRem, reportStatus, deficiencyRemarks)
VALUES ('250001', 1, 'no rashes', 'anicteric sclerae', 'clear breath sounds', 'regular rhythm', 'soft', 'intact', 'deferred', 'deferred', NULL, NULL);
INSERT INTO MEDICARE.tbMedCf4Diagnostic (IdNum, LineNo, DiagnosticId, OthRemarks, reportStatus, deficiencyRemarks)
VALUES ('250001', 1, '1', 'cbc, urinalysis', 'U', NULL);
INSERT INTO MEDICARE.tbMedCf4Management (IdNum, LineNo, ManagementId, OthRemarks, reportStatus, deficiencyRemarks)
VALUES ('250001', 1, '1', 'oral fluids', 'U', NULL),
       ('250001', 2, '2', 'iv fluids, antibiotics', 'U', NULL);
INSERT INTO MEDICARE.tbMedCf4Advice (IdNum, LineNo, Remarks, reportStatus, deficiencyRemarks)
VALUES ('250001', 1, 'return after one week', 'U', NULL);
INSERT INTO MEDICARE.tbMedCf4NcdAnswers (IdNum, LineNo, Qid1_Yn, Qid2_Yn, Qid3_Yn, Qid4_Yn, Qid5_Ynx, Qid6_Yn, Qid7_Yn, Qid8_Yn, Qid9_Yn, Qid10_Yn, Qid11_Yn, Qid12_Yn, Qid13_Yn, Qid14_Yn, Qid15_Yn, Qid16_Yn, Qid17_Abcde, Qid18_Yn, Qid19_Yn, Qid19_Fbsmg, Qid19_Fbsmmol, Qid19_Fbsdate, Qid20_Yn, Qid20_Choleval, Qid20_Choledate, Qid21_Yn, Qid21_Ketonval, Qid21_Ketondate, Qid22_Yn, Qid22_Proteinval, Qid22_Proteindate, Qid23_Yn, Qid24_Yn, reportStatus, deficiencyRemarks)
VALUES ('250001', 1, 'n', 'n', 'n', 'n', 'x', 'n', 'n', 'n', 'n', 'n', 'n', 'n', 'n', 'n', 'n', 'n', 'b', 'n', 'y', '95', '5.3', '2021-11-01 00:00:00', 'n', NULL, NULL, 'y', 'negative', '2021-11-02 08:00:00', 'n', NULL, NULL, 'n', 'n', 'U', NULL);
INSERT INTO MEDICARE.tbMedCf4Soap (IdNum, LineNo, HciCaseNo, HciTransNo, PatientPin, PatientType, MemPin, SoapDate, EffYear, SoapATC, reportStatus, deficiencyRemarks)
VALUES ('250001', 1, '2021250001', '2021110031', '190587654321', 'DD', '190512345678', '2021-11-15 10:00:00', '2021', 'ATC-000123', 'U', NULL),
       ('250001', 2, '2021250001', '2021110031', '190587654321', 'DD', '190512345678', NULL, '2021', 'ATC-000123', 'U', NULL),
       ('250001', 3, '2021250001', '2021110031', NULL, 'DD', '190512345678', '2021-11-17 09:00:00', '2021', 'ATC-000123', 'U', NULL);
INSERT INTO MEDICARE.tbMedCf4Subjective (IdNum, LineNo, ChiefComplaint, IllnessHistory, OtherComplaint, SignsSymptoms, PainSite, reportStatus, deficiencyRemarks)
VALUES ('250001', 1, 'fever', 'three days of fever', NULL, '1;x;138', NULL, 'U', NULL);
INSERT INTO MEDICARE.tbMedCf4SoapPePert (IdNum, LineNo, Systolic, Diastolic, Hr, RR, Temp, Height, Weight, Vision, length, HeadCirc, reportStatus, deficiencyRemarks)
VALUES ('250001', 1, NULL, '70', '90', '22', '38.1', '158', '52', NULL, NULL, NULL, 'U', NULL);
INSERT INTO MEDICARE.tbMedCf4SoapPeMisc (IdNum, LineNo, skinId, heentId, chestId, heartId, abdomenId, NeuroId, rectalId, guId, reportStatus, deficiencyRemarks)
VALUES ('250001', 1, '4', '21', '22', '23', '24', '25', '26', '27', 'U', NULL),
       ('250001', 2, '5', '21', '22', '23', '24', '25', '26', '27', 'U', NULL);
INSERT INTO MEDICARE.tbMedCf4SoapPeSpecific (IdNum, LineNo, SkinRem, HeentRem, ChestRem, HeartRem, AbdomenRem, NeuroRem, RectalRem, GuRem, reportStatus, deficiencyRemarks)
VALUES ('250001', 1, 'warm to touch', NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'U', NULL);
INSERT INTO MEDICARE.tbMedCf4Icds (IdNum, LineNo, IcdCode, reportStatus, deficiencyRemarks)
VALUES ('250001', 1, 'a09', 'U', NULL),
       ('250001', 2, 'r50.9', 'U', NULL),
       ('250001', 3, 'a01.0', 'U', NULL);
INSERT INTO MEDICARE.tbMedCf4LabResult (IdNum, LineNo, HciCaseNo, PatientPin, PatientType, MemPin, EffYear)
VALUES ('250001', 1, '2021250001', '190587654321', 'DD', '190512345678', '2021'),
       ('250001', 2, '2021250001', NULL, 'DD', '190512345678', '2021'),
       ('250001', 3, '2021250001', '1905876543210', 'DD', '190512345678', '2021');
INSERT INTO MEDICARE.tbMedCf4Cbc (IdNum, LineNo, HciTransNo, ReferralFacility, LabDate, Hematocrit, HemoglobinG, HemoglobinMmol, MhcPg, MhcFmol, MchcGhb, MchcMmol, McvUm, McvFl, Wbc1000, Wbc10, Myelocyte, NeutrophilsBnd, NeutrophilsSeg, Lymphocytes, Monocytes, Eosinophils, Basophils, Platelet, DateAdded, IsApplicable, Module, DiagnosticLabFee, CoPay, reportStatus, deficiencyRemarks)
VALUES ('250001', 1, '2021110031', 'own lab', '2021-11-16 07:30:00', '0.38', '12.5', '7.8', '29', '1.8', '33', '20.5', '88', '88', '11.2', '1.12', '0', '2', '70', '24', '3', '1', '0', '250', '2021-11-16 15:10:00', 'y', 'cf4', '350.00', '0.00', 'U', NULL);
INSERT INTO MEDICARE.tbMedCf4Urinalysis (IdNum, LineNo, HciTransNo, ReferralFacility, LabDate, Gravity, Appearance, Color, Glucose, Proteins, Ketones, Ph, RbCells, WbCells, Bacteria, Crystals, BladderCell, SquamousCell, TubularCell, BroadCasts, EpithelialCast, GranularCast, HyalineCast, RbcCast, WaxyCast, WcCast, Albumin, PusCells, DateAdded, IsApplicable, Module, DiagnosticLabFee, CoPay, reportStatus, deficiencyRemarks)
VALUES ('250001', 1, '2021110031', 'own lab', '2021-11-16 07:30:00', '1.020', 'clear', 'yellow', 'negative', 'trace', 'negative', '6.0', '0-2', '2-4', 'few', 'none', NULL, 'few', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'negative', '2-4', '2021-11-16 15:10:00', 'y', 'cf4', '350.00', '0.00', 'U', NULL);
INSERT INTO MEDICARE.tbMedCf4ChestXray (IdNum, LineNo, HciTransNo, ReferralFacility, LabDate, Findings, RemarksFindings, Observation, RemarksObservation, DateAdded, IsApplicable, Module, DiagnosticLabFee, CoPay, reportStatus, deficiencyRemarks)
VALUES ('250001', 1, '2021110031', 'own lab', '2021-11-15 13:00:00', '1', '  clear lung fields ', '1', NULL, '2021-11-15 16:00:00', 'y', 'cf4', '350.00', '0.00', 'U', NULL);
INSERT INTO MEDICARE.tbMedCf4Sputum (IdNum, LineNo, HciTransNo, ReferralFacility, LabDate, DataCollection, Findings, Remarks, NoPlusses, DateAdded, IsApplicable, Module, DiagnosticLabFee, CoPay, reportStatus, deficiencyRemarks)
VALUES ('250001', 1, '2021110031', 'own lab', '2021-11-16 07:30:00', '1', 'n', 'first sample', '0', '2021-11-16 15:10:00', 'y', 'cf4', '350.00', '0.00', 'U', NULL),
       ('250001', 2, '2021110031', 'own lab', '2021-11-17 07:30:00', '2', 'n', 'second sample', '0', '2021-11-17 11:00:00', 'y', 'cf4', '350.00', '0.00', 'U', NULL);
INSERT INTO MEDICARE.tbMedCf4LipidProfile (IdNum, LineNo, HciTransNo, ReferralFacility, LabDate, Ldl, Hdl, Total, Cholesterol, Triglycerides, DateAdded, IsApplicable, Module, DiagnosticLabFee, CoPay, reportStatus, deficiencyRemarks)
VALUES ('250001', 1, '2021110031', 'own lab', '2021-11-16 07:30:00', '100', '50', '180', '180', '150', '2021-11-16 23:59:00', 'y', 'cf4', '350.00', '0.00', 'U', NULL);
INSERT INTO MEDICARE.tbMedCf4Fbs (IdNum, LineNo, HciTransNo, ReferralFacility, LabDate, GlucoseMg, GlucoseMmol, DateAdded, IsApplicable, Module, DiagnosticLabFee, CoPay, reportStatus, deficiencyRemarks)
VALUES ('250001', 1, '2021110031', 'own lab', '2021-11-16 07:30:00', '90', '5.0', '2021-11-16 15:10:00', 'y', 'cf4', '350.00', '0.00', 'U', NULL),
       ('250001', 2, '2021110031', 'own lab', '2021-11-17 06:00:00', '101', '5.6', '2021-11-17 09:30:00', 'y', 'cf4', '350.00', '0.00', 'U', NULL);
INSERT INTO MEDICARE.tbMedCf4Ecg (IdNum, LineNo, HciTransNo, ReferralFacility, LabDate, Findings, Remarks, DateAdded, IsApplicable, Module, DiagnosticLabFee, CoPay, reportStatus, deficiencyRemarks)
VALUES ('250001', 1, '2021110031', 'own lab', '2021-11-16 07:30:00', '  sinus tachycardia ', NULL, '2021-11-16 15:10:00', 'y', 'cf4', '350.00', '0.00', 'U', NULL);
INSERT INTO MEDICARE.tbMedCf4Fecalysis (IdNum, LineNo, HciTransNo, ReferralFacility, LabDate, Color, Consistency, Rbc, Wbc, Ova, Parasite, Blood, OccultBlood, PusCells, DateAdded, IsApplicable, Module, DiagnosticLabFee, CoPay, reportStatus, deficiencyRemarks)
VALUES ('250001', 1, '2021110031', 'own lab', '2021-11-16 07:30:00', 'brown', 'formed', '0', '0-1', 'none', 'none', 'negative', 'negative', '0-1', '2021-11-16 15:10:00', 'y', 'cf4', '350.00', '0.00', 'U', NULL);
INSERT INTO MEDICARE.tbMedCf4PapsSmear (IdNum, LineNo, HciTransNo, ReferralFacility, LabDate, Findings, Impression, DateAdded, IsApplicable, Module, DiagnosticLabFee, CoPay, reportStatus, deficiencyRemarks)
VALUES ('250001', 1, '2021110031', 'own lab', NULL, NULL, NULL, NULL, 'y', 'cf4', '350.00', '0.00', 'U', NULL);
INSERT INTO MEDICARE.tbMedCf4Ogtt (IdNum, LineNo, HciTransNo, ReferralFacility, LabDate, ExamFastingMg, ExamFastingMmol, ExamOgttOneHrMg, ExamOgttOneHrMmol, ExamOgttTwoHrMg, ExamOgttTwoHrMmol, DateAdded, IsApplicable, Module, DiagnosticLabFee, CoPay, reportStatus, deficiencyRemarks)
VALUES ('250001', 1, '2021110031', 'own lab', '2021-11-16 07:30:00', '90', '5.0', '140', '7.8', '120', '6.7', '2021-11-16 15:10:00', 'y', 'cf4', '350.00', '0.00', 'U', NULL);
