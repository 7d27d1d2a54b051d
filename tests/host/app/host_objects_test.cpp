/*
 * Drives the host's report, member-type, QR and hospital objects and checks what they record,
 * return and write to disk. The plain tests use a QueltaClass on its own and look for its PDF in
 * the documents folder; the fixture tests first open a fresh copy of the sample hospital and work
 * through its connection. The printed-form test joins the parts: a form row and a QR bitmap go
 * into the database, the report object draws them into a PDF, and the support helpers read text
 * and code back out of that PDF. Tests that print declare their Sandbox before the first report is
 * opened.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <set>

#include "host/app/host_objects.h"
#include "host/app/open_hospital.h"
#include "platform/db/db.h"
#include "platform/os/os.h"
#include "support/qr_pdf.h"
#include "support/support.h"

using eclaims::AutomationError;
using host::QueltaClass;

namespace {
// Asks the platform at each call instead of keeping the path, so expectations follow whatever
// folder is set at that moment.
QString documents() {
    return platform::os::specialFolder(platform::os::SpecialFolder::Documents);
}
}  // namespace

// The two setters count as calls as well as the report itself, which is why three entries are
// expected, in the order they were made.
TEST(ReportObject, RecordsEveryCallInOrderAndWritesTheReport) {
    testsupport::Sandbox sandbox;
    QueltaClass reports;
    // The user is built on a null pointer, so this report has to come out with no hospital behind
    // it.
    auto user = std::make_shared<host::QueltaUser>(nullptr);
    reports.setQueltaUser(user);
    reports.setUseDefaultDatabase(false);
    QStringList args{"", "", "BAYANIHAN GENERAL HOSPITAL", "X", "2026-03", "SUMMARY"};
    reports.OpenMainReport("PROCESSED.rpt", args);

    const auto& calls = reports.calls();
    // An ASSERT, because the lines below index the list and a shorter one would be read past its
    // end.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].kind, QueltaClass::Call::Kind::QueltaUser);
    EXPECT_EQ(calls[0].user, user);
    EXPECT_EQ(calls[1].kind, QueltaClass::Call::Kind::UseDefaultDatabase);
    EXPECT_FALSE(calls[1].value);
    EXPECT_EQ(calls[2].kind, QueltaClass::Call::Kind::OpenMainReport);
    EXPECT_EQ(calls[2].reportFile, "PROCESSED.rpt");
    EXPECT_EQ(calls[2].arguments, args);

    const QString pdf = QDir(documents()).filePath("PROCESSED.pdf");
    EXPECT_EQ(reports.lastReportPath(), pdf);
    const QByteArray bytes = testsupport::readFile(pdf);
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    // Trimmed first, since a PDF's end marker may be followed by a line break.
    EXPECT_TRUE(bytes.trimmed().endsWith("%%EOF"));
}

// The file name comes from the last part of the report path: folders are dropped, the extension is
// replaced whatever its case, and a colon becomes an underscore. So "reports/sub:name.rpt" is cut
// to "sub:name.rpt" and written as "sub_name.pdf", and the "../../" case still lands in the
// documents folder.
TEST(ReportObject, NamesTheFileAfterTheReportInsideTheDocumentsFolder) {
    testsupport::Sandbox sandbox;
    const struct {
        const char* report;
        const char* file;
    } cases[] = {
        {"Unpaid_Claims.rpt", "Unpaid_Claims.pdf"},
        {"PROCESSED.RPT", "PROCESSED.pdf"},
        {"../../elsewhere/Report.rpt", "Report.pdf"},
        {"reports/sub:name.rpt", "sub_name.pdf"},
    };
    // A new report object per case keeps a path left from the previous case from passing the
    // check. The four target names must differ too, because a name already taken gets a number
    // added.
    for (const auto& c : cases) {
        QueltaClass reports;
        QStringList args{"", "", "A VALUE"};
        reports.OpenMainReport(c.report, args);
        EXPECT_EQ(reports.lastReportPath(), QDir(documents()).filePath(c.file)) << c.report;
        EXPECT_TRUE(QFileInfo::exists(QDir(documents()).filePath(c.file))) << c.report;
    }
}

TEST(ReportObject, ReportThatCannotBeWrittenIsAnError) {
    testsupport::Sandbox sandbox;
    // The documents folder lies under a plain file, so nothing can be written there.
    const QString blocker = QDir(sandbox.root()).filePath("blocker");
    testsupport::writeFile(blocker, "not a folder");
    platform::os::setSpecialFolder(platform::os::SpecialFolder::Documents,
                                   QDir(blocker).filePath("documents"));
    QueltaClass reports;
    QStringList args{"", "", "A VALUE"};
    EXPECT_THROW(reports.OpenMainReport("PROCESSED.rpt", args), AutomationError);
    // The call is recorded although the writing failed, while the last path stays empty: a logged
    // call is no proof of a written file.
    ASSERT_EQ(reports.calls().size(), 1u);
    EXPECT_EQ(reports.lastReportPath(), "");
}

// Gives each test its own writable hospital, so rows inserted or deleted by one test can't reach
// another.
class HostObjects : public ::testing::Test {
  protected:
    void SetUp() override {
        // The copy has to exist before it is opened, as both work on the same folder.
        host::freshHospitalCopy(dir.path());
        hospital = host::openHospital(dir.path());
    }
    // Declared before the hospital on purpose: members are destroyed in reverse order, so the
    // hospital goes before the folder it was opened from.
    testsupport::TempDir dir;
    host::Hospital hospital;
};

TEST_F(HostObjects, MemberTypesAreOneBasedInTheOrderOfTheirCodes) {
    auto types = hospital.memberTypes->AllTypes();
    auto rs = hospital.connection->OpenClient(
        "SELECT Code, Description FROM MEDICARE.tbMedType ORDER BY CAST(Code AS INTEGER)");
    // Equal counts are required before the loop, which moves through list and rows in step and
    // would otherwise run off the shorter one.
    ASSERT_EQ(types->count(), rs.recordCount());
    for (int i = 1; i <= types->count(); ++i, rs.moveNext()) {
        EXPECT_EQ(types->item(i)->Key(), rs.text("Code"));
        EXPECT_EQ(types->item(i)->TypeName(), rs.text("Description"));
    }
    // Just below the first index, a negative one, and just past the last. The loop above has
    // already shown that count() itself is a valid index.
    for (int outside : {0, -1, types->count() + 1})
        EXPECT_THROW(types->item(outside), AutomationError) << outside;
}

// Codes are stored as text, where "10" would sort between "1" and "2". Sorted as numbers it comes
// last, which holds here as long as the sample's own codes stay below 10.
TEST_F(HostObjects, MemberTypeCodesSortAsNumbers) {
    hospital.connection->Execute(
        "INSERT INTO MEDICARE.tbMedType (Code, TypeCode, Description) VALUES (?, ?, ?)",
        {"10", "K", "KASAMBAHAY"});
    // A new object is built after the insert, so the check doesn't depend on anything the
    // hospital's own member types may have read earlier.
    host::MedicareType types(*hospital.connection);
    auto all = types.AllTypes();
    EXPECT_EQ(all->item(1)->Key(), "1");
    EXPECT_EQ(all->item(all->count())->Key(), "10");
}

TEST_F(HostObjects, OpenHospitalLogsInTheSampleUserOverTheDataFolder) {
    auto& user = *hospital.user;
    ASSERT_TRUE(user.SQLConnection());
    EXPECT_EQ(user.SQLConnection()->dataFolder(), QDir(dir.path()).absolutePath());
    // Looks the logged-in user up in the password table; one row means the code names a real user
    // there.
    auto rs = user.SQLConnection()->OpenClient(
        "SELECT EmployeeID FROM PASSWORD.tbPasswordMaster WHERE EmployeeID = ?",
        {user.EmployeeCode()});
    EXPECT_EQ(rs.recordCount(), 1);
    EXPECT_TRUE(user.checkusersettings());
    EXPECT_EQ(user.CompanyName(), host::kSampleHospitalName);
    EXPECT_FALSE(user.CompanyAddress().isEmpty());
    EXPECT_TRUE(user.SQLConnection()->HasProcedure("Medic_SaveMemberRelationship"));

    std::set<QString> names;
    // The list type is spelled out because the pointers have different classes and need their
    // common base. The set drops duplicates, so eight names at the end mean that no two objects
    // share one.
    for (const eclaims::IHostObject* o : std::initializer_list<const eclaims::IHostObject*>{
             hospital.zipCode.get(), hospital.listZipCode.get(), hospital.memberList.get(),
             hospital.medicare.get(), hospital.employerList.get(), hospital.icd10.get(),
             hospital.doctorList.get(), hospital.doctor.get()}) {
        ASSERT_NE(o, nullptr);
        names.insert(o->hostObjectName());
    }
    EXPECT_EQ(names.size(), 8u);
}

// Only rows of the user named in the fourth argument are expected, and only for the three status
// reports; PROCESSED.rpt gets none from the same table.
TEST_F(HostObjects, AStatusReportListsTheGivenUsersDumpRowsReadDuringTheCall) {
    testsupport::Sandbox sandbox;
    auto& db = *hospital.connection;
    // The sample's own rows are removed first, leaving just the two inserted below.
    db.Execute("DELETE FROM MEDICARE.tbMedEClaimsStatusReport_Dump");
    for (const char* user : {"CLERK9", "OTHER"})
        db.Execute(
            "INSERT INTO MEDICARE.tbMedEClaimsStatusReport_Dump (ClaimSeriesLhio, UserId, "
            "ClaimStatus, Remarks) VALUES (?, ?, 'DENIED', ?)",
            {QString("S-") + user, QString(user), QString("LATE\r\nNOT COVERED\r\n")});
    QueltaClass reports;
    reports.setQueltaUser(hospital.user);
    for (const char* file : {"CLAIMSSTATUS.rpt", "CLAIMSSTATUSBYUSERID.rpt",
                             "CLAIMSSTATUSPFDETAILED.rpt", "PROCESSED.rpt"}) {
        QStringList args{"", "", "BAYANIHAN GENERAL HOSPITAL", "CLERK9", "05/01/2031"};
        reports.OpenMainReport(file, args);
        // Empty columns keep their separators. Line breaks inside the remarks turn into " / " and
        // the trailing one is dropped: "LATE\r\nNOT COVERED\r\n" is listed as "LATE / NOT
        // COVERED".
        const QStringList expected =
            QString(file) == "PROCESSED.rpt"
                ? QStringList{}
                : QStringList{"S-CLERK9 |  | DENIED |  |  |  | LATE / NOT COVERED"};
        EXPECT_EQ(reports.calls().back().dumpRows, expected) << file;
    }
}

// ---- the printed eligibility form ---------------------------------------------------------

namespace {

// A printed-form row of the sample admission "A-PBEF-1", in the table's order.
QStringList formRow(const QString& key) {
    // The 25 values go into an INSERT without column names, so position decides the column. Adding
    // or moving one also shifts the indexes the form test uses; the last value doubles as the text
    // of the QR code.
    return {key,
            "A-PBEF-1",
            "MAY 1, 2026 02:05:09 PM",
            "26050100000007",
            "BAYANIHAN GENERAL HOSPITAL",
            "H12345678",
            "190512345678",
            "O`NEIL, MARIA SANTOS",
            "FEMALE",
            "JULY 4, 1980",
            "EMPLOYED PRIVATE",
            "O`NEIL JR., JOSE REYES",
            "APRIL 28, 2026",
            "MAY 1, 2026",
            "MALE",
            "FEBRUARY 14, 2015",
            "NO",
            "PROOF OF CONTRIBUTION FOR 3 OF THE LAST 6 MONTHS; ",
            "REQUIRED; ",
            "NO",
            "NO",
            "38",
            "CLERK9",
            "NO",
            "PBEF2026050100000007"};
}

}  // namespace

TEST_F(HostObjects, TheQrBitmapReadsBackAsItsText) {
    testsupport::Sandbox sandbox;
    host::QrBarcode barcode;
    // Covers a plain reference, characters that have a meaning in paths, letters outside ASCII,
    // and a long text of 183 characters (33 plus 150).
    for (const QString& text :
         QStringList{"PBEF2026050100000007", "A/B ../x", "ÑAÑO 1",
                     "https://example.invalid/pbef?ref=" + QString(150, 'Z')}) {
        // The same file is used for each text, so a bitmap that wasn't overwritten would decode to
        // the previous text and fail.
        const QString path = QDir(sandbox.root()).filePath("QR.bmp");
        barcode.GenerateQR(path, text);
        EXPECT_TRUE(testsupport::readFile(path).startsWith("BM"));
        EXPECT_EQ(testsupport::decodeQrCodes(QImage(path)), QStringList{text});
    }
    // The folder "none" doesn't exist; a bitmap that can't be written is reported by an exception.
    EXPECT_THROW(barcode.GenerateQR(QDir(sandbox.root()).filePath("none/QR.bmp"), "X"),
                 std::runtime_error);
}

TEST_F(HostObjects, ThePrintedFormIsDrawnFromTheRowOfItsKeyWithTheAdmissionsQrCode) {
    testsupport::Sandbox sandbox;
    auto& db = *hospital.connection;
    const QString key = "0F8E2C1A-1111-2222-3333-444455556666";
    const QStringList row = formRow(key);
    platform::db::Params values;
    for (const QString& v : row) values << v;
    db.Execute(
        "INSERT INTO MEDICARE.tbMedEclaimsPrintedPbef VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, "
        "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        values);
    const QString bitmap = QDir(sandbox.root()).filePath("QR.bmp");
    host::QrBarcode().GenerateQR(bitmap, row.last());
    // The code is stored under the admission "A-PBEF-1", the form row's second value, and not
    // under the form's key.
    db.Execute(
        "INSERT INTO Patient_Files.tbQRCodes (IDKey, TableName, ReportType, QRCodeValue, "
        "QRCodeImage) VALUES ('A-PBEF-1', 'tbMemberEligibility', 'PrintPBEF', ?, ?)",
        {row.last(), testsupport::readFile(bitmap)});

    // The host's own report object reads the hospital without being given a user.
    QStringList args{"", "", key};
    hospital.reports->OpenMainReport("PBEF.rpt", args);
    EXPECT_EQ(hospital.reports->calls().back().formRow, row);
    const QString pdf = hospital.reports->lastReportPath();
    ASSERT_EQ(testsupport::pdfPageCount(pdf), 1);
    EXPECT_EQ(testsupport::decodeQrCodes(testsupport::renderPdfPage(pdf, 0, 150)),
              QStringList{row.last()});
    // Runs of white space are collapsed, so a value that wraps over two lines of the form is still
    // found.
    const QString text = testsupport::pdfText(pdf).simplified();
    // Short values are left out because finding them proves little: MALE is contained in FEMALE,
    // and NO can sit inside a longer word. Values 17 and 18 are checked next as one joined line,
    // without their closing semicolons.
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 15, 21, 22, 24})
        EXPECT_TRUE(text.contains(row[i])) << row[i].toStdString() << "\n" << text.toStdString();
    EXPECT_TRUE(text.contains("PROOF OF CONTRIBUTION FOR 3 OF THE LAST 6 MONTHS : REQUIRED"));

    // Without a QR row the form is drawn without a code; without a printed-form row there is
    // nothing to draw.
    db.Execute("DELETE FROM Patient_Files.tbQRCodes");
    hospital.reports->OpenMainReport("PBEF.rpt", args);
    const QString second = hospital.reports->lastReportPath();
    EXPECT_NE(second, pdf) << "the first print is kept";
    EXPECT_TRUE(testsupport::decodeQrCodes(testsupport::renderPdfPage(second, 0, 150)).isEmpty());
    EXPECT_TRUE(testsupport::pdfText(second).contains(key));
    // Frees the plain file name, so that a failing print which still wrote a file would take it
    // and be noticed at the end.
    QFile::remove(pdf);
    QStringList unknown{"", "", "NO-SUCH-KEY"};
    EXPECT_THROW(hospital.reports->OpenMainReport("PBEF.rpt", unknown), AutomationError);
    EXPECT_FALSE(QFileInfo::exists(pdf));
}
