// Printing the eligibility form from the window after a call against the stand-in insurer: one
// row per print under a key of its own, the host's report drawn on that key with the QR code
// of the reference number, and the prints that cannot be made printing nothing.

#include <QDir>
#include <QRegularExpression>

#include "call_fixture.h"
#include "eclaims/common/modUtils.h"
#include "platform/os/datetime.h"
#include "platform/os/os.h"
#include "support/qr_pdf.h"

namespace {

using eclaims::frmEligibilityCheck;
using host::QueltaClass;

// Makes a successful call, presses the print button and then checks the results: the saved row,
// the report opened on that row's key, the finished PDF and the user log. SetUp puts the fixture's
// report object in the global the program prints through, so the tests can read back its calls.
// Each test empties the table of printed forms before it prints, and called() clears the messages
// and log rows of the call itself, so the counts that follow belong to the print alone.
struct PrintPbef : testsupport::EligibilityCall {
    void SetUp() override {
        EligibilityCall::SetUp();
        eclaims::gQueltaClass = hospital.reports;
    }
    // The window after a Final call for the sample admission, under a member the insurer
    // knows, so that the answer has the member and the confinement the form prints.
    frmEligibilityCheck& called() {
        frmEligibilityCheck& w = ready(load(sampleAdmission()));
        w.txtMemInfo[0]->setText("190512345678");
        w.optCall[1]->setChecked(true);
        w.cmdCheck_Click();
        // The tests below compare the QR code and the saved row with this number, so an empty one
        // is reported here, where the cause is plain.
        EXPECT_FALSE(w.Result.ReferenceNo.isEmpty());
        ui().clear();
        conn->Execute("DELETE FROM MEDICARE.tbMedEClaimsUserLogs");
        return w;
    }
    // Keeps only the calls that open a main report, so other uses of the report object do not
    // affect the number of prints counted.
    std::vector<QueltaClass::Call> reportCalls() const {
        std::vector<QueltaClass::Call> out;
        for (const auto& c : hospital.reports->calls())
            if (c.kind == QueltaClass::Call::Kind::OpenMainReport) out.push_back(c);
        return out;
    }
    // Ordering by rowid gives the rows in the order they were inserted, so the first entry is the
    // first print. Several columns come back as one string joined with a bar.
    QStringList printedRows(const QString& columns) {
        return rows("SELECT " + columns + " FROM MEDICARE.tbMedEclaimsPrintedPbef ORDER BY rowid");
    }
};

TEST_F(PrintPbef, EachPrintSavesARowUnderANewKeyAndDrawsTheFormWithItsQrCode) {
    conn->Execute("DELETE FROM MEDICARE.tbMedEclaimsPrintedPbef");
    // Setting the clock makes the print date predictable: 14:05:09 on 1 May 2026 is expected in
    // the row and on the form as MAY 1, 2026 02:05:09 PM.
    platform::os::setClock(QDateTime(QDate(2026, 5, 1), QTime(14, 5, 9)));
    frmEligibilityCheck& w = called();
    ASSERT_TRUE(w.cmdPrintPbef->isEnabled());
    const eclaims::EligibilityResult& r = w.Result;
    // The call's QR bitmap reads back as the reference number.
    EXPECT_EQ(testsupport::decodeQrCodes(QImage(w.QrImagePath)), QStringList{r.ReferenceNo});
    // Two prints of one unchanged answer: everything that could tell the rows apart by content is
    // the same, so the keys must differ by themselves.
    w.cmdPrintPbef->click();
    w.cmdPrintPbef->click();
    platform::os::setClock(QDateTime());
    EXPECT_FALSE(ui().anyShown());

    const QStringList keys = printedRows("PbefId");
    ASSERT_EQ(keys.size(), 2);
    EXPECT_NE(keys[0], keys[1]);
    // The key is 36 characters of upper-case hexadecimal in groups of 8, 4, 4, 4 and 12, without
    // braces. The anchors refuse anything before or after it.
    const QRegularExpression guid("^[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}$");
    const auto calls = reportCalls();
    ASSERT_EQ(calls.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(guid.match(keys[i]).hasMatch()) << keys[i].toStdString();
        EXPECT_EQ(calls[size_t(i)].reportFile, "PBEF.rpt");
        // The third argument ties the report to its row: the first print must open on the first
        // key and the second on the second.
        EXPECT_EQ(calls[size_t(i)].arguments, (QStringList{"", "", keys[i]}));
    }
    EXPECT_EQ(logActions(), (QStringList{"PRINT-PBEF", "PRINT-PBEF"}));

    // What the row holds of the answer, the request, the settings and the user.
    const QString memberName =
        eclaims::modUtils::BuildFullName(r.Member.Member.FirstName, r.Member.Member.MiddleName,
                                         r.Member.Member.LastName, r.Member.Member.Suffix);
    // Patient boxes 0 to 3 hold the first, middle and last name and the suffix, which is the order
    // BuildFullName takes them in.
    const QString patientName =
        eclaims::modUtils::BuildFullName(w.txtPatInfo[0]->text(), w.txtPatInfo[1]->text(),
                                         w.txtPatInfo[2]->text(), w.txtPatInfo[3]->text());
    // Takes the row of the second print and splits it at the bars, giving one entry for each
    // column in the order of the query.
    const QStringList row =
        printedRows(
            "IdNum, PrintDate, TrackingNumber, HospitalName, MemberPin, MemberName, "
            "MemberSex, PatientName, IsEligible, PrintedBy, ReferenceNo")
            .last()
            .split('|');
    EXPECT_EQ(row, (QStringList{w.IdNumber, "MAY 1, 2026 02:05:09 PM", r.trackingNumber,
                                eclaims::gEClaimsSettings.HospitalName, r.Member.MemberNumber,
                                memberName, w.cmbMemGender->currentText(), patientName, r.isOk,
                                hospital.user->EmployeeCode(), r.ReferenceNo}));

    // The form as printed: one page, the QR code that reads back as the reference number, the
    // values of the row.
    const QString pdf = hospital.reports->lastReportPath();
    // Checked before page 0 is drawn, and it also shows that the form does not run over to a
    // second page.
    ASSERT_EQ(testsupport::pdfPageCount(pdf), 1);
    const QImage page = testsupport::renderPdfPage(pdf, 0, 150);
    ASSERT_FALSE(page.isNull());
    QDir().mkpath(testsupport::buildPath("screenshots"));
    EXPECT_TRUE(page.save(testsupport::buildPath("screenshots/eligibility_printed_form.png")));
    // The earlier check read the bitmap file made by the call. This one reads the code from the
    // drawn page, so it also proves that the picture got into the report and is still legible at
    // its printed size.
    EXPECT_EQ(testsupport::decodeQrCodes(page), QStringList{r.ReferenceNo});
    // simplified() turns each run of white space, line ends included, into one space, so a value
    // wrapped between two words is still found.
    const QString text = testsupport::pdfText(pdf).simplified();
    // The last report belongs to the second print, which is why keys[1] is looked for.
    for (const QString& value :
         {keys[1], r.ReferenceNo, r.trackingNumber, memberName, patientName, w.IdNumber,
          QString("MAY 1, 2026 02:05:09 PM"), eclaims::gEClaimsSettings.HospitalName})
        EXPECT_TRUE(text.contains(value)) << value.toStdString() << "\n" << text.toStdString();
}

TEST_F(PrintPbef, APrintAfterACallThatBroughtNoAnswerPrintsTheShownAnswer) {
    conn->Execute("DELETE FROM MEDICARE.tbMedEclaimsPrintedPbef");
    frmEligibilityCheck& w = called();
    // Kept before the failing call, so the checks below compare with the first answer and not with
    // whatever the window holds afterwards.
    const QString shown = w.Result.ReferenceNo;
    pointAtClosedPort();
    w.cmdCheck_Click();
    ui().clear();
    w.cmdPrintPbef->click();
    // Exactly one row is expected, carrying the reference number from before the failed call.
    EXPECT_EQ(printedRows("ReferenceNo, TrackingNumber"),
              QStringList{shown + "|" + w.Result.trackingNumber});
    EXPECT_EQ(testsupport::decodeQrCodes(
                  testsupport::renderPdfPage(hospital.reports->lastReportPath(), 0)),
              QStringList{shown});
}

TEST_F(PrintPbef, APrintThatCannotBeMadePrintsNothing) {
    struct Case {
        const char* name;
        // A plain function pointer takes only lambdas without captures, so the window and the
        // connection are passed in as parameters.
        void (*spoil)(frmEligibilityCheck&, platform::db::Connection&);
        QString message;
        platform::ui::Icon icon;
    };
    const Case cases[] = {
        {"the answer's birth date is empty",
         [](frmEligibilityCheck& w, platform::db::Connection&) {
             // The answer is altered in the window after a good call, so the print itself has to
             // notice it.
             w.Result.Member.Member.BirthDate.clear();
         },
         "The PBEF cannot be printed: the member's birth date in the answer \"\" is not a date.",
         platform::ui::Icon::Exclamation},
        {"the answer's admission date is not a date",
         [](frmEligibilityCheck& w, platform::db::Connection&) {
             w.Result.Patient.Confinement.AdmissionDate = "NOT A DATE";
         },
         "The PBEF cannot be printed: the admission date in the answer \"NOT A DATE\" is not a "
         "date.",
         platform::ui::Icon::Exclamation},
        {"the row cannot be written",
         [](frmEligibilityCheck&, platform::db::Connection& c) {
             // Here the answer stays good and the insert fails, so the database's own message is
             // expected, with the critical icon instead of the exclamation one.
             c.InjectFailure("INSERT INTO MEDICARE.tbMedEclaimsPrintedPbef", "disk I/O error");
         },
         "disk I/O error", platform::ui::Icon::Critical},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        conn->Execute("DELETE FROM MEDICARE.tbMedEclaimsPrintedPbef");
        frmEligibilityCheck& w = called();
        // The report object lives through all the cases, so its calls are compared with the number
        // before this press.
        const size_t before = reportCalls().size();
        c.spoil(w, *conn);
        w.cmdPrintPbef->click();
        // Takes the injected failure away before the checks below go back to the database.
        conn->InjectFailure({});
        ASSERT_EQ(ui().shown().size(), 1);
        EXPECT_TRUE(ui().last().text.contains(c.message)) << ui().last().text.toStdString();
        EXPECT_EQ(ui().last().icon, c.icon);
        // The table was emptied at the start of the case, so zero means that this press left no
        // row behind.
        EXPECT_EQ(count("MEDICARE.tbMedEclaimsPrintedPbef"), 0);
        EXPECT_EQ(reportCalls().size(), before);
        // The press is logged all the same.
        EXPECT_EQ(logActions(), QStringList{"PRINT-PBEF"});
    }
}

TEST_F(PrintPbef, AReportThatCannotBeWrittenIsShownAndLeavesTheWindowUsable) {
    conn->Execute("DELETE FROM MEDICARE.tbMedEclaimsPrintedPbef");
    frmEligibilityCheck& w = called();
    // The documents folder lies under a plain file, so the report cannot be written.
    const QString blocker = QDir(sandbox.root()).filePath("blocker");
    testsupport::writeFile(blocker, "not a folder");
    // Redirected only after called() has finished, so the call runs with the usual folder and the
    // print alone meets the bad path.
    platform::os::setSpecialFolder(platform::os::SpecialFolder::Documents,
                                   QDir(blocker).filePath("documents"));
    w.cmdPrintPbef->click();
    ASSERT_TRUE(ui().anyShown());
    EXPECT_TRUE(ui().last().text.contains("could not be written"))
        << ui().last().text.toStdString();
    // The row is written before the report is made and stays when the report fails, unlike in the
    // refused prints above, which leave none.
    EXPECT_EQ(count("MEDICARE.tbMedEclaimsPrintedPbef"), 1);
    // The waiting panel must be gone and the window enabled again on the failure path too, or the
    // user could not go on.
    EXPECT_FALSE(w.fraWait->isWaiting());
    EXPECT_TRUE(w.isEnabled());
}

}  // namespace
