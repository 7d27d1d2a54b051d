/*
 * Takes in the hospitals' claim uploads and settles beforehand how each claim will end. An upload
 * is decrypted if needed, checked and split into claims; each accepted claim gets a series number,
 * goes through plan and is stored under a receipt. With the receipt's ticket the hospital later
 * asks for the series numbers, and a claim sent back to it re-enters processing through
 * addRequiredDocument. These steps share the claims and receipts maps, and changes to claims are
 * passed to save before the reply is built. Bad uploads and tickets end in a Fault, while a
 * refused document fragment is answered with false.
 */
#include "insurer/claims_state.h"

#include <QSet>

#include "components/progid.h"
#include "components/xmlcrypt.h"

namespace insurer {

using namespace detail;
using platform::xml::Document;
using platform::xml::Element;

// The outcome a claim of an upload is headed for, with what the hospital is told then.
void ClaimsService::State::plan(Claim& c, const Element& claim) {
    const Element cf1 = claim.selectSingle("CF1");
    const Member* m = member(cf1.attribute("pMemberPIN"));
    // Fees from the claimed case rates: the first at its primary, the second at its
    // secondary amounts; a case rate the service does not know is paid as claimed.
    int index = 0;
    for (const Element& rate : claim.select("ALLCASERATE/CASERATE")) {
        const CaseRate* known = caseRate(rate.attribute("pCaseRateCode"));
        // The index moves on for unknown rates too, so the rate after an unknown first one is
        // still secondary. A third rate would also be taken at its secondary amounts.
        const QString which = index++ == 0 ? "Primary" : "Secondary";
        if (known && !known->amounts.isEmpty()) {
            // The key is put together here, as in PrimaryHCIFee or SecondaryProfFee, and looked up
            // in the first amounts entry. A missing key gives an empty string, which cents counts
            // as 0.
            c.hciFee += cents(known->amounts.first().value(which + "HCIFee"));
            c.profFee += cents(known->amounts.first().value(which + "ProfFee"));
        } else {
            // A rate that is unknown, or known without amounts, adds its whole claimed amount to
            // hciFee and nothing to profFee.
            c.hciFee += cents(rate.attribute("pCaseRateAmount"));
        }
    }
    const Element doctor = claim.selectSingle("CF2/PROFESSIONALS");
    if (doctor) {
        c.doctorCode = digits(doctor.attribute("pDoctorAccreCode"));
        c.doctorName = QStringLiteral("%1, %2").arg(doctor.attribute("pDoctorLastName"),
                                                    doctor.attribute("pDoctorFirstName"));
    }
    // One document with a real URL is enough; an empty URL or "N/A" in any letter case does not
    // count.
    bool documented = false;
    for (const Element& d : claim.select("DOCUMENTS/DOCUMENT")) {
        const QString url = d.attribute("pDocumentURL").trimmed();
        if (!url.isEmpty() && url.compare("N/A", Qt::CaseInsensitive) != 0) documented = true;
    }

    // The first test that holds decides, so denials come before a return: a claim without
    // documents whose member is unknown is denied, not sent back. Only the outcome is set here;
    // the stage is left as it is.
    if (!m) {
        c.outcome = Outcome::Denied;
        c.denialReasons << "THE MEMBER PIN IS NOT FOUND IN THE MEMBERSHIP RECORDS.";
    } else if (!m->contributionExempt && c.admission.isValid() &&
               monthsPaid(*m, c.admission, 6) < 3) {
        c.outcome = Outcome::Denied;
        c.denialReasons << "NO QUALIFYING CONTRIBUTIONS BEFORE THE CONFINEMENT.";
    } else if (c.hciFee + c.profFee <= 0) {
        c.outcome = Outcome::Denied;
        c.denialReasons << "NO CASE RATE WAS CLAIMED.";
    } else if (!documented || !c.admission.isValid()) {
        // Both deficiencies can apply at once, and the hospital then gets both in one return. A
        // claim without a valid admission date ends up here because the contribution test above is
        // skipped for it.
        c.outcome = Outcome::Return;
        if (!documented)
            c.deficiencies.append({"INCOMPLETE SUPPORTING DOCUMENTS",
                                   {"STATEMENT OF ACCOUNT (SOA)", "CLAIM SIGNATURE FORM (CSF)"}});
        if (!c.admission.isValid())
            c.deficiencies.append(Deficiency{"THE CONFINEMENT DATES ARE MISSING", {}});
    } else {
        c.outcome = Outcome::Paid;
    }
}

QByteArray ClaimsService::State::upload(const Request& r, const Account& account) {
    const components::gateway::Argument* arg = r.find("Document");
    QString text = arg ? arg->value : QString();
    // An argument that is not marked as encrypted is parsed as it came.
    if (arg && arg->encrypted) {
        try {
            text = components::xmlcrypt::decrypt(account.payloadPassword, text);
        } catch (const components::AutomationError&) {
            throw Fault(
                "THE CLAIM DOCUMENT CANNOT BE DECRYPTED WITH THE HOSPITAL'S PAYLOAD "
                "KEY.");
        }
    }
    Document doc;
    try {
        doc = Document::parse(text);
    } catch (const platform::xml::XmlError& e) {
        throw Fault("THE CLAIM DOCUMENT IS NOT WELL-FORMED XML: " + e.message());
    }
    const Element root = doc.root();
    // All checks on the document as a whole come before any number is drawn, so an upload refused
    // with a Fault uses up no ticket or series number and stores nothing.
    if (root.isNull() || root.name() != "eCLAIMS")
        throw Fault("THE DOCUMENT IS NOT A CLAIM DOCUMENT (eCLAIMS).");
    if (root.attribute("pHospitalCode").compare(account.hospitalCode, Qt::CaseInsensitive) != 0)
        throw Fault(QStringLiteral("THE CLAIM DOCUMENT IS OF HOSPITAL \"%1\", NOT OF \"%2\".")
                        .arg(root.attribute("pHospitalCode"), account.hospitalCode));
    const Element transmittal = root.selectSingle("eTRANSMITTAL");
    if (transmittal.isNull()) throw Fault("THE CLAIM DOCUMENT HAS NO TRANSMITTAL.");
    const std::vector<Element> claimElements = transmittal.children("CLAIM");
    if (claimElements.empty()) throw Fault("THE TRANSMITTAL HOLDS NO CLAIM.");

    // One reading of the clock serves the whole upload, so the ticket, control number, series
    // numbers and trail dates agree even when midnight passes meanwhile.
    const QDateTime now = this->now();
    Receipt receipt;
    // The counter is padded to six digits: the value 42 on 5 March 2024 gives RT240305000042.
    receipt.ticket = QStringLiteral("RT%1%2")
                         .arg(now.toString("yyMMdd"))
                         .arg(nextTicket++, 6, 10, QLatin1Char('0'));
    receipt.hospitalCode = account.hospitalCode;
    receipt.transmittalNo = transmittal.attribute("pHospitalTransmittalNo");
    // A control number begins with the hospital's code (six characters, a shorter code
    // padded with a leading "0"), by which a hospital tells its own claims.
    const QString prefix = account.hospitalCode.size() >= 6
                               ? account.hospitalCode.left(6)
                               : account.hospitalCode.rightJustified(6, QLatin1Char('0'));
    // Prefix, time to the second and six random hex digits, which keep apart two uploads of one
    // hospital within the same second.
    receipt.controlNumber =
        QStringLiteral("%1-%2-%3").arg(prefix, now.toString("yyyyMMddHHmmss"), randomHex(3));
    receipt.received = now;

    struct Remark {
        QString code, text;
    };
    QList<Remark> remarks;
    // Starts with the hospital's claim numbers already held, leaving out denied claims so that
    // their numbers can be sent again. The loop adds each number it accepts, which also catches
    // duplicates within one document.
    QSet<QString> seen;
    for (const auto& [series, c] : claims)
        if (c.hospitalCode == account.hospitalCode && c.stage != Stage::Denied)
            seen.insert(c.claimNumber);
    // A claim that cannot be taken is skipped with a remark and the others go on. If all are
    // skipped, the receipt is still issued, with TotalClaims 0.
    for (const Element& e : claimElements) {
        const QString number = e.attribute("pClaimNumber").trimmed();
        if (number.isEmpty()) {
            remarks.append(Remark{"CLM-001", "A CLAIM WITHOUT A CLAIM NUMBER WAS NOT RECEIVED."});
            continue;
        }
        if (seen.contains(number)) {
            remarks.append(
                {"CLM-002", QStringLiteral("CLAIM NUMBER %1 WAS ALREADY RECEIVED.").arg(number)});
            continue;
        }
        seen.insert(number);
        Claim c;
        c.series = QStringLiteral("%1%2")
                       .arg(now.toString("yyMMdd"))
                       .arg(nextClaim++, 6, 10, QLatin1Char('0'));
        c.hospitalCode = account.hospitalCode;
        c.ticket = receipt.ticket;
        c.claimNumber = number;
        const Element cf1 = e.selectSingle("CF1");
        const Element cf2 = e.selectSingle("CF2");
        c.pin = digits(cf1.attribute("pMemberPIN"));
        c.lastName = cf1.attribute("pPatientLastName");
        c.firstName = cf1.attribute("pPatientFirstName");
        c.middleName = cf1.attribute("pPatientMiddleName");
        c.suffix = cf1.attribute("pPatientSuffix");
        // A missing or unreadable date becomes an invalid QDate, which plan turns into a return
        // when it is the admission date.
        c.admission = parseDate(cf2.attribute("pAdmissionDate"));
        c.discharge = parseDate(cf2.attribute("pDischargeDate"));
        c.received = now.date();
        c.trail = {{"RECEIVED", now.date()}};
        // Must follow the admission date, which plan reads, and come before the copy into the map,
        // or the stored claim would lack its outcome and fees.
        plan(c, e);
        receipt.series << c.series;
        claims[c.series] = c;
    }
    receipts[receipt.ticket] = receipt;
    QList<const Claim*> added;
    // Points at the claims in the map, since the loop's own copies are gone by now.
    for (const QString& series : receipt.series) added << &claims.at(series);
    save(added, &receipts.at(receipt.ticket));

    // Written out twice below: on the eRECEIPT element with a "p" before each name, and on the
    // reply element under the plain name.
    const std::pair<const char*, QString> values[] = {
        {"UserName", r.userName},
        // The service echoes what it was sent; it keeps no password of its own.
        {"UserPassword", r.password},
        {"HospitalCode", account.hospitalCode},
        {"HospitalTransmittalNo", receipt.transmittalNo},
        {"TotalClaims", QString::number(receipt.series.size())},
        {"TransmissionControlNumber", receipt.controlNumber},
        {"TransmissionDate", dashDate(now.date())},
        {"TransmissionTime", now.toString("HH:mm:ss")},
        {"ReceiptTicketNumber", receipt.ticket}};
    Document raw;
    Element rr = raw.createRoot("eRECEIPT");
    Document reply = components::gateway::answerReply();
    Element a = reply.root().appendChild("ElectronicReceiptResponse");
    for (const auto& [k, v] : values) {
        rr.setAttribute(QStringLiteral("p%1").arg(QLatin1String(k)), v);
        a.setAttribute(k, v);
    }
    for (const Remark& m : remarks) {
        Element x = rr.appendChild("REMARKS");
        x.setAttribute("pErrCode", m.code);
        x.setAttribute("pErrDescription", m.text);
        Element y = a.appendChild("Remarks");
        y.setAttribute("ErrCode", m.code);
        y.setAttribute("ErrDescription", m.text);
    }
    // The receipt document travels as text inside an attribute of the reply, so it is serialised
    // only after its last remark has been added.
    a.setAttribute("xml", raw.toString(false, false));
    return reply.toUtf8();
}

QByteArray ClaimsService::State::uploadedClaimsMap(const Request& r, const Account& account) const {
    const QString ticket = r.arg("ReceiptTicketNumber").trimmed();
    auto it = receipts.find(ticket);
    // Another hospital's ticket gets the same answer as an unknown one, so the reply does not
    // reveal that it exists.
    if (ticket.isEmpty() || it == receipts.end() ||
        it->second.hospitalCode.compare(account.hospitalCode, Qt::CaseInsensitive) != 0)
        throw Fault(QStringLiteral("NO UPLOAD WITH RECEIPT TICKET NUMBER \"%1\" WAS FOUND.")
                        .arg(r.arg("ReceiptTicketNumber")));
    const Receipt& receipt = it->second;
    // Counts the asks per ticket, after the checks so that failed asks do not count. With
    // unreadyMapAsks at 2, the first two asks get blank claim and series numbers and the third
    // gets the real ones.
    const bool ready = ++mapAsks[receipt.ticket] > options.unreadyMapAsks;
    Document reply = components::gateway::answerReply();
    Element a = reply.root().appendChild("ElectronicConfirmationResponse");
    a.setAttribute("ReceiptTicketNumber", receipt.ticket);
    a.setAttribute("HospitalCode", receipt.hospitalCode);
    a.setAttribute("HospitalTransmittalNo", receipt.transmittalNo);
    a.setAttribute("TotalClaims", QString::number(receipt.series.size()));
    a.setAttribute("ReceivedDate", dashDate(receipt.received.date()));
    for (const QString& series : receipt.series) {
        auto c = claims.find(series);
        if (c == claims.end()) continue;
        Element x = a.appendChild("Mapping");
        x.setAttribute("ClaimNumber", ready ? c->second.claimNumber : QString());
        x.setAttribute("patientlastname", c->second.lastName);
        x.setAttribute("patientfirstname", c->second.firstName);
        x.setAttribute("PatientMiddleName", c->second.middleName);
        x.setAttribute("patientSuffix", c->second.suffix);
        x.setAttribute("AdmissionDate", dashDate(c->second.admission));
        x.setAttribute("DischargeDate", dashDate(c->second.discharge));
        x.setAttribute("ClaimSeriesLhio", ready ? c->second.series : QString());
    }
    return reply.toUtf8();
}

QByteArray ClaimsService::State::addRequiredDocument(const Request& r, const Account& account) {
    Claim& c = claimOf(account, r.arg("ClaimSeriesLhio"));
    // Every refusal in this method comes before the first change to the claim, so a refused
    // fragment leaves it as it was.
    if (c.stage != Stage::Return) return components::gateway::booleanReply(false);
    // Every document named must be one this insurer's storage holds; one unknown address
    // refuses the whole fragment.
    int documents = 0;
    try {
        const Document fragment = Document::parse(r.arg("Documents"));
        for (const Element& d : fragment.select("//DOCUMENT")) {
            const QString url = d.attribute("pDocumentURL").trimmed();
            // With no storedDocument check set, no address can be confirmed and the fragment is
            // refused.
            if (!storedDocument || !storedDocument(url))
                return components::gateway::booleanReply(false);
            ++documents;
        }
    } catch (const platform::xml::XmlError&) {
        return components::gateway::booleanReply(false);
    }
    if (documents == 0) return components::gateway::booleanReply(false);
    // Processing starts over from step 0 and is now headed for payment. The plan method is not run
    // again, so the fees worked out at upload stand.
    c.stage = Stage::InProcess;
    c.evaluationSteps = 0;
    c.deficiencies.clear();
    c.outcome = Outcome::Paid;
    c.refile = today();
    c.trail.append({"REFILED", today()});
    save({&c});
    return components::gateway::booleanReply(true);
}

}  // namespace insurer
