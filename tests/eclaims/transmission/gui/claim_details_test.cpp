// The claim details window: its four layouts, the RTH reasons it stores for a returned claim,
// the requirements of a clicked deficiency and the documents of another provider's claim.

#include <gtest/gtest.h>

#include "eclaims/documents/documents.h"
#include "eclaims/hospital_fixture.h"
#include "eclaims/transmission/gui/frmClaimDetails.h"
#include "eclaims/widgets/window_common.h"
#include "support/gui/host_hospital.h"
#include "support/gui/window.h"

namespace {

using eclaims::ClaimDeficiency;
using eclaims::ClaimInfo;
using eclaims::ClaimPayment;
using eclaims::ClaimRequirement;
using eclaims::FlexGrid;
using W = eclaims::frmClaimDetails;

// This series is stored with an admission number and the next one without; the tests choose
// between them to get the two kinds of claim.
constexpr const char* kOwnSeries = "310310000901";
constexpr const char* kOtherSeries = "310310000902";

// Gives each test a database with both series and catches the documents window, so that tests can
// load the details window, lay out a list and compare the grids with the stored reasons.
struct ClaimDetails : testsupport::HospitalFixtureOver<testsupport::HostHospital> {
    testsupport::WindowStandIns windows;

    // The base set-up comes first because the inserts go through the connection inherited from it.
    void SetUp() override {
        HospitalFixtureOver::SetUp();
        conn->Execute(
            "INSERT INTO MEDICARE.tbMedElectronicClaims (IdNum, ClaimSeriesLhio) VALUES (?, ?)",
            {QString("ADM-901"), QString(kOwnSeries)});
        // IdNum is left out and stays null; DocumentsAreOfferedOnlyForASeriesWithoutAdmission
        // depends on that.
        conn->Execute("INSERT INTO MEDICARE.tbMedElectronicClaims (ClaimSeriesLhio) VALUES (?)",
                      {QString(kOtherSeries)});
        // Opening the documents window runs this function instead, and the returned map keeps the
        // input for a later look through windows.inOf.
        windows.add(eclaims::SupportingDocumentsWindow,
                    [](const eclaims::SupportingDocumentsInput& in) {
                        return QVariantMap{{"HospNum", in.HospNum},
                                           {"idNum", in.idNum},
                                           {"FromOtherProvider", in.FromOtherProvider},
                                           {"ViewOnly", in.ViewOnly}};
                    });
    }

