// The settings window refuses to save a facility without its name or its PMCC, which every
// document carries: the message names the box, the box gets the focus, and nothing is stored.

#include <gtest/gtest.h>

#include <QApplication>

#include "eclaims/shell/gui/frmEClaimSettings.h"
#include "eclaims/shell/gui/shellwin_fixture.h"

namespace {

using eclaims::frmEClaimSettings;
using W = frmEClaimSettings;

// Blanks one required box at a time, presses Save and checks that the settings rows are the same
// as before. storedRow reads the name, code and e-mail of every category's row, so a write to any
// of them shows up in the comparison. The window is released before the base fixture tears down,
// and again before each case so that each starts from a newly loaded one.
struct SettingsRequired : testsupport::ShellWindowFixture {
    void TearDown() override {
        W::release();
        ShellWindowFixture::TearDown();
    }
    QStringList storedRow() {
        return rows(
            "SELECT HospitalName, HospitalCode, HospitalEmail FROM MEDICARE.tbMedEClaimsSettings "
            "ORDER BY UserCategory");
    }
};

TEST_F(SettingsRequired, AnEmptyFacilityNameOrPmccIsNotSaved) {
    const QStringList before = storedRow();
    const struct {
        int field;
        const char* typed;
        const char* message;
    } cases[] = {
        {W::kHospitalName, "", "Name of Facility cannot be blank!"},
        {W::kHospitalName, "   ", "Name of Facility cannot be blank!"},
        {W::kHospitalCode, "", "PMCC cannot be blank!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        ui().clear();
        W::release();
        W& w = W::instance();
        w.Load();
        testsupport::showActive(w);
        // The box must hold text after loading, or blanking it would prove nothing.
        ASSERT_FALSE(w.FieldText(c.field).isEmpty());
        // A valid change goes along with the blank box, so a save that got through would show as a
        // changed e-mail in storedRow.
        w.setFieldText(W::kHospitalEmail, "changed@bayanihan-hospital.example");
        w.setFieldText(c.field, c.typed);
        w.cmdAction[W::kSave]->click();
        ASSERT_EQ(ui().shown().size(), 1);
        EXPECT_EQ(ui().last().text, c.message);
        EXPECT_EQ(ui().last().icon, platform::ui::Icon::Information);
        EXPECT_EQ(QApplication::focusWidget(), w.txtEClaimInfo.at(c.field));
        EXPECT_EQ(storedRow(), before);
    }
}

}  // namespace
