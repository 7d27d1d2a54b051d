#pragma once
// The claim submission window's test world: a fresh sample hospital with the host's member
// types, claims of the tests' own in batches on a day the sample never uses, a stand-in
// gateway behind the facade answering the upload and the claim map from a script, a stand-in
// claim document builder recording each generation, and a desktop opener recording what was
// opened. Every switch is off and the user holds the preview right unless a test says
// otherwise.

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <memory>

#include "components/gateway.h"
#include "components/progid.h"
#include "eclaims/common/clsUserAccess.h"
#include "eclaims/common/globals.h"
#include "eclaims/facade_fixture.h"
#include "eclaims/hospital_fixture.h"
#include "eclaims/transmission/gui/frmElectronicClaimSubmission.h"
#include "eclaims/transmission/transmission.h"
#include "eclaims/webservice/claim_document_builder.h"
#include "eclaims/widgets/window_common.h"
#include "platform/os/os.h"
#include "platform/ui/ui.h"
#include "support/gui/host_hospital.h"
#include "support/gui/window.h"

namespace testsupport {

// The transmittal day given to claims unless a test passes another, and the day open() lists. A
// claim on another day is therefore in the database but outside the list asked for.
inline const QDate kSubmitDay(2031, 3, 10);
// Two days after the batch. The clock is set to 09:30 on this day, in step with the 03-12-2031 and
// 09:30:00AM written into the scripted receipts.
inline const QDate kSubmitToday(2031, 3, 12);

// One record for each call to the builder, in call order. It tells which of the four entry points
// was used and with what, so a test can check that the window asked for the right document.
struct SubmitGeneration {
    QString member;  // "claim", "batch", "export claim", "export batch"
    // The claim's IdNum for the two claim members, the transmittal number for the two batch
    // members.
    QString argument;
    // Passed on for batches only; the claim members record 0.
    qint16 memberType = 0;
    bool preview = false;
    bool waiting = false;  // the wait frame was up meanwhile
};

// Belongs to the fixture, not to a builder: the factory makes a new builder each time it is asked,
// and all of them write here. The log must outlive them, as they hold a reference to it.
struct SubmitBuilderLog {
    QList<SubmitGeneration> generations;
    bool fail = false;  // the writer's message, then the empty text
    QString path = "/tmp/docs/claim.xml";
};

// The four generating methods differ only in the label and member type they hand to generate,
// which does the recording and decides between success and failure.
class SubmitStandInBuilder : public eclaims::IClaimDocumentBuilder {
  public:
    explicit SubmitStandInBuilder(SubmitBuilderLog& log) : log_(log) {}
    // The flag stays set on this builder until it is changed, and each later generation records
    // the value it finds.
    void setIsXmlForPreview(bool preview) override { preview_ = preview; }
    QString GenerateEClaimsXmlByClaim(const QString& idNum) override {
        return generate("claim", idNum, 0);
    }
    QString GenerateEClaimsXmlByTransmittal(const QString& number, qint16 memberType) override {
        return generate("batch", number, memberType);
    }
    QString GenerateExportXmlByClaim(const QString& idNum) override {
        return generate("export claim", idNum, 0);
    }
    QString GenerateExportXmlByTransmittal(const QString& number, qint16 memberType) override {
        return generate("export batch", number, memberType);
    }
    // Empty until a generation succeeds, and empty again after one that fails, so a path from an
    // earlier success is not left behind.
    QString filePath() const override { return path_; }

