/*
 * Turns the loosely typed answer objects of the web service into the program's plain records,
 * member by member. How a member is read decides what a bad answer does: a strict read raises and
 * ends the whole translation, the list rule takes an empty member as an empty list, and a lenient
 * read puts a blank text or an empty list in place of what failed. The list helpers run a fill
 * function on each element, and translators of nested data are called from inside those functions,
 * so a raise there also ends the outer translation. Only the eligibility translation shows
 * messages itself.
 */
#include "eclaims/webservice/ws_translate.h"

#include <functional>
#include <optional>

#include "eclaims/common/value_text.h"
#include "eclaims/hospitaldb/modLocalDBData.h"
#include "platform/ui/ui.h"

namespace eclaims::modObjectToUdt {

namespace {

using components::AutomationError;

// Every member read goes through here, so a null object raises an error that names the member
// instead of being dereferenced.
QVariant Get(const ObjectPtr& o, const QString& name) {
    if (!o) throw AutomationError(QStringLiteral("Object required: %1").arg(name));
    return o->get(name);
}

// The name is passed on to ValueText as well as to Get, so both know which member is being read.
QString Text(const ObjectPtr& o, const QString& name) {
    return ValueText(Get(o, name), name);
}

// A nested object that must be there.
ObjectPtr Nested(const ObjectPtr& o, const QString& name) {
    ObjectPtr n = components::toObject(Get(o, name));
    if (!n) throw AutomationError(QStringLiteral("Object required: %1").arg(name));
    return n;
}

// A nested object that may be absent (the member holds no object).
ObjectPtr Optional(const ObjectPtr& o, const QString& name) {
    // Only the missing object is tolerated. A null parent, or a member whose read raises, still
    // raises from here.
    return components::toObject(Get(o, name));
}

// Tells a member without a value from one that holds something of the wrong type: the first
// becomes an empty list under the list rule, the second goes on to Elements and raises there.
bool IsEmptyValue(const QVariant& v) {
    return !v.isValid() || v.isNull();
}

// The elements of a list value; raises when the value is not a list or longer than the
// records' 16-bit index allows.
QVariantList Elements(const QVariant& v, const QString& name) {
    // The type must match exactly. A QStringList, for instance, is refused here although toList
    // could convert it.
    if (v.metaType() != QMetaType::fromType<QVariantList>())
        throw AutomationError(QStringLiteral("Subscript out of range: %1").arg(name));
    QVariantList items = v.toList();
    // A list of exactly kMaxListElements still passes; one element more raises.
    if (items.size() > modLocalDBData::kMaxListElements)
        throw AutomationError(QStringLiteral("Overflow: %1").arg(name));
    return items;
}

// Keeps order and count: each element gives one record. An element that holds no object reaches
// fill as a null pointer, so a fill that uses Text raises and the whole list is lost, while one
// that uses TryText yields a blank record. Callers must name T, because it cannot be deduced from
// a lambda passed for a std::function.
template <class T>
QList<T> Copy(const QVariantList& items, const std::function<T(const ObjectPtr&)>& fill) {
    QList<T> out;
    out.reserve(items.size());
    for (const QVariant& item : items) out.append(fill(components::toObject(item)));
    return out;
}

// A list read without the emptiness test: the member must hold a list.
template <class T>
QList<T> StrictList(const ObjectPtr& o, const QString& name,
                    const std::function<T(const ObjectPtr&)>& fill) {
    return Copy<T>(Elements(Get(o, name), name), fill);
}

// The list rule: an empty member gives an empty list.
template <class T>
QList<T> ListRule(const ObjectPtr& o, const QString& name,
                  const std::function<T(const ObjectPtr&)>& fill) {
    const QVariant v = Get(o, name);
    // This test has to come before Elements, which would raise on a member without a value because
    // it is not a list.
    if (IsEmptyValue(v)) return {};
    return Copy<T>(Elements(v, name), fill);
}

// ---- lenient reads: a failing read is skipped ------------------------------------------

QString TryText(const ObjectPtr& o, const QString& name) {
    try {
        // Get raises on a null object inside this try, so a null element gives blank texts too.
        return Text(o, name);
    } catch (const std::exception&) {
        return QString();
    }
}

// The elements of a list member whose upper bound can be read; nullopt otherwise.
std::optional<QVariantList> TryElements(const ObjectPtr& o, const QString& name) {
    try {
        // Elements is called inside the try, so a value that is not a list and a list that is too
        // long both end as nullopt.
        return Elements(Get(o, name), name);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Only reading the list itself is lenient. The fill runs outside any try, so it must use TryText
// or LenientList in turn if a bad element is not to raise. The caller cannot tell an unreadable
// list from an empty one, as both come back empty.
template <class T>
QList<T> LenientList(const ObjectPtr& o, const QString& name,
                     const std::function<T(const ObjectPtr&)>& fill) {
    const std::optional<QVariantList> items = TryElements(o, name);
    if (!items) return {};
    return Copy<T>(*items, fill);
}

const QString kCrLf = QStringLiteral("\r\n");

// Builds the text of the message box from the finished record. The flags say which nested objects
// the answer held; the record alone cannot show this, since an absent member and one with blank
// texts look the same in it. A section whose flag is off is left out with its heading.
QString EligibilityBox(const EligibilityResult& r, bool patient, bool member, bool employer) {
    QString t;
    // Each call ends its line, so the text finishes with a line break, and an empty argument makes
    // the blank line between sections.
    auto line = [&t](const QString& s) { t += s + kCrLf; };
    line("Translated Eligibility Response Data:");
    line("XML: " + r.xml);
    line("isOk: " + r.isOk);
    line("isForOPDHemodialysisClaim: " + r.isForOPDHemodialysisClaim);
    line("Tracking Number: " + r.trackingNumber);
    line("PBEF Reference Number: " + r.ReferenceNo);
    line("Remaining Days: " + r.remainingDays);
    line("With3Over6: " + r.With3Over6);
    line("With9Over12: " + r.With9Over12);
    line("IsNhts: " + r.IsNhts);
    line("AsOf: " + r.AsOf);
    if (patient) {
        line("");
        line("Patient Info:");
        line("PatientIs: " + r.Patient.PatientIs);
        line("Patient LastName: " + r.Patient.Patient.LastName);
        line("Patient FirstName: " + r.Patient.Patient.FirstName);
        line("Patient MiddleName: " + r.Patient.Patient.MiddleName);
        line("Patient Suffix: " + r.Patient.Patient.Suffix);
        line("Patient BirthDate: " + r.Patient.Patient.BirthDate);
    }
    if (member) {
        line("");
        line("Member Info:");
        line("Member Pin: " + r.Member.MemberNumber);
        line("MemberShipType: " + r.Member.MemberType);
        line("MemberCategoryId: " + r.Member.MemberCategoryId);
        line("MemberCategoryDescription: " + r.Member.MemberCategoryDescription);
        line("Member LastName: " + r.Member.Member.LastName);
        line("Member FirstName: " + r.Member.Member.FirstName);
        line("Member MiddleName: " + r.Member.Member.MiddleName);
        line("Member Suffix: " + r.Member.Member.Suffix);
        line("Member BirthDate: " + r.Member.Member.BirthDate);
    }
    if (employer) {
        line("");
        line("Employer Info:");
        line("Employer PEN: " + r.Employer.PEN);
        line("Employer Name: " + r.Employer.Name);
    }
    return t;
}

// The claim fields that status and voucher answers share, in their reading order.
void ReadClaimHead(const ObjectPtr& c, ClaimInfo& claim) {
    // These are strict reads: one that raises ends the translation of the whole answer, not just
    // of this claim. The patient's names sit two levels down in the claim record, although the
    // answer holds them directly on the claim.
    claim.ClaimSeriesLhio = Text(c, QStringLiteral("ClaimSeriesLhio"));
    claim.Pin = Text(c, QStringLiteral("Pin"));
    claim.Patient.Patient.LastName = Text(c, QStringLiteral("patientlastname"));
    claim.Patient.Patient.FirstName = Text(c, QStringLiteral("patientfirstname"));
    claim.Patient.Patient.MiddleName = Text(c, QStringLiteral("PatientMiddleName"));
    claim.Patient.Patient.Suffix = Text(c, QStringLiteral("patientSuffix"));
    claim.Patient.Confinement.AdmissionDate = Text(c, QStringLiteral("AdmissionDate"));
    claim.Patient.Confinement.DischargeDate = Text(c, QStringLiteral("DischargeDate"));
    claim.ClaimDateReceived = Text(c, QStringLiteral("ClaimDateReceived"));
    claim.ClaimDateRefile = Text(c, QStringLiteral("ClaimDateRefile"));
}

// The fourteen charge texts of a voucher claim charge or payee summary, in order.
template <class T>
void ReadCharges(const ObjectPtr& o, T& r) {
    // The record type is a template parameter, so both types must have members with exactly these
    // names. Fields that only one of them has, such as the payee summary's check number, are read
    // by the caller.
    r.PayeeType = Text(o, "PayeeType");
    r.PayeeCode = Text(o, "PayeeCode");
    r.PayeeName = Text(o, "PayeeName");
    r.RMBD = Text(o, "RMBD");
    r.DRUGS = Text(o, "DRUGS");
    r.XRAY = Text(o, "XRAY");
    r.OPRM = Text(o, "OPRM");
    r.SPFee = Text(o, "SPFee");
    r.GPFee = Text(o, "GPFee");
    r.SURFee = Text(o, "SURFee");
    r.ANESFee = Text(o, "ANESFee");
    r.GrossAmount = Text(o, "GrossAmount");
    r.TaxAmount = Text(o, "TaxAmount");
    r.NetAmount = Text(o, "NetAmount");
}

}  // namespace

// ---- eligibility, accreditation and searches -----------------------------------------------

EligibilityResult TranslateEligibilityResponse(const ObjectPtr& answer) {
    EligibilityResult r;
    // A null answer is reported and gives a blank record. Without this test the first Text below
    // would raise instead, as it does in the other translations that start with a strict read.
    if (!answer) {
        platform::ui::critical(QStringLiteral("The input object is null."));
        return r;
    }
    r.xml = Text(answer, "xml");
    r.isOk = Text(answer, "isOk");
    r.isForOPDHemodialysisClaim = Text(answer, "isForOPDHemodialysisClaim");
    r.trackingNumber = Text(answer, "trackingNumber");
    r.ReferenceNo = Text(answer, "ReferenceNo");
    r.remainingDays = Text(answer, "remainingDays");
    r.With3Over6 = Text(answer, "With3Over6");
    r.With9Over12 = Text(answer, "With9Over12");
    r.IsNhts = Text(answer, "IsNhts");
    r.AsOf = Text(answer, "AsOf");

    // The three nested objects are independent of each other. A missing one leaves its part of the
    // record blank and its section out of the box.
    const ObjectPtr patient = Optional(answer, "patient");
    if (patient) {
        r.Patient.PatientIs = Text(patient, "PatientIs");
        r.Patient.Patient.LastName = Text(patient, "LastName");
        r.Patient.Patient.FirstName = Text(patient, "FirstName");
        r.Patient.Patient.MiddleName = Text(patient, "MiddleName");
        r.Patient.Patient.Suffix = Text(patient, "Suffix");
        r.Patient.Patient.BirthDate = Text(patient, "BirthDate");
        // The confinement is the answer's own member, read only for a patient.
        const ObjectPtr confinement = Nested(answer, "Confinement");
        // A patient without a Confinement object has already raised in Nested, so neither the box
        // nor a record comes out of such an answer. The answer's names differ from the record's:
        // Admitted fills AdmissionDate and DISCHARGE fills DischargeDate.
        r.Patient.Confinement.AdmissionDate = Text(confinement, "Admitted");
        r.Patient.Confinement.DischargeDate = Text(confinement, "DISCHARGE");
    }
    const ObjectPtr member = Optional(answer, "member");
    if (member) {
        // The answer's Pin becomes the record's MemberNumber, the same field in which the PIN
        // look-up window stores the number it finds.
        r.Member.MemberNumber = Text(member, "Pin");
        r.Member.MemberType = Text(member, "memberType");
        r.Member.MemberCategoryId = Text(member, "MemberCategoryId");
        r.Member.MemberCategoryDescription = Text(member, "MemberCategoryDescription");
        r.Member.Member.LastName = Text(member, "LastName");
        r.Member.Member.FirstName = Text(member, "FirstName");
        r.Member.Member.MiddleName = Text(member, "MiddleName");
        r.Member.Member.Suffix = Text(member, "Suffix");
        r.Member.Member.BirthDate = Text(member, "BirthDate");
    }
    const ObjectPtr employer = Optional(answer, "Employer");
    if (employer) {
        r.Employer.PEN = Text(employer, "PEN");
        r.Employer.Name = Text(employer, "Name");
    }

    // Comes after all the strict reads, so the box appears only for an answer that passed them.
    // The documents are read later, and the box does not list them.
    platform::ui::information(
        EligibilityBox(r, patient != nullptr, member != nullptr, employer != nullptr));

    // Declared outside the try so that it stays null when the read raises. The record is then
    // returned without documents instead of being lost.
    ObjectPtr documents;
    try {
        documents = Optional(answer, "Documents");
    } catch (const std::exception&) {
    }
    if (documents) {
        r.Documents.Document = LenientList<
            EligibilityDocument>(documents, "Document", [](const ObjectPtr& d) {
            // The braces fill the record by position, so the reads must keep the order of its
            // fields. A document with an unreadable Value keeps its Code and Name.
            return EligibilityDocument{TryText(d, "Code"), TryText(d, "Name"), TryText(d, "Value")};
        });
    }
    return r;
}

// All reads are strict, so the caller gets either a complete record or an error. The flat answer
// is spread over nested records: DoctorAccreCode goes to the doctor's PhilHealthNum and the two
// stay dates go to the confinement.
DoctorAccreditationResult TranslateDoctorAccreditedResponse(const ObjectPtr& answer) {
    DoctorAccreditationResult r;
    r.IsAccredited = Text(answer, "IsAccredited");
    r.Doctor.PhilHealthNum = Text(answer, "DoctorAccreCode");
    r.Confinement.AdmissionDate = Text(answer, "AdmissionDate");
    r.Confinement.DischargeDate = Text(answer, "DischargeDate");
    r.AccreditationStart = Text(answer, "AccreditationStart");
    r.AccreditationEnd = Text(answer, "AccreditationEnd");
    r.Value = Text(answer, "Value");
    return r;
}

EmployerSearchResult TranslateEmployersResponse(const ObjectPtr& answer) {
    EmployerSearchResult r;
    r.AsOf = Text(answer, "AsOf");
    // A search that found nothing may leave Employer empty; the result then has its AsOf text and
    // an empty list. Once there are elements, each must have all three texts, or the whole result
    // is lost.
    r.Employer = ListRule<EmployerInfo>(answer, "Employer", [](const ObjectPtr& e) {
        EmployerInfo info;
        info.PEN = Text(e, "PEN");
        info.Name = Text(e, "Name");
        info.Address = Text(e, "Address");
        return info;
    });
    return r;
}

HospitalSearchResult TranslateHospitalResponse(const ObjectPtr& answer) {
    HospitalSearchResult r;
    // An empty Hospital member gives an empty result, but a null answer raises, because the list
    // rule reads the member through Get first.
    r.Hospital = ListRule<HospitalInfo>(answer, "Hospital", [](const ObjectPtr& h) {
        HospitalInfo info;
        info.AccreCode = Text(h, "AccreCode");
        info.HospitalName = Text(h, "HospitalName");
        info.PMCCNo = Text(h, "PMCCNo");
        return info;
    });
    return r;
}

CaseRateSearchResult TranslateCaseRateResponse(const ObjectPtr& answer) {
    CaseRateSearchResult r;
    r.CaseRates = ListRule<CaseRateInfo>(answer, "CaseRates", [](const ObjectPtr& c) {
        CaseRateInfo info;
        info.caseRateCode = Text(c, "caseRateCode");
        info.CaseRateDescription = Text(c, "CaseRateDescription");
        info.ItemCode = Text(c, "ItemCode");
        info.ItemDescription = Text(c, "ItemDescription");
        info.EffectivityDate = Text(c, "EffectivityDate");
        // The case rate itself is passed on, not its amount member, since the callee looks that
        // member up. Its strict list makes a case rate without a list of amounts raise, which ends
        // the whole search result, even though an empty CaseRates member is accepted.
        info.amount = TranslateCaseRateAmounts(c);
        info.EffectivityEndDate = Text(c, "EffectivityEndDate");
        return info;
    });
    return r;
}

// Expects the case rate that owns the amounts. A list with no elements is accepted and gives an
// empty result; a member without a value raises.
QList<CaseRateAmount> TranslateCaseRateAmounts(const ObjectPtr& caseRate) {
    return StrictList<CaseRateAmount>(caseRate, "amount", [](const ObjectPtr& a) {
        CaseRateAmount x;
        x.PrimaryHCIFee = Text(a, "PrimaryHCIFee");
        x.PrimaryProfFee = Text(a, "PrimaryProfFee");
        x.PrimaryCaseRate = Text(a, "PrimaryCaseRate");
        x.SecondaryHCIFee = Text(a, "SecondaryHCIFee");
        x.SecondaryProfFee = Text(a, "SecondaryProfFee");
        x.SecondaryCaseRate = Text(a, "SecondaryCaseRate");
        x.CheckFacilityH1 = Text(a, "CheckFacilityH1");
        x.CheckFacilityH2 = Text(a, "CheckFacilityH2");
        x.CheckFacilityH3 = Text(a, "CheckFacilityH3");
        x.CheckFacilityASC = Text(a, "CheckFacilityASC");
        x.CheckFacilityPCF = Text(a, "CheckFacilityPCF");
        x.CheckFacilityMAT = Text(a, "CheckFacilityMAT");
        x.CheckFacilityFSDC = Text(a, "CheckFacilityFSDC");
        return x;
    });
}

// ---- receipts, claim map, claim status and vouchers --------------------------------------

ElectronicReceipt TranslateElectronicReceiptResponse(const ObjectPtr& answer) {
    ElectronicReceipt r;
    // The credentials are nested in the record but lie flat in the answer, where the password is
    // called UserPassword.
    r.Credentials.UserName = Text(answer, "UserName");
    r.Credentials.Password = Text(answer, "UserPassword");
    r.Credentials.HospitalCode = Text(answer, "HospitalCode");
    r.HospitalTransmittalNo = Text(answer, "HospitalTransmittalNo");
    r.TotalClaims = Text(answer, "TotalClaims");
    r.TransmissionControlNumber = Text(answer, "TransmissionControlNumber");
    r.TransmissionDate = Text(answer, "TransmissionDate");
    r.TransmissionTime = Text(answer, "TransmissionTime");
    r.ReceiptTicketNumber = Text(answer, "ReceiptTicketNumber");
    r.xml = Text(answer, "xml");
    // A receipt without remarks is accepted through the list rule. A remark that lacks either of
    // its texts raises, and the receipt is then not returned.
    r.Remarks = ListRule<ReceiptRemark>(answer, "Remarks", [](const ObjectPtr& m) {
        return ReceiptRemark{Text(m, "ErrCode"), Text(m, "ErrDescription")};
    });
    return r;
}

UploadedClaimsMap TranslateElectronicConfirmationResponse(const ObjectPtr& answer) {
    UploadedClaimsMap r;
    r.ReceiptTicketNumber = Text(answer, "ReceiptTicketNumber");
    r.HospitalCode = Text(answer, "HospitalCode");
    r.HospitalTransmittalNo = Text(answer, "HospitalTransmittalNo");
    r.TotalClaims = Text(answer, "TotalClaims");
    r.ReceivedDate = Text(answer, "ReceivedDate");
    // ReadClaimHead does not fit here although many names are the same: this record holds the
    // person directly in Patient and the confinement beside it, not inside a patient record.
    r.Mapping = ListRule<UploadedClaimMapping>(answer, "Mapping", [](const ObjectPtr& m) {
        UploadedClaimMapping x;
        x.ClaimNumber = Text(m, "ClaimNumber");
        x.Patient.LastName = Text(m, "patientlastname");
        x.Patient.FirstName = Text(m, "patientfirstname");
        x.Patient.MiddleName = Text(m, "PatientMiddleName");
        x.Patient.Suffix = Text(m, "patientSuffix");
        x.Confinement.AdmissionDate = Text(m, "AdmissionDate");
        x.Confinement.DischargeDate = Text(m, "DischargeDate");
        x.ClaimSeriesLhio = Text(m, "ClaimSeriesLhio");
        return x;
    });
    return r;
}

ClaimStatusResult TranslateClaimStatusResponse(const ObjectPtr& answer) {
    ClaimStatusResult r;
    r.AsOf = Text(answer, QStringLiteral("AsOf"));
    r.AsOfTime = Text(answer, QStringLiteral("AsOfTime"));
    // An empty Claim member gives a result that holds only the date and time. One claim that
    // raises discards the claims read before it as well.
    r.Claim = ListRule<ClaimInfo>(answer, QStringLiteral("Claim"), [](const ObjectPtr& c) {
        ClaimInfo claim;
        ReadClaimHead(c, claim);
        // The status must be read before the branches below, as it decides which detail object is
        // asked for.
        claim.Status = Text(c, QStringLiteral("Status"));
        const QString& s = claim.Status;
        // The comparison is exact, including case, and at most one kind of detail is filled.
        // "DENIED" reads the Denied object into DenialReasons, while "Denied" or an unlisted
        // status matches nothing and leaves all four details blank. In a matching branch Nested
        // requires the detail object to be there, so a claim "IN PROCESS" without a Trail raises,
        // although the contents of the trail are then read leniently.
        if (s == "IN PROCESS")
            claim.Trail = TranslateProcessTrail(Nested(c, QStringLiteral("Trail")));
        else if (s == "RETURN")
            claim.Deficiencies = TranslateDeficiencies(Nested(c, QStringLiteral("Return")));
        else if (s == "DENIED")
            claim.DenialReasons = TranslateDenialReasons(Nested(c, QStringLiteral("Denied")));
        else if (s == "WITH CHEQUE" || s == "WITH VOUCHER" || s == "VOUCHERING")
            claim.Payment = TranslateClaimPayment(Nested(c, QStringLiteral("Payment")));
        return claim;
    });
    return r;
}

// Nothing in the trail's contents is required: an unreadable Process member, or a null trail,
// gives an empty list. A step whose date cannot be read stays in the list with a blank date, so
// the number of steps still matches the answer.
QList<ClaimProcessStep> TranslateProcessTrail(const ObjectPtr& trail) {
    return LenientList<ClaimProcessStep>(trail, QStringLiteral("Process"), [](const ObjectPtr& p) {
        return ClaimProcessStep{TryText(p, QStringLiteral("ProcessStage")),
                                TryText(p, QStringLiteral("ProcessDate"))};
    });
}

// Lenient on both levels, so a fault in one place costs only that place. With two defects, of
// which the first has an unreadable Requirement list, the result still has two entries, and the
// first keeps its Deficiency text beside empty Requirements.
QList<ClaimDeficiency> TranslateDeficiencies(const ObjectPtr& deficiencies) {
    return LenientList<ClaimDeficiency>(
        deficiencies, QStringLiteral("Defects"), [](const ObjectPtr& d) {
            ClaimDeficiency x;
            x.Deficiency = TryText(d, QStringLiteral("Deficiency"));
            // This inner list must be lenient too: the outer list runs the fill outside its try,
            // so a strict read here would raise through to the claim status translation.
            x.Requirements = LenientList<ClaimRequirement>(
                d, QStringLiteral("Requirement"), [](const ObjectPtr& q) {
                    return ClaimRequirement{TryText(q, QStringLiteral("pRequirement"))};
                });
            return x;
        });
}

QList<ClaimDenialReason> TranslateDenialReasons(const ObjectPtr& denied) {
    // The list is the Reason member of the object passed in. A reason whose text cannot be read
    // becomes a blank entry and is not dropped.
    return LenientList<ClaimDenialReason>(denied, QStringLiteral("Reason"), [](const ObjectPtr& d) {
        return ClaimDenialReason{TryText(d, QStringLiteral("pReason"))};
    });
}

// Unlike the other claim details, a payment is read strictly. A missing total or payee text
// therefore raises through the claim status translation rather than leaving a blank amount that
// could pass for a real answer.
ClaimPayment TranslateClaimPayment(const ObjectPtr& payment) {
    ClaimPayment r;
    r.TotalClaimAmountPaid = Text(payment, QStringLiteral("TotalClaimAmountPaid"));
    // Payee must hold a list, though it may have no elements; a member without a value raises.
    r.Payee =
        StrictList<ClaimPaymentPayee>(payment, QStringLiteral("Payee"), [](const ObjectPtr& p) {
            ClaimPaymentPayee x;
            x.voucherNo = Text(p, QStringLiteral("voucherNo"));
            x.VoucherDate = Text(p, QStringLiteral("VoucherDate"));
            x.CheckNo = Text(p, QStringLiteral("CheckNo"));
            x.CheckDate = Text(p, QStringLiteral("CheckDate"));
            x.CheckAmount = Text(p, QStringLiteral("CheckAmount"));
            x.ClaimAmount = Text(p, QStringLiteral("ClaimAmount"));
            x.ClaimPayeeName = Text(p, QStringLiteral("ClaimPayeeName"));
            return x;
        });
    return r;
}

VoucherDetails TranslateVoucherResponse(const ObjectPtr& answer) {
    VoucherDetails r;
    r.voucherNo = Text(answer, "voucherNo");
    r.VoucherDate = Text(answer, "VoucherDate");
    // The summary is required even when the voucher has no claims. It is kept in a variable
    // because the payee list further down is read from it as well.
    const ObjectPtr summary = Nested(answer, "Summary");
    r.Summary.NumberOfClaims = Text(summary, "NumberOfClaims");
    r.Summary.TotalAmount = Text(summary, "TotalAmount");
    // Claim is read under the list rule, so a voucher without claims is accepted.
    r.Claim = ListRule<ClaimInfo>(answer, "Claim", [](const ObjectPtr& c) {
        ClaimInfo claim;
        ReadClaimHead(c, claim);
        claim.IsAdjustment = Text(c, "IsAdjustment");
        // Takes the claim object itself and reads its Charge member strictly, so every claim in
        // the voucher must hold a list of charges, if only an empty one.
        claim.Charges = TranslateVoucherCharges(c);
        return claim;
    });
    // The payees belong to the summary object, not to the answer. Here a member without a value is
    // accepted and gives an empty list.
    r.Summary.Payee = ListRule<VoucherPayeeSummary>(summary, "Payee", [](const ObjectPtr& p) {
        VoucherPayeeSummary x;
        // Fills the part shared with the claim charges; the check number and date exist only in
        // the summary and follow separately.
        ReadCharges(p, x);
        x.CheckNo = Text(p, "CheckNo");
        x.CheckDate = Text(p, "CheckDate");
        return x;
    });
    return r;
}

QList<VoucherClaimCharge> TranslateVoucherCharges(const ObjectPtr& claim) {
    // Expects the claim that owns the charges. One charge with a text that cannot be read raises,
    // and the whole voucher translation ends with it.
    return StrictList<VoucherClaimCharge>(claim, "Charge", [](const ObjectPtr& c) {
        VoucherClaimCharge x;
        ReadCharges(c, x);
        return x;
    });
}

}  // namespace eclaims::modObjectToUdt
