-- The profiles, consultations and laboratory results that MedicRep_Cf4Xml reads: one table
-- per section, each row of an admission numbered by LineNo in the order the procedure gives
-- them. The child sections of a profile, a consultation or a laboratory result are kept by
-- admission, as the procedure is asked for them. Every value is a text, as entered.

CREATE TABLE MEDICARE.tbMedCf4Profile (
    IdNum             TEXT COLLATE NOCASE NOT NULL,
    LineNo            INTEGER NOT NULL,
    HciTransNo        TEXT COLLATE NOCASE,
    HciCaseNo         TEXT COLLATE NOCASE,
    PatientPin        TEXT COLLATE NOCASE,
    PatientType       TEXT COLLATE NOCASE,
    MemPin            TEXT COLLATE NOCASE,
    ProfDate          TEXT COLLATE NOCASE,
    Remarks           TEXT COLLATE NOCASE,
    EffYear           TEXT COLLATE NOCASE,
    ProfileATC        TEXT COLLATE NOCASE,
    reportStatus      TEXT COLLATE NOCASE,
    deficiencyRemarks TEXT COLLATE NOCASE
);
CREATE INDEX MEDICARE.ix_tbMedCf4Profile_IdNum ON tbMedCf4Profile (IdNum, LineNo);

CREATE TABLE MEDICARE.tbMedCf4OtherInfo (
    IdNum             TEXT COLLATE NOCASE NOT NULL,
    LineNo            INTEGER NOT NULL,
    PatientPob        TEXT COLLATE NOCASE,
    PatientAge        TEXT COLLATE NOCASE,
    PatientOccupation TEXT COLLATE NOCASE,
    PatientEducation  TEXT COLLATE NOCASE,
    PatientReligion   TEXT COLLATE NOCASE,
    PatientMotherMnln TEXT COLLATE NOCASE,
    PatientMotherMnmi TEXT COLLATE NOCASE,
    PatientMotherFn   TEXT COLLATE NOCASE,
    PatientMotherBday TEXT COLLATE NOCASE,
    PatientFatherLn   TEXT COLLATE NOCASE,
    PatientFatherMi   TEXT COLLATE NOCASE,
    PatientFatherFn   TEXT COLLATE NOCASE,
    PatientFatherBday TEXT COLLATE NOCASE,
    reportStatus      TEXT COLLATE NOCASE,
    deficiencyRemarks TEXT COLLATE NOCASE
);
CREATE INDEX MEDICARE.ix_tbMedCf4OtherInfo_IdNum ON tbMedCf4OtherInfo (IdNum, LineNo);

CREATE TABLE MEDICARE.tbMedCf4MedHist (
    IdNum             TEXT COLLATE NOCASE NOT NULL,
    LineNo            INTEGER NOT NULL,
    MdiseaseCode      TEXT COLLATE NOCASE,
    reportStatus      TEXT COLLATE NOCASE,
    deficiencyRemarks TEXT COLLATE NOCASE
);
CREATE INDEX MEDICARE.ix_tbMedCf4MedHist_IdNum ON tbMedCf4MedHist (IdNum, LineNo);

CREATE TABLE MEDICARE.tbMedCf4MedHistSpecific (
    IdNum             TEXT COLLATE NOCASE NOT NULL,
    LineNo            INTEGER NOT NULL,
    MdiseaseCode      TEXT COLLATE NOCASE,
    SpecificDesc      TEXT COLLATE NOCASE,
    reportStatus      TEXT COLLATE NOCASE,
    deficiencyRemarks TEXT COLLATE NOCASE
);
CREATE INDEX MEDICARE.ix_tbMedCf4MedHistSpecific_IdNum ON tbMedCf4MedHistSpecific (IdNum, LineNo);

CREATE TABLE MEDICARE.tbMedCf4SurgHist (
    IdNum             TEXT COLLATE NOCASE NOT NULL,
    LineNo            INTEGER NOT NULL,
    SurgDesc          TEXT COLLATE NOCASE,
    SurgDate          TEXT COLLATE NOCASE,
    reportStatus      TEXT COLLATE NOCASE,
    deficiencyRemarks TEXT COLLATE NOCASE
);
CREATE INDEX MEDICARE.ix_tbMedCf4SurgHist_IdNum ON tbMedCf4SurgHist (IdNum, LineNo);

CREATE TABLE MEDICARE.tbMedCf4FamHist (
    IdNum             TEXT COLLATE NOCASE NOT NULL,
    LineNo            INTEGER NOT NULL,
    MdiseaseCode      TEXT COLLATE NOCASE,
    reportStatus      TEXT COLLATE NOCASE,
    deficiencyRemarks TEXT COLLATE NOCASE
);
CREATE INDEX MEDICARE.ix_tbMedCf4FamHist_IdNum ON tbMedCf4FamHist (IdNum, LineNo);

