// The CF4 document of an admission with 2,000 medicine rows, 20 profiles (each with its nineteen
// children) and 300 laboratory results (the ten tests under the last), added to a fresh copy of
// the sample hospital, built in preview mode by the CF4 generator (which saves the file and has it
// checked against our DTD), beside what a person would write by hand for the same result: the
// same section statements run on a bare SQLite connection, every row read as texts, the same
// tree built with libxml2 directly, saved without a declaration, then read back and checked
// against the same DTD.
//
// The floor is checked to write the bytes of the module's file before anything is timed. Pairs
// run the module and the floor back to back, alternating which goes first; the program prints
// the median times, the median ratio module/floor with the lowest and highest pair, and whether
// the document stays within three times its floor.
#include <benchmark/benchmark.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/valid.h>
#include <libxml/xmlsave.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "components/gateway.h"
#include "eclaims/cf4doc/cf4doc.h"
#include "eclaims/common/clsProgramSettings.h"
#include "eclaims/common/clsUtilities.h"
#include "eclaims/common/globals.h"
#include "eclaims/hospitaldb/lookups.h"
#include "eclaims/hospitaldb/schema_setup.h"
#include "eclaims/webservice/clsServiceFacade.h"
#include "host/app/host_objects.h"
#include "host/app/open_hospital.h"
#include "host/db/hospital.h"
#include "paired_runs.h"
#include "platform/db/db.h"
#include "platform/os/os.h"
#include "platform/ui/scripted_ui.h"

namespace {

using Clock = std::chrono::steady_clock;

// These counts drive both the rows that World inserts and the report that main prints. The
// medicine loop numbers its lines from 1, so the last medicine has LineNo 2000.
constexpr int kMedicines = 2000;
constexpr int kProfiles = 20;
constexpr int kLabResults = 300;
// Given to the benchmark library as a fixed iteration count. With a fixed count the library has no
// need to call the function repeatedly to find one, so the costly World is built once per run of
// the benchmark.
constexpr int kPairs = 15;
constexpr double kTarget = 3.0;
// The IdNum of every row the bench inserts, and the value Floor::read binds to every parameter.
// The header row's EmrId and transmittal number repeat its digits as plain literals, so they do
// not follow a change here.
const char* const kAdmission = "880001";
// Goes into the settings the module reads, and the floor puts "C" before it to form the prefix of
// case and transaction numbers: "CH0001". Both sides must use the same code or the byte comparison
// fails.
const char* const kHospitalCode = "H0001";

// The noreturn mark is what allows Table::column to end in a call to this without returning a
// value. Callers also rely on it to go on without testing again for the failure.
[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "bench_cf4_document: %s\n", what.c_str());
    std::exit(1);
}

void exec(sqlite3* db, const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK)
        fail(sql + ": " + (error ? error : "?"));
}

// Our DTD in the source tree; a relative __FILE__ is relative to the build folder, the folder
// above the program's.
QString dtdSource() {
    // The path is resolved through applicationDirPath, which needs a QCoreApplication, so this may
    // run only after main has created one.
    QFileInfo source(QStringLiteral(__FILE__));
    if (source.isRelative())
        source = QFileInfo(QDir(QCoreApplication::applicationDirPath() + "/..")
                               .filePath(QStringLiteral(__FILE__)));
    // source.dir() is the folder of this source file, so the ".." climbs from bench to the folder
    // that holds resources.
    return source.dir().filePath("../resources/dtd/EpcbXmlDtd_v20.dtd");
}

// The medicine table's columns in the order of the document, and the attributes they become.
const std::vector<std::pair<const char*, const char*>> kMedicineColumns = {
    {"pHciCaseNo", "HciCaseNo"},
    {"pHciTransNo", "HciTransNo"},
    {"pDrugCode", "DrugCode"},
    {"pGenericName", "GenericName"},
    {"pGenericCode", "GenericCode"},
    {"pSaltCode", "SaltCode"},
    {"pStrengthCode", "StrengthCode"},
    {"pFormCode", "FormCode"},
    {"pUnitCode", "UnitCode"},
    {"pPackageCode", "PackageCode"},
    {"pRoute", "Route"},
    {"pQuantity", "Quantity"},
    {"pActualUnitPrice", "ActualUnitPrice"},
    {"pCoPayment", "CoPayment"},
    {"pTotalAmtPrice", "TotalAmtPrice"},
    {"pInstructionQuantity", "InstructionQuantity"},
    {"pInstructionStrength", "InstructionStrength"},
    {"pInstructionFrequency", "InstructionFrequency"},
    {"pPrescPhysician", "PrescPhysician"},
    {"pIsApplicable", "IsApplicable"},
    {"pDateAdded", "DateAdded"},
    {"pModule", "Module"},
    {"pReportStatus", "reportStatus"},
    {"pDeficiencyRemarks", "deficiencyRemarks"},
};

// The floor's description of a child section: its table, its attributes, how many rows the
// bench gives it. A field's kind: 't' text, 'd' date, 'p' hospital prefix, 'a' "Y" when the
// column is not empty else "N", 'w' a measure written from 1 March 2021 on, 'e' always empty
// (the bench's names carry no suffix).
struct Field {
    // The name exactly as it stands in the document. Fields are written in list order, and that
    // order is part of the bytes compared with the module's.
    std::string attribute;
    // Empty for kind 'e': the insert then leaves the field out, and fill writes its attribute with
    // an empty value without looking up a column.
    QString column;
    char kind = 't';
};
// One list of these serves two users: World derives the inserted columns from it and the floor
// derives the attributes it writes. A change to an entry therefore alters the test data and the
// expected document together.
struct Child {
    const char* element;
    QString table;  // "" for the examination findings, read by their own loop
    std::vector<Field> fields;
    // How many rows World inserts, with LineNo from 1. PEMISC is the entry that sets 2, because it
    // is the section the floor writes as one element per row.
    int rows = 1;
};

