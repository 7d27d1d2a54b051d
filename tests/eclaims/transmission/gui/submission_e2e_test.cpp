// The claim submission window end to end: the module's own claim document builder, the real
// gateway and the stand-in insurer on loopback, over claims of the sample hospital given a
// transmittal of the test's own.

#include <QDir>

#include "components/components.h"
#include "eclaims/claimdoc/claimdoc.h"
#include "eclaims/common/clsProgramSettings.h"
#include "eclaims/common/clsUserAccess.h"
#include "eclaims/common/globals.h"
#include "eclaims/hospital_fixture.h"
#include "eclaims/hospitaldb/settings.h"
#include "eclaims/insurer_startup.h"
#include "eclaims/transmission/gui/frmClaimsInquiry.h"
#include "eclaims/transmission/gui/frmElectronicClaimSubmission.h"
#include "eclaims/webservice/claim_document_builder.h"
#include "eclaims/widgets/window_common.h"
#include "host/app/host_objects.h"
#include "host/app/insurer_link.h"
#include "insurer/server.h"
#include "platform/os/os.h"
#include "support/gui/host_hospital.h"
#include "support/gui/window.h"
#include "support/insurer.h"

namespace {

using W = eclaims::frmElectronicClaimSubmission;

// The one day of this test world: the clock stands at 10:00 on it, the batch gets its transmittal
// date at 08:00 on it, and the window is asked to list it.
const QDate kDay(2031, 5, 5);

// Each test calls start, then freshBatch, then open, in that order: the module must know the
// server before anything is sent, and the window lists what the batch left in the database.
// Windows, factory and server outlive a single call, so TearDown undoes them.
struct SubmissionEndToEnd : testsupport::HospitalFixtureOver<testsupport::HostHospital> {
    std::unique_ptr<insurer::Server> server;
    // Sorted as the tests expect the window's list to be, so claims[0] stands on grid row 1 and
    // claims[1] on row 2. A change to the sort on either side breaks the row numbers used below.
    QStringList claims;  // the sample admissions sent here, by patient name

    // With unreadyMapAsks at 0 a claim gets its series as it is sent; with 1 the upload leaves it
    // without one and the map has to be asked for again.
    void start(int unreadyMapAsks) {
        components::registerStandardComponents();
        insurer::ServiceOptions options;
        options.unreadyMapAsks = unreadyMapAsks;
        server = testsupport::startInsurer(sandbox.root() + "/insurer", options);
        testsupport::pointModuleAtInsurer(*conn, sandbox.componentFolder(), *server);
        eclaims::gMedicareType = hospital.memberTypes;
        eclaims::InstallClaimDocumentBuilder();
        // A fixed clock keeps the module's notion of today on the batch's day, whatever day the
        // tests run.
        platform::os::setClock(QDateTime(kDay, QTime(10, 0)));
    }
    // The windows and the report object go first, while the hospital they use is still there. The
    // server goes last, so it is still running for anything the earlier steps may do.
    void TearDown() override {
        eclaims::frmClaimsInquiry::release();
        eclaims::gQueltaClass.reset();
        eclaims::frmElectronicClaimSubmission::release();
        eclaims::SetClaimDocumentBuilderFactory({});
        HospitalFixtureOver::TearDown();
        server.reset();
    }

