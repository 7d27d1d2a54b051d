#pragma once
// The claim data entry window over a fresh sample hospital: admission 900001 with its claim
// row, a stand-in gateway answering the case-rate search, and the window loaded section by
// section as a test needs.

#include <gtest/gtest.h>

#include <QTableWidget>
#include <QTest>
#include <memory>

#include "eclaims/dataentry/gui/frmDataEntry.h"
#include "eclaims/dataentry/gui/frmMultipleDateEntry.h"
#include "eclaims/facade_fixture.h"
#include "eclaims/hospital_fixture.h"
#include "eclaims/webservice/gui/frmCaseRateSearch.h"
#include "eclaims/webservice/gui/lookup_fixture.h"
#include "eclaims/widgets/CellEditSheet.h"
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

struct DataEntryFixture : HospitalFixture {
    std::shared_ptr<FakeComponent> gateway =
        std::make_shared<FakeComponent>("QueltaElectronicClaims");
    std::unique_ptr<components::ScopedProgId> gatewayProgId;
    std::unique_ptr<eclaims::frmDataEntry> window;

    void SetUp() override {
        HospitalFixture::SetUp();
        components::registerGateway();
        gatewayProgId = std::make_unique<components::ScopedProgId>("QueltaElectronicClaims",
                                                                   [this] { return gateway; });
        gateway->answer("SearchCaseRate", pneumoniaCaseRate());
        eclaims::gServiceCredentials = {"WS_USER", "ws secret", "300571"};
        conn->Execute("INSERT INTO MEDICARE.tbMedPatient (IdNum) VALUES (?)", {kAdmission});
        window = newWindow();
    }
    void TearDown() override {
        window.reset();
        eclaims::frmCaseRateSearch::release();
        eclaims::frmMultipleDateEntry::release();
        gatewayProgId.reset();
        HospitalFixture::TearDown();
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