// "pX" from "X" for every column of a list, text values.
std::vector<Field> texts(std::initializer_list<const char*> columns) {
    // Only the first letter changes, and only in the attribute: "skinId" becomes attribute
    // "pSkinId" over column "skinId", while "Qid1_Yn" becomes "pQid1_Yn". A field whose attribute
    // differs in any other way, or whose kind is not text, has to be written out as a Field.
    std::vector<Field> out;
    for (const char* c : columns)
        out.push_back({std::string("p") + char(std::toupper(c[0])) + (c + 1), c});
    return out;
}
// Takes the left list by value so that a chain of lists can grow one copy. The order of the
// operands is kept and becomes the order of the attributes.
std::vector<Field> operator+(std::vector<Field> a, const std::vector<Field>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The entries stand in document order, since writeProfiles emits one section after another from
// this list. The function-local statics build it on the first call and hand out the same list
// afterwards, which matters because it is walked once for every profile.
const std::vector<Child>& children() {
    // Closes each of the nineteen sections, as pReportStatus and pDeficiencyRemarks.
    static const auto rs = texts({"reportStatus", "deficiencyRemarks"});
    // Written out by hand because texts would turn column RR into attribute pRR, where the
    // document has pRr, and because height and weight carry kind 'w'.
    static const auto pePert = std::vector<Field>{{"pSystolic", "Systolic"},
                                                  {"pDiastolic", "Diastolic"},
                                                  {"pHr", "Hr"},
                                                  {"pRr", "RR"},
                                                  {"pTemp", "Temp"},
                                                  {"pHeight", "Height", 'w'},
                                                  {"pWeight", "Weight", 'w'}} +
                               texts({"Vision", "length", "HeadCirc"}) + rs;
    // MENSHIST uses the column LastMensPeriod twice, once for the date itself and once for the
    // flag pIsApplicable. The insert therefore names that column twice, and sampleValue has to
    // give both fields the same value.
    static const std::vector<Child> kChildren = {
        {"OINFO", "OtherInfo",
         texts({"PatientPob", "PatientAge", "PatientOccupation", "PatientEducation",
                "PatientReligion", "PatientMotherMnln", "PatientMotherMnmi", "PatientMotherFn"}) +
             std::vector<Field>{{"pPatientMotherExtn", "", 'e'},
                                {"pPatientMotherBday", "PatientMotherBday", 'd'}} +
             texts({"PatientFatherLn", "PatientFatherMi", "PatientFatherFn"}) +
             std::vector<Field>{{"pPatientFatherExtn", "", 'e'},
                                {"pPatientFatherBday", "PatientFatherBday", 'd'}} +
             rs},
        {"MEDHIST", "MedHist", texts({"MdiseaseCode"}) + rs},
        {"MHSPECIFIC", "MedHistSpecific", texts({"MdiseaseCode", "SpecificDesc"}) + rs},
        {"SURGHIST", "SurgHist",
         texts({"SurgDesc"}) + std::vector<Field>{{"pSurgDate", "SurgDate", 'd'}} + rs},
        {"FAMHIST", "FamHist", texts({"MdiseaseCode"}) + rs},
        {"FHSPECIFIC", "FamHistSpecific", texts({"MdiseaseCode", "SpecificDesc"}) + rs},
        {"SOCHIST", "SocHist",
         texts({"IsSmoker", "NoCigpk", "IsAdrinker", "NoBottles", "IllDrugUser"}) + rs},
        {"IMMUNIZATION", "Immunization",
         texts({"ChildImmcode", "YoungwImmcode", "PregwImmcode", "ElderlyImmcode", "OtherImm"}) +
             rs},
        {"MENSHIST", "MensHist",
         texts({"MenarchePeriod"}) +
             std::vector<Field>{{"pLastMensPeriod", "LastMensPeriod", 'd'}} +
             texts({"PeriodDuration", "MensInterval", "PadsPerDay", "OnsetSexIc", "BirthCtrlMethod",
                    "IsMenopause", "MenopauseAge"}) +
             std::vector<Field>{{"pIsApplicable", "LastMensPeriod", 'a'}} + rs},
        {"PREGHIST", "PregHist",
         texts({"PregCnt", "DeliveryCnt", "DeliveryTyp", "FullTermCnt", "PrematureCnt",
                "AbortionCnt", "LivChildrenCnt", "WPregIndhyp", "WFamPlan"}) +
             rs},
        {"PEPERT", "ProfilePePert", pePert},
        {"BLOODTYPE", "BloodType", texts({"BloodType", "BloodRh"}) + rs},
        {"PEGENSURVEY", "GenSurvey", texts({"GenSurveyId", "GenSurveyRem"}) + rs},
        {"PEMISC", "ProfilePeMisc",
         texts({"skinId", "heentId", "chestId", "heartId", "abdomenId", "NeuroId", "rectalId",
                "guId"}) +
             rs,
         2},
        {"PESPECIFIC", "ProfilePeSpecific",
         texts({"SkinRem", "HeentRem", "ChestRem", "HeartRem", "AbdomenRem", "NeuroRem",
                "RectalRem", "GuRem"}) +
             rs},
        {"DIAGNOSTIC", "Diagnostic", texts({"DiagnosticId", "OthRemarks"}) + rs},
        {"MANAGEMENT", "Management", texts({"ManagementId", "OthRemarks"}) + rs},
        {"ADVICE", "Advice", texts({"Remarks"}) + rs},
        {"NCDQANS", "NcdAnswers",
         texts({"Qid1_Yn",  "Qid2_Yn",     "Qid3_Yn",      "Qid4_Yn",  "Qid5_Ynx",    "Qid6_Yn",
                "Qid7_Yn",  "Qid8_Yn",     "Qid9_Yn",      "Qid10_Yn", "Qid11_Yn",    "Qid12_Yn",
                "Qid13_Yn", "Qid14_Yn",    "Qid15_Yn",     "Qid16_Yn", "Qid17_Abcde", "Qid18_Yn",
                "Qid19_Yn", "Qid19_Fbsmg", "Qid19_Fbsmmol"}) +
             std::vector<Field>{{"pQid19_Fbsdate", "Qid19_Fbsdate", 'd'}} +
             texts({"Qid20_Yn", "Qid20_Choleval"}) +
             std::vector<Field>{{"pQid20_Choledate", "Qid20_Choledate", 'd'}} +
             texts({"Qid21_Yn", "Qid21_Ketonval"}) +
             std::vector<Field>{{"pQid21_Ketondate", "Qid21_Ketondate", 'd'}} +
             texts({"Qid22_Yn", "Qid22_Proteinval"}) +
             std::vector<Field>{{"pQid22_Proteindate", "Qid22_Proteindate", 'd'}} +
             texts({"Qid23_Yn", "Qid24_Yn"}) + rs},
    };
    return kChildren;
}

// The ten tests under the last laboratory result.
const std::vector<Child>& tests() {
    // Shared opening of all ten tests. The transaction number is plain text here, so it gets no
    // hospital prefix, unlike the same column of a profile or a medicine.
    static const auto leading = texts({"HciTransNo", "ReferralFacility"}) +
                                std::vector<Field>{{"pLabDate", "LabDate", 'd'}};
    // Shared ending of all ten tests. Each test's own measurements go between leading and this
    // list, so a new one belongs in the middle of its entry.
    static const auto closing = std::vector<Field>{{"pDateAdded", "DateAdded", 'd'}} +
                                texts({"IsApplicable", "Module", "DiagnosticLabFee", "CoPay",
                                       "reportStatus", "deficiencyRemarks"});
    // In document order, as writeLabResults emits them one after another under a single LABRESULT.
    static const std::vector<Child> kTests = {
        {"CBC", "Cbc",
         leading +
             texts({"Hematocrit", "HemoglobinG", "HemoglobinMmol", "MhcPg", "MhcFmol", "MchcGhb",
                    "MchcMmol", "McvUm", "McvFl", "Wbc1000", "Wbc10", "Myelocyte", "NeutrophilsBnd",
                    "NeutrophilsSeg", "Lymphocytes", "Monocytes", "Eosinophils", "Basophils",
                    "Platelet"}) +
             closing},
        {"URINALYSIS", "Urinalysis",
         leading +
             texts({"Gravity",        "Appearance",   "Color",        "Glucose",     "Proteins",
                    "Ketones",        "Ph",           "RbCells",      "WbCells",     "Bacteria",
                    "Crystals",       "BladderCell",  "SquamousCell", "TubularCell", "BroadCasts",
                    "EpithelialCast", "GranularCast", "HyalineCast",  "RbcCast",     "WaxyCast",
                    "WcCast",         "Albumin",      "PusCells"}) +
             closing},
        {"CHESTXRAY", "ChestXray",
         leading + texts({"Findings", "RemarksFindings", "Observation", "RemarksObservation"}) +
             closing},
        {"SPUTUM", "Sputum",
         leading + texts({"DataCollection", "Findings", "Remarks", "NoPlusses"}) + closing},
        {"LIPIDPROF", "LipidProfile",
         leading + texts({"Ldl", "Hdl", "Total", "Cholesterol", "Triglycerides"}) + closing},
        {"FBS", "Fbs", leading + texts({"GlucoseMg", "GlucoseMmol"}) + closing},
        {"ECG", "Ecg", leading + texts({"Findings", "Remarks"}) + closing},
        {"FECALYSIS", "Fecalysis",
         leading +
             texts({"Color", "Consistency", "Rbc", "Wbc", "Ova", "Parasite", "Blood", "OccultBlood",
                    "PusCells"}) +
             closing},
        {"PAPSSMEAR", "PapsSmear", leading + texts({"Findings", "Impression"}) + closing},
        {"OGTT", "Ogtt",
         leading +
             texts({"ExamFastingMg", "ExamFastingMmol", "ExamOgttOneHrMg", "ExamOgttOneHrMmol",
                    "ExamOgttTwoHrMg", "ExamOgttTwoHrMmol"}) +
             closing},
    };
    return kTests;
}

// A stored value that passes the field's checks: dates as stored dates, the rest numbers or
// short texts in lower case.
QString sampleValue(const Field& f) {
    // The time of day is there to be cut off: a 'd' field writes "2026-11-30" from it. For an 'a'
    // field any text that is not blank gives "Y".
    if (f.kind == 'd' || f.kind == 'a') return "2026-11-30 07:45:00";
    // Stored in lower case, so the document holds "U" only if the values are upper-cased on the
    // way out. This checks that step in both the module and the floor.
    if (f.column == "reportStatus") return "u";
    if (f.column == "deficiencyRemarks") return "";
    if (f.column == "GenSurveyId") return "1";
    static const QStringList numbers = {"Systolic", "Diastolic", "Hr",    "RR",
                                        "Temp",     "Height",    "Weight"};
    // Compared with exact case, so the names in the list must be spelled as the Field columns are,
    // such as "RR".
    if (numbers.contains(f.column)) return "120";
    // For example PatientPob is stored as "val pati" and reaches the document as "VAL PATI".
    return "val " + f.column.left(4).toLower();
}

// The complete environment of one run: folders, hospital and global settings. Members are
// destroyed in reverse order of declaration, so the hospital goes before the temporary folders
// that hold its databases are removed.
struct World {
    QTemporaryDir dir;
    QTemporaryDir documents;
    QTemporaryDir component;
    host::Hospital hospital;
    QString data() const { return QDir(dir.path()).filePath("data"); }

    // The order of the steps matters: the data folder is filled before it is opened, the folders
    // and the DTD are in place before anything is generated, and the lookups and settings are
    // loaded once the hospital is open.
    World() {
        host::freshHospitalCopy(data());
        platform::os::setSpecialFolder(platform::os::SpecialFolder::Documents, documents.path());
        platform::os::setComponentFolder(component.path());
        // The floor reads the DTD from this same component folder, so module and floor check
        // against one copy. QFile::copy does not overwrite, but the folder is new, so a failure
        // mostly points to the source path.
        if (!QFile::copy(dtdSource(), QDir(component.path()).filePath(eclaims::kCf4DtdFile)))
            fail("cannot install the DTD from " + dtdSource().toStdString());
        hospital = host::openHospital(data());
        // A global that outlives this object unless it is cleared, which Cf4Document does before
        // the World is destroyed.
        eclaims::gQueltaUser = hospital.user;
        eclaims::modLocalDBData::InstallLookupTables();
        eclaims::modLocalDBNewFields::CreateUtilityTable();
        eclaims::Utilities().LoadUtilities();
        eclaims::ProgramSettings().LoadProgramSettings();
        components::registerGateway();
        // The floor takes these credentials from the same global when it writes the root element.
        // They are written as they stand, so "bench secret" stays in lower case while the values
        // from the tables are upper-cased.
        eclaims::gServiceCredentials = {"BENCH_USER", "bench secret", "300571"};
        eclaims::gEClaimsSettings.HospitalCode = kHospitalCode;
        eclaims::gEClaimsSettings.AccreditationNumber = "H12345678";
        eclaims::gEClaimsSettings.CertificateId = "CERT-0123456789-ABCDEFGH";
        eclaims::gEClaimsSettings.IsEncryptXmlPayLoadData = false;

        platform::db::Connection& db = *hospital.connection;
        // One transaction covers all 2,341 inserts: 1 header, 2,000 medicines, 20 profiles, 20
        // section rows and 300 laboratory results. Without it SQLite would commit after each
        // statement, which is far slower.
        platform::db::Connection::Transaction tx(db);
        // The floor demands exactly one header row for the admission and stops otherwise.
        db.Execute(
            "INSERT INTO MEDICARE.tbMedCf4Header (IdNum, EmrId, HciTransmittalNumber) "
            "VALUES (?, 'EMR-880001', 'T2612-88001')",
            {QString(kAdmission)});
        const char* const drugs[] = {"PARACETAMOL", "CEFTRIAXONE", "AMOXICILLIN", "OMEPRAZOLE"};
        // Values vary with i so that rows differ. For i = 11: LineNo 12, DRUG11, OMEPRAZOLE (11 %
        // 4 = 3), G011, quantity 3 (1 + 11 % 9), total "37.50" and the date 2026-12-11. LineNo is
        // unique, which makes the ORDER BY of the reads decide one single order.
        for (int i = 0; i < kMedicines; ++i) {
            const QString n = QString::number(i);
            db.Execute(
                "INSERT INTO MEDICARE.tbMedCf4Medicine (IdNum, LineNo, HciCaseNo, HciTransNo, "
                "DrugCode, GenericName, GenericCode, SaltCode, StrengthCode, FormCode, UnitCode, "
                "PackageCode, Route, Quantity, ActualUnitPrice, CoPayment, TotalAmtPrice, "
                "InstructionQuantity, InstructionStrength, InstructionFrequency, PrescPhysician, "
                "IsApplicable, DateAdded, Module, reportStatus, deficiencyRemarks) VALUES "
                "(?, ?, '2026880001', '2026128801', ?, ?, ?, '00000', '00000', '00000', '00000', "
                "'00000', 'oral', ?, '12.50', '0.00', ?, '1', '500MG', 'every 4 hours', "
                "'Dr. Reyes', 'Y', ?, 'CF4', 'U', '')",
                {QString(kAdmission), i + 1, "DRUG" + n, QString(drugs[i % 4]),
                 QString("G%1").arg(i % 1000, 3, 10, QChar('0')), QString::number(1 + i % 9),
                 QString::number(12.5 * (1 + i % 9), 'f', 2),
                 QString("2026-12-%1 08:00:00").arg(10 + i % 5)});
        }
        fillProfilesAndLabs(db);
        // Needed before a Floor is made: it reads through a connection of its own, which sees only
        // committed rows.
        tx.commit();
    }

    // One row in every child section of a profile (two examination findings) and of a
    // laboratory result; values that pass every check.
    static void fillProfilesAndLabs(platform::db::Connection& db) {
        // Supplies IdNum and LineNo itself, so callers pass only the other columns, with exactly
        // one value for each.
        const auto insert = [&](const QString& table, int lineNo, const QStringList& columns,
                                const QStringList& values) {
            // The two extra marks belong to IdNum and LineNo, which also come first in params.
            // Five columns give seven marks.
            QStringList marks(columns.size() + 2, "?");
            platform::db::Params params = {QString(kAdmission), lineNo};
            for (const QString& v : values) params << v;
            db.Execute(QString("INSERT INTO MEDICARE.tbMedCf4%1 (IdNum, LineNo, %2) VALUES (%3)")
                           .arg(table, columns.join(", "), marks.join(", ")),
                       params);
        };
        // For i = 7 the row gets the date 2026-12-12 (10 + 7 % 5), the remark "visit 7" and the
        // code ATC100007. The case and transaction numbers are stored bare; the prefix is added
        // when the document is written.
        for (int i = 1; i <= kProfiles; ++i)
            insert("Profile", i,
                   {"HciTransNo", "HciCaseNo", "PatientPin", "PatientType", "MemPin", "ProfDate",
                    "Remarks", "EffYear", "ProfileATC", "reportStatus", "deficiencyRemarks"},
                   {"2026128801", "2026880001", "190512345678", "mm", "190512345678",
                    QString("2026-12-%1 09:00:00").arg(10 + i % 5), "visit " + QString::number(i),
                    "2026", "ATC" + QString::number(100000 + i), "U", ""});
        // Section rows belong to the admission and not to a profile, so they are inserted once.
        // Each of the 20 profiles then shows the same sections in the document.
        for (const Child& c : children()) {
            if (c.table.isEmpty()) continue;
            QStringList columns, values;
            for (const Field& f : c.fields) {
                // Leaves out the 'e' fields, which have no column to insert into.
                if (f.column.isEmpty()) continue;
                columns << f.column;
                values << sampleValue(f);
            }
            for (int n = 1; n <= c.rows; ++n) insert(c.table, n, columns, values);
        }
        for (int i = 1; i <= kLabResults; ++i)
            insert("LabResult", i, {"HciCaseNo", "PatientPin", "PatientType", "MemPin", "EffYear"},
                   {"2026880001", "190512345678", "mm", "190512345678", "2026"});
    }
};

std::string lastShown() {
    // The cast gives null when the installed message service is not the scripted one. The text
    // then falls back to "nothing", so a failure can still be reported.
    auto* ui = dynamic_cast<platform::ui::ScriptedService*>(&platform::ui::service());
    return ui && ui->anyShown() ? ui->last().text.toStdString() : std::string("nothing");
}

// ---- the module --------------------------------------------------------------------------

QByteArray throughModule() {
    // A fresh generator for every call, so no result or file path carries over from one timed run
    // to the next.
    eclaims::ePcbXml generator;
    generator.setIdNum(kAdmission);
    generator.setDocumentType("CF4");
    generator.setCustomFilename("AUTO");
    const QString text = eclaims::BuildEpcbXml(generator, true);
    QFile f(generator.filePath());
    // The file is opened only when the text is there and the generator reports success, because
    // the tests stop at the first that fails. A message shown by the module is added to the error.
    if (text.isEmpty() || !generator.isSuccess() || !f.open(QIODevice::ReadOnly))
        fail("the document was not made: " + lastShown());
    // Returns the bytes of the file and not the text, since the file is what the floor is compared
    // with. This read is part of the module's timed run.
    return f.readAll();
}

// ---- the floor ---------------------------------------------------------------------------

using Rows = std::vector<std::vector<QString>>;

// Needs a finished World: committed rows in the data folder, the DTD in the component folder and
// the globals set. run can be repeated; each call reads the rows anew, builds a new tree and
// overwrites the same file, keeping only the medicine column positions.
class Floor {
  public:
    Floor(const QString& dataFolder, QString path) : path_(std::move(path)) {
        // The main database is an empty one in memory; the hospital's files are attached beside
        // it.
        if (sqlite3_open(":memory:", &db_) != SQLITE_OK) fail("cannot open");
        // Each file is attached under its own base name, so MEDICARE.sqlite answers to MEDICARE
        // and the statements can name tables as MEDICARE.tbMedCf4Header.
        for (const QFileInfo& f : QDir(dataFolder).entryInfoList({"*.sqlite"}, QDir::Files))
            exec(db_, QString("ATTACH DATABASE '%1' AS \"%2\"")
                          .arg(f.absoluteFilePath(), f.completeBaseName())
                          .toStdString());
        // Resolved once and kept as UTF-8 bytes, the form libxml2 takes for a path.
        dtdPath_ = QDir(platform::os::componentFolder())
                       .absoluteFilePath(eclaims::kCf4DtdFile)
                       .toUtf8()
                       .toStdString();
    }
    // sqlite3_close refuses while a statement is still open. Every read finalizes its own, so none
    // is left at this point.
    ~Floor() { sqlite3_close(db_); }

    QByteArray run() {
        // The columns are used by position below: h[0] to h[2] are the three counts, h[3] the
        // EmrId and h[4] the transmittal number. A change in the select list has to be followed
        // there.
        const Rows header = read(
            "SELECT CAST((SELECT COUNT(*) FROM MEDICARE.tbMedCf4Enlistment e "
            "WHERE e.IdNum = h.IdNum) AS TEXT) AS EnlistTotalCnt, CAST((SELECT COUNT(*) FROM "
            "MEDICARE.tbMedCf4Profile p WHERE p.IdNum = h.IdNum) AS TEXT) AS ProfileTotalCnt, "
            "CAST((SELECT COUNT(*) FROM MEDICARE.tbMedCf4Soap s WHERE s.IdNum = h.IdNum) AS "
            "TEXT) AS SoapTotalCnt, h.EmrId AS EmrId, h.HciTransmittalNumber AS "
            "HciTransmittalNumber FROM MEDICARE.tbMedCf4Header h WHERE h.IdNum = ?");
        // The rows are dropped: this statement and the next count for their cost alone.
        // ENLISTMENTS and COURSEWARDS are written empty, which fits an admission for which World
        // adds no such rows.
        read("SELECT * FROM MEDICARE.tbMedCf4Enlistment WHERE IdNum = ? ORDER BY LineNo");
        read("SELECT * FROM MEDICARE.tbMedCf4CourseWard WHERE IdNum = ? ORDER BY LineNo");
        const Rows medicines =
            read("SELECT * FROM MEDICARE.tbMedCf4Medicine WHERE IdNum = ? ORDER BY LineNo");
        if (header.size() != 1) fail("the floor found no header");

        xmlDocPtr doc = xmlNewDoc(BAD_CAST "1.0");
        xmlNodePtr root = xmlNewDocNode(doc, nullptr, BAD_CAST "EPCB", nullptr);
        xmlDocSetRootElement(doc, root);
        const auto& h = header[0];
        // Attributes are saved in the order they are added, so these calls must keep the module's
        // order for the files to be equal.
        prop(root, "pUsername", eclaims::gServiceCredentials.UserName);
        prop(root, "pPassword", eclaims::gServiceCredentials.Password);
        prop(root, "pHciAccreNo", eclaims::gEClaimsSettings.AccreditationNumber);
        prop(root, "pEnlistTotalCnt", text(h[0]));
        prop(root, "pProfileTotalCnt", text(h[1]));
        prop(root, "pSoapTotalCnt", text(h[2]));
        prop(root, "pEmrId", text(h[3]));
        prop(root, "pCertificationId", eclaims::gEClaimsSettings.CertificateId);
        prop(root, "pHciTransmittalNumber", text(h[4]));
        xmlNewChild(root, nullptr, BAD_CAST "ENLISTMENTS", nullptr);
        writeProfiles(xmlNewChild(root, nullptr, BAD_CAST "PROFILING", nullptr));
        // Also run for its cost alone; SOAPS stays empty.
        read("SELECT * FROM MEDICARE.tbMedCf4Soap WHERE IdNum = ? ORDER BY LineNo");
        xmlNewChild(root, nullptr, BAD_CAST "SOAPS", nullptr);
        xmlNewChild(root, nullptr, BAD_CAST "COURSEWARDS", nullptr);
        writeLabResults(xmlNewChild(root, nullptr, BAD_CAST "LABRESULTS", nullptr));
        xmlNodePtr list = xmlNewChild(root, nullptr, BAD_CAST "MEDICINES", nullptr);
        const QString prefix = QString("C") + kHospitalCode;
        for (const auto& r : medicines) {
            xmlNodePtr row = xmlNewChild(list, nullptr, BAD_CAST "MEDICINE", nullptr);
            // medicineIndex_[c] is where the column of attribute c stands in the row, since SELECT
            // * gives the table's order and not the document's.
            for (size_t c = 0; c < kMedicineColumns.size(); ++c) {
                QString v = text(r[size_t(medicineIndex_[c])]);
                // The first two entries of kMedicineColumns are the case and transaction numbers:
                // "2026880001" becomes "CH00012026880001". This goes by position, so those two
                // must stay in front.
                if (c < 2) v = prefix + v;
                // Entry 20, counted from zero, is pDateAdded: "2026-12-11 08:00:00" becomes
                // "2026-12-11". An entry added before it would shift this number.
                if (c == 20) v = v.left(10);
                prop(row, kMedicineColumns[c].first, v);
            }
        }

        xmlBufferPtr buf = xmlBufferCreate();
        xmlSaveCtxtPtr save = xmlSaveToBuffer(buf, "UTF-8", XML_SAVE_NO_DECL);
        xmlSaveDoc(save, doc);
        // Closing flushes what the save context still holds, so the buffer is complete only after
        // this line and must not be read earlier.
        xmlSaveClose(save);
        // Makes its own copy of the bytes, which lets the buffer and the tree be freed before the
        // file is written.
        QByteArray out(reinterpret_cast<const char*>(xmlBufferContent(buf)), xmlBufferLength(buf));
        xmlBufferFree(buf);
        xmlFreeDoc(doc);
        // Binary mode keeps the bytes unchanged on every platform, and "w" empties the file left
        // by the previous run.
        FILE* f = std::fopen(path_.toLocal8Bit().constData(), "wb");
        if (!f || std::fwrite(out.constData(), 1, size_t(out.size()), f) != size_t(out.size()))
            fail("the floor cannot write its file");
        // Has to come before the file is read again below, as the last bytes may still sit in the
        // stream's buffer.
        std::fclose(f);

        // The check of the saved file against the DTD.
        xmlDocPtr saved = xmlReadFile(path_.toLocal8Bit().constData(), nullptr, XML_PARSE_NONET);
        xmlDtdPtr dtd = xmlParseDTD(nullptr, BAD_CAST dtdPath_.c_str());
        xmlValidCtxtPtr v = xmlNewValidCtxt();
        // xmlValidateDtd returns 1 for a valid document. An unreadable file, an unparsed DTD or a
        // missing context gives 0 here, so each ends in the same failure.
        const int valid = saved && dtd && v ? xmlValidateDtd(v, saved, dtd) : 0;
        xmlFreeValidCtxt(v);
        // The DTD was parsed on its own and does not belong to the document, so each of them is
        // freed separately.
        xmlFreeDtd(dtd);
        xmlFreeDoc(saved);
        if (!valid) fail("the floor's document is not valid");
        return out;
    }

  private:
    // The rows of a section table with its column names.
    struct Table {
        // names[c] is the name of the value at position c in every row; both come from the same
        // statement.
        std::vector<QString> names;
        Rows rows;
        // Ignores case, as SQLite does for column names. A name that is not found ends the
        // program, so callers can use the result as an index unchecked.
        int column(const QString& name) const {
            for (size_t c = 0; c < names.size(); ++c)
                if (names[c].compare(name, Qt::CaseInsensitive) == 0) return int(c);
            fail("no column " + name.toStdString());
        }
    };
    Table table(const QString& name) {
        Table t;
        // Ordering by LineNo gives rows.back() its meaning: it is the row with the highest LineNo,
        // the one shown where a section has a single element.
        t.rows = read(QString("SELECT * FROM MEDICARE.tbMedCf4%1 WHERE IdNum = ? ORDER BY LineNo")
                          .arg(name)
                          .toUtf8()
                          .constData(),
                      &t.names);
        return t;
    }

    // The fields of a child from one row; `measures`: height and weight are written.
    void fill(xmlNodePtr element, const Child& child, const Table& t, const std::vector<QString>& r,
              bool measures) {
        // Every field gives an attribute, even when its value is empty; the kind decides only what
        // is written in it. Kinds 't' and 'e' share the default branch, 'e' arriving there with an
        // empty value.
        for (const Field& f : child.fields) {
            const QString v = f.column.isEmpty() ? QString() : text(r[size_t(t.column(f.column))]);
            switch (f.kind) {
                case 'd':
                    prop(element, f.attribute.c_str(), v.left(10));
                    break;
                case 'a':
                    // The value is already trimmed, so a column holding only spaces counts as
                    // empty and gives "N".
                    prop(element, f.attribute.c_str(), v.isEmpty() ? "N" : "Y");
                    break;
                case 'w':
                    // Without measures, height and weight are still present but empty.
                    prop(element, f.attribute.c_str(), measures ? v : QString());
                    break;
                default:
                    prop(element, f.attribute.c_str(), v);
                    break;
            }
        }
    }

    void writeProfiles(xmlNodePtr profiling) {
        const Table profiles = table("Profile");
        const QString prefix = QString("C") + kHospitalCode;
        for (const auto& p : profiles.rows) {
            xmlNodePtr profile = xmlNewChild(profiling, nullptr, BAD_CAST "PROFILE", nullptr);
            // These two get the hospital prefix: "2026128801" becomes "CH00012026128801".
            for (const char* c : {"HciTransNo", "HciCaseNo"})
                prop(profile, (std::string("p") + c).c_str(),
                     prefix + text(p[size_t(profiles.column(c))]));
            for (const char* c : {"PatientPin", "PatientType", "MemPin", "ProfDate", "Remarks",
                                  "EffYear", "ProfileATC", "reportStatus", "deficiencyRemarks"}) {
                const QString v = text(p[size_t(profiles.column(c))]);
                // The same naming rule as texts, so reportStatus becomes pReportStatus, while
                // names that already start with a capital just gain the "p".
                prop(profile, (std::string("p") + char(std::toupper(c[0])) + (c + 1)).c_str(),
                     QString(c) == "ProfDate" ? v.left(10) : v);
            }
            // The section tables are read again for each profile although the rows are the same
            // each time, which makes 19 statements for each of the 20 profiles, plus the admission
            // date where it is needed.
            for (const Child& child : children()) {
                const Table t = table(child.table);
                bool measures = false;
                if (child.table == "ProfilePePert" && !t.rows.empty()) {
                    const Rows admitted = read(
                        "SELECT AdmDate FROM PATIENT_DATA.tbpatient WHERE IdNum = ? UNION ALL "
                        "SELECT AdmDate FROM PATIENT_DATA.tbOutPatient WHERE IdNum = ?");
                    // Dates stored year first compare correctly as text: "2021-03-01 08:00:00" is
                    // not less than "2021-03-01", while "2021-02-28 23:00:00" is. If no admission
                    // row is found or its date is empty, the measures stay blank.
                    measures = !admitted.empty() && admitted[0][0] >= "2021-03-01";
                }
                // The one section with an element for every row, and so with none when the table
                // has no rows.
                if (QString(child.element) == "PEMISC") {
                    for (const auto& r : t.rows)
                        fill(xmlNewChild(profile, nullptr, BAD_CAST "PEMISC", nullptr), child, t, r,
                             false);
                    continue;
                }
                // Other sections always get their element. Without rows it stays bare, and with
                // several rows only the last one fills it.
                xmlNodePtr element = xmlNewChild(profile, nullptr, BAD_CAST child.element, nullptr);
                if (!t.rows.empty()) fill(element, child, t, t.rows.back(), measures);
            }
        }
    }

    void writeLabResults(xmlNodePtr list) {
        const Table results = table("LabResult");
        // Ends as the element of the highest LineNo, under which the tests are placed.
        xmlNodePtr last = nullptr;
        for (const auto& r : results.rows) {
            last = xmlNewChild(list, nullptr, BAD_CAST "LABRESULT", nullptr);
            for (const char* c : {"HciCaseNo", "PatientPin", "PatientType", "MemPin", "EffYear"})
                prop(last, (std::string("p") + c).c_str(), text(r[size_t(results.column(c))]));
        }
        // Without a laboratory result there is no element to hang the tests on, so their tables
        // are not read either.
        if (!last) return;
        for (const Child& test : tests()) {
            const Table t = table(test.table);
            xmlNodePtr element = xmlNewChild(last, nullptr, BAD_CAST test.element, nullptr);
            // A test without a row keeps its element, with no attributes.
            if (!t.rows.empty()) fill(element, test, t, t.rows.back(), false);
        }
    }

    // Applied to stored values before any cut or comparison: "every 4 hours" becomes "EVERY 4
    // HOURS". A NULL column arrives as an empty string and stays empty.
    static QString text(const QString& v) { return v.trimmed().toUpper(); }
    static void prop(xmlNodePtr n, const char* name, const QString& value) {
        // libxml2 copies the value, so the temporary UTF-8 bytes may go right after the call.
        // Characters such as & are passed as they are and escaped when the document is saved.
        xmlNewProp(n, BAD_CAST name, BAD_CAST value.toUtf8().constData());
    }
    // Prepares, runs and finalizes the statement on each call, so the floor pays for preparation
    // every time. The rows come back as texts whatever their stored type.
    Rows read(const char* sql, std::vector<QString>* names = nullptr) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db_, sql, -1, &st, nullptr) != SQLITE_OK) fail(sqlite3_errmsg(db_));
        // All parameters get the admission number, so only statements whose every "?" stands for
        // an IdNum can be read through here. The literal lives as long as the program, which is
        // what SQLITE_STATIC requires.
        for (int p = 1; p <= sqlite3_bind_parameter_count(st); ++p)
            sqlite3_bind_text(st, p, kAdmission, -1, SQLITE_STATIC);
        const int n = sqlite3_column_count(st);
        if (names)
            for (int c = 0; c < n; ++c) names->push_back(QString(sqlite3_column_name(st, c)));
        // Done only for the first statement that names the medicine table. Later runs reuse the
        // positions, which holds while the table keeps its columns.
        if (std::string(sql).find("tbMedCf4Medicine") != std::string::npos &&
            medicineIndex_.empty()) {
            // The outer loop follows kMedicineColumns, so entry c of the index belongs to
            // attribute c. Swapping the loops would put the positions in table order and mix up
            // the values.
            for (const auto& [attribute, column] : kMedicineColumns)
                for (int c = 0; c < n; ++c)
                    if (QString(sqlite3_column_name(st, c)).compare(column, Qt::CaseInsensitive) ==
                        0)
                        medicineIndex_.push_back(c);
            // A column missing from the table would leave the index short and pair the attributes
            // after it with the wrong columns.
            if (medicineIndex_.size() != kMedicineColumns.size()) fail("a medicine column lacks");
        }
        Rows out;
        while (sqlite3_step(st) == SQLITE_ROW) {
            std::vector<QString> row;
            row.reserve(size_t(n));
            // A NULL gives a null pointer with length 0, which fromUtf8 turns into an empty
            // string.
            for (int c = 0; c < n; ++c)
                row.push_back(
                    QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)),
                                      sqlite3_column_bytes(st, c)));
            out.push_back(std::move(row));
        }
        sqlite3_finalize(st);
        return out;
    }

    sqlite3* db_ = nullptr;
    QString path_;
    std::string dtdPath_;
    // Empty until the first medicine statement has run, and filled by read; run depends on having
    // read the medicines before it writes them.
    std::vector<int> medicineIndex_;
};

