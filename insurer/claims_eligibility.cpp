/*
 * Answers two questions about a member: whether a claim for a confinement would be eligible, and
 * which PIN belongs to a name and birth date. The eligibility check first gathers a verdict and a
 * list of missing documents, then writes both into two parallel XML trees, one of which ends up as
 * text inside the other. It also uses up a tracking number and saves the state, whereas the PIN
 * search changes nothing. Both read the member list held in the state and rely on the caller
 * holding the service's lock.
 */
#include "insurer/claims_state.h"

#include <optional>

namespace insurer {

using namespace detail;
using platform::xml::Document;
using platform::xml::Element;

// Starts from YES and lets each failed condition turn the verdict to NO and add a document that
// names the reason, so one answer can carry several reasons. Only an unreadable admission date or
// a PIN without digits raises a Fault; an unregistered PIN is a normal answer with NO. The
// discharge date takes no part in the verdict and is only reported back.
QByteArray ClaimsService::State::isClaimEligible(const Request& r) {
    const QDate admission = parseDate(r.arg("AdmissionDate"));
    if (!admission.isValid())
        throw Fault(QStringLiteral("THE ADMISSION DATE \"%1\" IS NOT A DATE (MM-DD-YYYY).")
                        .arg(r.arg("AdmissionDate")));
    const QDate discharge = parseDate(r.arg("DischargeDate"));
    if (digits(r.arg("MemberPin")).isEmpty()) throw Fault("THE MEMBER PIN IS REQUIRED.");

    struct Doc {
        QString code, name, value;
    };
    QList<Doc> documents;
    QString isOk = "YES";
    QString with3 = "NO", with9 = "NO";
    int remaining = 0;

    const Member* m = member(r.arg("MemberPin"));
    // Stays empty when no dependant matches, which is how the code below tells an unknown patient
    // from one with no days left.
    std::optional<Dependant> patient;  // the member as a patient too
    if (!m) {
        isOk = "NO";
        documents.append({"MDR", "MEMBER DATA RECORD", "THE PIN IS NOT REGISTERED"});
    } else {
        const QString patientIs = r.arg("PatientIs").trimmed().toUpper();
        if (patientIs == "M") {
            patient = Dependant{"M",       m->lastName,  m->firstName, m->middleName,
                                m->suffix, m->birthDate, m->sex,       m->daysUsed};
        } else {
            const QDate born = parseDate(r.arg("PatientBirthDate"));
            // A dependant has to match on relationship code, first name and birth date together.
            // The last name is not compared, so a dependant whose surname differs from the one in
            // the request is still found.
            for (const Dependant& d : m->dependants)
                if (d.patientIs == patientIs && sameName(d.firstName, r.arg("PatientFirstName")) &&
                    d.birthDate == born)
                    patient = d;
        }
        if (m->contributionExempt) {
            with3 = with9 = "YES";
        } else {
            // Only the 3-of-6 result can refuse the claim; the 9-of-12 result is reported without
            // changing isOk. With 4 paid months in the last 6 and 8 in the last 12, the answer has
            // With3Over6 YES, With9Over12 NO and isOk still YES, if nothing else fails. Exempt
            // members get YES for both without any counting.
            with3 = monthsPaid(*m, admission, 6) >= 3 ? "YES" : "NO";
            with9 = monthsPaid(*m, admission, 12) >= 9 ? "YES" : "NO";
        }
        // An unmatched patient leaves remaining at 0 but gets only the PRD document, because the
        // days check runs just for a known patient. A remainder of 0 in the answer therefore does
        // not by itself mean that the limit was reached.
        if (!patient) {
            isOk = "NO";
            documents.append({"PRD", "PROOF OF RELATIONSHIP TO THE MEMBER", "REQUIRED"});
        } else {
            // The days belong to the patient, not the member: a dependant's own daysUsed counts
            // here. qMax keeps the result from going negative when more days are recorded than a
            // year allows.
            remaining = qMax(0, kYearlyDays - patient->daysUsed);
            if (remaining == 0) {
                isOk = "NO";
                documents.append({"BLD", "BENEFIT LIMIT OF 45 DAYS REACHED", "0"});
            }
        }
        if (with3 != "YES") {
            isOk = "NO";
            documents.append(
                {"POC", "PROOF OF CONTRIBUTION FOR 3 OF THE LAST 6 MONTHS", "REQUIRED"});
        }
    }

    // Both numbers come from the same counter value, padded to eight digits. On 30 June 2024 with
    // nextTracking at 57, the tracking number is 24063000000057 and the reference
    // PBEF2024063000000057.
    const QString tracking = QStringLiteral("%1%2")
                                 .arg(today().toString("yyMMdd"))
                                 .arg(nextTracking, 8, 10, QLatin1Char('0'));
    const QString reference = QStringLiteral("PBEF%1%2")
                                  .arg(today().toString("yyyyMMdd"))
                                  .arg(nextTracking, 8, 10, QLatin1Char('0'));
    // Refused claims use up a number as well, since this runs whatever isOk says; requests that
    // raised a Fault above do not.
    ++nextTracking;
    const QString hemo = r.arg("IsHemodialysis").trimmed().toUpper() == "Y" ? "YES" : "NO";
    const QString asOf = dashDate(today());
    const Employer* e = m ? employer(m->employerPen) : nullptr;

    // The answer as the service documents it, kept whole in the answer's xml.
    Document raw;
    Element resp = raw.createRoot("RESPONSE");
    resp.setAttribute("ISOK", isOk);
    resp.setAttribute("ISFOROPDHEMODIALYSISCLAIM", hemo);
    resp.setAttribute("TRACKING_NUMBER", tracking);
    resp.setAttribute("REMAINING_DAYS", QString::number(remaining));
    resp.setAttribute("ASOF", asOf);
    resp.setAttribute("WITH3OVER6", with3);
    resp.setAttribute("WITH9OVER12", with9);
    resp.appendChild("REFERENCENO").setText(reference);

    Document reply = components::gateway::answerReply();
    Element a = reply.root().appendChild("EligibilityResponse");
    a.setAttribute("isOk", isOk);
    a.setAttribute("isForOPDHemodialysisClaim", hemo);
    a.setAttribute("trackingNumber", tracking);
    a.setAttribute("ReferenceNo", reference);
    a.setAttribute("remainingDays", QString::number(remaining));
    a.setAttribute("With3Over6", with3);
    a.setAttribute("With9Over12", with9);
    a.setAttribute("IsNhts", m && m->nhts ? "Y" : "N");
    a.setAttribute("AsOf", asOf);

    // An unregistered PIN has no member to describe, so the patient, confinement, member and
    // employer elements are all left out and only the verdict and the documents remain.
    if (m) {
        // The patient the service knows, or else the one asked about.
        const Dependant p = patient.value_or(
            Dependant{r.arg("PatientIs"), r.arg("PatientLastName"), r.arg("PatientFirstName"),
                      r.arg("PatientMiddleName"), r.arg("PatientSuffix"),
                      parseDate(r.arg("PatientBirthDate")), r.arg("PatientSex"), 0});
        Element rp = resp.appendChild("PATIENT");
        Element ap = a.appendChild("patient");
        const std::pair<const char*, QString> patientValues[] = {
            {"PatientIs", p.patientIs}, {"LastName", p.lastName},
            {"FirstName", p.firstName}, {"MiddleName", p.middleName},
            {"Suffix", p.suffix},       {"BirthDate", dashDate(p.birthDate)}};
        // Each value goes into both trees from one table, so they cannot drift apart; the inner
        // tree takes the name in capitals, so LastName becomes LASTNAME there.
        for (const auto& [k, v] : patientValues) {
            rp.setAttribute(QString::fromLatin1(k).toUpper(), v);
            ap.setAttribute(k, v);
        }
        Element rc = resp.appendChild("CONFINMENT");
        rc.setAttribute("ADMITTED", dashDate(admission));
        rc.setAttribute("DISCHARGE", dashDate(discharge));
        Element ac = a.appendChild("Confinement");
        ac.setAttribute("Admitted", dashDate(admission));
        ac.setAttribute("DISCHARGE", dashDate(discharge));

        Element rm = resp.appendChild("MEMBER");
        Element am = a.appendChild("member");
        rm.setAttribute("PIN", m->pin);
        rm.setAttribute("MEMBERSHIPTYPE", m->memberType);
        am.setAttribute("Pin", m->pin);
        am.setAttribute("memberType", m->memberType);
        am.setAttribute("MemberCategoryId", m->memberCategoryId);
        am.setAttribute("MemberCategoryDescription", m->memberCategoryDescription);
        const std::pair<const char*, QString> memberValues[] = {
            {"LastName", m->lastName},
            {"FirstName", m->firstName},
            {"MiddleName", m->middleName},
            {"Suffix", m->suffix},
            {"BirthDate", dashDate(m->birthDate)}};
        for (const auto& [k, v] : memberValues) {
            rm.setAttribute(QString::fromLatin1(k).toUpper(), v);
            am.setAttribute(k, v);
        }
        rm.setAttribute("MEMBER_CATEGORY_ID", m->memberCategoryId);
        rm.setAttribute("MEMBER_CATEGORY_DESC", m->memberCategoryDescription);
        // A member without an employer number gets no employer element. A number that is not in
        // the employer list still gets one, with an empty name.
        if (!m->employerPen.isEmpty()) {
            const QString name = e ? e->name : QString();
            Element re = resp.appendChild("EMPLOYER");
            re.setAttribute("PEN", m->employerPen);
            re.setAttribute("NAME", name);
            Element ae = a.appendChild("Employer");
            ae.setAttribute("PEN", m->employerPen);
            ae.setAttribute("Name", name);
        }
    }
    Element rd = resp.appendChild("DOCUMENTS");
    Element ad = a.appendChild("Documents");
    for (const Doc& d : documents) {
        Element x = rd.appendChild("DOCUMENT");
        x.setAttribute("CODE", d.code);
        x.setAttribute("NAME", d.name);
        x.setText(d.value);
        Element y = ad.appendChild("Document");
        y.setAttribute("Code", d.code);
        y.setAttribute("Name", d.name);
        y.setAttribute("Value", d.value);
    }
    // The inner tree is turned into text here, so anything meant for it must be added before this
    // line; a later change to resp would not reach the answer.
    a.setAttribute("xml", raw.toString(false, false));
    save();
    return reply.toUtf8();
}

// Last name, first name and birth date must all match. Finding nobody or several people is
// reported as plain text rather than as a Fault, so a caller has to tell a PIN from a message by
// its content.
QByteArray ClaimsService::State::getMemberPin(const Request& r) const {
    const QDate born = parseDate(r.arg("BirthDate"));
    QStringList found;
    for (const Member& m : data.members) {
        if (!sameName(m.lastName, r.arg("LastName")) ||
            !sameName(m.firstName, r.arg("FirstName")) || m.birthDate != born)
            continue;
        // Middle name and suffix narrow the search only when the request gives them. If a father
        // and son share names and birth date in the records and differ only in suffix, leaving the
        // suffix out finds two records and returns no PIN, while giving it finds one.
        if (!r.arg("MiddleName").trimmed().isEmpty() &&
            !sameName(m.middleName, r.arg("MiddleName")))
            continue;
        if (!r.arg("Suffix").trimmed().isEmpty() && !sameName(m.suffix, r.arg("Suffix"))) continue;
        found << m.pin;
    }
    if (found.isEmpty()) return components::gateway::textReply("NO RECORD FOUND");
    if (found.size() > 1)
        return components::gateway::textReply(
            "MORE THAN ONE RECORD FOUND; PLEASE VISIT THE "
            "NEAREST OFFICE");
    return components::gateway::textReply(dashedPin(found.first()));
}

}  // namespace insurer
