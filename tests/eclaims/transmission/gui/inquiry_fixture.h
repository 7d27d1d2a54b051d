#pragma once
// The claims inquiry's test world: a fresh sample hospital without transmitted claims or
// stored statuses, the tests' own transmitted claims with this hospital's control numbers, a
// stand-in gateway answering each claim series from a table (a series missing from it gets an
// empty answer), and a report engine recording each report with the dump rows it could read.
// Every switch is off unless a test says otherwise.

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <map>

#include "components/gateway.h"
#include "components/progid.h"
#include "eclaims/common/globals.h"
#include "eclaims/common/host_objects.h"
#include "eclaims/documents/documents.h"
#include "eclaims/facade_fixture.h"
#include "eclaims/hospital_fixture.h"
#include "eclaims/transmission/gui/frmClaimDetails.h"
#include "eclaims/transmission/gui/frmClaimsInquiry.h"
#include "eclaims/widgets/window_common.h"
#include "platform/os/os.h"
#include "support/gui/host_hospital.h"
#include "support/gui/window.h"

namespace testsupport {

// SetUp sets the clock to 09:00 on this day. statusAnswer() repeats the same day as text in AsOf,
// so the two have to change together.
inline const QDate kInquiryToday(2031, 5, 20);
inline const QDate kSentDay(2031, 5, 12);

struct RecordedReport {
    QString file;
    QStringList arguments;
    QStringList dumpRows;  // the dump rows the report could read when it was opened
};

class RecordingReports : public eclaims::IQueltaClass {
  public:
    // Supplied by the fixture, because the recorder has no connection of its own. Left unset, a
    // report is recorded with no dump rows.
    std::function<QStringList()> readDump;
    QList<RecordedReport> reports;
    void setQueltaUser(std::shared_ptr<eclaims::IQueltaUser>) override {}
    void setUseDefaultDatabase(bool) override {}
    // Reads the dump while the report is being opened, so a test still sees the rows even if the
    // window clears or refills the table afterwards. The arguments are copied, so later changes to
    // the caller's list don't reach the record.
    void OpenMainReport(const QString& file, QStringList& arguments) override {
        reports.append({file, arguments, readDump ? readDump() : QStringList{}});
    }
};

// One claim of a status answer, with the patient every test claim has.
inline eclaims::ClaimInfo statusOf(const QString& series, const QString& status) {
    // The Pin comes from the last three characters of the series: "260512000901" gives "PIN-901".
    // Series that end alike therefore share a Pin. Trail, deficiencies, denial reasons and payees
    // stay empty for the test to add.
    eclaims::ClaimInfo c;
    c.ClaimSeriesLhio = series;
    c.Pin = "PIN-" + series.right(3);
    c.Patient.Patient.FirstName = "JUAN";
    c.Patient.Patient.MiddleName = "P";
    c.Patient.Patient.LastName = "DELA CRUZ";
    c.Patient.Confinement = {"05-01-2031", "05-05-2031"};
    c.ClaimDateReceived = "05-13-2031";
    c.Status = status;
    return c;
}

struct InquiryFixture : HospitalFixtureOver<HostHospital> {
    using W = eclaims::frmClaimsInquiry;
    // One shared object: the ProgId factory hands out this same gateway at each creation, so
    // answers set and calls counted here hold for whichever instance the window creates.
    std::shared_ptr<FakeComponent> gateway =
        std::make_shared<FakeComponent>("QueltaElectronicClaims");
    std::unique_ptr<components::ScopedProgId> gatewayProgId;
    // Looked up during the status call and not copied beforehand, so a test can change a claim's
    // answer between two inquiries.
    std::map<QString, eclaims::ClaimInfo> answers;  // by claim series
    std::function<void()> onStatusCall;             // runs at each status call
    std::shared_ptr<RecordingReports> reports = std::make_shared<RecordingReports>();
    WindowStandIns windows;

