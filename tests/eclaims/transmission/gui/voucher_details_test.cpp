// The voucher look-up and the charges of one of its claims, over a stand-in gateway: the online
// check, what a found voucher fills on both tabs, the claim row that the charges follow, the
// searches that leave the window empty, answers without a claim or payee list, and the dates the
// charges window writes in one form.

#include <gtest/gtest.h>

#include <QTest>

#include "eclaims/facade_fixture.h"
#include "eclaims/transmission/gui/frmVoucherCharges.h"
#include "eclaims/transmission/gui/frmVoucherDetails.h"
#include "eclaims/widgets/window_common.h"
#include "support/gui/grid_input.h"
#include "support/gui/window.h"
#include "support/insurer.h"

namespace {

using eclaims::ClaimInfo;
using eclaims::FlexGrid;
using eclaims::VoucherClaimCharge;
using eclaims::VoucherDetails;
using eclaims::VoucherPayeeSummary;
using W = eclaims::frmVoucherDetails;
using Charges = eclaims::frmVoucherCharges;

// Drives the voucher window and its charges window against canned gateway answers. A test builds a
// VoucherDetails, voucherAnswer turns it into the nested property bags a gateway call returns, and
// a search makes the window read them back into its boxes and grids. Grids are compared as rows of
// joined text. The charges window is caught through a hook that must be set before it opens, and
// what it showed is kept in chargesShown. The later ChargesWindow tests skip the gateway and hand
// a claim straight to the window.
const char* const kOffline = "PECWS is offline at the moment, please try again later";

// The member number is made from the last two characters of the series, so 240612000007 gives
// PIN-07 and each sample claim can be told apart. The two confinement dates are stored exactly as
// passed, in whatever form the test wants to try.
ClaimInfo claim(const QString& series, const QString& first, const QString& admission,
                const QString& discharge) {
    ClaimInfo c;
    c.ClaimSeriesLhio = series;
    c.Pin = "PIN-" + series.right(2);
    c.Patient.Patient.FirstName = first;
    c.Patient.Patient.MiddleName = "SANTOS";
    c.Patient.Patient.LastName = "DELA CRUZ";
    c.Patient.Patient.Suffix = "JR.";
    c.Patient.Confinement = {admission, discharge};
    c.ClaimDateReceived = "2024-06-10";
    c.ClaimDateRefile = "";
    c.IsAdjustment = "N";
    return c;
}

// The values follow the field order of VoucherClaimCharge, so a reordered struct would shift them.
// The amounts from 1.00 to 8.00 all differ, which makes two swapped grid columns show up in a
// comparison.
VoucherClaimCharge charge(const QString& type, const QString& net) {
    return {type,   type + "-CODE", type + " NAME", "1.00", "2.00",   "3.00",  "4.00",
            "5.00", "6.00",         "7.00",         "8.00", "100.00", "10.00", net};
}

// Has the same first fourteen values as a charge line, with a fixed net amount of 90.00, followed
// by the cheque number and date.
VoucherPayeeSummary payee(const QString& type, const QString& checkNo) {
    return {type,    type + "-CODE", type + " NAME", "1.00",      "2.00", "3.00",
            "4.00",  "5.00",         "6.00",         "7.00",      "8.00", "100.00",
            "10.00", "90.00",        checkNo,        "07-22-2024"};
}

// The found voucher of most tests: two claims, the first with two charge lines, two payees.
VoucherDetails sampleVoucher() {
    VoucherDetails v;
    v.voucherNo = "2024-07-000123";
    v.VoucherDate = "07-15-2024";
    // The two dates come in different forms on purpose: the claim grid must join them as they are,
    // while the charges window rewrites them.
    ClaimInfo a = claim("240610000001", "JUAN", "2024-06-01", "06-04-2024");
    a.Charges = {charge("HCI", "90.00"), charge("PF", "45.00")};
    ClaimInfo b = claim("240612000007", "LOURDES", "06-05-2024", "06-08-2024");
    b.Charges = {charge("HCI", "30.00")};
    v.Claim = {a, b};
    // The total is the sum of the net amounts of the three charge lines, 90.00 + 45.00 + 30.00.
    // The PF payee has a cheque date but no number, so an empty first cell is covered too.
    v.Summary = {"165.00", "2", {payee("HCI", "0001234567"), payee("PF", "")}};
    return v;
}

// Values may themselves be bags or lists of bags, which is how the nested answer is built up from
// the inside out.
QVariant bag(const QString& progId, const QList<std::pair<QString, QVariant>>& members) {
    auto b = std::make_shared<components::PropertyBag>(progId);
    for (const auto& [k, v] : members) b->set(k, v);
    return components::toVariant(b);
}

// Used for charge lines and for payees, since both carry these fourteen members.
QList<std::pair<QString, QVariant>> chargeMembers(const VoucherClaimCharge& c) {
    return {{"PayeeType", c.PayeeType}, {"PayeeCode", c.PayeeCode}, {"PayeeName", c.PayeeName},
            {"RMBD", c.RMBD},           {"DRUGS", c.DRUGS},         {"XRAY", c.XRAY},
            {"OPRM", c.OPRM},           {"SPFee", c.SPFee},         {"GPFee", c.GPFee},
            {"SURFee", c.SURFee},       {"ANESFee", c.ANESFee},     {"GrossAmount", c.GrossAmount},
            {"TaxAmount", c.TaxAmount}, {"NetAmount", c.NetAmount}};
}

// The gateway's answer object for a voucher; an absent list is an empty member, as the
// gateway gives it for an answer without the element.
QVariant voucherAnswer(const VoucherDetails& v, bool withClaims = true, bool withPayees = true) {
    // Claims and payees are collected in the order of the voucher, and the expected grid rows rely
    // on that order.
    QVariantList claims, payees;
    for (const ClaimInfo& c : v.Claim) {
        QVariantList lines;
        for (const VoucherClaimCharge& x : c.Charges)
            lines << bag("VoucherCharge", chargeMembers(x));
        const eclaims::Person& p = c.Patient.Patient;
        // The nested patient and confinement structs are flattened here: names and dates become
        // direct members of the claim, and only the charge lines stay a list below it.
        claims << bag("VoucherClaim", {{"ClaimSeriesLhio", c.ClaimSeriesLhio},
                                       {"Pin", c.Pin},
                                       {"patientlastname", p.LastName},
                                       {"patientfirstname", p.FirstName},
                                       {"PatientMiddleName", p.MiddleName},
                                       {"patientSuffix", p.Suffix},
                                       {"AdmissionDate", c.Patient.Confinement.AdmissionDate},
                                       {"DischargeDate", c.Patient.Confinement.DischargeDate},
                                       {"ClaimDateReceived", c.ClaimDateReceived},
                                       {"ClaimDateRefile", c.ClaimDateRefile},
                                       {"IsAdjustment", c.IsAdjustment},
                                       {"Charge", lines}});
    }
    for (const VoucherPayeeSummary& p : v.Summary.Payee) {
        // A payee is copied into a charge so that chargeMembers can name its first fourteen
        // members; the two cheque members, which a charge lacks, are added afterwards.
        VoucherClaimCharge asCharge{p.PayeeType, p.PayeeCode,   p.PayeeName, p.RMBD,     p.DRUGS,
                                    p.XRAY,      p.OPRM,        p.SPFee,     p.GPFee,    p.SURFee,
                                    p.ANESFee,   p.GrossAmount, p.TaxAmount, p.NetAmount};
        auto members = chargeMembers(asCharge);
        members << std::pair<QString, QVariant>{"CheckNo", p.CheckNo}
                << std::pair<QString, QVariant>{"CheckDate", p.CheckDate};
        payees << bag("VoucherPayee", members);
    }
    // An absent list is a null variant, which differs from an empty one: a voucher with no payees
    // still sends an empty list unless withPayees is false.
    const QVariant summary = bag("VoucherSummary", {{"NumberOfClaims", v.Summary.NumberOfClaims},
                                                    {"TotalAmount", v.Summary.TotalAmount},
                                                    {"Payee", withPayees ? payees : QVariant()}});
    return bag("VoucherResponse", {{"voucherNo", v.voucherNo},
                                   {"VoucherDate", v.VoucherDate},
                                   {"Summary", summary},
                                   {"Claim", withClaims ? claims : QVariant()}});
}

// Every cell of a grid's rows below the title, a row's cells (from column 1) joined by "|".
QStringList cells(const FlexGrid& g) {
    // Column 0 is left out. An empty row therefore reads as one bar fewer than its cells: the
    // claim grid has 8 columns, so 7 cells and "||||||".
    QStringList out;
    for (int r = 1; r < g.Rows(); ++r) {
        QStringList row;
        for (int c = 1; c < g.Cols(); ++c) row << g.TextMatrix(r, c);
        out << row.join("|");
    }
    return out;
}

// Unlike cells, this starts at column 0, so the expected lists begin with an empty title.
QStringList titles(const FlexGrid& g) {
    QStringList out;
    for (int c = 0; c < g.Cols(); ++c) out << g.TextMatrix(0, c);
    return out;
}

// Holds a loaded voucher window over the fake gateway, with the sample voucher as the standing
// answer. Tests that need another answer replace it before they search.
struct VoucherWindow : testsupport::FacadeFixture {
    std::unique_ptr<W> w;
    // What the charges window showed each time it was opened: its five boxes, then its rows.
    QList<QStringList> chargesShown;

