// Patient registration refuses what does not fit: a name or PIN longer than the insurer's
// documents take, or a birth date ahead of today, with a message naming the box, the focus on
// it, and nothing stored; values at the limit still register.

#include <QApplication>

#include "eclaims/eligibility/gui/frmPatientDataEntry.h"
#include "eclaims/eligibility/gui/install.h"
#include "eligibility_fixture.h"
#include "platform/os/os.h"

namespace {

using eclaims::frmPatientDataEntry;

// Fills in the registration window, spoils or stretches one value, presses Save and checks the
// message, the focus and the row counts. SetUp calls useFakes() before it adds zip code 4027 to
// the fake lookup, the code that filled() then types. Each use starts from a new window, so a
// value refused in one case cannot affect the next.
struct RegistrationInput : testsupport::EligibilityWindowFixture {
    void SetUp() override {
        EligibilityWindowFixture::SetUp();
        useFakes();
        zips->known["4027"] = {"CALAMBA CITY", "LAGUNA", "REGION IV-A"};
        eclaims::InstallEligibilityWindows();
    }
    void TearDown() override {
        frmPatientDataEntry::release();
        eclaims::UninstallEligibilityWindows();
        EligibilityWindowFixture::TearDown();
    }
    // Every case begins from these same entries, so the message can be put down to the one box
    // that the case changes. The window is shown and active because the tests check where the
    // keyboard focus goes.
    frmPatientDataEntry& filled() {
        frmPatientDataEntry::release();
        frmPatientDataEntry& w = frmPatientDataEntry::instance();
        w.Load();
        testsupport::showActive(w);
        w.txtPatInfo[0]->setText("BALAGTAS");
        w.txtPatInfo[1]->setText("FRANCISCO");
        w.txtPatInfo[5]->setText("SAN JOSE");
        w.txtPatInfo[6]->setText("4027");
        return w;
    }
    // Adds up both patient tables, so a refused entry that left a row in just one of them would
    // still change the sum.
    int stored() { return count("PATIENT_DATA.tbmaster") + count("PATIENT_DATA.tbpatient"); }
};

TEST_F(RegistrationInput, AValueThatDoesNotFitIsRefusedNamingItsBox) {
    const int before = stored();
    const QDate today = platform::os::today();
    const struct {
        const char* what;
        // A std::function is needed because the case for tomorrow captures the date read above.
        // The other cases capture nothing.
        std::function<void(frmPatientDataEntry&)> enter;
        const char* message;
        std::function<QWidget*(frmPatientDataEntry&)> focus;
    } cases[] = {
        {"300-character last name", [](auto& w) { w.txtPatInfo[0]->setText(QString(300, 'A')); },
         "Last Name is too long: at most 100 characters are allowed.",
         [](auto& w) { return w.txtPatInfo[0]; }},
        {"101-character first name", [](auto& w) { w.txtPatInfo[1]->setText(QString(101, 'B')); },
         "First Name is too long: at most 100 characters are allowed.",
         [](auto& w) { return w.txtPatInfo[1]; }},
        {"long middle name", [](auto& w) { w.txtPatInfo[2]->setText(QString(101, 'C')); },
         "Middle Name is too long: at most 100 characters are allowed.",
         [](auto& w) { return w.txtPatInfo[2]; }},
        {"long suffix", [](auto& w) { w.txtPatInfo[3]->setText(QString(101, 'D')); },
         "Suffix is too long: at most 100 characters are allowed.",
         [](auto& w) { return w.txtPatInfo[3]; }},
        {"13-digit PIN", [](auto& w) { w.txtPatInfo[9]->setText("1900777788889"); },
         "PIN is too long: at most 12 characters are allowed.",
         [](auto& w) { return w.txtPatInfo[9]; }},
        {"birth date in 2030", [](auto& w) { w.dtpPatBirthDate->setDate(QDate(2030, 5, 1)); },
         "Date of Birth cannot be later than today.", [](auto& w) { return w.dtpPatBirthDate; }},
        {"born tomorrow", [&](auto& w) { w.dtpPatBirthDate->setDate(today.addDays(1)); },
         "Date of Birth cannot be later than today.", [](auto& w) { return w.dtpPatBirthDate; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The messages of the case before are dropped, since exactly one is expected after Save.
        ui().clear();
        frmPatientDataEntry& w = filled();
        c.enter(w);
        // Puts the focus on box 4, which no case expects, so finding it on the refused box
        // afterwards shows that Save moved it there.
        w.txtPatInfo[4]->setFocus();
        w.cmdAction[frmPatientDataEntry::kSave]->click();
        ASSERT_EQ(ui().shown().size(), 1);
        EXPECT_EQ(ui().last().text, c.message);
        EXPECT_EQ(ui().last().icon, platform::ui::Icon::Information);
        EXPECT_EQ(QApplication::focusWidget(), c.focus(w));
        EXPECT_TRUE(w.isVisible());
        // An empty number means that the window registered nobody, and it is still open for the
        // entry to be corrected.
        EXPECT_EQ(w.idNum(), "");
    }
    // One comparison after the loop covers all the cases, since a row stored by any of them would
    // raise the total.
    EXPECT_EQ(stored(), before);
}

// The other side of each limit: 100 characters pass where 101 are refused, 12 digits where 13 are,
// and today where tomorrow is.
TEST_F(RegistrationInput, ValuesAtTheLimitAndABirthDateOfTodayRegister) {
    const int masters = count("PATIENT_DATA.tbmaster");
    frmPatientDataEntry& w = filled();
    w.txtPatInfo[0]->setText(QString(100, 'A'));
    w.txtPatInfo[9]->setText("190077778888");
    w.dtpPatBirthDate->setDate(platform::os::today());
    w.cmdAction[frmPatientDataEntry::kSave]->click();
    EXPECT_FALSE(ui().anyShown());
    EXPECT_NE(w.idNum(), "");
    // Exactly one master row more, so the patient was stored and not stored twice.
    EXPECT_EQ(count("PATIENT_DATA.tbmaster"), masters + 1);
}

}  // namespace