    void SetUp() override {
        HospitalFixtureOver::SetUp();
        platform::os::setClock(QDateTime(kInquiryToday, QTime(9, 0)));
        eclaims::gServiceCredentials = {"WS_USER", "ws secret", "300571"};
        eclaims::gEClaimsSettings.HospitalName = "BAYANIHAN GENERAL HOSPITAL";
        components::registerGateway();
        gatewayProgId = std::make_unique<components::ScopedProgId>("QueltaElectronicClaims",
                                                                   [this] { return gateway; });
        // The series is taken from the last argument, whatever comes before it. The hook runs
        // before the lookup, so a change it makes to `answers` already counts for the call in
        // progress. A call without arguments looks up an empty series and doesn't fail.
        gateway->answers["GetClaimStatus"] = [this](const QVariantList& args) {
            if (onStatusCall) onStatusCall();
            return statusAnswer(args.value(args.size() - 1).toString());
        };
        eclaims::gQueltaClass = reports;
        reports->readDump = [this] { return dumpRows(); };
        // Hands the window's input back as a map, so a test can check which claim and patient the
        // inquiry passed on.
        windows.add(eclaims::RequiredDocumentsWindow,
                    [](const eclaims::RequiredDocumentsInput& in) {
                        return QVariantMap{{"idNum", in.idNum},
                                           {"ClaimSeriesLhio", in.ClaimSeriesLhio},
                                           {"PatientName", in.PatientName},
                                           {"ConfinementPeriod", in.ConfinementPeriod}};
                    });
        windows.add(eclaims::SupportingDocumentsWindow);
        for (const char* t :
             {"MEDICARE.tbMedElectronicClaims", "MEDICARE.tbMedElectronicClaimStatus",
              "MEDICARE.tbMedElectronicClaimStatus_Process",
              "MEDICARE.tbMedElectronicClaimStatus_Return",
              "MEDICARE.tbMedElectronicClaimStatus_Denied",
              "MEDICARE.tbMedElectronicClaimStatus_Payment",
              "MEDICARE.tbMedEClaimsStatusReport_Dump", "MEDICARE.tbMedEClaimsRthReasons"})
            conn->Execute(QString("DELETE FROM ") + t);
    }
    // The windows go while the database is still there, and the global report engine is dropped
    // because its readDump callback holds this fixture's pointer.
    void TearDown() override {
        eclaims::frmClaimDetails::release();
        W::release();
        eclaims::gQueltaClass.reset();
        HospitalFixtureOver::TearDown();
        gatewayProgId.reset();
    }

    // A claim this hospital transmitted on a day, by a user.
    void transmitted(const QString& series, const QString& idNum, const QDate& day = kSentDay,
                     const QString& by = "EMP1", const QString& time = "09:00:00") {
        // The control number joins the provider number, the day and the last five digits of the
        // series: "260512000901" on the default day gives "300571-310512-00901". Its first part
        // matches the number in gServiceCredentials. Two series with the same last five digits get
        // the same number on the same day.
        conn->Execute(
            "INSERT INTO MEDICARE.tbMedElectronicClaims (IdNum, ClaimSeriesLhio, "
            "TransmissionControlNumber, TransmissionDate, TransmissionTime, TransmittedBy) "
            "VALUES (?, ?, ?, ?, ?, ?)",
            {idNum, series, QString("300571-%1-%2").arg(day.toString("yyMMdd"), series.right(5)),
             day.toString("MM-dd-yyyy"), time, by});
    }