    void SetUp() override {
        FacadeFixture::SetUp();
        // Nothing listens here: a probe would fail.
        eclaims::gGatewayEndpoint = testsupport::closedInsurerAddress(switchFolder.path());
        // A server time is ready for the online check, although with the switch off nothing should
        // ask for it.
        gateway->answer("GetServerDateTime", "07/22/2024 10:00:00");
        answer(sampleVoucher());
        // The hook runs whenever a charges window opens and copies its texts at once, so the tests
        // can compare them after that window has closed.
        testsupport::whenOpened<Charges>(sandbox, [this](Charges& c) {
            QStringList shown;
            for (QLineEdit* box : c.txtInfo) shown << box->text();
            chargesShown << shown + cells(*c.grdCharges);
        });
        w = std::make_unique<W>();
        w->Load();
    }
    void TearDown() override {
        // The window goes first, while the gateway and sandbox of the base fixture still exist.
        w.reset();
        FacadeFixture::TearDown();
    }
    // Replaces the standing answer for later searches; what the window already shows stays until
    // the next search.
    void answer(const VoucherDetails& v, bool withClaims = true, bool withPayees = true) {
        gateway->answer("GetVoucherDetails", voucherAnswer(v, withClaims, withPayees));
    }
    // Calls the button's handler directly, so the window need not be visible or active.
    void search(const QString& key) {
        w->txtSearchKey->setText(key);
        w->cmdAction_Click(W::kSearch);
    }
    // Sets the current row before the handler runs, because the handler gets no row of its own.
    // Tests of real mouse and key input use clickGridRow and pressOnGrid instead.
    void clickClaimRow(int row) {
        w->grdClaimList->setRow(row);
        w->grdClaimList_Click();
    }
    // Counts all calls since the fixture was set up, so a test with several searches has to
    // compare the count before and after.
    int voucherCalls() const { return int(gateway->members().count("GetVoucherDetails")); }
    // The window shows no voucher: boxes empty, both grids a title row over one empty row.
    void expectEmpty(const char* why) {
        // Names the situation in a failure message, since several tests and table cases share
        // these checks.
        SCOPED_TRACE(why);
        EXPECT_EQ(w->txtVoucherNumber->text(), "");
        EXPECT_EQ(w->txtVoucherDate->text(), "");
        EXPECT_EQ(w->txtSummaryInfo[W::kTotalAmount]->text(), "");
        EXPECT_EQ(w->txtSummaryInfo[W::kNumberOfClaims]->text(), "");
        EXPECT_EQ(cells(*w->grdClaimList), QStringList{"||||||"});
        // Two rows are the title row and one blank row; a grid without records keeps that blank
        // row.
        EXPECT_EQ(w->grdSummary->Rows(), 2);
        EXPECT_FALSE(w->cmdAction[W::kViewCharges]->isEnabled());
        EXPECT_FALSE(w->fraWait->isWaiting());
    }
};

// Pins the column order that the cell comparisons in the other tests depend on, and the state
// before any search.
TEST_F(VoucherWindow, LoadsWithBothGridsLaidOutAndViewChargesOff) {
    EXPECT_EQ(w->windowTitle(), "Voucher Details");
    EXPECT_EQ(
        titles(*w->grdClaimList),
        (QStringList{"", "Claim Series Lhio", "Patient Name", "Confinement Period", "Member Number",
                     "Claim Date Received", "Claim Date Refile", "Is Adjustment"}));
    EXPECT_EQ(titles(*w->grdSummary),
              (QStringList{"", "Check No", "Check Date", "Payee Type", "Payee Code", "Payee Name",
                           "RMBD", "DRUGS", "XRAY", "OPRM", "SP Fee", "GP Fee", "SUR Fee",
                           "ANES Fee", "Gross Amount", "Tax Amount", "Net Amount"}));
    EXPECT_EQ(w->voucherDetailTab->tabText(W::kClaimsTab), "CLAIMS");
    EXPECT_EQ(w->voucherDetailTab->tabText(W::kSummaryTab), "SUMMARY");
    EXPECT_EQ(w->cmdAction[W::kViewCharges]->text(), "&View Charges");
    expectEmpty("at load");
}

// The endpoint is closed, so a probe would end in a message; a silent search that still fills the
// window shows that none was made.
TEST_F(VoucherWindow, WithTheSwitchOffNeitherTheProbeNorTheServerTimeIsAsked) {
    search("2024-07-000123");
    EXPECT_FALSE(ui().anyShown()) << ui().last().text.toStdString();
    EXPECT_FALSE(gateway->members().contains("GetServerDateTime"));
    EXPECT_EQ(w->txtVoucherNumber->text(), "2024-07-000123");
}

// The check comes before the voucher call: with the service unreachable the gateway is not asked
// for a voucher, and the typed key stays for another try.
TEST_F(VoucherWindow, AnUnreachableServiceUnderTheSwitchStopsTheSearch) {
    switchOn(eclaims::OnlineCheckSwitch);
    search("2024-07-000123");
    EXPECT_EQ(ui().last().text, kOffline);
    EXPECT_EQ(voucherCalls(), 0);
    EXPECT_EQ(w->txtSearchKey->text(), "2024-07-000123");
    expectEmpty("offline");
}

TEST_F(VoucherWindow, AFoundVoucherFillsBothTabsAsTheServiceGaveIt) {
    VoucherDetails v = sampleVoucher();
    v.voucherNo = "2024-07-000123";  // as the service writes it, whatever was typed
    answer(v);
    bool waitingDuringCall = false;
    // Keeps the answer set above and wraps it, so the wait panel can be observed from inside the
    // call and the window still receives the voucher.
    const auto givesAnswer = gateway->answers["GetVoucherDetails"];
    gateway->answers["GetVoucherDetails"] = [&](const QVariantList& args) {
        waitingDuringCall = w->fraWait->isWaiting();
        return givesAnswer(args);
    };
    // The trailing space is deliberate: the key must reach the gateway as typed, after the
    // credentials, while the box shows the number from the answer.
    search("2024-07-000123 ");
    EXPECT_TRUE(waitingDuringCall);
    EXPECT_EQ(testsupport::texts(gateway->argsOf("GetVoucherDetails")), creds()
                                                                            << "2024-07-000123 ");
    // A found voucher clears the search box; searches that find nothing keep the key.
    EXPECT_EQ(w->txtSearchKey->text(), "");
    EXPECT_EQ(w->txtVoucherNumber->text(), "2024-07-000123");
    EXPECT_EQ(w->txtVoucherDate->text(), "07-15-2024");
    EXPECT_EQ(w->txtSummaryInfo[W::kTotalAmount]->text(), "165.00");
    EXPECT_EQ(w->txtSummaryInfo[W::kNumberOfClaims]->text(), "2");
    // The confinement period joins the two texts unchanged, in whatever form each came.
    EXPECT_EQ(cells(*w->grdClaimList),
              (QStringList{"240610000001|DELA CRUZ JR., JUAN SANTOS|2024-06-01 - 06-04-2024|PIN-01|"
                           "2024-06-10||N",
                           "240612000007|DELA CRUZ JR., LOURDES SANTOS|06-05-2024 - 06-08-2024|"
                           "PIN-07|2024-06-10||N",
                           "||||||"}));
    // The grid puts cheque number and date first, although the payee struct holds them last. The
    // PF row starts with a bar because its cheque number is empty.
    EXPECT_EQ(cells(*w->grdSummary),
              (QStringList{"0001234567|07-22-2024|HCI|HCI-CODE|HCI NAME|1.00|2.00|3.00|4.00|5.00|"
                           "6.00|7.00|8.00|100.00|10.00|90.00",
                           "|07-22-2024|PF|PF-CODE|PF NAME|1.00|2.00|3.00|4.00|5.00|6.00|7.00|"
                           "8.00|100.00|10.00|90.00",
                           "|||||||||||||||"}));
    EXPECT_FALSE(ui().anyShown());
    EXPECT_FALSE(w->fraWait->isWaiting());
}

TEST_F(VoucherWindow, ViewChargesFollowsTheClickedClaimRow) {
    search("2024-07-000123");
    // Finding a voucher is not enough to enable the button; a claim row has to be chosen as well.
    EXPECT_FALSE(w->cmdAction[W::kViewCharges]->isEnabled());
    clickClaimRow(3);  // the empty row below the last claim
    EXPECT_FALSE(w->cmdAction[W::kViewCharges]->isEnabled());
    clickClaimRow(2);
    ASSERT_TRUE(w->cmdAction[W::kViewCharges]->isEnabled());
    w->cmdAction[W::kViewCharges]->click();
    ASSERT_EQ(chargesShown.size(), 1);
    // The first two boxes are the claim series and the patient, which here must belong to the
    // second claim.
    EXPECT_EQ(chargesShown[0].mid(0, 2),
              (QStringList{"240612000007", "DELA CRUZ JR., LOURDES SANTOS"}));
    EXPECT_EQ(chargesShown[0].size(), 5 + 2);  // one charge line and the empty row

    // A click on a claim, then the empty row, turns it off again.
    clickClaimRow(1);
    clickClaimRow(3);
    EXPECT_FALSE(w->cmdAction[W::kViewCharges]->isEnabled());

    // A new search starts with it off until a claim of the new list is clicked.
    clickClaimRow(1);
    // The enabled state left by the click above must not outlive the old list, or the button could
    // act with no claim chosen.
    search("2024-07-000123");
    EXPECT_FALSE(w->cmdAction[W::kViewCharges]->isEnabled());
    clickClaimRow(1);
    EXPECT_TRUE(w->cmdAction[W::kViewCharges]->isEnabled());
}

// Charges follow the claim series, not the row: with the series doubled, a click on row 2 opens
// the claim in row 1, which the patient name and the two charge lines prove.
TEST_F(VoucherWindow, TwoClaimsWithOneSeriesOpenTheChargesOfTheFirst) {
    VoucherDetails v = sampleVoucher();
    v.Claim[1].ClaimSeriesLhio = v.Claim[0].ClaimSeriesLhio;
    answer(v);
    search("2024-07-000123");
    clickClaimRow(2);
    w->cmdAction_Click(W::kViewCharges);
    ASSERT_EQ(chargesShown.size(), 1);
    EXPECT_EQ(chargesShown[0][Charges::kPatient], "DELA CRUZ JR., JUAN SANTOS");
    EXPECT_EQ(chargesShown[0].size(), 5 + 3);  // the first claim's two lines
}

TEST_F(VoucherWindow, SearchesThatFindNothingLeaveTheWindowEmptyWithoutAMessageOfItsOwn) {
    VoucherDetails unknown;
    // An unknown voucher is a successful answer with empty texts and zero counts, not a failed
    // call.
    unknown.Summary = {"0", "0", {}};
    const struct {
        const char* name;
        QString key;
        std::function<void()> arrange;
        int calls;      // GetVoucherDetails asked by this search
        bool keyKept;   // the search box keeps its text
        bool reported;  // the facade reported a failure
    } cases[] = {
        {"an empty search box", "", [] {}, 0, true, false},
        {"an unknown voucher", "NO-SUCH", [&] { answer(unknown); }, 1, true, false},
        {"a failing call", "2024-07-000123",
         [&] { gateway->fail("GetVoucherDetails", "service down"); }, 1, true, true},
    };
    // Each case first finds the sample voucher and clicks a claim, so the emptiness checked at the
    // end is the work of the second search and not the state at load.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        answer(sampleVoucher());
        search("2024-07-000123");
        clickClaimRow(1);
        ASSERT_EQ(w->txtVoucherNumber->text(), "2024-07-000123");
        // Forgets messages from the preparation, so only those of the search under test are
        // counted.
        ui().clear();
        dialogs.clear();
        // Runs after the successful search, because it replaces the answer which that search
        // needs.
        c.arrange();
        const int before = voucherCalls();
        search(c.key);
        EXPECT_EQ(voucherCalls() - before, c.calls);
        EXPECT_EQ(w->txtSearchKey->text(), c.key);
        // A failure may reach the user through either recorder, so both are looked at; the first
        // two cases must leave both empty.
        EXPECT_EQ(!dialogs.isEmpty() || ui().anyShown(), c.reported);
        expectEmpty(c.name);
    }
}