  private:
    QString generate(const QString& member, const QString& argument, qint16 memberType) {
        SubmitGeneration g{member, argument, memberType, preview_};
        // The window is looked at only if it exists already, so a builder used without it simply
        // records waiting as false and does not call for the window.
        if (eclaims::frmElectronicClaimSubmission::exists())
            g.waiting = eclaims::frmElectronicClaimSubmission::instance().fraWait->isWaiting();
        // Recorded before the failure is decided, so a failed attempt counts as a generation too.
        log_.generations.append(g);
        if (log_.fail) {
            platform::ui::critical("Incomplete Data! ");
            path_.clear();
            return QString();
        }
        path_ = log_.path;
        // The smallest text that is not empty, since an empty text is how a failure is reported.
        return "<eCLAIMS/>";
    }
    SubmitBuilderLog& log_;
    bool preview_ = false;
    QString path_;
};

// The insurer's answers as the stand-in gateway gives them.
struct InsurerScript {
    QString ticket = "RT-1";     // "" : an upload without a receipt ticket
    QStringList remarks;         // "code|description"
    QList<QStringList> mapping;  // {claim number, series}; empty: no map at all
};

// Gives the receipt as text, with the same fixed values that upload() puts in its answer; keep the
// two in step. Only the ticket and the remarks follow the script, and they go in as they stand, so
// they must be fit for an XML attribute.
inline QString receiptXml(const InsurerScript& s) {
    QString xml = QString(
                      "<eRECEIPT pUserName=\"WS_USER\" pUserPassword=\"ws secret\" "
                      "pHospitalCode=\"300571\" pHospitalTransmittalNo=\"T-77\" "
                      "pTransmissionControlNumber=\"TCN-9\" pTransmissionDate=\"03-12-2031\" "
                      "pTransmissionTime=\"09:30:00AM\" pReceiptTicketNumber=\"%1\">")
                      .arg(s.ticket);
    // The code ends at the first bar and the description is all that follows it: E1|wrong|date
    // gives code E1 and description wrong|date.
    for (const QString& r : s.remarks)
        xml += QString("<REMARKS pErrCode=\"%1\" pErrDescription=\"%2\"/>")
                   .arg(r.section('|', 0, 0), r.section('|', 1));
    return xml + "</eRECEIPT>";
}

// The base fixture supplies the hospital, the connection and the recorded messages; this one adds
// the scripted gateway, builder, opener and prompt, along with helpers that write claims and read
// results.
struct SubmissionFixture : HospitalFixtureOver<HostHospital> {
    SubmitBuilderLog builds;
    std::unique_ptr<eclaims::ScopedClaimDocumentBuilder> builder;
    // One object for the whole test: each creation by its name hands out this same component, so
    // answers set on it hold however often the module creates it.
    std::shared_ptr<FakeComponent> gateway =
        std::make_shared<FakeComponent>("QueltaElectronicClaims");
    std::unique_ptr<components::ScopedProgId> gatewayProgId;
    // Read afresh at each upload or map request, so setting it after the window is open still
    // takes effect.
    InsurerScript insurer;
    QStringList opened;    // what the desktop opened
    QStringList verified;  // what the hospital-identity prompt was given
    // Set to false to play a user whose hospital identity is not confirmed; the number asked about
    // is recorded either way.
    bool verifyAnswer = true;

    // The base comes first because the member types, the connection and the user taken from it are
    // needed by the lines below.
    void SetUp() override {
        HospitalFixtureOver::SetUp();
        platform::os::setClock(QDateTime(kSubmitToday, QTime(9, 30)));
        eclaims::gMedicareType = hospital.memberTypes;
        // The same user, password and hospital code appear in the scripted receipts.
        eclaims::gServiceCredentials = {"WS_USER", "ws secret", "300571"};
        components::registerGateway();
        gatewayProgId = std::make_unique<components::ScopedProgId>("QueltaElectronicClaims",
                                                                   [this] { return gateway; });
        // The arguments are ignored: the answer depends on the script alone, not on which claim or
        // batch was sent.
        gateway->answers["EClaimsUpload"] = [this](const QVariantList&) { return upload(); };
        gateway->answers["GetUploadedClaimsMap"] = [this](const QVariantList&) { return map(); };
        builder = std::make_unique<eclaims::ScopedClaimDocumentBuilder>(
            [this] { return std::make_unique<SubmitStandInBuilder>(builds); });
        // Returning true tells the caller that the document was opened, though nothing is started
        // on the machine.
        platform::os::setDesktopOpener([this](const QString& p) {
            opened << p;
            return true;
        });
        eclaims::SubmissionVerificationPrompt.Install([this](const QString& number) {
            verified << number;
            return verifyAnswer;
        });
        grant(eclaims::XmlPreviewRight, true);
        // The sample's own history of uploads stays out of the tests' counts.
        for (const char* t : {"MEDICARE.tbMedDocumentTypes", "MEDICARE.tbMedeClaimsReceipt",
                              "MEDICARE.tbMedElectronicClaims", "MEDICARE.tbMedEClaimsUserLogs"})
            conn->Execute(QString("DELETE FROM ") + t);
    }
    void TearDown() override {
        eclaims::frmElectronicClaimSubmission::release();
        eclaims::SubmissionVerificationPrompt.Uninstall();
        platform::os::setDesktopOpener({});
        builder.reset();
        HospitalFixtureOver::TearDown();
        gatewayProgId.reset();
    }