    // A series without an answer still gets a complete response, with Claim present as an empty
    // list.
    QVariant statusAnswer(const QString& series) {
        auto it = answers.find(series);
        QVariantList claims;
        if (it != answers.end()) claims << claimBag(it->second);
        return components::toVariant(
            answerBag("ClaimStatusResponse",
                      {{"AsOf", "05-20-2031"}, {"AsOfTime", "09:00:00AM"}, {"Claim", claims}}));
    }
    static QVariant bagOf(std::initializer_list<std::pair<const char*, QVariant>> members) {
        return components::toVariant(answerBag("Answer", members));
    }
    // Builds the bag from the inside out: each list is filled first, then wrapped in its own bag
    // such as Trail or Return. Those wrappers are set for each claim whatever its status, so a
    // claim without deficiencies carries a Return with an empty Defects list.
    static QVariant claimBag(const eclaims::ClaimInfo& c) {
        auto b = std::make_shared<components::PropertyBag>("Claim");
        for (const auto& [k, v] : std::initializer_list<std::pair<const char*, QVariant>>{
                 {"ClaimSeriesLhio", c.ClaimSeriesLhio},
                 {"Pin", c.Pin},
                 {"patientlastname", c.Patient.Patient.LastName},
                 {"patientfirstname", c.Patient.Patient.FirstName},
                 {"PatientMiddleName", c.Patient.Patient.MiddleName},
                 {"patientSuffix", c.Patient.Patient.Suffix},
                 {"AdmissionDate", c.Patient.Confinement.AdmissionDate},
                 {"DischargeDate", c.Patient.Confinement.DischargeDate},
                 {"ClaimDateReceived", c.ClaimDateReceived},
                 {"ClaimDateRefile", c.ClaimDateRefile},
                 {"Status", c.Status}})
            b->set(QString::fromLatin1(k), v);
        QVariantList trail, defects, reasons, payees;
        for (const auto& s : c.Trail)
            trail << bagOf({{"ProcessStage", s.ProcessStage}, {"ProcessDate", s.ProcessDate}});
        for (const auto& d : c.Deficiencies) {
            // Declared inside the loop so that each deficiency carries its own requirements and
            // none from the one before.
            QVariantList reqs;
            for (const auto& r : d.Requirements) reqs << bagOf({{"pRequirement", r.Requirement}});
            defects << bagOf({{"Deficiency", d.Deficiency}, {"Requirement", reqs}});
        }
        for (const auto& r : c.DenialReasons) reasons << bagOf({{"pReason", r.Reason}});
        for (const auto& p : c.Payment.Payee)
            payees << bagOf({{"voucherNo", p.voucherNo},
                             {"VoucherDate", p.VoucherDate},
                             {"CheckNo", p.CheckNo},
                             {"CheckDate", p.CheckDate},
                             {"CheckAmount", p.CheckAmount},
                             {"ClaimAmount", p.ClaimAmount},
                             {"ClaimPayeeName", p.ClaimPayeeName}});
        b->set("Trail", bagOf({{"Process", trail}}));
        b->set("Return", bagOf({{"Defects", defects}}));
        b->set("Denied", bagOf({{"Reason", reasons}}));
        b->set("Payment", bagOf({{"TotalClaimAmountPaid", c.Payment.TotalClaimAmountPaid},
                                 {"Payee", payees}}));
        return components::toVariant(b);
    }

    // The window is a shared instance, and the reference holds until TearDown releases it.
    // Switches and stored claims that matter at loading have to be in place before this call.
    W& open() {
        W& w = W::instance();
        w.Load();
        return w;
    }
    // Searches a key through Advanced Search and displays.
    void display(W& w, const QString& key) {
        // Calls the handler directly, so the inquiry runs even if the button is disabled. A test
        // about the button's state has to check that itself.
        w.optFilterType[W::kAdvanced]->setChecked(true);
        w.txtAdmNo->setText(key);
        w.cmdDisplay_Click();
    }
    // Counts from the start of the test, so a test with several inquiries has to compare the
    // counts before and after.
    int statusCalls() const { return int(gateway->members().count("GetClaimStatus")); }
    // Row 0 holds the headings and is skipped. A row reads like "260512000901|DENIED", and a blank
    // one gives "|".
    QStringList gridRows(const W& w) {
        QStringList out;
        for (int r = 1; r < w.grdClaimList->Rows(); ++r)
            out << w.grdClaimList->TextMatrix(r, W::kSeries) + "|" +
                       w.grdClaimList->TextMatrix(r, W::kStatus);
        return out;
    }
    // In the order of the label array, where index 1 counts returned claims and index 2 denied
    // ones.
    QStringList counters(const W& w) {
        QStringList out;
        for (QLabel* l : w.lblStatValue) out << l->text();
        return out;
    }
    // Sorted by series, so the result doesn't depend on the order of insertion, except among rows
    // of the same series. Rows of all users are read, with UserId as the first column.
    QStringList dumpRows() {
        return rows(
            "SELECT UserId, ClaimSeriesLhio, ClaimStatus, VoucherNo, CheckNo, "
            "TotalClaimAmountPaid, "
            "Remarks FROM MEDICARE.tbMedEClaimsStatusReport_Dump ORDER BY ClaimSeriesLhio");
    }
};

}  // namespace testsupport