TEST_F(VoucherWindow, AnEmptySearchBoxTakesTheFocus) {
    // Qt gives keyboard focus only within an active window, so the window has to be shown and
    // activated first.
    testsupport::showActive(*w);
    // Puts the focus elsewhere, so finding it in the search box afterwards proves that the search
    // moved it.
    w->cmdAction[W::kSearch]->setFocus();
    search("");
    EXPECT_TRUE(w->txtSearchKey->hasFocus());
    EXPECT_EQ(voucherCalls(), 0);
}

TEST_F(VoucherWindow, TheSearchBoxUpperCasesAndEnterMovesToSearch) {
    testsupport::showActive(*w);
    w->txtSearchKey->setFocus();
    // Real key events are needed here, since setText would not pass through the handling of typed
    // keys.
    QTest::keyClicks(w->txtSearchKey, "ab-12");
    EXPECT_EQ(w->txtSearchKey->text(), "AB-12");
    QTest::keyClick(w->txtSearchKey, Qt::Key_Return);
    QCoreApplication::processEvents();  // the Tab that Enter sends is queued
    EXPECT_EQ(QApplication::focusWidget(), w->cmdAction[W::kSearch]);
    EXPECT_EQ(voucherCalls(), 0);  // Enter only moves on
}

// Each list may be missing without harm to the other: the boxes and the grid whose list did come
// are still filled, and nothing is reported.
TEST_F(VoucherWindow, AnAnswerWithoutAClaimOrPayeeListFillsWhatItHas) {
    answer(sampleVoucher(), /*withClaims=*/false, /*withPayees=*/true);
    search("2024-07-000123");
    EXPECT_EQ(w->txtVoucherNumber->text(), "2024-07-000123");
    EXPECT_EQ(cells(*w->grdClaimList), QStringList{"||||||"});
    // Four rows are the titles, two payees and the blank row.
    EXPECT_EQ(w->grdSummary->Rows(), 4);

    answer(sampleVoucher(), /*withClaims=*/true, /*withPayees=*/false);
    search("2024-07-000123");
    EXPECT_EQ(w->txtSummaryInfo[W::kTotalAmount]->text(), "165.00");
    EXPECT_EQ(w->grdClaimList->Rows(), 4);
    // The second answer has no payees, so the rows left from the first search must be gone.
    EXPECT_EQ(w->grdSummary->Rows(), 2);
    EXPECT_FALSE(ui().anyShown());
    EXPECT_TRUE(dialogs.isEmpty());
}