    // A window loaded for a series as the inquiry loads it.
    std::unique_ptr<W> loaded(const QString& series, const QString& status) {
        // The setters come before Load, which works on the series and status they leave. No list
        // is laid out here: a test passes its lists and calls InitClaimDetailsGrid itself, while
        // W::Open does the whole path.
        auto w = std::make_unique<W>();
        w->setClaimSeriesLhio(series);
        w->setPatientName("DELA CRUZ, JUAN");
        w->setClaimStatus(status);
        w->Load();
        return w;
    }
    // Reads one series only, so rows of another claim have to be asked for separately. Sorting by
    // deficiency keeps the result independent of the order of insertion.
    QStringList reasons(const QString& series) {
        return rows(
            "SELECT ClaimSeriesLhio, Deficiency, Remarks FROM MEDICARE.tbMedEClaimsRthReasons "
            "WHERE ClaimSeriesLhio = ? ORDER BY Deficiency",
            {series});
    }
    // The remark OLD marks a row that was there before the window ran, which tells a kept row from
    // a rewritten one.
    void storeReason(const QString& series, const QString& deficiency) {
        conn->Execute(
            "INSERT INTO MEDICARE.tbMedEClaimsRthReasons (ClaimSeriesLhio, Deficiency, Remarks) "
            "VALUES (?, ?, 'OLD')",
            {series, deficiency});
    }
};

// Every cell of a grid's data rows (1 to Rows - 1), a row's cells joined by "|".
QStringList cells(const FlexGrid& g) {
    // Row 0 with the titles and column 0 are skipped. The grids end in an empty row, so
    // expectations end in bare separators: "|" for two columns, six bars for seven, and an empty
    // text for one.
    QStringList out;
    for (int r = 1; r < g.Rows(); ++r) {
        QStringList row;
        for (int c = 1; c < g.Cols(); ++c) row << g.TextMatrix(r, c);
        out << row.join("|");
    }
    return out;
}

// The row is set first because the handler works on the current row. Calling the handler directly
// needs no visible window and no mouse position.
void clickRow(W& w, int row) {
    w.grdClaimDetails->setRow(row);
    w.grdClaimDetails_Click();
}

// A has two requirements and B none, which covers both a filled and an empty requirements grid.
QList<ClaimDeficiency> deficienciesAB() {
    return {{"A", {ClaimRequirement{"R1"}, ClaimRequirement{"R2"}}}, {"B", {}}};
}

// Storing replaces the rows of the shown series: EARLIER disappears, while the row of OTHER-SERIES
// stays. A's requirements are joined with a semicolon into one remark, and B leaves no row.
TEST_F(ClaimDetails, AReturnedClaimShowsItsDeficienciesAndReplacesItsStoredReasons) {
    storeReason(kOwnSeries, "EARLIER");
    storeReason("OTHER-SERIES", "KEPT");
    auto w = loaded(kOwnSeries, "RETURN");
    w->SetReturnDetails(deficienciesAB());
    w->InitClaimDetailsGrid("RETURN");

    // Column 1 holds the zero-based index of the deficiency, which leads a click to its
    // requirements. It has width 0, so the user sees only the names.
    EXPECT_EQ(cells(*w->grdClaimDetails), (QStringList{"0|A", "1|B", "|"}));
    EXPECT_EQ(w->grdClaimDetails->colWidth(1), 0);
    EXPECT_FALSE(w->fraRequirements->isHidden());
    EXPECT_TRUE(w->txtClaimInfo[W::kOthers]->isHidden());
    EXPECT_EQ(reasons(kOwnSeries), (QStringList{QString(kOwnSeries) + "|A|R1;R2"}));
    EXPECT_EQ(reasons("OTHER-SERIES").size(), 1);

    clickRow(*w, 1);
    EXPECT_EQ(cells(*w->grdRequirements), (QStringList{"R1", "R2", ""}));
    // B is clicked after A on purpose: R1 and R2 must be gone, not left over from the previous
    // click.
    clickRow(*w, 2);
    EXPECT_EQ(cells(*w->grdRequirements), (QStringList{""}));
    clickRow(*w, 3);  // the trailing empty row
    EXPECT_EQ(cells(*w->grdRequirements), (QStringList{""}));
}

// The layout is drawn without SetReturnDetails. An empty list must not count as a replacement, or
// the reasons stored earlier would be lost.
TEST_F(ClaimDetails, AReturnedClaimWithoutDeficienciesKeepsTheStoredReasons) {
    storeReason(kOwnSeries, "EARLIER");
    auto w = loaded(kOwnSeries, "RETURN");
    w->InitClaimDetailsGrid("RETURN");
    EXPECT_EQ(cells(*w->grdClaimDetails), (QStringList{"|"}));
    EXPECT_FALSE(w->fraRequirements->isHidden());
    EXPECT_EQ(reasons(kOwnSeries), (QStringList{QString(kOwnSeries) + "|EARLIER|OLD"}));
}

// The replacement happens on the way to the table only. The grid keeps the text as received, so
// shown and stored texts cannot be compared directly.
TEST_F(ClaimDetails, ApostrophesAreStoredAsBackticksButShownUnchanged) {
    auto w = loaded(kOwnSeries, "RETURN");
    w->SetReturnDetails({{"PATIENT'S CF2", {ClaimRequirement{"DOCTOR'S NOTE"}}}});
    w->InitClaimDetailsGrid("RETURN");
    EXPECT_EQ(w->grdClaimDetails->TextMatrix(1, 2), "PATIENT'S CF2");
    EXPECT_EQ(reasons(kOwnSeries),
              (QStringList{QString(kOwnSeries) + "|PATIENT`S CF2|DOCTOR`S NOTE"}));
}

// One window goes through the layouts in turn, so each of them must also clear the titles, rows
// and columns of the one before. The layout name is not the claim's status: a claim WITH CHEQUE is
// laid out as PAYMENT.
TEST_F(ClaimDetails, EachKindLaysOutItsGrid) {
    auto w = loaded(kOwnSeries, "WITH CHEQUE");
    // The total is passed apart from the rows, here 7000.00 and 5000.00 under 12000.00, and goes
    // to its own box instead of the grid.
    ClaimPayment payment{"12000.00",
                         {{"V1", "01-02-2031", "C1", "01-03-2031", "7000.00", "7000.00", "HOSP"},
                          {"V2", "01-04-2031", "C2", "01-05-2031", "5000.00", "5000.00", "DR X"}}};
    w->SetPayment(payment);
    w->InitClaimDetailsGrid("PAYMENT");
    EXPECT_EQ(cells(*w->grdClaimDetails),
              (QStringList{"V1|01-02-2031|C1|01-03-2031|7000.00|7000.00|HOSP",
                           "V2|01-04-2031|C2|01-05-2031|5000.00|5000.00|DR X", "||||||"}));
    EXPECT_FALSE(w->txtClaimInfo[W::kOthers]->isHidden());
    EXPECT_EQ(w->txtClaimInfo[W::kOthers]->text(), "12000.00");
    EXPECT_EQ(w->Label2[2]->text(), "Total Claim Amount Paid : ");
    EXPECT_TRUE(w->fraRequirements->isHidden());

    // The trail is given as stage and date, but the grid shows the date first.
    w->SetProcessTrail({{"RECEIVED", "01-01-2031"}, {"IN PROCESS", "01-02-2031"}});
    w->InitClaimDetailsGrid("IN PROCESS");
    EXPECT_EQ(w->grdClaimDetails->TextMatrix(0, 1), "Process Date");
    EXPECT_EQ(cells(*w->grdClaimDetails),
              (QStringList{"01-01-2031|RECEIVED", "01-02-2031|IN PROCESS", "|"}));

    w->SetDeniedReasons({{"NOT COVERED"}});
    w->InitClaimDetailsGrid("DENIED");
    EXPECT_EQ(cells(*w->grdClaimDetails), (QStringList{"NOT COVERED", ""}));
    clickRow(*w, 1);  // no deficiency index in this layout
    EXPECT_EQ(cells(*w->grdRequirements), (QStringList{""}));

    // An unknown layout name changes nothing: the denial list of the previous call stays in the
    // grid.
    w->InitClaimDetailsGrid("SOMETHING ELSE");
    EXPECT_EQ(cells(*w->grdClaimDetails), (QStringList{"NOT COVERED", ""}));
    // None of the layouts used here is the return layout, so no reasons are stored.
    EXPECT_EQ(reasons(kOwnSeries), QStringList{});
}

// The checks use isHidden because the window is never shown: in Qt a child of an unshown window is
// not visible even when nothing hides it.
TEST_F(ClaimDetails, DocumentsAreOfferedOnlyForASeriesWithoutAdmission) {
    auto own = loaded(kOwnSeries, "RETURN");
    EXPECT_TRUE(own->cmdViewDoc->isHidden());
    EXPECT_EQ(own->txtClaimInfo[W::kSeries]->text(), kOwnSeries);
    EXPECT_EQ(own->txtClaimInfo[W::kPatient]->text(), "DELA CRUZ, JUAN");
    EXPECT_EQ(own->txtClaimInfo[W::kStatus]->text(), "RETURN");

    auto other = loaded(kOtherSeries, "RETURN");
    ASSERT_FALSE(other->cmdViewDoc->isHidden());
    other->cmdViewDoc->click();
    EXPECT_EQ(windows.opened(), (QStringList{"frmSupportingDocuments"}));
    // Without an admission the series takes the place of both the hospital number and the
    // admission number, and the documents open for viewing only.
    EXPECT_EQ(windows.inOf("frmSupportingDocuments"), (QVariantMap{{"HospNum", kOtherSeries},
                                                                   {"idNum", kOtherSeries},
                                                                   {"FromOtherProvider", true},
                                                                   {"ViewOnly", true}}));
}

// Goes through W::Open, which must choose the layout from the status by itself; the three voucher
// and cheque statuses share the payment layout.
TEST_F(ClaimDetails, TheOpenerLaysOutTheListOfTheStatus) {
    struct Case {
        QString status;
        QString firstTitle;  // the title of column 1 after the layout
        QString firstCell;
    };
    // All four lists are filled, so the first cell tells which of them the opener chose.
    ClaimInfo claim;
    claim.ClaimSeriesLhio = kOwnSeries;
    claim.Trail = {{"RECEIVED", "01-01-2031"}};
    claim.Deficiencies = deficienciesAB();
    claim.DenialReasons = {{"NOT COVERED"}};
    claim.Payment = {"100.00", {{"V1", "", "", "", "", "", "HOSP"}}};
    const QList<Case> cases{{"IN PROCESS", "Process Date", "01-01-2031"},
                            {"RETURN", "Counter<", "0"},
                            {"DENIED", "REASON", "NOT COVERED"},
                            {"VOUCHERING", "Voucher No", "V1"},
                            {"WITH VOUCHER", "Voucher No", "V1"},
                            {"WITH CHEQUE", "Voucher No", "V1"},
                            {"CLAIM SERIES NOT FOUND", "", ""}};
    for (const Case& c : cases) {
        // The marker stays if the window never opens, so a missing window fails the comparison
        // instead of passing as an empty title.
        QString title = "<not shown>", cell;
        // The function is registered before Open and closes the window itself, so that Open can
        // return. The column check guards the status that lays out no list.
        testsupport::whenOpened<W>(sandbox, [&](W& w) {
            EXPECT_EQ(w.txtClaimInfo[W::kStatus]->text(), c.status);
            title = w.grdClaimDetails->Cols() > 1 ? w.grdClaimDetails->TextMatrix(0, 1) : "";
            cell = w.grdClaimDetails->Cols() > 1 ? w.grdClaimDetails->TextMatrix(1, 1) : "";
            w.cmdClose->click();
        });
        W::Open(kOwnSeries, "DELA CRUZ, JUAN", c.status, {claim});
        EXPECT_EQ(title, c.firstTitle) << c.status;
        EXPECT_EQ(cell, c.firstCell) << c.status;
        EXPECT_FALSE(W::exists()) << c.status;
    }
}

// The shown series belongs to the second claim, so taking the first of the list would show and
// store the deficiency of a different claim.
TEST_F(ClaimDetails, TheListsShownAreThoseOfTheClaimWhoseSeriesIsShown) {
    ClaimInfo first;
    first.ClaimSeriesLhio = kOtherSeries;
    first.Deficiencies = {{"DEFICIENCY OF A", {{"RA1"}, {"RA2"}}}};
    ClaimInfo second;
    second.ClaimSeriesLhio = kOwnSeries;
    second.Deficiencies = {{"DEFICIENCY OF B", {{"RB1"}}}};
    QString shown = "<not shown>";
    testsupport::whenOpened<W>(sandbox, [&](W& w) {
        shown = w.grdClaimDetails->TextMatrix(1, 2);
        w.cmdClose->click();
    });
    W::Open(kOwnSeries, "DELA CRUZ, JUAN", "RETURN", {first, second});
    EXPECT_EQ(shown, "DEFICIENCY OF B");
    EXPECT_EQ(reasons(kOwnSeries), (QStringList{QString(kOwnSeries) + "|DEFICIENCY OF B|RB1"}));
    EXPECT_TRUE(reasons(kOtherSeries).isEmpty()) << "nothing stored under another claim";
    // A series none of the claims has: empty lists, never another claim's.
    W::Open("NOT-LISTED", "DELA CRUZ, JUAN", "RETURN", {first});
    // The function registered above runs for this second opening too: the text changes from
    // DEFICIENCY OF B to empty.
    EXPECT_EQ(shown, "");
}

// The return picture uses the series without admission, so the documents button is in it, and a
// clicked row fills the requirements grid.
TEST_F(ClaimDetails, ScreenshotsOfTheReturnAndPaymentLayouts) {
    auto ret = loaded(kOtherSeries, "RETURN");
    ret->SetReturnDetails(deficienciesAB());
    ret->InitClaimDetailsGrid("RETURN");
    testsupport::showActive(*ret);
    clickRow(*ret, 1);
    EXPECT_FALSE(testsupport::saveScreenshot(ret.get(), "claim_details_return").isEmpty());

    auto pay = loaded(kOwnSeries, "WITH CHEQUE");
    pay->SetPayment({"12000.00",
                     {{"V1", "01-02-2031", "C1", "01-03-2031", "7000.00", "7000.00", "HOSP"},
                      {"V2", "01-04-2031", "C2", "01-05-2031", "5000.00", "5000.00", "DR X"}}});
    pay->InitClaimDetailsGrid("PAYMENT");
    testsupport::showActive(*pay);
    EXPECT_FALSE(testsupport::saveScreenshot(pay.get(), "claim_details_payment").isEmpty());
}

}  // namespace