CREATE TABLE MEDICARE.tbMedCf4FamHistSpecific (
    IdNum             TEXT COLLATE NOCASE NOT NULL,
    LineNo            INTEGER NOT NULL,
    MdiseaseCode      TEXT COLLATE NOCASE,
    SpecificDesc      TEXT COLLATE NOCASE,
    reportStatus      TEXT COLLATE NOCASE,
    deficiencyRemarks TEXT COLLATE NOCASE
);
CREATE INDEX MEDICARE.ix_tbMedCf4FamHistSpecific_IdNum ON tbMedCf4FamHistSpecific (IdNum, LineNo);

CREATE TABLE MEDICARE.tbMedCf4SocHist (
    IdNum             TEXT COLLATE NOCASE NOT NULL,
    LineNo            INTEGER NOT NULL,
    IsSmoker          TEXT COLLATE NOCASE,
    NoCigpk           TEXT COLLATE NOCASE,
    IsAdrinker        TEXT COLLATE NOCASE,
    NoBottles         TEXT COLLATE NOCASE,
    IllDrugUser       TEXT COLLATE NOCASE,
    reportStatus      TEXT COLLATE NOCASE,
    deficiencyRemarks TEXT COLLATE NOCASE
);
CREATE INDEX MEDICARE.ix_tbMedCf4SocHist_IdNum ON tbMedCf4SocHist (IdNum, LineNo);

CREATE TABLE MEDICARE.tbMedCf4Immunization (
    IdNum             TEXT COLLATE NOCASE NOT NULL,
    LineNo            INTEGER NOT NULL,
    ChildImmcode      TEXT COLLATE NOCASE,
    YoungwImmcode     TEXT COLLATE NOCASE,
    PregwImmcode      TEXT COLLATE NOCASE,
    ElderlyImmcode    TEXT COLLATE NOCASE,
    OtherImm          TEXT COLLATE NOCASE,
    reportStatus      TEXT COLLATE NOCASE,
    deficiencyRemarks TEXT COLLATE NOCASE
);
CREATE INDEX MEDICARE.ix_tbMedCf4Immunization_IdNum ON tbMedCf4Immunization (IdNum, LineNo);

CREATE TABLE MEDICARE.tbMedCf4MensHist (
    IdNum             TEXT COLLATE NOCASE NOT NULL,
    LineNo            INTEGER NOT NULL,
    MenarchePeriod    TEXT COLLATE NOCASE,
    LastMensPeriod    TEXT COLLATE NOCASE,
    PeriodDuration    TEXT COLLATE NOCASE,
    MensInterval      TEXT COLLATE NOCASE,
    PadsPerDay        TEXT COLLATE NOCASE,
    OnsetSexIc        TEXT COLLATE NOCASE,
    BirthCtrlMethod   TEXT COLLATE NOCASE,
    IsMenopause       TEXT COLLATE NOCASE,
    MenopauseAge      TEXT COLLATE NOCASE,
    reportStatus      TEXT COLLATE NOCASE,
    deficiencyRemarks TEXT COLLATE NOCASE
);
CREATE INDEX MEDICARE.ix_tbMedCf4MensHist_IdNum ON tbMedCf4MensHist (IdNum, LineNo);

CREATE TABLE MEDICARE.tbMedCf4PregHist (
    IdNum             TEXT COLLATE NOCASE NOT NULL,
    LineNo            INTEGER NOT NULL,
    PregCnt           TEXT COLLATE NOCASE,
    DeliveryCnt       TEXT COLLATE NOCASE,
    DeliveryTyp       TEXT COLLATE NOCASE,
    FullTermCnt       TEXT COLLATE NOCASE,
    PrematureCnt      TEXT COLLATE NOCASE,
    AbortionCnt       TEXT COLLATE NOCASE,
    LivChildrenCnt    TEXT COLLATE NOCASE,
    WPregIndhyp       TEXT COLLATE NOCASE,
    WFamPlan          TEXT COLLATE NOCASE,
    reportStatus      TEXT COLLATE NOCASE,
    deficiencyRemarks TEXT COLLATE NOCASE
);
CREATE INDEX MEDICARE.ix_tbMedCf4PregHist_IdNum ON tbMedCf4PregHist (IdNum, LineNo);