TEST_F(VoucherWindow, TheCloseButtonClosesTheWindow) {
    testsupport::showActive(*w);
    w->cmdAction[W::kClose]->click();
    EXPECT_FALSE(w->isVisible());
}

// ---- the charges window --------------------------------------------------------------------

struct ChargesWindow : testsupport::FacadeFixture {
    // Loads a charges window for the claim; its boxes, then its grid rows.
    QStringList shown(const ClaimInfo& claim) {
        // The claim is handed over before Load, which fills the boxes and the grid from it. A new
        // window for each call keeps the cases of a table apart.
        Charges c;
        c.SetVoucherClaim(claim);
        c.Load();
        QStringList out;
        for (QLineEdit* box : c.txtInfo) out << box->text();
        return out + cells(*c.grdCharges);
    }
};

// Only the confinement period is rewritten with slashes; the received and refile dates appear as
// they came, each in its own form.
TEST_F(ChargesWindow, ShowsTheClaimAndOneRowPerChargeLine) {
    ClaimInfo c = claim("240610000001", "JUAN", "06-01-2024", "06-04-2024");
    c.ClaimDateRefile = "06-20-2024";
    c.Charges = {charge("HCI", "90.00"), charge("PF", "45.00")};
    EXPECT_EQ(shown(c),
              (QStringList{"240610000001", "DELA CRUZ JR., JUAN SANTOS", "06/01/2024 - 06/04/2024",
                           "2024-06-10", "06-20-2024",
                           "HCI|HCI-CODE|HCI NAME|1.00|2.00|3.00|4.00|5.00|6.00|7.00|8.00|100.00|"
                           "10.00|90.00",
                           "PF|PF-CODE|PF NAME|1.00|2.00|3.00|4.00|5.00|6.00|7.00|8.00|100.00|"
                           "10.00|45.00",
                           "|||||||||||||"}));
    // This window is never loaded, so its title, frame caption and button text must already be set
    // by construction.
    Charges w;
    EXPECT_EQ(w.windowTitle(), "Charges");
    EXPECT_EQ(w.fraClaimInformation->title(), "CLAIM INFORMATION");
    EXPECT_EQ(w.cmdAction[0]->text(), "&Close");
}

