/*
 * Builds answer objects out of service replies by walking static class tables that say which
 * texts, nested objects and lists each class has. Two recursive readers follow the same tables:
 * readAnswer walks parsed XML elements, and readPlain walks the node indexes of the plain-form
 * reader. readPlainAnswer tries the plain way and returns nullptr when it does not apply, so its
 * caller can go on to the XML parser and readAnswer. Both readers share one mutex-guarded cache of
 * member names, keyed by the address of the class table.
 */
#include "components/gateway_answers.h"

#include <mutex>
#include <unordered_map>

#include "components/plain_xml.h"

namespace components::gateway {

namespace {

using platform::xml::Element;

// Nested classes first: a class names the classes of its members by address.

const ClassSpec kEligibilityPatient{
    "EligibilityPatient",
    {"PatientIs", "LastName", "FirstName", "MiddleName", "Suffix", "BirthDate"},
    {},
    {}};
// The spelling and case of each name matter: the same text is looked up in the reply and becomes
// the member's name on the object.
const ClassSpec kEligibilityConfinement{
    "EligibilityConfinement", {"Admitted", "DISCHARGE"}, {}, {}};
const ClassSpec kEligibilityMember{
    "EligibilityMember",
    {"Pin", "memberType", "MemberCategoryId", "MemberCategoryDescription", "LastName", "FirstName",
     "MiddleName", "Suffix", "BirthDate"},
    {},
    {}};
const ClassSpec kEligibilityEmployer{"EligibilityEmployer", {"PEN", "Name"}, {}, {}};
const ClassSpec kEligibilityDocument{"EligibilityDocument", {"Code", "Name", "Value"}, {}, {}};
// A wrapper with no texts of its own. The response holds one Documents object, and the repeated
// Document elements are its list, one level further down.
const ClassSpec kEligibilityDocuments{
    "EligibilityDocuments", {}, {}, {{"Document", &kEligibilityDocument}}};

// "xml" is filled from an attribute of that name like the other texts; the readers do not put the
// reply's own bytes there.
const ClassSpec kEligibilityResponse{
    "EligibilityResponse",
    {"xml", "isOk", "isForOPDHemodialysisClaim", "trackingNumber", "ReferenceNo", "remainingDays",
     "With3Over6", "With9Over12", "IsNhts", "AsOf"},
    {{"patient", &kEligibilityPatient},
     {"Confinement", &kEligibilityConfinement},
     {"member", &kEligibilityMember},
     {"Employer", &kEligibilityEmployer},
     {"Documents", &kEligibilityDocuments}},
    {}};

const ClassSpec kDoctorAccreditedResponse{
    "DoctorAccreditedResponse",
    {"IsAccredited", "DoctorAccreCode", "AdmissionDate", "DischargeDate", "AccreditationStart",
     "AccreditationEnd", "Value"},
    {},
    {}};

const ClassSpec kEmployer{"Employer", {"PEN", "Name", "Address"}, {}, {}};
// A reply element with AsOf and two Employer children gives a bag with the AsOf text and an
// Employer list of two bags, each holding PEN, Name and Address.
const ClassSpec kEmployersResponse{"EmployersResponse", {"AsOf"}, {}, {{"Employer", &kEmployer}}};

const ClassSpec kReceiptRemark{"ReceiptRemark", {"ErrCode", "ErrDescription"}, {}, {}};
const ClassSpec kElectronicReceiptResponse{
    "ElectronicReceiptResponse",
    {"UserName", "UserPassword", "HospitalCode", "HospitalTransmittalNo", "TotalClaims",
     "TransmissionControlNumber", "TransmissionDate", "TransmissionTime", "ReceiptTicketNumber",
     "xml"},
    {},
    {{"Remarks", &kReceiptRemark}}};

const ClassSpec kClaimMapping{
    "ClaimMapping",
    {"ClaimNumber", "patientlastname", "patientfirstname", "PatientMiddleName", "patientSuffix",
     "AdmissionDate", "DischargeDate", "ClaimSeriesLhio"},
    {},
    {}};
// TotalClaims is the text the reply carries. It is not counted from the Mapping list, so the two
// can differ.
const ClassSpec kElectronicConfirmationResponse{
    "ElectronicConfirmationResponse",
    {"ReceiptTicketNumber", "HospitalCode", "HospitalTransmittalNo", "TotalClaims", "ReceivedDate"},
    {},
    {{"Mapping", &kClaimMapping}}};

const ClassSpec kHospital{"Hospital", {"AccreCode", "HospitalName", "PMCCNo"}, {}, {}};
const ClassSpec kHospitalResponse{"HospitalResponse", {}, {}, {{"Hospital", &kHospital}}};

const ClassSpec kVoucherCharge{
    "VoucherCharge",
    {"PayeeType", "PayeeCode", "PayeeName", "RMBD", "DRUGS", "XRAY", "OPRM", "SPFee", "GPFee",
     "SURFee", "ANESFee", "GrossAmount", "TaxAmount", "NetAmount"},
    {},
    {}};
// A payee's totals: the charge texts, then the cheque.
const ClassSpec kVoucherPayee{
    "VoucherPayee",
    {"PayeeType", "PayeeCode", "PayeeName", "RMBD", "DRUGS", "XRAY", "OPRM", "SPFee", "GPFee",
     "SURFee", "ANESFee", "GrossAmount", "TaxAmount", "NetAmount", "CheckNo", "CheckDate"},
    {},
    {}};

const ClassSpec kVoucherSummary{
    "VoucherSummary", {"NumberOfClaims", "TotalAmount"}, {}, {{"Payee", &kVoucherPayee}}};
const ClassSpec kVoucherClaim{
    "VoucherClaim",
    {"ClaimSeriesLhio", "Pin", "patientlastname", "patientfirstname", "PatientMiddleName",
     "patientSuffix", "AdmissionDate", "DischargeDate", "ClaimDateReceived", "ClaimDateRefile",
     "IsAdjustment"},
    {},
    {{"Charge", &kVoucherCharge}}};
// Summary is a single object, so only the first Summary element is read, while each Claim element
// becomes a list item with its own Charge list.
const ClassSpec kVoucherResponse{"VoucherResponse",
                                 {"voucherNo", "VoucherDate"},
                                 {{"Summary", &kVoucherSummary}},
                                 {{"Claim", &kVoucherClaim}}};

const ClassSpec kCaseRateAmount{
    "CaseRateAmount",
    {"PrimaryHCIFee", "PrimaryProfFee", "PrimaryCaseRate", "SecondaryHCIFee", "SecondaryProfFee",
     "SecondaryCaseRate", "CheckFacilityH1", "CheckFacilityH2", "CheckFacilityH3",
     "CheckFacilityASC", "CheckFacilityPCF", "CheckFacilityMAT", "CheckFacilityFSDC"},
    {},
    {}};
// "amount" is a list despite its singular name: one amount element gives a list of one item, not a
// bare object.
const ClassSpec kCaseRate{"CaseRate",
                          {"caseRateCode", "CaseRateDescription", "ItemCode", "ItemDescription",
                           "EffectivityDate", "EffectivityEndDate"},
                          {},
                          {{"amount", &kCaseRateAmount}}};
const ClassSpec kCaseRateResponse{"CaseRateResponse", {}, {}, {{"CaseRates", &kCaseRate}}};

const ClassSpec kProcessStep{"ProcessStep", {"ProcessStage", "ProcessDate"}, {}, {}};
const ClassSpec kTrail{"Trail", {}, {}, {{"Process", &kProcessStep}}};
const ClassSpec kRequirement{"Requirement", {"pRequirement"}, {}, {}};
const ClassSpec kDefect{"Defect", {"Deficiency"}, {}, {{"Requirement", &kRequirement}}};
// Each Defects element is itself one Defect. No wrapper element stands around them, unlike
// Documents in the eligibility answer.
const ClassSpec kReturn{"Return", {}, {}, {{"Defects", &kDefect}}};
const ClassSpec kReason{"Reason", {"pReason"}, {}, {}};
const ClassSpec kDenied{"Denied", {}, {}, {{"Reason", &kReason}}};
const ClassSpec kPaymentPayee{"PaymentPayee",
                              {"voucherNo", "VoucherDate", "CheckNo", "CheckDate", "CheckAmount",
                               "ClaimAmount", "ClaimPayeeName"},
                              {},
                              {}};
const ClassSpec kPayment{"Payment", {"TotalClaimAmountPaid"}, {}, {{"Payee", &kPaymentPayee}}};
// The four nested objects tell absence from emptiness: without a Denied element the member is an
// empty value, while an empty Denied element gives an object whose Reason list is not set.
const ClassSpec kStatusClaim{
    "StatusClaim",
    {"ClaimSeriesLhio", "Pin", "patientlastname", "patientfirstname", "PatientMiddleName",
     "patientSuffix", "AdmissionDate", "DischargeDate", "ClaimDateReceived", "ClaimDateRefile",
     "Status"},
    {{"Trail", &kTrail}, {"Return", &kReturn}, {"Denied", &kDenied}, {"Payment", &kPayment}},
    {}};
const ClassSpec kClaimStatusResponse{
    "ClaimStatusResponse", {"AsOf", "AsOfTime"}, {}, {{"Claim", &kStatusClaim}}};

// Only classes listed here can be found by ProgID; the others are reached through the pointers of
// their parents. A new top-level answer class must be added here, and the order is the one
// answerProgIds returns.
const ClassSpec* const kAnswers[] = {&kEligibilityResponse,
                                     &kDoctorAccreditedResponse,
                                     &kEmployersResponse,
                                     &kElectronicReceiptResponse,
                                     &kElectronicConfirmationResponse,
                                     &kHospitalResponse,
                                     &kVoucherResponse,
                                     &kCaseRateResponse,
                                     &kClaimStatusResponse};

// Looks at direct children only and compares the name exactly. With duplicates the first wins;
// with no match the result is a null element, which tests as false.
Element firstChildNamed(const Element& e, const QString& name) {
    for (Element c = e.firstChild(); c; c = c.nextSibling())
        if (c.name() == name) return c;
    return {};
}

// A class's names as texts, made once: an answer is built without making them again.
struct ClassNames {
    QString progId;
    // Entry i of each vector is the name of entry i in the matching vector of the ClassSpec. The
    // readers index both with the same i, so the order must stay the same.
    std::vector<QString> texts, objects, lists;
};

// Looks up the names by the address of `cls`, not by its content, so a spec passed here must live
// as long as the program and stay unchanged. A short-lived spec would leave an entry that a later
// one at the same address would wrongly pick up.
const ClassNames& namesOf(const ClassSpec& cls) {
    static std::mutex mutex;
    static std::unordered_map<const ClassSpec*, ClassNames> all;
    // Held for both lookup and insertion, so two threads meeting a class for the first time cannot
    // change the map at once. The nested classes are not visited here, so the lock is not taken
    // twice by one thread.
    std::lock_guard<std::mutex> lock(mutex);
    auto it = all.find(&cls);
    if (it != all.end()) return it->second;
    ClassNames n;
    n.progId = QString::fromLatin1(cls.name);
    for (const char* t : cls.texts) n.texts.push_back(QString::fromLatin1(t));
    for (const MemberSpec& m : cls.objects) n.objects.push_back(QString::fromLatin1(m.name));
    for (const MemberSpec& m : cls.lists) n.lists.push_back(QString::fromLatin1(m.name));
    // The reference outlives the lock: an unordered_map keeps its elements in place when it grows,
    // and no entry is erased or changed after insertion.
    return all.emplace(&cls, std::move(n)).first->second;
}

// Fills one bag from the node at index `node` and calls itself for nested classes, so the depth
// follows the class tables, not the reply. Elements and attributes the table does not name are
// ignored. Keep its rules in step with readAnswer, since the form of the reply decides which of
// them builds the object.
std::shared_ptr<PropertyBag> readPlain(const ClassSpec& cls, const plainxml::PlainXml& xml,
                                       int node) {
    const ClassNames& names = namesOf(cls);
    auto bag = std::make_shared<PropertyBag>(names.progId);
    // Every member is set even when the reply lacks it, so the final size is known:
    // EligibilityResponse has 10 texts, 5 objects and no lists, hence 15.
    bag->reserve(cls.texts.size() + cls.objects.size() + cls.lists.size());
    for (size_t i = 0; i < cls.texts.size(); ++i)
        bag->set(names.texts[i], xml.attribute(node, QByteArrayView(cls.texts[i])));
    for (size_t i = 0; i < cls.objects.size(); ++i) {
        const MemberSpec& m = cls.objects[i];
        const int child = xml.child(node, QByteArrayView(m.name));
        // A negative index means there is no such child. The member is still set, to an empty
        // value, so that it exists on the object.
        bag->set(names.objects[i],
                 child >= 0 ? toVariant(readPlain(*m.nested, xml, child)) : QVariant());
    }
    for (size_t i = 0; i < cls.lists.size(); ++i) {
        const MemberSpec& m = cls.lists[i];
        const QByteArrayView name(m.name);
        QVariantList items;
        // Passing c back continues the search after that child; without it the loop would find the
        // first child again and never end.
        for (int c = xml.child(node, name); c >= 0; c = xml.child(node, name, c))
            items.append(toVariant(readPlain(*m.nested, xml, c)));
        // No elements gives an invalid QVariant, not a list of length 0, so a caller must check
        // that the member is set before counting its items.
        bag->set(names.lists[i], items.isEmpty() ? QVariant() : QVariant(items));
    }
    return bag;
}

}  // namespace

QStringList answerProgIds() {
    QStringList out;
    for (const ClassSpec* c : kAnswers) out << QString::fromLatin1(c->name);
    return out;
}

// Searches the top-level classes only: "voucherresponse" finds kVoucherResponse, but
// "VoucherClaim" gives nullptr although a spec of that name exists.
const ClassSpec* answerClass(const QString& progId) {
    for (const ClassSpec* c : kAnswers)
        if (progId.compare(QLatin1String(c->name), Qt::CaseInsensitive) == 0) return c;
    return nullptr;
}

// Does not go down into nested classes: "patient" of an empty EligibilityResponse is an empty
// value, not a bag of empty texts.
std::shared_ptr<PropertyBag> emptyAnswer(const ClassSpec& cls) {
    auto bag = std::make_shared<PropertyBag>(QString::fromLatin1(cls.name));
    for (const char* t : cls.texts) bag->set(QString::fromLatin1(t), QString());
    for (const MemberSpec& m : cls.objects) bag->set(QString::fromLatin1(m.name), QVariant());
    for (const MemberSpec& m : cls.lists) bag->set(QString::fromLatin1(m.name), QVariant());
    return bag;
}

// The counterpart of readPlain for parsed elements, with the same member order, first-match rule
// for objects and empty value for a list without elements. A change to one is needed in the other,
// or the same answer would differ with the form of its reply.
std::shared_ptr<PropertyBag> readAnswer(const ClassSpec& cls, const Element& e) {
    const ClassNames& names = namesOf(cls);
    auto bag = std::make_shared<PropertyBag>(names.progId);
    bag->reserve(cls.texts.size() + cls.objects.size() + cls.lists.size());
    for (const QString& name : names.texts) bag->set(name, e.attribute(name));
    for (size_t i = 0; i < cls.objects.size(); ++i) {
        const QString& name = names.objects[i];
        const Element child = firstChildNamed(e, name);
        bag->set(name, child ? toVariant(readAnswer(*cls.objects[i].nested, child)) : QVariant());
    }
    for (size_t i = 0; i < cls.lists.size(); ++i) {
        const QString& name = names.lists[i];
        QVariantList items;
        for (const Element& child : e.children(name))
            items.append(toVariant(readAnswer(*cls.lists[i].nested, child)));
        bag->set(name, items.isEmpty() ? QVariant() : QVariant(items));
    }
    return bag;
}

std::shared_ptr<PropertyBag> readPlainAnswer(const QByteArray& reply, const ClassSpec& cls,
                                             const char* element) {
    plainxml::PlainXml xml;
    // The order matters: the nodes are looked at only once read has succeeded, and node 0 is the
    // root. A fault reply also ends here, as its status is not "ok".
    if (!xml.read(reply) || xml.nodes()[0].name != "reply" ||
        xml.attribute(0, "status") != QLatin1String("ok"))
        return nullptr;
    // Only direct children of the root count. An "ok" reply carrying a text or a Boolean has no
    // such child and gives nullptr too.
    const int answer = xml.child(0, QByteArrayView(element));
    return answer >= 0 ? readPlain(cls, xml, answer) : nullptr;
}

}  // namespace components::gateway