CREATE TABLE MEDICARE.tbMedCf4ProfilePePert (
    IdNum             TEXT COLLATE NOCASE NOT NULL,
    LineNo            INTEGER NOT NULL,
    Systolic          TEXT COLLATE NOCASE,
    Diastolic         TEXT COLLATE NOCASE,
    Hr                TEXT COLLATE NOCASE,
    RR                TEXT COLLATE NOCASE,
    Temp              TEXT COLLATE NOCASE,
    Height            TEXT COLLATE NOCASE,
    Weight            TEXT COLLATE NOCASE,
    Vision            TEXT COLLATE NOCASE,
    length            TEXT COLLATE NOCASE,
    HeadCirc          TEXT COLLATE NOCASE,
    reportStatus      TEXT COLLATE NOCASE,
    deficiencyRemarks TEXT COLLATE NOCASE
);
CREATE INDEX MEDICARE.ix_tbMedCf4ProfilePePert_IdNum ON tbMedCf4ProfilePePert (IdNum, LineNo);

CREATE TABLE MEDICARE.tbMedCf4BloodType (
    IdNum             TEXT COLLATE NOCASE NOT NULL,
    LineNo            INTEGER NOT NULL,
    BloodType         TEXT COLLATE NOCASE,
    BloodRh           TEXT COLLATE NOCASE,
    reportStatus      TEXT COLLATE NOCASE,
    deficiencyRemarks TEXT COLLATE NOCASE
);
CREATE INDEX MEDICARE.ix_tbMedCf4BloodType_IdNum ON tbMedCf4BloodType (IdNum, LineNo);

CREATE TABLE MEDICARE.tbMedCf4GenSurvey (
    IdNum             TEXT COLLATE NOCASE NOT NULL,
    LineNo            INTEGER NOT NULL,
    GenSurveyId       TEXT COLLATE NOCASE,
    GenSurveyRem      TEXT COLLATE NOCASE,
    reportStatus      TEXT COLLATE NOCASE,
    deficiencyRemarks TEXT COLLATE NOCASE
);
CREATE INDEX MEDICARE.ix_tbMedCf4GenSurvey_IdNum ON tbMedCf4GenSurvey (IdNum, LineNo);

CREATE TABLE MEDICARE.tbMedCf4ProfilePeMisc (
    IdNum             TEXT COLLATE NOCASE NOT NULL,
    LineNo            INTEGER NOT NULL,
    skinId            TEXT COLLATE NOCASE,
    heentId           TEXT COLLATE NOCASE,
    chestId           TEXT COLLATE NOCASE,
    heartId           TEXT COLLATE NOCASE,
    abdomenId         TEXT COLLATE NOCASE,
    NeuroId           TEXT COLLATE NOCASE,
    rectalId          TEXT COLLATE NOCASE,
    guId              TEXT COLLATE NOCASE,
    reportStatus      TEXT COLLATE NOCASE,
    deficiencyRemarks TEXT COLLATE NOCASE
);
CREATE INDEX MEDICARE.ix_tbMedCf4ProfilePeMisc_IdNum ON tbMedCf4ProfilePeMisc (IdNum, LineNo);

CREATE TABLE MEDICARE.tbMedCf4ProfilePeSpecific (
    IdNum             TEXT COLLATE NOCASE NOT NULL,
    LineNo            INTEGER NOT NULL,
    SkinRem           TEXT COLLATE NOCASE,
    HeentRem          TEXT COLLATE NOCASE,
    ChestRem          TEXT COLLATE NOCASE,
    HeartRem          TEXT COLLATE NOCASE,
    AbdomenRem        TEXT COLLATE NOCASE,
    NeuroRem          TEXT COLLATE NOCASE,
    RectalRem         TEXT COLLATE NOCASE,
    GuRem             TEXT COLLATE NOCASE,
    reportStatus      TEXT COLLATE NOCASE,
    deficiencyRemarks TEXT COLLATE NOCASE
);
CREATE INDEX MEDICARE.ix_tbMedCf4ProfilePeSpecific_IdNum ON tbMedCf4ProfilePeSpecific (IdNum, LineNo);

CREATE TABLE MEDICARE.tbMedCf4Diagnostic (
    IdNum             TEXT COLLATE NOCASE NOT NULL,
    LineNo            INTEGER NOT NULL,
    DiagnosticId      TEXT COLLATE NOCASE,
    OthRemarks        TEXT COLLATE NOCASE,
    reportStatus      TEXT COLLATE NOCASE,
    deficiencyRemarks TEXT COLLATE NOCASE
);
CREATE INDEX MEDICARE.ix_tbMedCf4Diagnostic_IdNum ON tbMedCf4Diagnostic (IdNum, LineNo);