// Several date forms lead to one output, and a time of day is dropped. Text that is no date, such
// as 2024-13-40 with its month 13, is shown unchanged, and two empty dates leave just the
// separator.
TEST_F(ChargesWindow, ConfinementDatesAreWrittenMonthFirstWithSlashes) {
    const struct {
        QString admission, discharge, shown;
    } cases[] = {
        {"06-01-2024", "06-04-2024", "06/01/2024 - 06/04/2024"},  // the insurer's own form
        {"2024-06-01", "2024-06-04T00:00:00", "06/01/2024 - 06/04/2024"},
        {"6/1/2024", "6/4/2024 2:05:00 PM", "06/01/2024 - 06/04/2024"},
        {"NOT A DATE", "2024-13-40", "NOT A DATE - 2024-13-40"},  // shown as they came
        {"", "", " - "},
    };
    for (const auto& c : cases) {
        const QStringList boxes = shown(claim("S1", "JUAN", c.admission, c.discharge));
        EXPECT_EQ(boxes[Charges::kConfinement], c.shown) << c.admission.toStdString();
    }
}

TEST_F(ChargesWindow, AClaimWithoutChargeLinesShowsItsBoxesAndAnEmptyGrid) {
    const QStringList boxes = shown(claim("240610000001", "JUAN", "06-01-2024", "06-04-2024"));
    EXPECT_EQ(boxes.mid(0, 3), (QStringList{"240610000001", "DELA CRUZ JR., JUAN SANTOS",
                                            "06/01/2024 - 06/04/2024"}));
    // The five boxes come first in the list, so everything from index 5 on is the grid: a single
    // blank row of 14 cells.
    EXPECT_EQ(boxes.mid(5), QStringList{"|||||||||||||"});
    EXPECT_FALSE(ui().anyShown());
}

