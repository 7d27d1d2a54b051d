/*
 * Answers the read-only searches over the sample data: a doctor's accreditation and number,
 * employers, hospitals and case rates. Each handler cleans up the request's arguments, walks one
 * list and writes the matches into a reply, without changing the state. In the three list searches
 * an empty criterion is skipped, so a request with no criteria returns the whole list, and no
 * match gives a response element without entries. The two doctor lookups instead say in words that
 * no record was found.
 */
#include "insurer/claims_state.h"

namespace insurer {

using namespace detail;
using platform::xml::Document;
using platform::xml::Element;

// The whole stay has to lie inside the accreditation period, both end dates included. With
// accreditation from 01-01-2024 to 12-31-2024, a stay from 12-30-2024 to 12-31-2024 is covered and
// one that ends on 01-02-2025 is not.
QByteArray ClaimsService::State::isDoctorAccredited(const Request& r) const {
    const QString number = digits(r.arg("AccreditationNumber"));
    const QDate admitted = parseDate(r.arg("AdmissionDate"));
    QDate discharged = parseDate(r.arg("DischargeDate"));
    // Without a readable discharge date the stay counts as the admission day alone.
    if (!discharged.isValid()) discharged = admitted;
    const Doctor* doctor = nullptr;
    for (const Doctor& d : data.doctors)
        if (!number.isEmpty() && d.accreditationNumber == number) doctor = &d;

    QString accredited = "NO";
    QString value = "NO RECORD FOUND";
    if (doctor) {
        // An unreadable admission date is never covered, so a known doctor is then reported as not
        // accredited for the period.
        const bool covered = admitted.isValid() && doctor->accreditationStart <= admitted &&
                             discharged <= doctor->accreditationEnd;
        accredited = covered ? "YES" : "NO";
        value = covered ? "ACCREDITED" : "NOT ACCREDITED FOR THE CONFINEMENT PERIOD";
    }
    Document reply = components::gateway::answerReply();
    Element a = reply.root().appendChild("DoctorAccreditedResponse");
    // The number and dates go back exactly as the request wrote them, not in the cleaned form used
    // for the search.
    a.setAttribute("IsAccredited", accredited);
    a.setAttribute("DoctorAccreCode", r.arg("AccreditationNumber"));
    a.setAttribute("AdmissionDate", r.arg("AdmissionDate"));
    a.setAttribute("DischargeDate", r.arg("DischargeDate"));
    a.setAttribute("AccreditationStart", doctor ? dashDate(doctor->accreditationStart) : "");
    a.setAttribute("AccreditationEnd", doctor ? dashDate(doctor->accreditationEnd) : "");
    a.setAttribute("Value", value);
    return reply.toUtf8();
}

// The tax number, both names and the birth date must all agree, and the first doctor who fits is
// returned. A request with 123-456-789-000 is compared as 123456789, and one with fewer than nine
// digits matches nobody.
QByteArray ClaimsService::State::getDoctorPan(const Request& r) const {
    const QString tin = digits(r.arg("TaxNumber"));
    const QDate born = parseDate(r.arg("BirthDate"));
    for (const Doctor& d : data.doctors) {
        // The branch code after the first nine digits is not part of the person's number.
        if (tin.left(9) != d.taxNumber.left(9) || tin.size() < 9) continue;
        if (!sameName(d.lastName, r.arg("LastName")) ||
            !sameName(d.firstName, r.arg("FirstName")) || d.birthDate != born)
            continue;
        return components::gateway::textReply(dashedAccreditation(d.accreditationNumber));
    }
    return components::gateway::textReply("NO RECORD FOUND");
}

QByteArray ClaimsService::State::searchEmployer(const Request& r) const {
    const QString pen = digits(r.arg("EmployerNumber"));
    const QString pattern = r.arg("NamePattern").trimmed();
    Document reply = components::gateway::answerReply();
    Element a = reply.root().appendChild("EmployersResponse");
    a.setAttribute("AsOf", dashDate(today()));
    for (const Employer& e : data.employers) {
        // Number and name pattern both apply when both are given: the number must be equal digit
        // for digit, while the name goes through likeMatch.
        if (!pen.isEmpty() && e.pen != pen) continue;
        if (!pattern.isEmpty() && !likeMatch(pattern, e.name)) continue;
        Element x = a.appendChild("Employer");
        x.setAttribute("PEN", e.pen);
        x.setAttribute("Name", e.name);
        x.setAttribute("Address", e.address);
    }
    return reply.toUtf8();
}

QByteArray ClaimsService::State::searchHospital(const Request& r) const {
    const QString name = norm(r.arg("HospitalName"));
    Document reply = components::gateway::answerReply();
    Element a = reply.root().appendChild("HospitalResponse");
    for (const Hospital& h : data.hospitals) {
        // Any part of the name is enough, whatever its letter case.
        if (!name.isEmpty() && !h.hospitalName.contains(name, Qt::CaseInsensitive)) continue;
        Element x = a.appendChild("Hospital");
        x.setAttribute("AccreCode", h.accreCode);
        x.setAttribute("HospitalName", h.hospitalName);
        x.setAttribute("PMCCNo", h.pmccNo);
    }
    return reply.toUtf8();
}

// All the criteria given must hold for the same entry. Since an entry is either of kind ICD or of
// kind RVS, a request that fills in both codes finds nothing.
QByteArray ClaimsService::State::searchCaseRate(const Request& r) const {
    const QString icd = r.arg("IcdCode").trimmed();
    const QString rvs = r.arg("RvsCode").trimmed();
    const QString description = norm(r.arg("Description"));
    const QString dateText = r.arg("EffectivityDate").trimmed();
    // A text that holds no date (the search window's "Ex. 02-14-2024" hint among them)
    // searches every effectivity, as the service does for an empty date.
    const QDate on = parseDate(dateText);
    Document reply = components::gateway::answerReply();
    Element a = reply.root().appendChild("CaseRateResponse");
    for (const CaseRate& c : data.caseRates) {
        if (!icd.isEmpty() &&
            (c.itemKind != "ICD" || c.itemCode.compare(icd, Qt::CaseInsensitive) != 0))
            continue;
        if (!rvs.isEmpty() &&
            (c.itemKind != "RVS" || c.itemCode.compare(rvs, Qt::CaseInsensitive) != 0))
            continue;
        // This comparison minds letter case, unlike the code comparisons above, so stored
        // descriptions have to be in the form that norm gives the search text.
        if (!description.isEmpty() && !c.description.contains(description) &&
            !c.itemDescription.contains(description))
            continue;
        // Both ends of the period are included, and an entry without an end date stays in force.
        // An entry running from 01-01-2024 to 02-14-2024 is found for 02-14-2024 but not for
        // 02-15-2024.
        if (on.isValid() && (on < c.effectivityDate ||
                             (c.effectivityEndDate.isValid() && c.effectivityEndDate < on)))
            continue;
        Element x = a.appendChild("CaseRates");
        x.setAttribute("caseRateCode", c.caseRateCode);
        x.setAttribute("CaseRateDescription", c.description);
        x.setAttribute("ItemCode", c.itemCode);
        x.setAttribute("ItemDescription", c.itemDescription);
        x.setAttribute("EffectivityDate", dashDate(c.effectivityDate));
        x.setAttribute("EffectivityEndDate", dashDate(c.effectivityEndDate));
        for (const CaseRateAmounts& amounts : c.amounts) {
            Element y = x.appendChild("amount");
            for (const auto& [k, v] : amounts.values) y.setAttribute(k, v);
        }
    }
    return reply.toUtf8();
}

}  // namespace insurer