CREATE TABLE MEDICARE.tbMedCf4Management (
    IdNum             TEXT COLLATE NOCASE NOT NULL,
    LineNo            INTEGER NOT NULL,
    ManagementId      TEXT COLLATE NOCASE,
    OthRemarks        TEXT COLLATE NOCASE,
    reportStatus      TEXT COLLATE NOCASE,
    deficiencyRemarks TEXT COLLATE NOCASE
);
CREATE INDEX MEDICARE.ix_tbMedCf4Management_IdNum ON tbMedCf4Management (IdNum, LineNo);

CREATE TABLE MEDICARE.tbMedCf4Advice (
    IdNum             TEXT COLLATE NOCASE NOT NULL,
    LineNo            INTEGER NOT NULL,
    Remarks           TEXT COLLATE NOCASE,
    reportStatus      TEXT COLLATE NOCASE,
    deficiencyRemarks TEXT COLLATE NOCASE
);
CREATE INDEX MEDICARE.ix_tbMedCf4Advice_IdNum ON tbMedCf4Advice (IdNum, LineNo);

CREATE TABLE MEDICARE.tbMedCf4NcdAnswers (
    IdNum             TEXT COLLATE NOCASE NOT NULL,
    LineNo            INTEGER NOT NULL,
    Qid1_Yn           TEXT COLLATE NOCASE,
    Qid2_Yn           TEXT COLLATE NOCASE,
    Qid3_Yn           TEXT COLLATE NOCASE,
    Qid4_Yn           TEXT COLLATE NOCASE,
    Qid5_Ynx          TEXT COLLATE NOCASE,
    Qid6_Yn           TEXT COLLATE NOCASE,
    Qid7_Yn           TEXT COLLATE NOCASE,
    Qid8_Yn           TEXT COLLATE NOCASE,
    Qid9_Yn           TEXT COLLATE NOCASE,
    Qid10_Yn          TEXT COLLATE NOCASE,
    Qid11_Yn          TEXT COLLATE NOCASE,
    Qid12_Yn          TEXT COLLATE NOCASE,
    Qid13_Yn          TEXT COLLATE NOCASE,
    Qid14_Yn          TEXT COLLATE NOCASE,
    Qid15_Yn          TEXT COLLATE NOCASE,
    Qid16_Yn          TEXT COLLATE NOCASE,
    Qid17_Abcde       TEXT COLLATE NOCASE,
    Qid18_Yn          TEXT COLLATE NOCASE,
    Qid19_Yn          TEXT COLLATE NOCASE,
    Qid19_Fbsmg       TEXT COLLATE NOCASE,
    Qid19_Fbsmmol     TEXT COLLATE NOCASE,
    Qid19_Fbsdate     TEXT COLLATE NOCASE,
    Qid20_Yn          TEXT COLLATE NOCASE,
    Qid20_Choleval    TEXT COLLATE NOCASE,
    Qid20_Choledate   TEXT COLLATE NOCASE,
    Qid21_Yn          TEXT COLLATE NOCASE,
    Qid21_Ketonval    TEXT COLLATE NOCASE,
    Qid21_Ketondate   TEXT COLLATE NOCASE,
    Qid22_Yn          TEXT COLLATE NOCASE,
    Qid22_Proteinval  TEXT COLLATE NOCASE,
    Qid22_Proteindate TEXT COLLATE NOCASE,
    Qid23_Yn          TEXT COLLATE NOCASE,
    Qid24_Yn          TEXT COLLATE NOCASE,
    reportStatus      TEXT COLLATE NOCASE,
    deficiencyRemarks TEXT COLLATE NOCASE
);
CREATE INDEX MEDICARE.ix_tbMedCf4NcdAnswers_IdNum ON tbMedCf4NcdAnswers (IdNum, LineNo);

CREATE TABLE MEDICARE.tbMedCf4Soap (
    IdNum             TEXT COLLATE NOCASE NOT NULL,
    LineNo            INTEGER NOT NULL,
    HciCaseNo         TEXT COLLATE NOCASE,
    HciTransNo        TEXT COLLATE NOCASE,
    PatientPin        TEXT COLLATE NOCASE,
    PatientType       TEXT COLLATE NOCASE,
    MemPin            TEXT COLLATE NOCASE,
    SoapDate          TEXT COLLATE NOCASE,
    EffYear           TEXT COLLATE NOCASE,
    SoapATC           TEXT COLLATE NOCASE,
    reportStatus      TEXT COLLATE NOCASE,
    deficiencyRemarks TEXT COLLATE NOCASE
);
CREATE INDEX MEDICARE.ix_tbMedCf4Soap_IdNum ON tbMedCf4Soap (IdNum, LineNo);