// Uses real mouse and key input, so the button has to follow the current row however it was
// reached, not only a call of the click handler.
TEST_F(VoucherWindow, ViewChargesActsOnTheRowReachedByKeyOrMouse) {
    testsupport::showActive(*w);
    search("2024-07-000123");
    // A voucher just found has no claim chosen: none looks chosen, none is charged.
    EXPECT_EQ(w->grdClaimList->Row(), 0);
    EXPECT_FALSE(w->cmdAction[W::kViewCharges]->isEnabled());
    // The mouse on the first claim, then the keyboard down to the second.
    testsupport::clickGridRow(*w->grdClaimList, 1);
    testsupport::pressOnGrid(*w->grdClaimList, Qt::Key_Down);
    ASSERT_TRUE(w->cmdAction[W::kViewCharges]->isEnabled());
    w->cmdAction[W::kViewCharges]->click();
    ASSERT_EQ(chargesShown.size(), 1);
    EXPECT_EQ(chargesShown[0].value(0), "240612000007") << "the second claim's charges";
    // Up again by the keyboard: the first claim's.
    testsupport::pressOnGrid(*w->grdClaimList, Qt::Key_Up);
    w->cmdAction[W::kViewCharges]->click();
    ASSERT_EQ(chargesShown.size(), 2);
    EXPECT_EQ(chargesShown[1].value(0), "240610000001");
    // Down past the last claim: the blank row is no claim.
    testsupport::pressOnGrid(*w->grdClaimList, Qt::Key_Down, 2);
    EXPECT_EQ(w->grdClaimList->Row(), 0);
    EXPECT_FALSE(w->cmdAction[W::kViewCharges]->isEnabled());
    // The disabled button cannot be clicked, so the handler is called directly to show that it
    // refuses by itself and opens no charges window.
    w->cmdAction_Click(W::kViewCharges);
    EXPECT_EQ(chargesShown.size(), 2) << "refused, with a word";
    EXPECT_EQ(ui().last().text, "Please select a claim.");
}

TEST_F(VoucherWindow, AnUnknownVoucherShowsNoRowAsCurrent) {
    testsupport::showActive(*w);
    // All fields are empty here, the counts included, and both lists have no entries.
    answer(VoucherDetails{});
    search("NO-SUCH-VOUCHER");
    // Tries the blank row by keyboard and then by mouse; neither may make it current or selected.
    testsupport::pressOnGrid(*w->grdClaimList, Qt::Key_Down);
    testsupport::clickGridRow(*w->grdClaimList, 1);
    EXPECT_EQ(w->grdClaimList->Row(), 0);
    EXPECT_TRUE(w->grdClaimList->selectionModel()->selectedRows().isEmpty())
        << "the empty row is not highlighted as a record";
    EXPECT_FALSE(w->cmdAction[W::kViewCharges]->isEnabled());
}

}  // namespace