    // Answers as an object with named values and also carries the same receipt as text under xml.
    // Both are built from the script in one call, so ticket and remarks agree.
    QVariant upload() {
        QVariantList remarks;
        for (const QString& r : insurer.remarks)
            remarks << components::toVariant(answerBag(
                "Remarks",
                {{"ErrCode", r.section('|', 0, 0)}, {"ErrDescription", r.section('|', 1)}}));
        return components::toVariant(
            answerBag("ElectronicReceiptResponse", {{"UserName", "WS_USER"},
                                                    {"UserPassword", "ws secret"},
                                                    {"HospitalCode", "300571"},
                                                    {"HospitalTransmittalNo", "T-77"},
                                                    {"TotalClaims", "1"},
                                                    {"TransmissionControlNumber", "TCN-9"},
                                                    {"TransmissionDate", "03-12-2031"},
                                                    {"TransmissionTime", "09:30:00AM"},
                                                    {"ReceiptTicketNumber", insurer.ticket},
                                                    {"xml", receiptXml(insurer)},
                                                    {"Remarks", remarks}}));
    }
    QVariant map() {
        QVariantList mappings;
        // Each entry must hold two strings, the claim number and then the series; the names and
        // dates are sent blank.
        for (const QStringList& m : insurer.mapping)
            mappings << components::toVariant(answerBag("Mapping", {{"ClaimNumber", m[0]},
                                                                    {"patientlastname", ""},
                                                                    {"patientfirstname", ""},
                                                                    {"PatientMiddleName", ""},
                                                                    {"patientSuffix", ""},
                                                                    {"AdmissionDate", ""},
                                                                    {"DischargeDate", ""},
                                                                    {"ClaimSeriesLhio", m[1]}}));
        // One scripted pair gives TotalClaims 1 and a list of one. An empty script gives
        // TotalClaims 0 and an invalid QVariant for Mapping, not an empty list.
        return components::toVariant(
            answerBag("ElectronicConfirmationResponse",
                      {{"ReceiptTicketNumber", insurer.ticket},
                       {"HospitalCode", "300571"},
                       {"HospitalTransmittalNo", "T-77"},
                       {"TotalClaims", QString::number(insurer.mapping.size())},
                       {"ReceivedDate", "03-12-2031"},
                       {"Mapping", mappings.isEmpty() ? QVariant() : QVariant(mappings)}}));
    }

    // Deleting before inserting leaves one row for the user and right, so a test can change its
    // mind and call this again.
    void grant(const char* right, bool allowed) {
        conn->Execute("DELETE FROM MEDICARE.tbMedEClaimsUserAccess WHERE UserId = ? AND Code = ?",
                      {hospital.user->EmployeeCode(), QString(right)});
        conn->Execute(
            "INSERT INTO MEDICARE.tbMedEClaimsUserAccess (UserId, Code, Status) VALUES (?, ?, ?)",
            {hospital.user->EmployeeCode(), QString(right), allowed ? 1 : 0});
        // The rights are loaded again because the new row would otherwise sit in the database
        // without reaching those already held in memory.
        eclaims::UserAccessRights().LoadSettings(hospital.user->EmployeeCode());
    }