CREATE TABLE MEDICARE.tbMedCf4Subjective (
    IdNum             TEXT COLLATE NOCASE NOT NULL,
    LineNo            INTEGER NOT NULL,
    ChiefComplaint    TEXT COLLATE NOCASE,
    IllnessHistory    TEXT COLLATE NOCASE,
    OtherComplaint    TEXT COLLATE NOCASE,
    SignsSymptoms     TEXT COLLATE NOCASE,
    PainSite          TEXT COLLATE NOCASE,
    reportStatus      TEXT COLLATE NOCASE,
    deficiencyRemarks TEXT COLLATE NOCASE
);
CREATE INDEX MEDICARE.ix_tbMedCf4Subjective_IdNum ON tbMedCf4Subjective (IdNum, LineNo);

CREATE TABLE MEDICARE.tbMedCf4SoapPePert (
    IdNum             TEXT COLLATE NOCASE NOT NULL,
    LineNo            INTEGER NOT NULL,
    Systolic          TEXT COLLATE NOCASE,
    Diastolic         TEXT COLLATE NOCASE,
    Hr                TEXT COLLATE NOCASE,
    RR                TEXT COLLATE NOCASE,
    Temp              TEXT COLLATE NOCASE,
    Height            TEXT COLLATE NOCASE,
    Weight            TEXT COLLATE NOCASE,
    Vision            TEXT COLLATE NOCASE,
    length            TEXT COLLATE NOCASE,
    HeadCirc          TEXT COLLATE NOCASE,
    reportStatus      TEXT COLLATE NOCASE,
    deficiencyRemarks TEXT COLLATE NOCASE
);
CREATE INDEX MEDICARE.ix_tbMedCf4SoapPePert_IdNum ON tbMedCf4SoapPePert (IdNum, LineNo);

CREATE TABLE MEDICARE.tbMedCf4SoapPeMisc (
    IdNum             TEXT COLLATE NOCASE NOT NULL,
    LineNo            INTEGER NOT NULL,
    skinId            TEXT COLLATE NOCASE,
    heentId           TEXT COLLATE NOCASE,
    chestId           TEXT COLLATE NOCASE,
    heartId           TEXT COLLATE NOCASE,
    abdomenId         TEXT COLLATE NOCASE,
    NeuroId           TEXT COLLATE NOCASE,
    rectalId          TEXT COLLATE NOCASE,
    guId              TEXT COLLATE NOCASE,
    reportStatus      TEXT COLLATE NOCASE,
    deficiencyRemarks TEXT COLLATE NOCASE
);
CREATE INDEX MEDICARE.ix_tbMedCf4SoapPeMisc_IdNum ON tbMedCf4SoapPeMisc (IdNum, LineNo);

CREATE TABLE MEDICARE.tbMedCf4SoapPeSpecific (
    IdNum             TEXT COLLATE NOCASE NOT NULL,
    LineNo            INTEGER NOT NULL,
    SkinRem           TEXT COLLATE NOCASE,
    HeentRem          TEXT COLLATE NOCASE,
    ChestRem          TEXT COLLATE NOCASE,
    HeartRem          TEXT COLLATE NOCASE,
    AbdomenRem        TEXT COLLATE NOCASE,
    NeuroRem          TEXT COLLATE NOCASE,
    RectalRem         TEXT COLLATE NOCASE,
    GuRem             TEXT COLLATE NOCASE,
    reportStatus      TEXT COLLATE NOCASE,
    deficiencyRemarks TEXT COLLATE NOCASE
);
CREATE INDEX MEDICARE.ix_tbMedCf4SoapPeSpecific_IdNum ON tbMedCf4SoapPeSpecific (IdNum, LineNo);

CREATE TABLE MEDICARE.tbMedCf4Icds (
    IdNum             TEXT COLLATE NOCASE NOT NULL,
    LineNo            INTEGER NOT NULL,
    IcdCode           TEXT COLLATE NOCASE,
    reportStatus      TEXT COLLATE NOCASE,
    deficiencyRemarks TEXT COLLATE NOCASE
);
CREATE INDEX MEDICARE.ix_tbMedCf4Icds_IdNum ON tbMedCf4Icds (IdNum, LineNo);

CREATE TABLE MEDICARE.tbMedCf4LabResult (
    IdNum       TEXT COLLATE NOCASE NOT NULL,
    LineNo      INTEGER NOT NULL,
    HciCaseNo   TEXT COLLATE NOCASE,
    PatientPin  TEXT COLLATE NOCASE,
    PatientType TEXT COLLATE NOCASE,
    MemPin      TEXT COLLATE NOCASE,
    EffYear     TEXT COLLATE NOCASE
);
CREATE INDEX MEDICARE.ix_tbMedCf4LabResult_IdNum ON tbMedCf4LabResult (IdNum, LineNo);

