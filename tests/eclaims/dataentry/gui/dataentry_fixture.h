#pragma once
// The claim data entry window over a fresh sample hospital with the host's objects (its
// claim-data object, doctor look-up and pick list): admission 900001 with its claim row, a
// stand-in gateway answering the case-rate search, and the window loaded section by section as
// a test needs.

#include <gtest/gtest.h>

#include <QTableWidget>
#include <QTest>
#include <memory>

#include "eclaims/dataentry/gui/frmDataEntry.h"
#include "eclaims/dataentry/gui/frmMultipleDateEntry.h"
#include "eclaims/facade_fixture.h"
#include "eclaims/hospital_fixture.h"
#include "eclaims/webservice/gui/frmCaseRateSearch.h"
#include "eclaims/webservice/gui/install.h"
#include "eclaims/webservice/gui/lookup_fixture.h"
#include "eclaims/widgets/CellEditSheet.h"
#include "host/app/host_objects.h"
#include "support/gui/host_hospital.h"
#include "support/gui/window.h"

namespace testsupport {

inline const QString kAdmission = "900001";

// Pneumonia, one amount.
inline QVariant pneumoniaCaseRate() {
    return answerXml("CaseRateResponse", R"(<CaseRateResponse>
  <CaseRates caseRateCode="CR0001" CaseRateDescription="PNEUMONIA I" ItemCode="J18.9"
             ItemDescription="PNEUMONIA, UNSPECIFIED" EffectivityDate="01-01-2020"
             EffectivityEndDate="12-31-2030">
    <amount PrimaryHCIFee="10920.00" PrimaryProfFee="4680.00" PrimaryCaseRate="15600.00"/>
  </CaseRates>
</CaseRateResponse>)");
}

struct DataEntryFixture : HospitalFixtureOver<HostHospital> {
    std::shared_ptr<FakeComponent> gateway =
        std::make_shared<FakeComponent>("QueltaElectronicClaims");
    std::unique_ptr<components::ScopedProgId> gatewayProgId;
    std::unique_ptr<eclaims::frmDataEntry> window;

    void SetUp() override {
        HospitalFixtureOver::SetUp();
        eclaims::gMedicare = hospital.medicare;
        eclaims::gDoctor = hospital.doctor;
        eclaims::gDoctorList = hospital.doctorList;
        components::registerGateway();
        gatewayProgId = std::make_unique<components::ScopedProgId>("QueltaElectronicClaims",
                                                                   [this] { return gateway; });
        gateway->answer("SearchCaseRate", pneumoniaCaseRate());
        eclaims::gServiceCredentials = {"WS_USER", "ws secret", "300571"};
        conn->Execute("INSERT INTO MEDICARE.tbMedPatient (IdNum) VALUES (?)", {kAdmission});
        // The case-rate search the window opens, as the host installs it.
        eclaims::InstallWebServiceWindows();
        window = newWindow();
    }
    void TearDown() override {
        window.reset();
        eclaims::UninstallWebServiceWindows();
        eclaims::frmCaseRateSearch::release();
        eclaims::frmMultipleDateEntry::release();
        gatewayProgId.reset();
        HospitalFixtureOver::TearDown();
    }
    std::unique_ptr<eclaims::frmDataEntry> newWindow() {
        auto w = std::make_unique<eclaims::frmDataEntry>();
        w->setHospNum("H1");
        w->setIdNum(kAdmission);
        return w;
    }
    // A fresh window loaded as the window loads (after a save, the stored data again).
    void reopen() {
        window = newWindow();
        window->Load();
    }
    eclaims::CellEditSheet& grid() { return *window->grdDiagnosis; }
    host::Medicare& medicare() { return *hospital.medicare; }
    // The members the host's claim-data object was given, in order (calls left out).
    QStringList membersSet() const {
        QStringList out;
        for (const auto& r : hospital.medicare->recorded())
            if (!r.member.endsWith(".add") && r.member != "Search" && r.member != "SaveDataNew")
                out << r.member;
        return out;
    }
    // What the last setting of a member, or the last call of a member, was given.
    QVariantList valuesOf(const QString& member) const {
        const auto& all = hospital.medicare->recorded();
        for (auto it = all.crbegin(); it != all.crend(); ++it)
            if (it->member == member) return it->values;
        return {};
    }
    QList<QVariantList> callsOf(const QString& member) const {
        QList<QVariantList> out;
        for (const auto& r : hospital.medicare->recorded())
            if (r.member == member) out << r.values;
        return out;
    }

    // The user's click on a cell of the diagnosis grid (the window shown, on its tab).
    void clickCell(int row, int column) {
        showActive(*window);
        window->tabEntry->setCurrentIndex(1);
        QTableWidget* t = grid().findChild<QTableWidget*>();
        t->scrollToItem(t->item(row - 1, column));
        const QRect r = t->visualItemRect(t->item(row - 1, column));
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, r.center());
    }
    // Types into the cell, then Enter.
    void typeIntoCell(int row, int column, const QString& text) {
        clickCell(row, column);
        // The first key opens the cell's editor, which takes the rest.
        for (QChar ch : text) QTest::keyClicks(QApplication::focusWidget(), QString(ch));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
};

}  // namespace testsupport