    // The claims of the sample's busiest batch of member type 1, made a fresh batch of the
    // test's day: never sent, with a final call and a document each.
    void freshBatch(const QString& batch) {
        // Sorting by the count and then by the number makes the choice repeatable: of two batches
        // with five claims each, the lower transmittal number is taken.
        const QStringList busiest = rows(
            "SELECT p.TransmittalNum FROM MEDICARE.tbMedPatient p "
            "JOIN MEDICARE.tbMedActual a ON a.IdNum = p.IdNum "
            "JOIN MEDICARE.tbMedPackage k ON k.packageID = a.PackageId "
            "WHERE COALESCE(p.TransmittalNum, '') <> '' AND k.CaseType <> '0' "
            "AND p.MemberType = '1' GROUP BY 1 ORDER BY COUNT(*) DESC, 1 LIMIT 1");
        ASSERT_EQ(busiest.size(), 1);
        claims = rows(
            "SELECT IdNum FROM MEDICARE.tbMedPatient WHERE TransmittalNum = ? AND MemberType = '1' "
            "ORDER BY LastName || ', ' || FirstName || ' ' || MiddleName COLLATE NOCASE",
            {busiest[0]});
        // The first test sends claims[1] alone and still needs another claim for the batch, so one
        // claim would not do.
        ASSERT_GE(claims.size(), 2);
        for (const QString& idNum : claims) {
            conn->Execute(
                "UPDATE MEDICARE.tbMedPatient SET TransmittalNum = ?, TransDate = ? WHERE IdNum = "
                "?",
                {batch, kDay.toString("yyyy-MM-dd") + " 08:00:00", idNum});
            // Old series and receipts would upset both the Submit button and the receipt counts,
            // and old documents would add to the single one inserted below.
            for (const char* t : {"MEDICARE.tbMedElectronicClaims", "MEDICARE.tbMedeClaimsReceipt",
                                  "MEDICARE.tbMedSupportingDocuments"})
                conn->Execute(QString("DELETE FROM %1 WHERE IdNum = ?").arg(t), {idNum});
            conn->Execute(
                "UPDATE MEDICARE.tbMedMemberEligibility SET IsFinal = '1' WHERE IdNum = ?",
                {idNum});
            // The update above touches nothing when the patient has no eligibility row, so a
            // missing row is added here. Either way the claim ends with IsFinal at 1.
            if (scalar("SELECT COUNT(*) FROM MEDICARE.tbMedMemberEligibility WHERE IdNum = ?",
                       {idNum}) == "0")
                conn->Execute(
                    "INSERT INTO MEDICARE.tbMedMemberEligibility (IdNum, IsFinal) VALUES (?, '1')",
                    {idNum});
            // IsSubmitted is not given here; the tests later read it back as 1 once the claim has
            // its series.
            conn->Execute(
                "INSERT INTO MEDICARE.tbMedSupportingDocuments (IdNum, DocumentCode, DocumentUrl, "
                "IsRequired) VALUES (?, 'CSF', ?, 0)",
                {idNum, "http://127.0.0.1/storage/files/" + idNum});
        }
    }
    // The date is set after Load and before the display, since the list is filled for the date the
    // window then holds.
    W& open() {
        W& w = W::instance();
        w.Load();
        w.dtpTransmittalDate->setDate(kDay);
        w.cmdDisplay_Click();
        return w;
    }
    QStringList seriesOf(const QStringList& idNums) {
        QStringList out;
        for (const QString& id : idNums)
            out << scalar(
                "SELECT ClaimSeriesLhio FROM MEDICARE.tbMedElectronicClaims WHERE IdNum = ?", {id});
        return out;
    }
};

// Sends one claim alone and then the whole batch including it, to show that a claim received twice
// neither loses its stored series nor stops the others.
TEST_F(SubmissionEndToEnd, ABatchAndAClaimAreSentAndStoredWithTheInsurersSeries) {
    start(0);
    freshBatch("E2E-1");
    W& w = open();
    // One claim alone first, then the rest of the batch.
    testsupport::showActive(w);
    // The grid's own rows count the caption as row 0, while the cellClicked signal counts from the
    // first claim. Row 2 here and row 1 in the signal are therefore the same claim, claims[1].
    w.grdClaimList->setRow(2);
    emit w.grdClaimList->cellClicked(1, 1);
    ASSERT_TRUE(w.cmdSubmit->isEnabled()) << w.grdClaimList->TextMatrix(2, 1).toStdString();
    w.cmdSubmit_Click();
    EXPECT_FALSE(ui().anyShown()) << ui().last().text;
    const QString single = claims[1];
    ASSERT_NE(seriesOf({single})[0], "<none>");
    EXPECT_EQ(seriesOf({single})[0].size(), 12);
    EXPECT_EQ(w.grdClaimList->TextMatrix(2, W::kClaimSeries), seriesOf({single})[0]);
    EXPECT_EQ(w.grdClaimList->Row(), 2);  // the claim sent is current, its receipt shown
    EXPECT_TRUE(w.ReceiptText().contains("RECEIPT TICKET NUMBER : RT"));
    EXPECT_EQ(scalar("SELECT IsSubmitted FROM MEDICARE.tbMedSupportingDocuments WHERE IdNum = ?",
                     {single}),
              "1");

    // The batch: the claim already received comes back as a remark, every other claim is
    // stored with its series.
    w.optSubmitType[1]->setChecked(true);
    w.optSubmitType_Click(1);
    EXPECT_FALSE(w.cmdSubmit->isEnabled());  // one claim has its series
    // Taking the stored series away makes the batch look unsent, and the second call to the
    // option's handler works the buttons out again. The insurer still remembers the claim.
    conn->Execute("DELETE FROM MEDICARE.tbMedElectronicClaims WHERE IdNum = ?", {single});
    w.optSubmitType_Click(1);
    ASSERT_TRUE(w.cmdSubmit->isEnabled());
    // The row is put back only after Submit has been enabled, since a stored series would turn it
    // off again. KEPT is no real series, so finding it afterwards proves that the batch did not
    // write over it.
    conn->Execute(
        "INSERT INTO MEDICARE.tbMedElectronicClaims (IdNum, ClaimSeriesLhio) VALUES (?, 'KEPT')",
        {single});
    w.cmdSubmit_Click();
    EXPECT_FALSE(ui().anyShown()) << ui().last().text;
    for (const QString& id : claims) {
        SCOPED_TRACE(id.toStdString());
        // The claim sent alone has one receipt from that sending and one from the batch, which
        // makes 2; the others were sent once.
        EXPECT_EQ(count("MEDICARE.tbMedeClaimsReceipt", "IdNum = ?", {id}), id == single ? 2 : 1);
        if (id == single) continue;
        EXPECT_EQ(seriesOf({id})[0].size(), 12);
        EXPECT_EQ(
            count("MEDICARE.tbMedEClaimsUserLogs", "Description = ?", {id + " : TRANSMISSION"}), 1);
    }
    EXPECT_EQ(seriesOf({single})[0], "KEPT");
    EXPECT_TRUE(w.ReceiptText().contains("CLM-002")) << w.ReceiptText().toStdString();
}

// The server refuses the map once. Submit uses up that refusal, so the mapping button's later
// request is the one that succeeds.
TEST_F(SubmissionEndToEnd, AMapNotReadyAtUploadIsFinishedByTheMappingButton) {
    start(1);
    freshBatch("E2E-2");
    W& w = open();
    w.grdClaimList->setRow(1);
    emit w.grdClaimList->cellClicked(0, 1);
    ASSERT_TRUE(w.cmdSubmit->isEnabled());
    w.cmdSubmit_Click();
    EXPECT_FALSE(ui().anyShown()) << ui().last().text;
    EXPECT_EQ(seriesOf({claims[0]})[0], "<none>");
    // The receipt is stored even though no series came back, and the claim is left waiting for its
    // mapping.
    EXPECT_EQ(count("MEDICARE.tbMedeClaimsReceipt", "IdNum = ?", {claims[0]}), 1);
    // Choosing the row again makes the window work out its buttons from what is now stored for the
    // claim.
    emit w.grdClaimList->cellClicked(0, 1);
    ASSERT_TRUE(w.cmdClaimMapping->isEnabled());
    w.cmdClaimMapping_Click();
    EXPECT_FALSE(ui().anyShown()) << ui().last().text;
    EXPECT_EQ(seriesOf({claims[0]})[0].size(), 12);
    EXPECT_EQ(w.grdClaimList->TextMatrix(1, W::kClaimSeries), seriesOf({claims[0]})[0]);
    EXPECT_FALSE(w.cmdClaimMapping->isEnabled());
    EXPECT_EQ(scalar("SELECT IsSubmitted FROM MEDICARE.tbMedSupportingDocuments WHERE IdNum = ?",
                     {claims[0]}),
              "1");
}

TEST_F(SubmissionEndToEnd, TheSentClaimsAreInquiredStoredAndReported) {
    start(0);
    freshBatch("E2E-3");
    W& w = open();
    w.optSubmitType[1]->setChecked(true);
    w.optSubmitType_Click(1);
    ASSERT_TRUE(w.cmdSubmit->isEnabled());
    w.cmdSubmit_Click();
    ASSERT_FALSE(ui().anyShown()) << ui().last().text;
    W::release();
    // Read from the database, so it does not matter that the submission window is already
    // released.
    const QStringList series = seriesOf(claims);

    // The sample's own stored statuses stay out of the counts.
    for (const char* t : {"", "_Process", "_Return", "_Denied", "_Payment"})
        conn->Execute(QString("DELETE FROM MEDICARE.tbMedElectronicClaimStatus") + t);
    turnOn(eclaims::SaveClaimStatusSwitch);
    turnOn(eclaims::ClaimsInquiryPrintSwitch);
    // The test and the module share this object, so the calls made by printing can be read here
    // afterwards.
    auto reports = std::make_shared<host::QueltaClass>();
    reports->setQueltaUser(hospital.user);
    eclaims::gQueltaClass = reports;
    using I = eclaims::frmClaimsInquiry;
    I& inquiry = I::instance();
    inquiry.Load();
    inquiry.optFilterType[I::kBySubmission]->setChecked(true);
    // The insurer's receipt gives the day of transmission.
    inquiry.dtpSubmitDate->setDate(QDate::fromString(
        scalar("SELECT TransmissionDate FROM MEDICARE.tbMedElectronicClaims WHERE IdNum = ?",
               {claims[0]}),
        "MM-dd-yyyy"));
    // Adds up the steps over the claims of the latest inquiry, so it must be called again after
    // each display: three claims with two steps each give 6.
    auto trailSteps = [&] {
        int steps = 0;
        for (const eclaims::ClaimInfo& c : inquiry.InquiredClaims) steps += int(c.Trail.size());
        return steps;
    };
    inquiry.cmdDisplay_Click();
    ASSERT_EQ(inquiry.InquiredClaims.size(), claims.size());
    EXPECT_EQ(inquiry.lblStatValue[0]->text(), QString::number(claims.size()));
    EXPECT_EQ(count("MEDICARE.tbMedElectronicClaimStatus", "Status = 'IN PROCESS'"),
              int(claims.size()));
    const int firstSteps = trailSteps();
    EXPECT_EQ(count("MEDICARE.tbMedElectronicClaimStatus_Process"), firstSteps);

    // The insurer has moved each claim on: the status rows are overwritten, only the new
    // steps are added.
    inquiry.cmdDisplay_Click();
    EXPECT_GT(trailSteps(), firstSteps);
    EXPECT_EQ(count("MEDICARE.tbMedElectronicClaimStatus"), int(claims.size()));
    // Steps already stored are not stored twice. If three claims went from two steps to three, the
    // table would hold 9 rows, not 6 + 9 = 15.
    EXPECT_EQ(count("MEDICARE.tbMedElectronicClaimStatus_Process"), trailSteps());
    for (const QString& s : series) {
        SCOPED_TRACE(s.toStdString());
        EXPECT_EQ(count("MEDICARE.tbMedElectronicClaimStatus", "ClaimSeriesLhio = ?", {s}), 1);
    }

    inquiry.cmdPrint_Click();
    ASSERT_FALSE(reports->calls().empty());
    const auto& report = reports->calls().back();
    EXPECT_EQ(report.reportFile, "CLAIMSSTATUS.rpt");
    // The row count catches an extra row and the search below catches a claim left out of the
    // report.
    ASSERT_EQ(report.dumpRows.size(), series.size());
    for (int i = 0; i < series.size(); ++i)
        EXPECT_TRUE(report.dumpRows.join("\n").contains(series[i])) << series[i].toStdString();
}

}  // namespace