CREATE TABLE MEDICARE.tbMedCf4Cbc (
    IdNum             TEXT COLLATE NOCASE NOT NULL,
    LineNo            INTEGER NOT NULL,
    HciTransNo        TEXT COLLATE NOCASE,
    ReferralFacility  TEXT COLLATE NOCASE,
    LabDate           TEXT COLLATE NOCASE,
    Hematocrit        TEXT COLLATE NOCASE,
    HemoglobinG       TEXT COLLATE NOCASE,
    HemoglobinMmol    TEXT COLLATE NOCASE,
    MhcPg             TEXT COLLATE NOCASE,
    MhcFmol           TEXT COLLATE NOCASE,
    MchcGhb           TEXT COLLATE NOCASE,
    MchcMmol          TEXT COLLATE NOCASE,
    McvUm             TEXT COLLATE NOCASE,
    McvFl             TEXT COLLATE NOCASE,
    Wbc1000           TEXT COLLATE NOCASE,
    Wbc10             TEXT COLLATE NOCASE,
    Myelocyte         TEXT COLLATE NOCASE,
    NeutrophilsBnd    TEXT COLLATE NOCASE,
    NeutrophilsSeg    TEXT COLLATE NOCASE,
    Lymphocytes       TEXT COLLATE NOCASE,
    Monocytes         TEXT COLLATE NOCASE,
    Eosinophils       TEXT COLLATE NOCASE,
    Basophils         TEXT COLLATE NOCASE,
    Platelet          TEXT COLLATE NOCASE,
    DateAdded         TEXT COLLATE NOCASE,
    IsApplicable      TEXT COLLATE NOCASE,
    Module            TEXT COLLATE NOCASE,
    DiagnosticLabFee  TEXT COLLATE NOCASE,
    CoPay             TEXT COLLATE NOCASE,
    reportStatus      TEXT COLLATE NOCASE,
    deficiencyRemarks TEXT COLLATE NOCASE
);
CREATE INDEX MEDICARE.ix_tbMedCf4Cbc_IdNum ON tbMedCf4Cbc (IdNum, LineNo);

CREATE TABLE MEDICARE.tbMedCf4Urinalysis (
    IdNum             TEXT COLLATE NOCASE NOT NULL,
    LineNo            INTEGER NOT NULL,
    HciTransNo        TEXT COLLATE NOCASE,
    ReferralFacility  TEXT COLLATE NOCASE,
    LabDate           TEXT COLLATE NOCASE,
    Gravity           TEXT COLLATE NOCASE,
    Appearance        TEXT COLLATE NOCASE,
    Color             TEXT COLLATE NOCASE,
    Glucose           TEXT COLLATE NOCASE,
    Proteins          TEXT COLLATE NOCASE,
    Ketones           TEXT COLLATE NOCASE,
    Ph                TEXT COLLATE NOCASE,
    RbCells           TEXT COLLATE NOCASE,
    WbCells           TEXT COLLATE NOCASE,
    Bacteria          TEXT COLLATE NOCASE,
    Crystals          TEXT COLLATE NOCASE,
    BladderCell       TEXT COLLATE NOCASE,
    SquamousCell      TEXT COLLATE NOCASE,
    TubularCell       TEXT COLLATE NOCASE,
    BroadCasts        TEXT COLLATE NOCASE,
    EpithelialCast    TEXT COLLATE NOCASE,
    GranularCast      TEXT COLLATE NOCASE,
    HyalineCast       TEXT COLLATE NOCASE,
    RbcCast           TEXT COLLATE NOCASE,
    WaxyCast          TEXT COLLATE NOCASE,
    WcCast            TEXT COLLATE NOCASE,
    Albumin           TEXT COLLATE NOCASE,
    PusCells          TEXT COLLATE NOCASE,
    DateAdded         TEXT COLLATE NOCASE,
    IsApplicable      TEXT COLLATE NOCASE,
    Module            TEXT COLLATE NOCASE,
    DiagnosticLabFee  TEXT COLLATE NOCASE,
    CoPay             TEXT COLLATE NOCASE,
    reportStatus      TEXT COLLATE NOCASE,
    deficiencyRemarks TEXT COLLATE NOCASE
);
CREATE INDEX MEDICARE.ix_tbMedCf4Urinalysis_IdNum ON tbMedCf4Urinalysis (IdNum, LineNo);