    // A claim of member-type code 1 in a batch of the tests' day: its patient, its final call
    // ("" leaves no eligibility row), its documents and a series already stored ("" none).
    void claim(const QString& idNum, const QString& batch, const QString& last,
               const QString& isFinal = "1", const QStringList& documents = {"CF1"},
               const QString& series = "", const QString& memberType = "1",
               const QDate& day = kSubmitDay) {
        conn->Execute(
            "INSERT INTO MEDICARE.tbMedPatient (IdNum, HospNum, LastName, FirstName, MiddleName, "
            "MemberType, TransmittalNum, TransDate, AdmDate, DcrDate) "
            "VALUES (?, ?, ?, 'ANA', 'CRUZ', ?, ?, ?, '2031-03-01 08:00:00', "
            "'2031-03-04 10:00:00')",
            {idNum, "H" + idNum, last, memberType, batch,
             day.toString("yyyy-MM-dd") + " 08:00:00"});
        if (!isFinal.isNull())
            conn->Execute(
                "INSERT INTO MEDICARE.tbMedMemberEligibility (IdNum, MemberNumber, IsFinal) "
                "VALUES (?, ?, ?)",
                {idNum, "PIN" + idNum, isFinal});
        // Addresses and file names are made from the claim and the code, so they can be told
        // apart: claim C1 with CF1 gets the file name C1CF1.
        for (const QString& code : documents)
            conn->Execute(
                "INSERT INTO MEDICARE.tbMedSupportingDocuments (IdNum, DocumentCode, DocumentUrl, "
                "IsRequired, RawFileName) VALUES (?, ?, ?, 0, ?)",
                {idNum, code, "http://store/" + idNum + code, idNum + code});
        // A stored series comes with the default receipt, ticket RT-1 and no remarks, as if the
        // claim had been sent earlier.
        if (!series.isEmpty())
            conn->Execute(
                "INSERT INTO MEDICARE.tbMedElectronicClaims (IdNum, ClaimSeriesLhio, Response) "
                "VALUES (?, ?, ?)",
                {idNum, series, receiptXml({})});
    }
    // A receipt stored for a claim earlier, without a series.
    void storedReceipt(const QString& idNum, const QString& ticket = "RT-OLD") {
        // Starts from the default script, not the test's own, so remarks scripted for the next
        // upload do not leak into the old receipt.
        InsurerScript s;
        s.ticket = ticket;
        conn->Execute(
            "INSERT INTO MEDICARE.tbMedeClaimsReceipt (IdNum, UserId, Response) VALUES (?, ?, ?)",
            {idNum, "EMP", receiptXml(s)});
    }
    // Each code given is checked on submitting and not on refiling. SetUp has emptied the table
    // and the ids start at 1 on each call, so name all the codes in one call.
    void documentTypes(const QStringList& flagged) {
        int id = 1;
        for (const QString& code : flagged)
            conn->Execute(
                "INSERT INTO MEDICARE.tbMedDocumentTypes (Id, DocumentCode, Description, "
                "ValidateUponSubmit, ValidateUponRefile) VALUES (?, ?, ?, 1, 0)",
                {id++, code, code});
    }

    // The window loaded as its opener leaves it, the tests' day chosen and listed.
    eclaims::frmElectronicClaimSubmission& open(bool display = true) {
        // Insert the claims before calling this, as the list is filled by the display at the end.
        // Pass false to look at the window before anything is listed.
        auto& w = eclaims::frmElectronicClaimSubmission::instance();
        w.Load();
        w.dtpTransmittalDate->setDate(kSubmitDay);
        if (display) w.cmdDisplay_Click();
        return w;
    }
    static void clickRow(eclaims::FlexGrid& grid, int row) {
        grid.chooseRow(row);  // as a click on the row
    }
    // Row 0 is the caption, so the search starts at 1 and 0 is free to mean not found. With
    // duplicates the first match wins.
    static int rowOf(const eclaims::FlexGrid& grid, int column, const QString& text) {
        for (int r = 1; r < grid.Rows(); ++r)
            if (grid.TextMatrix(r, column) == text) return r;
        return 0;
    }
    // A claim that is not listed fails the test here and no row is chosen, so the caption is not
    // clicked by mistake.
    void chooseClaim(eclaims::frmElectronicClaimSubmission& w, const QString& idNum) {
        const int row = rowOf(*w.grdClaimList, 1, idNum);
        ASSERT_GT(row, 0) << idNum.toStdString();
        clickRow(*w.grdClaimList, row);
    }
    // The button is checked before its handler is called, so the handler finds the window already
    // in batch mode.
    void batchMode(eclaims::frmElectronicClaimSubmission& w) {
        w.optSubmitType[1]->setChecked(true);
        w.optSubmitType_Click(1);
    }
    // Other actions in the user log are left out, and the order is that in which the lines were
    // written.
    QStringList logLines() {
        return rows(
            "SELECT Action || ' ' || Description FROM MEDICARE.tbMedEClaimsUserLogs "
            "WHERE Action = 'SUBMISSION' ORDER BY Id");
    }
    // The texts in the order shown, so a test can compare the whole run of messages at once.
    QStringList messages() {
        QStringList t;
        for (const auto& m : ui().shown()) t << m.text;
        return t;
    }
    // Enabled state of Preview, Submit and the mapping button, as "PSM" with "-" for off.
    static QString buttons(const eclaims::frmElectronicClaimSubmission& w) {
        // Each button keeps its place: Preview and Submit on with mapping off reads PS-, and all
        // three off reads ---.
        return QString(w.cmdGenerate->isEnabled() ? "P" : "-") +
               (w.cmdSubmit->isEnabled() ? "S" : "-") +
               (w.cmdClaimMapping->isEnabled() ? "M" : "-");
    }
};

}  // namespace testsupport