// Carries the figures from the benchmark function, which returns nothing, to main. If the
// benchmark does not run, for instance because of a filter, the byte count stays 0.
struct Result {
    bench::PairedRuns runs;
    qsizetype bytes = 0;
} gResult;

void Cf4Document(benchmark::State& state) {
    // Declared first so that it is destroyed last and stays installed for as long as the World and
    // the floor exist.
    platform::ui::ScopedScriptedUi ui;
    std::fprintf(stderr,
                 "making a hospital with an admission of %d medicines, %d profiles and %d "
                 "laboratory results...\n",
                 kMedicines, kProfiles, kLabResults);
    World w;
    // Fixes the time for every generation, so that a run cannot differ from the others because of
    // the moment it took place. It lies after all the dates given to the medicines and profiles.
    platform::os::setClock(QDateTime(QDate(2026, 12, 19), QTime(9, 0)));

    const QByteArray expected = throughModule();
    // A message counts as a failure even if a document was made.
    if (ui->anyShown()) fail("the generation said: " + ui->last().text.toStdString());
    Floor floor(w.data(), QDir(w.documents.path()).filePath("floor.xml"));
    // Besides the comparison, this untimed first run fills the medicine column index, so that the
    // timed runs do not include that work.
    if (floor.run() != expected) fail("the floor's file is not the module's");

    // Both functions return their bytes, and each performs its whole job from reading the rows to
    // the checked file.
    const bench::PairedRuns runs = bench::RunInterleaved(
        state, [&] { return throughModule(); }, [&] { return floor.run(); });
    gResult.runs = runs;
    gResult.bytes = expected.size();
    // The clock and the globals are reset while the World is still alive; its hospital is
    // destroyed only when the function ends.
    platform::os::setClock(QDateTime());
    eclaims::gServiceFacade.reset();
    eclaims::gQueltaUser.reset();
}

// Manual time makes the library report the times handed to it and not its own measure of the loop,
// where each iteration holds both a module run and a floor run.
BENCHMARK(Cf4Document)->Iterations(kPairs)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Comes before the benchmarks because finding the DTD may need the application's folder.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    std::printf(
        "\nCF4 document of %d medicines, %d profiles and %d laboratory results (%lld bytes):\n",
        kMedicines, kProfiles, kLabResults, static_cast<long long>(gResult.bytes));
    // Printed after the run, from the pairs kept in gResult. A missed target shows in this text
    // and not in the exit code.
    bench::PrintPairs(gResult.runs, kTarget);
    benchmark::Shutdown();
    return 0;
}