CREATE TABLE MEDICARE.tbMedCf4ChestXray (
    IdNum              TEXT COLLATE NOCASE NOT NULL,
    LineNo             INTEGER NOT NULL,
    HciTransNo         TEXT COLLATE NOCASE,
    ReferralFacility   TEXT COLLATE NOCASE,
    LabDate            TEXT COLLATE NOCASE,
    Findings           TEXT COLLATE NOCASE,
    RemarksFindings    TEXT COLLATE NOCASE,
    Observation        TEXT COLLATE NOCASE,
    RemarksObservation TEXT COLLATE NOCASE,
    DateAdded          TEXT COLLATE NOCASE,
    IsApplicable       TEXT COLLATE NOCASE,
    Module             TEXT COLLATE NOCASE,
    DiagnosticLabFee   TEXT COLLATE NOCASE,
    CoPay              TEXT COLLATE NOCASE,
    reportStatus       TEXT COLLATE NOCASE,
    deficiencyRemarks  TEXT COLLATE NOCASE
);
CREATE INDEX MEDICARE.ix_tbMedCf4ChestXray_IdNum ON tbMedCf4ChestXray (IdNum, LineNo);

CREATE TABLE MEDICARE.tbMedCf4Sputum (
    IdNum             TEXT COLLATE NOCASE NOT NULL,
    LineNo            INTEGER NOT NULL,
    HciTransNo        TEXT COLLATE NOCASE,
    ReferralFacility  TEXT COLLATE NOCASE,
    LabDate           TEXT COLLATE NOCASE,
    DataCollection    TEXT COLLATE NOCASE,
    Findings          TEXT COLLATE NOCASE,
    Remarks           TEXT COLLATE NOCASE,
    NoPlusses         TEXT COLLATE NOCASE,
    DateAdded         TEXT COLLATE NOCASE,
    IsApplicable      TEXT COLLATE NOCASE,
    Module            TEXT COLLATE NOCASE,
    DiagnosticLabFee  TEXT COLLATE NOCASE,
    CoPay             TEXT COLLATE NOCASE,
    reportStatus      TEXT COLLATE NOCASE,
    deficiencyRemarks TEXT COLLATE NOCASE
);
CREATE INDEX MEDICARE.ix_tbMedCf4Sputum_IdNum ON tbMedCf4Sputum (IdNum, LineNo);

CREATE TABLE MEDICARE.tbMedCf4LipidProfile (
    IdNum             TEXT COLLATE NOCASE NOT NULL,
    LineNo            INTEGER NOT NULL,
    HciTransNo        TEXT COLLATE NOCASE,
    ReferralFacility  TEXT COLLATE NOCASE,
    LabDate           TEXT COLLATE NOCASE,
    Ldl               TEXT COLLATE NOCASE,
    Hdl               TEXT COLLATE NOCASE,
    Total             TEXT COLLATE NOCASE,
    Cholesterol       TEXT COLLATE NOCASE,
    Triglycerides     TEXT COLLATE NOCASE,
    DateAdded         TEXT COLLATE NOCASE,
    IsApplicable      TEXT COLLATE NOCASE,
    Module            TEXT COLLATE NOCASE,
    DiagnosticLabFee  TEXT COLLATE NOCASE,
    CoPay             TEXT COLLATE NOCASE,
    reportStatus      TEXT COLLATE NOCASE,
    deficiencyRemarks TEXT COLLATE NOCASE
);
CREATE INDEX MEDICARE.ix_tbMedCf4LipidProfile_IdNum ON tbMedCf4LipidProfile (IdNum, LineNo);

CREATE TABLE MEDICARE.tbMedCf4Fbs (
    IdNum             TEXT COLLATE NOCASE NOT NULL,
    LineNo            INTEGER NOT NULL,
    HciTransNo        TEXT COLLATE NOCASE,
    ReferralFacility  TEXT COLLATE NOCASE,
    LabDate           TEXT COLLATE NOCASE,
    GlucoseMg         TEXT COLLATE NOCASE,
    GlucoseMmol       TEXT COLLATE NOCASE,
    DateAdded         TEXT COLLATE NOCASE,
    IsApplicable      TEXT COLLATE NOCASE,
    Module            TEXT COLLATE NOCASE,
    DiagnosticLabFee  TEXT COLLATE NOCASE,
    CoPay             TEXT COLLATE NOCASE,
    reportStatus      TEXT COLLATE NOCASE,
    deficiencyRemarks TEXT COLLATE NOCASE
);
CREATE INDEX MEDICARE.ix_tbMedCf4Fbs_IdNum ON tbMedCf4Fbs (IdNum, LineNo);

