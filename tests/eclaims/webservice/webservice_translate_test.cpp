// Translation of the gateway's answer objects into the web-service records: members that are
// missing, empty and nested lists, the exact status rules, the eligibility information box; and
// the whole way from the gateway through the stand-in insurer into the records.

#include <gtest/gtest.h>

#include "components/gateway.h"
#include "components/progid.h"
#include "eclaims/webservice/ws_translate.h"
#include "insurer/server.h"
#include "support/insurer.h"
#include "support/support.h"

namespace {

using components::AutomationError;
using components::ObjectPtr;
using components::PropertyBag;
namespace tr = eclaims::modObjectToUdt;

using Members = std::initializer_list<std::pair<const char*, QVariant>>;

// Builds an answer object as the gateway would hand it over. The bag is shared and can still be
// changed, so a test can take a complete answer and then replace or add single members with set().
std::shared_ptr<PropertyBag> bag(Members members) {
    auto b = std::make_shared<PropertyBag>("Answer");
    for (const auto& [k, v] : members) b->set(QString::fromLatin1(k), v);
    return b;
}
// A bag wrapped as a variant, the form in which one object is nested in another or placed in a
// list.
QVariant obj(Members members) {
    return components::toVariant(bag(members));
}
// Wraps the items as a list variant. A list of one object stays a list, which the translation
// tells apart from a bare object or a text.
QVariant list(std::initializer_list<QVariant> items) {
    return QVariantList(items);
}
// The value of a list member that the answer leaves empty.
const QVariant kEmpty;

// ---- eligibility ---------------------------------------------------------------------------

std::shared_ptr<PropertyBag> eligibilityAnswer() {
    // A complete answer from which the tests remove parts. Two gaps are deliberate: the employer
    // has no Address, and the second document has only its Code. Both must translate without an
    // error.
    return bag({{"xml", "<RESPONSE/>"},
                {"isOk", "YES"},
                {"isForOPDHemodialysisClaim", "NO"},
                {"trackingNumber", "T1"},
                {"ReferenceNo", "PBEF1"},
                {"remainingDays", "40"},
                {"With3Over6", "YES"},
                {"With9Over12", "NO"},
                {"IsNhts", "N"},
                {"AsOf", "03-20-2025"},
                {"patient", obj({{"PatientIs", "S"},
                                 {"LastName", "DELA CRUZ"},
                                 {"FirstName", "MARIA"},
                                 {"MiddleName", "REYES"},
                                 {"Suffix", ""},
                                 {"BirthDate", "07-02-1982"}})},
                {"Confinement", obj({{"Admitted", "03-10-2025"}, {"DISCHARGE", "03-12-2025"}})},
                {"member", obj({{"Pin", "190512345678"},
                                {"memberType", "S"},
                                {"MemberCategoryId", "EP"},
                                {"MemberCategoryDescription", "EMPLOYED PRIVATE"},
                                {"LastName", "DELA CRUZ"},
                                {"FirstName", "JUAN"},
                                {"MiddleName", "SANTOS"},
                                {"Suffix", "JR."},
                                {"BirthDate", "03-15-1980"}})},
                {"Employer", obj({{"PEN", "200000000011"}, {"Name", "MABUHAY FOODS"}})},
                {"Documents", obj({{"Document", list({obj({{"Code", "CSF"},
                                                           {"Name", "CLAIM SIGNATURE FORM"},
                                                           {"Value", "REQUIRED"}}),
                                                      obj({{"Code", "SOA"}})})}})}});
}

TEST(TranslateEligibility, CopiesEveryPartAndShowsWhatItTranslated) {
    // The sandbox has to exist before the translation runs, because the message box that the
    // translation shows is recorded in its ui().
    testsupport::Sandbox sandbox;
    const eclaims::EligibilityResult r = tr::TranslateEligibilityResponse(eligibilityAnswer());

    EXPECT_EQ(r.xml, "<RESPONSE/>");
    EXPECT_EQ(r.ReferenceNo, "PBEF1");
    EXPECT_EQ(r.Patient.PatientIs, "S");
    EXPECT_EQ(r.Patient.Patient.FirstName, "MARIA");
    EXPECT_EQ(r.Patient.Confinement.AdmissionDate, "03-10-2025");
    EXPECT_EQ(r.Patient.Confinement.DischargeDate, "03-12-2025");
    EXPECT_EQ(r.Member.MemberNumber, "190512345678");
    EXPECT_EQ(r.Member.MemberType, "S");
    EXPECT_EQ(r.Member.Member.Suffix, "JR.");
    EXPECT_EQ(r.Employer.PEN, "200000000011");
    // The answer's employer has no Address member. This one is optional and stays "", while most
    // gaps among the top-level members raise an error.
    EXPECT_EQ(r.Employer.Address, "");
    ASSERT_EQ(r.Documents.Document.size(), 2);
    EXPECT_EQ(r.Documents.Document[0],
              (eclaims::EligibilityDocument{"CSF", "CLAIM SIGNATURE FORM", "REQUIRED"}));
    // A document whose members cannot be read keeps "" in them.
    EXPECT_EQ(r.Documents.Document[1], (eclaims::EligibilityDocument{"SOA", "", ""}));

    // One translation shows one box, however many parts the answer has.
    ASSERT_EQ(sandbox.ui().shown().size(), 1);
    EXPECT_EQ(sandbox.ui().last().icon, platform::ui::Icon::Information);
    // The whole text is compared, line ends included. An empty value keeps its label, as in
    // "Patient Suffix: " with nothing after it. The confinement dates and the documents are
    // translated into the record but do not appear in the box.
    EXPECT_EQ(sandbox.ui().last().text,
              "Translated Eligibility Response Data:\r\n"
              "XML: <RESPONSE/>\r\nisOk: YES\r\nisForOPDHemodialysisClaim: NO\r\n"
              "Tracking Number: T1\r\nPBEF Reference Number: PBEF1\r\nRemaining Days: 40\r\n"
              "With3Over6: YES\r\nWith9Over12: NO\r\nIsNhts: N\r\nAsOf: 03-20-2025\r\n"
              "\r\nPatient Info:\r\nPatientIs: S\r\nPatient LastName: DELA CRUZ\r\n"
              "Patient FirstName: MARIA\r\nPatient MiddleName: REYES\r\nPatient Suffix: \r\n"
              "Patient BirthDate: 07-02-1982\r\n"
              "\r\nMember Info:\r\nMember Pin: 190512345678\r\nMemberShipType: S\r\n"
              "MemberCategoryId: EP\r\nMemberCategoryDescription: EMPLOYED PRIVATE\r\n"
              "Member LastName: DELA CRUZ\r\nMember FirstName: JUAN\r\n"
              "Member MiddleName: SANTOS\r\nMember Suffix: JR.\r\n"
              "Member BirthDate: 03-15-1980\r\n"
              "\r\nEmployer Info:\r\nEmployer PEN: 200000000011\r\n"
              "Employer Name: MABUHAY FOODS\r\n");
}

// Here the members exist but hold no value. That is not the same as a member the answer lacks: an
// empty patient or employer gives a default record, and the translation goes on.
TEST(TranslateEligibility, AbsentPartsStayEmptyAndLeaveTheirSectionOutOfTheBox) {
    testsupport::Sandbox sandbox;
    auto a = eligibilityAnswer();
    a->set("patient", QVariant());
    a->set("Employer", QVariant());
    // With the patient empty, the Confinement is not looked at, so emptying it does no harm. With
    // a patient present the same empty Confinement raises an error, as a later test shows.
    a->set("Confinement", QVariant());  // read only for a patient
    const eclaims::EligibilityResult r = tr::TranslateEligibilityResponse(a);
    EXPECT_EQ(r.Patient, eclaims::PatientInfo{});
    EXPECT_EQ(r.Employer, eclaims::EmployerInfo{});
    EXPECT_EQ(r.Member.Member.FirstName, "JUAN");
    // The section headings are searched for rather than the whole text, since only the presence of
    // each section matters here.
    const QString box = sandbox.ui().last().text;
    EXPECT_FALSE(box.contains("Patient Info:"));
    EXPECT_FALSE(box.contains("Employer Info:"));
    EXPECT_TRUE(box.contains("Member Info:"));
}

// The document list is the lenient part of the answer. Absent, empty or of the wrong type, it
// gives no documents, and the fields around it are still filled.
TEST(TranslateEligibility, UnreadableDocumentListGivesNoDocumentsAndTheRestOfTheRecord) {
    testsupport::Sandbox sandbox;
    const struct {
        const char* what;
        QVariant documents;
        // Tells a member that was never set from one that was set to an empty value. Both are
        // QVariant() in the documents column, so the value alone could not separate the two cases.
        bool setMember;
    } cases[] = {
        {"no Documents member", {}, false},
        {"Documents empty", kEmpty, true},
        {"Document empty", obj({{"Document", kEmpty}}), true},
        {"Document not a list", obj({{"Document", "text"}}), true},
        {"Documents without Document", obj({}), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The plain members are all present, even if only as "", so that a failure could come from
        // nothing but the documents. The patient, member and employer are empty to keep their
        // sections out of the way.
        auto a = bag({{"xml", "x"},
                      {"isOk", "NO"},
                      {"isForOPDHemodialysisClaim", ""},
                      {"trackingNumber", ""},
                      {"ReferenceNo", ""},
                      {"remainingDays", ""},
                      {"With3Over6", ""},
                      {"With9Over12", ""},
                      {"IsNhts", ""},
                      {"AsOf", "A"},
                      {"patient", kEmpty},
                      {"member", kEmpty},
                      {"Employer", kEmpty}});
        // Skipped for the first case, which leaves the bag without any Documents member.
        if (c.setMember) a->set("Documents", c.documents);
        const eclaims::EligibilityResult r = tr::TranslateEligibilityResponse(a);
        EXPECT_TRUE(r.Documents.Document.isEmpty());
        // The fields are checked too, since an early exit on a bad list could give an empty
        // document list and still lose the rest.
        EXPECT_EQ(r.AsOf, "A");
        EXPECT_EQ(r.isOk, "NO");
    }
}

TEST(TranslateEligibility, AbsentAnswerAndMissingMembers) {
    testsupport::Sandbox sandbox;
    // A null answer does not throw. It gives a default record and one critical box, so a caller
    // cannot tell from the record alone why it is empty.
    EXPECT_EQ(tr::TranslateEligibilityResponse(nullptr), eclaims::EligibilityResult{});
    ASSERT_EQ(sandbox.ui().shown().size(), 1);
    EXPECT_EQ(sandbox.ui().last().text, "The input object is null.");
    EXPECT_EQ(sandbox.ui().last().icon, platform::ui::Icon::Critical);

    // A member the answer lacks fails the translation before anything is shown.
    sandbox.ui().clear();
    // Only the first two members are there, so reading the rest of the answer must raise the
    // error.
    EXPECT_THROW(tr::TranslateEligibilityResponse(bag({{"xml", ""}, {"isOk", "YES"}})),
                 AutomationError);
    // The patient is still present here, which makes its Confinement necessary; an empty one is
    // then an error and not an empty record.
    auto noConfinement = eligibilityAnswer();
    noConfinement->set("Confinement", QVariant());
    EXPECT_THROW(tr::TranslateEligibilityResponse(noConfinement), AutomationError);
    // Holds for both failed translations: the information box comes only after the whole answer
    // has been read.
    EXPECT_FALSE(sandbox.ui().anyShown());
}

// ---- accreditation and searches ------------------------------------------------------------

TEST(TranslateSearches, DoctorAccreditationReadsEachDateFromItsOwnMember) {
    // The four dates all differ, so a record field filled from a neighbouring member would show up
    // in the checks below.
    const eclaims::DoctorAccreditationResult r =
        tr::TranslateDoctorAccreditedResponse(bag({{"IsAccredited", "YES"},
                                                   {"DoctorAccreCode", "123456789012"},
                                                   {"AdmissionDate", "03-01-2025"},
                                                   {"DischargeDate", "03-04-2025"},
                                                   {"AccreditationStart", "01-01-2023"},
                                                   {"AccreditationEnd", "12-31-2035"},
                                                   {"Value", "ACCREDITED"}}));
    EXPECT_EQ(r.Doctor.PhilHealthNum, "123456789012");
    // The answer carries an accreditation code but no doctor id, so the id of the record stays
    // empty.
    EXPECT_EQ(r.Doctor.DoctorId, "");
    EXPECT_EQ(r.Confinement, (eclaims::ConfinementDates{"03-01-2025", "03-04-2025"}));
    EXPECT_EQ(r.AccreditationEnd, "12-31-2035");
    // With a single member in the answer the translation throws instead of giving a half-filled
    // record.
    EXPECT_THROW(tr::TranslateDoctorAccreditedResponse(bag({{"IsAccredited", "YES"}})),
                 AutomationError);
}

TEST(TranslateSearches, EmptyListMemberGivesAnEmptyListAndElementsAreCopiedInOrder) {
    // The list members are present but empty, which means a search without hits and not a failure.
    // The employer search still needs its AsOf beside the list.
    EXPECT_TRUE(tr::TranslateEmployersResponse(bag({{"AsOf", "A"}, {"Employer", kEmpty}}))
                    .Employer.isEmpty());
    EXPECT_TRUE(tr::TranslateHospitalResponse(bag({{"Hospital", kEmpty}})).Hospital.isEmpty());
    EXPECT_TRUE(tr::TranslateCaseRateResponse(bag({{"CaseRates", kEmpty}})).CaseRates.isEmpty());

    // Two elements with different values show both that each is read from its own object and that
    // their order is kept. Here the address is given and copied, unlike in the eligibility answer.
    const eclaims::EmployerSearchResult e = tr::TranslateEmployersResponse(
        bag({{"AsOf", "A"},
             {"Employer", list({obj({{"PEN", "1"}, {"Name", "N1"}, {"Address", "AD1"}}),
                                obj({{"PEN", "2"}, {"Name", "N2"}, {"Address", "AD2"}})})}}));
    ASSERT_EQ(e.Employer.size(), 2);
    EXPECT_EQ(e.Employer[1], (eclaims::EmployerInfo{"2", "N2", "AD2"}));

    const eclaims::HospitalSearchResult h = tr::TranslateHospitalResponse(
        bag({{"Hospital",
              list({obj({{"AccreCode", "H1"}, {"HospitalName", "ONE"}, {"PMCCNo", "P1"}})})}}));
    // The record's field order is code, PMCCNo, name, while the answer above lists the name
    // second. The comparison would fail if values were taken by position instead of by member
    // name.
    EXPECT_EQ(h.Hospital.value(0), (eclaims::HospitalInfo{"H1", "P1", "ONE"}));

    // An element that lacks a member fails the whole list.
    EXPECT_THROW(
        tr::TranslateHospitalResponse(bag({{"Hospital", list({obj({{"AccreCode", "H1"}})})}})),
        AutomationError);
}

// Builds one case rate. An invalid variant asks for the default amount list with a single complete
// entry; any valid variant is used as it is, so a test can pass something that is not a list.
QVariant caseRate(const QVariant& amount) {
    auto amounts = bag({});
    for (const char* name :
         {"PrimaryHCIFee", "PrimaryProfFee", "PrimaryCaseRate", "SecondaryHCIFee",
          "SecondaryProfFee", "SecondaryCaseRate", "CheckFacilityH1", "CheckFacilityH2",
          "CheckFacilityH3", "CheckFacilityASC", "CheckFacilityPCF", "CheckFacilityMAT",
          "CheckFacilityFSDC"})
        amounts->set(name, QString::fromLatin1(name).toLower());
    return obj({{"caseRateCode", "CR1"},
                {"CaseRateDescription", "D"},
                {"ItemCode", "J18.9"},
                {"ItemDescription", "ID"},
                {"EffectivityDate", "01-01-2020"},
                {"EffectivityEndDate", ""},
                {"amount", amount.isValid() ? amount : list({components::toVariant(amounts)})}});
}

TEST(TranslateSearches, CaseRateNeedsItsAmountList) {
    // The empty braces make an invalid variant, so this case rate gets the default amount list.
    const eclaims::CaseRateSearchResult r =
        tr::TranslateCaseRateResponse(bag({{"CaseRates", list({caseRate({})})}}));
    ASSERT_EQ(r.CaseRates.size(), 1);
    ASSERT_EQ(r.CaseRates[0].amount.size(), 1);
    EXPECT_EQ(r.CaseRates[0].amount[0].PrimaryHCIFee, "primaryhcifee");
    EXPECT_EQ(r.CaseRates[0].amount[0].CheckFacilityFSDC, "checkfacilityfsdc");
    EXPECT_EQ(r.CaseRates[0].EffectivityDate, "01-01-2020");

    // Without an amount list the whole search fails.
    EXPECT_THROW(tr::TranslateCaseRateResponse(
                     bag({{"CaseRates", list({caseRate({}), caseRate(QVariant("none"))})}})),
                 AutomationError);
    // The amount translation is also called directly, with an amount member that is present but
    // empty. Here an empty list member is an error, unlike the empty CaseRates list of a search
    // without hits.
    auto noAmount = bag({{"caseRateCode", "CR1"}});
    noAmount->set("amount", QVariant());
    EXPECT_THROW(tr::TranslateCaseRateAmounts(noAmount), AutomationError);
}

// The limit is the largest signed 16-bit number: 32767 elements are translated in full, and one
// more raises an error instead of giving a shortened list.
TEST(TranslateSearches, ListLongerThanTheIndexAllowsOverflows) {
    auto hospitals = [](int n) {
        QVariantList items;
        // Built once and appended n times, since the test is about the length of the list and not
        // about what is in it.
        const QVariant one = obj({{"AccreCode", "H"}, {"HospitalName", "N"}, {"PMCCNo", "P"}});
        for (int i = 0; i < n; ++i) items << one;
        return bag({{"Hospital", items}});
    };
    EXPECT_EQ(tr::TranslateHospitalResponse(hospitals(32767)).Hospital.size(), 32767);
    EXPECT_THROW(tr::TranslateHospitalResponse(hospitals(32768)), AutomationError);
}

// ---- receipts, claim map, status, vouchers -------------------------------------------------

TEST(TranslateReceipts, ReceiptAndClaimMap) {
    // Every value is different, so a mix-up between the receipt's text fields is visible. Remarks
    // starts out empty, which means that the upload raised no objections.
    auto receipt = bag({{"UserName", "U"},
                        {"UserPassword", "P"},
                        {"HospitalCode", "H"},
                        {"HospitalTransmittalNo", "HT"},
                        {"TotalClaims", "2"},
                        {"TransmissionControlNumber", "TCN"},
                        {"TransmissionDate", "D"},
                        {"TransmissionTime", "T"},
                        {"ReceiptTicketNumber", "RT"},
                        {"xml", "<eRECEIPT/>"},
                        {"Remarks", kEmpty}});
    // Not const, because the same record is assigned again below after the remarks have been added
    // to the bag.
    eclaims::ElectronicReceipt r = tr::TranslateElectronicReceiptResponse(receipt);
    // The user name, the password and the hospital code lie flat in the answer and are gathered
    // into one nested record.
    EXPECT_EQ(r.Credentials, (eclaims::ServiceCredentials{"U", "P", "H"}));
    EXPECT_EQ(r.ReceiptTicketNumber, "RT");
    EXPECT_EQ(r.xml, "<eRECEIPT/>");
    EXPECT_TRUE(r.Remarks.isEmpty());
    // Replaces the empty member in the same bag. Nothing else changes, so the remark found below
    // can come only from this list.
    receipt->set("Remarks", list({obj({{"ErrCode", "E1"}, {"ErrDescription", "one"}})}));
    r = tr::TranslateElectronicReceiptResponse(receipt);
    // value(0) gives a default record for an empty list, so a lost remark fails the comparison
    // instead of reading past the end.
    EXPECT_EQ(r.Remarks.value(0), (eclaims::ReceiptRemark{"E1", "one"}));

    // The claim map turns flat members into nested records: the four name parts go into Patient
    // and the two dates into Confinement. The short values are all different, so each check points
    // to one member.
    const eclaims::UploadedClaimsMap m = tr::TranslateElectronicConfirmationResponse(
        bag({{"ReceiptTicketNumber", "RT"},
             {"HospitalCode", "H"},
             {"HospitalTransmittalNo", "HT"},
             {"TotalClaims", "1"},
             {"ReceivedDate", "D"},
             {"Mapping", list({obj({{"ClaimNumber", "C1"},
                                    {"patientlastname", "L"},
                                    {"patientfirstname", "F"},
                                    {"PatientMiddleName", "M"},
                                    {"patientSuffix", "S"},
                                    {"AdmissionDate", "A"},
                                    {"DischargeDate", "B"},
                                    {"ClaimSeriesLhio", "CS1"}})})}}));
    ASSERT_EQ(m.Mapping.size(), 1);
    EXPECT_EQ(m.Mapping[0].Patient.LastName, "L");
    EXPECT_EQ(m.Mapping[0].Patient.Suffix, "S");
    EXPECT_EQ(m.Mapping[0].Confinement, (eclaims::ConfinementDates{"A", "B"}));
    EXPECT_EQ(m.Mapping[0].ClaimSeriesLhio, "CS1");
}

// The members that a claim has whatever its status, with none of the details that belong to one
// status, such as Trail or Payment. Those come in through the second parameter.
std::shared_ptr<PropertyBag> statusClaim(const QString& status, Members details = {}) {
    auto c = bag({{"ClaimSeriesLhio", "CS1"},
                  {"Pin", "PIN"},
                  {"patientlastname", "L"},
                  {"patientfirstname", "F"},
                  {"PatientMiddleName", "M"},
                  {"patientSuffix", ""},
                  {"AdmissionDate", "A"},
                  {"DischargeDate", "B"},
                  {"ClaimDateReceived", "R"},
                  {"ClaimDateRefile", ""},
                  {"Status", status}});
    // Set after the common members, so a detail of the same name would replace the common value.
    for (const auto& [k, v] : details) c->set(QString::fromLatin1(k), v);
    return c;
}

// Puts the claim into an answer as its only element. The tests then read it with Claim.value(0),
// which gives an empty record, and so a failing check, if the claim did not arrive.
eclaims::ClaimStatusResult status(const std::shared_ptr<PropertyBag>& claim) {
    return tr::TranslateClaimStatusResponse(
        bag({{"AsOf", "D"}, {"AsOfTime", "T"}, {"Claim", list({components::toVariant(claim)})}}));
}

TEST(TranslateClaimStatus, DetailFollowsTheExactStatus) {
    // The second step has no ProcessDate. Its date becomes "" and the step is kept, so the trail
    // does not lose stages that have no date yet.
    const QVariant trail =
        obj({{"Process", list({obj({{"ProcessStage", "RECEIVED"}, {"ProcessDate", "D1"}}),
                               obj({{"ProcessStage", "EVALUATION"}})})}});
    eclaims::ClaimInfo c = status(statusClaim("IN PROCESS", {{"Trail", trail}})).Claim.value(0);
    EXPECT_EQ(c.Patient.Patient.LastName, "L");
    EXPECT_EQ(c.Patient.Confinement.DischargeDate, "B");
    ASSERT_EQ(c.Trail.size(), 2);
    EXPECT_EQ(c.Trail[0], (eclaims::ClaimProcessStep{"RECEIVED", "D1"}));
    EXPECT_EQ(c.Trail[1], (eclaims::ClaimProcessStep{"EVALUATION", ""}));
    // Charges and the adjustment flag belong to voucher claims. A status answer does not fill
    // them, and their absence from the bag is no error.
    EXPECT_TRUE(c.Charges.isEmpty());
    EXPECT_EQ(c.IsAdjustment, "");

    // Another letter case is another status: no detail is read, none is needed.
    c = status(statusClaim("In Process")).Claim.value(0);
    EXPECT_EQ(c.Status, "In Process");
    EXPECT_TRUE(c.Trail.isEmpty());

    // Three levels deep: the Return object holds Defects, and each defect may hold Requirement
    // entries. The second defect has none, which gives an empty list and leaves the defect itself
    // in place.
    const QVariant defects =
        obj({{"Defects", list({obj({{"Deficiency", "D1"},
                                    {"Requirement", list({obj({{"pRequirement", "R1"}}),
                                                          obj({{"pRequirement", "R2"}})})}}),
                               obj({{"Deficiency", "D2"}})})}});
    c = status(statusClaim("RETURN", {{"Return", defects}})).Claim.value(0);
    ASSERT_EQ(c.Deficiencies.size(), 2);
    EXPECT_EQ(c.Deficiencies[0].Requirements.size(), 2);
    // The last element of the inner list is checked, so that a translation which read only the
    // first requirement would be found out.
    EXPECT_EQ(c.Deficiencies[0].Requirements[1].Requirement, "R2");
    EXPECT_EQ(c.Deficiencies[1].Deficiency, "D2");
    EXPECT_TRUE(c.Deficiencies[1].Requirements.isEmpty());

    // The reasons are one level less deep than the defects: the Denied object holds the list, and
    // each entry holds a single text.
    c = status(
            statusClaim("DENIED", {{"Denied", obj({{"Reason", list({obj({{"pReason", "X"}})})}})}}))
            .Claim.value(0);
    EXPECT_EQ(c.DenialReasons.value(0).Reason, "X");

    // Lists missing inside a trail, a return or a denial are empty, never an error.
    EXPECT_TRUE(status(statusClaim("IN PROCESS", {{"Trail", obj({{"Process", kEmpty}})}}))
                    .Claim.value(0)
                    .Trail.isEmpty());
    // These objects are present but lack their inner list altogether, while the Process member
    // above exists and is empty. Both forms give an empty list. What must not be missing is the
    // object around the list.
    EXPECT_TRUE(
        status(statusClaim("RETURN", {{"Return", obj({})}})).Claim.value(0).Deficiencies.isEmpty());
    EXPECT_TRUE(status(statusClaim("DENIED", {{"Denied", obj({})}}))
                    .Claim.value(0)
                    .DenialReasons.isEmpty());
}

TEST(TranslateClaimStatus, PaidClaimsCarryThePaymentWithItsPayees) {
    // Shared by the three statuses below, since nothing in it depends on the status.
    const QVariant payee = obj({{"voucherNo", "V1"},
                                {"VoucherDate", "VD"},
                                {"CheckNo", "C1"},
                                {"CheckDate", "CD"},
                                {"CheckAmount", "100.00"},
                                {"ClaimAmount", "100.00"},
                                {"ClaimPayeeName", "HOSPITAL"}});
    // Three statuses lead to the same reading of the payment. Each is tested on its own because
    // the comparison is by exact text, and one misspelt status would silently leave the payment
    // empty.
    for (const char* s : {"WITH CHEQUE", "WITH VOUCHER", "VOUCHERING"}) {
        SCOPED_TRACE(s);
        const eclaims::ClaimInfo c =
            status(statusClaim(s, {{"Payment", obj({{"TotalClaimAmountPaid", "100.00"},
                                                    {"Payee", list({payee})}})}}))
                .Claim.value(0);
        EXPECT_EQ(c.Payment.TotalClaimAmountPaid, "100.00");
        ASSERT_EQ(c.Payment.Payee.size(), 1);
        EXPECT_EQ(c.Payment.Payee[0].CheckNo, "C1");
        EXPECT_EQ(c.Payment.Payee[0].ClaimPayeeName, "HOSPITAL");
    }
}

// The object that a status calls for is mandatory. One claim without it fails the answer as a
// whole, so the caller gets no partial list.
TEST(TranslateClaimStatus, MissingDetailOrPayeeListFailsTheWholeAnswer) {
    // An absent object is tried in two forms: present with an empty value, as for the trail, and
    // not there at all, as for the return. The last case has its payment but an empty payee list,
    // which is an error although an empty trail list is not.
    const struct {
        const char* what;
        std::shared_ptr<PropertyBag> claim;
    } cases[] = {
        {"trail absent", statusClaim("IN PROCESS", {{"Trail", kEmpty}})},
        {"return member missing", statusClaim("RETURN")},
        {"denied absent", statusClaim("DENIED", {{"Denied", kEmpty}})},
        {"payment absent", statusClaim("WITH CHEQUE", {{"Payment", kEmpty}})},
        {"payee list empty",
         statusClaim("WITH VOUCHER",
                     {{"Payment", obj({{"TotalClaimAmountPaid", "1"}, {"Payee", kEmpty}})}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The claims were built in the table above, so inside the EXPECT_THROW only the wrapping
        // and the translation run.
        EXPECT_THROW(status(c.claim), AutomationError);
    }
    // An answer with no claims still has its date and time.
    const eclaims::ClaimStatusResult empty = tr::TranslateClaimStatusResponse(
        bag({{"AsOf", "D"}, {"AsOfTime", "T"}, {"Claim", kEmpty}}));
    // An empty claim list is a valid answer. It is the details of an existing claim that are
    // mandatory, not the claims themselves.
    EXPECT_EQ(empty.AsOf, "D");
    EXPECT_EQ(empty.AsOfTime, "T");
    EXPECT_TRUE(empty.Claim.isEmpty());
}

// The names serve both as members and as their values, so a check such as NetAmount being
// "NetAmount" proves that the field was read from its own member.
const char* const kChargeNames[] = {"PayeeType", "PayeeCode",   "PayeeName", "RMBD",     "DRUGS",
                                    "XRAY",      "OPRM",        "SPFee",     "GPFee",    "SURFee",
                                    "ANESFee",   "GrossAmount", "TaxAmount", "NetAmount"};

// Builds one charge line. The payees of the summary carry a cheque number and date, the charges of
// a claim do not; the rest is the same, so one helper serves both.
QVariant charges(bool withCheque) {
    auto b = bag({});
    for (const char* n : kChargeNames) b->set(n, QString::fromLatin1(n));
    if (withCheque) {
        b->set("CheckNo", "CHK");
        b->set("CheckDate", "CHD");
    }
    return components::toVariant(b);
}

// The summary and the charge list are parameters because these are the parts the tests leave
// empty. The claim around them is always complete.
std::shared_ptr<PropertyBag> voucher(const QVariant& summary, const QVariant& charge) {
    // A voucher claim is built from the same common members as a status claim. Its Status is
    // filled on purpose, to show that the voucher translation does not take it over.
    auto claim = statusClaim("ignored");
    claim->set("IsAdjustment", "N");
    claim->set("Charge", charge);
    return bag({{"voucherNo", "V1"},
                {"VoucherDate", "VD"},
                {"Summary", summary},
                {"Claim", list({components::toVariant(claim)})}});
}

TEST(TranslateVoucher, ClaimsChargesAndPayeeSummary) {
    // The cheque details are asked for only here, in the payee of the summary; the claim's charge
    // below goes without them and must still translate.
    const QVariant summary =
        obj({{"NumberOfClaims", "1"}, {"TotalAmount", "9.00"}, {"Payee", list({charges(true)})}});
    const eclaims::VoucherDetails v =
        tr::TranslateVoucherResponse(voucher(summary, list({charges(false)})));
    EXPECT_EQ(v.voucherNo, "V1");
    EXPECT_EQ(v.Summary.NumberOfClaims, "1");
    ASSERT_EQ(v.Claim.size(), 1);
    const eclaims::ClaimInfo& c = v.Claim[0];
    EXPECT_EQ(c.IsAdjustment, "N");
    EXPECT_EQ(c.Status, "");  // a voucher claim has no status part
    EXPECT_TRUE(c.Trail.isEmpty());
    // Compared with a default record: the payment of a voucher claim is not read, and its amounts
    // are found in the charges and the summary.
    EXPECT_EQ(c.Payment, eclaims::ClaimPayment{});
    ASSERT_EQ(c.Charges.size(), 1);
    EXPECT_EQ(c.Charges[0].PayeeType, "PayeeType");
    EXPECT_EQ(c.Charges[0].NetAmount, "NetAmount");
    ASSERT_EQ(v.Summary.Payee.size(), 1);
    EXPECT_EQ(v.Summary.Payee[0].ANESFee, "ANESFee");
    // The cheque values differ from their member names, unlike the other fields, so they cannot be
    // confused with a generic copy of the name.
    EXPECT_EQ(v.Summary.Payee[0].CheckNo, "CHK");
    EXPECT_EQ(v.Summary.Payee[0].CheckDate, "CHD");

    // An empty payee summary is an empty list; no summary or no charge list fails.
    const QVariant noPayees =
        obj({{"NumberOfClaims", "1"}, {"TotalAmount", "9.00"}, {"Payee", kEmpty}});
    // No payees is acceptable as long as the summary itself is there; its other two members are
    // still given.
    EXPECT_TRUE(tr::TranslateVoucherResponse(voucher(noPayees, list({charges(false)})))
                    .Summary.Payee.isEmpty());
    // The charge list is sound in this call and the summary is sound in the next, so each error
    // has exactly one cause.
    EXPECT_THROW(tr::TranslateVoucherResponse(voucher(kEmpty, list({charges(false)}))),
                 AutomationError);
    EXPECT_THROW(tr::TranslateVoucherResponse(voucher(summary, kEmpty)), AutomationError);
}

// ---- through the gateway and the stand-in insurer ------------------------------------------

const QVariantList kCredentials = {"BGH_WS_USER", "Bgh-ws-2026", "300571"};

// Runs the translation on real answers: the gateway object sends each request to a local insurer
// server, and its answer goes through the same functions that the tests above feed with hand-made
// bags.
class WebServiceEndToEnd : public ::testing::Test {
  protected:
    // The order counts. The server has to run before its address can be written to the gateway's
    // configuration, and the configuration is in place before the gateway object is created.
    void SetUp() override {
        components::registerGateway();
        server_ = testsupport::startInsurer(sandbox_.root() + "/insurer");
        // A failed ASSERT here also keeps the test body from running, so no test works with a
        // gateway that was never created.
        ASSERT_TRUE(
            insurer::writeGatewayConfig(sandbox_.componentFolder(), server_->endpointAddress()));
        gateway_ = components::createObject("QueltaElectronicClaims");
    }
    // Puts the three credentials in front of the arguments, so the tests pass only what belongs to
    // the action. The result is turned into an object, the form the translation functions take.
    ObjectPtr ask(const char* member, const QVariantList& args) {
        return components::toObject(
            gateway_->call(QString::fromLatin1(member), kCredentials + args));
    }

    // Members are destroyed in reverse order: first the gateway, then the server, and last the
    // sandbox, whose folder the server was given to work in. Reordering them would take the folder
    // away from a running server.
    testsupport::Sandbox sandbox_;
    std::unique_ptr<insurer::Server> server_;
    ObjectPtr gateway_;
};

TEST_F(WebServiceEndToEnd, EligibilityAndAccreditationArriveAsRecords) {
    // The arguments go by position, so a value left out would shift those after it. Empty ones are
    // passed as "" for that reason. The patient's names and birth date differ from the member's,
    // which lets the checks tell the two apart.
    const QVariantList request = {"190512345678",
                                  "DELA CRUZ",
                                  "JUAN",
                                  "SANTOS",
                                  "JR.",
                                  "03-15-1980",
                                  "123 RIZAL ST",
                                  "4027",
                                  "C",
                                  "03-10-2025",
                                  "03-12-2025",
                                  "DELA CRUZ",
                                  "JOSE",
                                  "REYES",
                                  "",
                                  "05-20-2010",
                                  "M",
                                  "S",
                                  "200000000011",
                                  "MABUHAY",
                                  "",
                                  "0",
                                  "0",
                                  "1",
                                  "N"};
    const eclaims::EligibilityResult r =
        tr::TranslateEligibilityResponse(ask("IsClaimEligible", request));
    EXPECT_EQ(r.isOk, "YES");
    EXPECT_EQ(r.remainingDays, "33");
    // The ninth argument comes back as the relation of the patient, and the first name below is
    // the patient's and not the member's.
    EXPECT_EQ(r.Patient.PatientIs, "C");
    EXPECT_EQ(r.Patient.Patient.FirstName, "JOSE");
    EXPECT_EQ(r.Patient.Confinement.AdmissionDate, "03-10-2025");
    EXPECT_EQ(r.Member.MemberNumber, "190512345678");
    EXPECT_EQ(r.Member.MemberCategoryDescription, "EMPLOYED PRIVATE");
    // The request gave only "MABUHAY". The fuller name shows that the employer comes from the
    // insurer's answer and is not an echo of the request.
    EXPECT_EQ(r.Employer.Name, "MABUHAY FOODS CORPORATION");
    EXPECT_TRUE(r.Documents.Document.isEmpty());
    EXPECT_TRUE(r.xml.startsWith("<RESPONSE"));
    // Only the beginning is compared, since the rest of the box holds the insurer's XML and other
    // values that the test does not fix in advance.
    EXPECT_TRUE(sandbox_.ui().last().text.startsWith("Translated Eligibility Response Data:"));

    // The dates of the request return as the confinement, while the accreditation period is added
    // by the insurer.
    const eclaims::DoctorAccreditationResult d = tr::TranslateDoctorAccreditedResponse(
        ask("IsDoctorAccredited", {"123456789012", "03-10-2025", "03-12-2025"}));
    EXPECT_EQ(d.IsAccredited, "YES");
    EXPECT_EQ(d.Doctor.PhilHealthNum, "123456789012");
    EXPECT_EQ(d.Confinement.DischargeDate, "03-12-2025");
    EXPECT_EQ(d.AccreditationStart, "01-01-2023");

    const eclaims::CaseRateSearchResult rates =
        tr::TranslateCaseRateResponse(ask("SearchCaseRate", {"J18.9", "", "", ""}));
    ASSERT_EQ(rates.CaseRates.size(), 1);
    // The amount is kept as text with its two decimals; the translation does not turn it into a
    // number.
    EXPECT_EQ(rates.CaseRates[0].amount.value(0).PrimaryCaseRate, "15600.00");
}

// One claim is followed through all four answers, each request using a key from the answer before:
// the receipt ticket leads to the claim map, the claim's series to its status, and the voucher
// number in the payment to the voucher.
TEST_F(WebServiceEndToEnd, UploadClaimMapStatusAndVoucherArriveAsRecords) {
    // The values checked later are set here: one claim in the transmittal, the transmittal number
    // 3005710077, the claim number "E2E-1" and the patient's suffix. A change here needs the
    // matching change below.
    const QString document = R"(<eCLAIMS pUserName="BGH_WS_USER" pHospitalCode="300571">
      <eTRANSMITTAL pHospitalTransmittalNo="3005710077" pTotalClaims="1">
        <CLAIM pClaimNumber="E2E-1">
          <CF1 pMemberPIN="190512345678" pPatientLastName="DELA CRUZ" pPatientFirstName="JUAN"
               pPatientMiddleName="SANTOS" pPatientSuffix="JR."/>
          <CF2 pAdmissionDate="03-01-2025" pDischargeDate="03-04-2025">
            <PROFESSIONALS pDoctorAccreCode="123456789012" pDoctorLastName="SANTOS"
                           pDoctorFirstName="RICARDO"/>
          </CF2>
          <ALLCASERATE><CASERATE pCaseRateCode="CR0002" pCaseRateAmount="6000"/></ALLCASERATE>
          <DOCUMENTS><DOCUMENT pDocumentType="SOA" pDocumentURL="http://127.0.0.1/f/1"/></DOCUMENTS>
        </CLAIM>
      </eTRANSMITTAL></eCLAIMS>)";
    const eclaims::ElectronicReceipt receipt =
        tr::TranslateElectronicReceiptResponse(ask("EClaimsUpload", {document}));
    EXPECT_EQ(receipt.TotalClaims, "1");
    EXPECT_EQ(receipt.Credentials.HospitalCode, "300571");
    EXPECT_EQ(receipt.HospitalTransmittalNo, "3005710077");
    EXPECT_TRUE(receipt.Remarks.isEmpty());
    // An ASSERT and not an EXPECT, because without a ticket number the next request would have
    // nothing to ask for.
    ASSERT_FALSE(receipt.ReceiptTicketNumber.isEmpty());

    const eclaims::UploadedClaimsMap map = tr::TranslateElectronicConfirmationResponse(
        ask("GetUploadedClaimsMap", {receipt.ReceiptTicketNumber}));
    ASSERT_EQ(map.Mapping.size(), 1);
    EXPECT_EQ(map.Mapping[0].ClaimNumber, "E2E-1");
    EXPECT_EQ(map.Mapping[0].Patient.Suffix, "JR.");
    // The series number is given by the insurer and is not in the uploaded document, so it can
    // only be learned from the claim map.
    const QString series = map.Mapping[0].ClaimSeriesLhio;

    QStringList seen;
    eclaims::ClaimStatusResult last;
    // The same claim is asked for five times and its status moves on between the answers. The
    // number of rounds matches the five statuses expected below; fewer would end before the
    // payment with its cheque.
    for (int i = 0; i < 5; ++i) {
        last = tr::TranslateClaimStatusResponse(ask("GetClaimStatus", {series}));
        // Checked in each round before Claim[0] is read, as indexing an empty list would end the
        // test program.
        ASSERT_EQ(last.Claim.size(), 1);
        seen << last.Claim[0].Status;
    }
    EXPECT_EQ(seen, (QStringList{"IN PROCESS", "IN PROCESS", "VOUCHERING", "WITH VOUCHER",
                                 "WITH CHEQUE"}));
    // Refers into last, which holds the fifth answer, "WITH CHEQUE". It must not be assigned again
    // while this reference is in use.
    const eclaims::ClaimPayment& payment = last.Claim[0].Payment;
    ASSERT_EQ(payment.Payee.size(), 2);
    EXPECT_FALSE(payment.Payee[0].CheckNo.isEmpty());

    // The first payee's voucher number is enough to find the voucher, and its single claim is the
    // one that was uploaded.
    const eclaims::VoucherDetails v =
        tr::TranslateVoucherResponse(ask("GetVoucherDetails", {payment.Payee[0].voucherNo}));
    ASSERT_EQ(v.Claim.size(), 1);
    EXPECT_EQ(v.Claim[0].ClaimSeriesLhio, series);
    // Two charges, as many as the payees in the payment above.
    EXPECT_EQ(v.Claim[0].Charges.size(), 2);
    EXPECT_EQ(v.Summary.NumberOfClaims, "1");
    // Both totals are text from separate answers, so this compares the voucher and the claim
    // status down to the number format.
    EXPECT_EQ(v.Summary.TotalAmount, payment.TotalClaimAmountPaid);
}

}  // namespace