CREATE TABLE MEDICARE.tbMedCf4Ecg (
    IdNum             TEXT COLLATE NOCASE NOT NULL,
    LineNo            INTEGER NOT NULL,
    HciTransNo        TEXT COLLATE NOCASE,
    ReferralFacility  TEXT COLLATE NOCASE,
    LabDate           TEXT COLLATE NOCASE,
    Findings          TEXT COLLATE NOCASE,
    Remarks           TEXT COLLATE NOCASE,
    DateAdded         TEXT COLLATE NOCASE,
    IsApplicable      TEXT COLLATE NOCASE,
    Module            TEXT COLLATE NOCASE,
    DiagnosticLabFee  TEXT COLLATE NOCASE,
    CoPay             TEXT COLLATE NOCASE,
    reportStatus      TEXT COLLATE NOCASE,
    deficiencyRemarks TEXT COLLATE NOCASE
);
CREATE INDEX MEDICARE.ix_tbMedCf4Ecg_IdNum ON tbMedCf4Ecg (IdNum, LineNo);

CREATE TABLE MEDICARE.tbMedCf4Fecalysis (
    IdNum             TEXT COLLATE NOCASE NOT NULL,
    LineNo            INTEGER NOT NULL,
    HciTransNo        TEXT COLLATE NOCASE,
    ReferralFacility  TEXT COLLATE NOCASE,
    LabDate           TEXT COLLATE NOCASE,
    Color             TEXT COLLATE NOCASE,
    Consistency       TEXT COLLATE NOCASE,
    Rbc               TEXT COLLATE NOCASE,
    Wbc               TEXT COLLATE NOCASE,
    Ova               TEXT COLLATE NOCASE,
    Parasite          TEXT COLLATE NOCASE,
    Blood             TEXT COLLATE NOCASE,
    OccultBlood       TEXT COLLATE NOCASE,
    PusCells          TEXT COLLATE NOCASE,
    DateAdded         TEXT COLLATE NOCASE,
    IsApplicable      TEXT COLLATE NOCASE,
    Module            TEXT COLLATE NOCASE,
    DiagnosticLabFee  TEXT COLLATE NOCASE,
    CoPay             TEXT COLLATE NOCASE,
    reportStatus      TEXT COLLATE NOCASE,
    deficiencyRemarks TEXT COLLATE NOCASE
);
CREATE INDEX MEDICARE.ix_tbMedCf4Fecalysis_IdNum ON tbMedCf4Fecalysis (IdNum, LineNo);

CREATE TABLE MEDICARE.tbMedCf4PapsSmear (
    IdNum             TEXT COLLATE NOCASE NOT NULL,
    LineNo            INTEGER NOT NULL,
    HciTransNo        TEXT COLLATE NOCASE,
    ReferralFacility  TEXT COLLATE NOCASE,
    LabDate           TEXT COLLATE NOCASE,
    Findings          TEXT COLLATE NOCASE,
    Impression        TEXT COLLATE NOCASE,
    DateAdded         TEXT COLLATE NOCASE,
    IsApplicable      TEXT COLLATE NOCASE,
    Module            TEXT COLLATE NOCASE,
    DiagnosticLabFee  TEXT COLLATE NOCASE,
    CoPay             TEXT COLLATE NOCASE,
    reportStatus      TEXT COLLATE NOCASE,
    deficiencyRemarks TEXT COLLATE NOCASE
);
CREATE INDEX MEDICARE.ix_tbMedCf4PapsSmear_IdNum ON tbMedCf4PapsSmear (IdNum, LineNo);

CREATE TABLE MEDICARE.tbMedCf4Ogtt (
    IdNum             TEXT COLLATE NOCASE NOT NULL,
    LineNo            INTEGER NOT NULL,
    HciTransNo        TEXT COLLATE NOCASE,
    ReferralFacility  TEXT COLLATE NOCASE,
    LabDate           TEXT COLLATE NOCASE,
    ExamFastingMg     TEXT COLLATE NOCASE,
    ExamFastingMmol   TEXT COLLATE NOCASE,
    ExamOgttOneHrMg   TEXT COLLATE NOCASE,
    ExamOgttOneHrMmol TEXT COLLATE NOCASE,
    ExamOgttTwoHrMg   TEXT COLLATE NOCASE,
    ExamOgttTwoHrMmol TEXT COLLATE NOCASE,
    DateAdded         TEXT COLLATE NOCASE,
    IsApplicable      TEXT COLLATE NOCASE,
    Module            TEXT COLLATE NOCASE,
    DiagnosticLabFee  TEXT COLLATE NOCASE,
    CoPay             TEXT COLLATE NOCASE,
    reportStatus      TEXT COLLATE NOCASE,
    deficiencyRemarks TEXT COLLATE NOCASE
);
CREATE INDEX MEDICARE.ix_tbMedCf4Ogtt_IdNum ON tbMedCf4Ogtt (IdNum, LineNo);

