/*
 * Answers a hospital's questions about one claim's status or one voucher, and moves claims through
 * their stages. Progress is driven by inquiries, not by time: claimStatus writes its answer from
 * the claim as it stands, then counts the inquiry, calls moveOn when a step is due, and saves.
 * voucherDetails changes nothing; it gathers the hospital's claims that carry the asked voucher
 * number. Both take their amounts from Claim::payees, which gives the facility and, if there is a
 * professional fee, the doctor.
 */
#include "insurer/claims_state.h"

namespace insurer {

using namespace detail;
using platform::xml::Document;
using platform::xml::Element;

namespace {

void writeClaimHead(Element& x, const Claim& c) {
    x.setAttribute("ClaimSeriesLhio", c.series);
    x.setAttribute("Pin", c.pin);
    x.setAttribute("patientlastname", c.lastName);
    x.setAttribute("patientfirstname", c.firstName);
    x.setAttribute("PatientMiddleName", c.middleName);
    x.setAttribute("patientSuffix", c.suffix);
    x.setAttribute("AdmissionDate", dashDate(c.admission));
    x.setAttribute("DischargeDate", dashDate(c.discharge));
    x.setAttribute("ClaimDateReceived", dashDate(c.received));
    x.setAttribute("ClaimDateRefile", dashDate(c.refile));
}

void writeCharges(Element& y, const Payee& p) {
    // For a professional this is 0, which zeroes the four heads below; the whole gross then shows
    // as GPFee.
    const qint64 h = p.type == "HCI" ? p.gross : 0;
    // A facility's fee is booked over its four charge heads; a professional's as a fee.
    const qint64 rmbd = h * 40 / 100, drugs = h * 35 / 100, xray = h * 10 / 100;
    const std::pair<const char*, QString> values[] = {
        {"PayeeType", p.type},
        {"PayeeCode", p.code},
        {"PayeeName", p.name},
        {"RMBD", money(rmbd)},
        {"DRUGS", money(drugs)},
        {"XRAY", money(xray)},
        {"OPRM", money(h - rmbd - drugs - xray)},
        {"SPFee", money(0)},
        {"GPFee", money(p.type == "PF" ? p.gross : 0)},
        {"SURFee", money(0)},
        {"ANESFee", money(0)},
        {"GrossAmount", money(p.gross)},
        {"TaxAmount", money(p.tax())},
        {"NetAmount", money(p.net())}};
    for (const auto& [k, v] : values) y.setAttribute(k, v);
}

}  // namespace

// Takes a single step and does not save. The caller has to save the claim afterwards, which also
// keeps the voucher and cheque counters this may raise.
void ClaimsService::State::moveOn(Claim& c) {
    switch (c.stage) {
        case Stage::InProcess:
            // The first step only adds the evaluation to the trail, and the stage stays InProcess.
            // The outcome, settled beforehand, decides the stage on the step after that.
            if (c.evaluationSteps == 0) {
                c.trail.append({"EVALUATION", today()});
                c.evaluationSteps = 1;
            } else if (c.outcome == Outcome::Return) {
                c.stage = Stage::Return;
            } else if (c.outcome == Outcome::Denied) {
                c.stage = Stage::Denied;
            } else {
                c.stage = Stage::Vouchering;
            }
            break;
        case Stage::Vouchering:
            c.stage = Stage::WithVoucher;
            // A claim that already has a voucher number, as a held one may, keeps it with its date
            // and uses up no new number. Otherwise nextVoucher at 7 in March gives the year, then
            // 03-000007; the new month does not restart the count here.
            if (c.voucherNo.isEmpty()) {
                c.voucherNo = QStringLiteral("%1-%2")
                                  .arg(today().toString("yyyy-MM"))
                                  .arg(nextVoucher++, 6, 10, QLatin1Char('0'));
                c.voucherDate = today();
            }
            break;
        case Stage::WithVoucher:
            c.stage = Stage::WithCheque;
            // The counter is padded to ten digits: 12 becomes 0000000012.
            c.checkNo = QStringLiteral("%1").arg(nextCheque++, 10, 10, QLatin1Char('0'));
            c.checkDate = today();
            break;
        // No inquiry moves a claim out of these stages.
        case Stage::Return:
        case Stage::Denied:
        case Stage::WithCheque:
            break;
    }
}

QByteArray ClaimsService::State::claimStatus(const Request& r, const Account& account) {
    const QString series = r.arg("ClaimSeriesLhio");
    // Read once, so that the date and the time in the answer belong to the same moment even around
    // midnight. The this-> is needed because the new variable hides the method of the same name.
    const QDateTime now = this->now();
    Document reply = components::gateway::answerReply();
    Element a = reply.root().appendChild("ClaimStatusResponse");
    a.setAttribute("AsOf", dashDate(now.date()));
    a.setAttribute("AsOfTime", now.toString("HH:mm:ss"));
    Element x = a.appendChild("Claim");
    // A series the insurer does not hold for this hospital is answered, not refused: the
    // claim comes back with its series and the status that says so.
    const auto known = claims.find(series.trimmed());
    if (series.trimmed().isEmpty() || known == claims.end() ||
        known->second.hospitalCode.compare(account.hospitalCode, Qt::CaseInsensitive) != 0) {
        // The series goes back as it was asked, spaces included. Returning here also means that
        // nothing is counted or saved for an unknown series.
        x.setAttribute("ClaimSeriesLhio", series);
        x.setAttribute("Status", "CLAIM SERIES NOT FOUND");
        return reply.toUtf8();
    }
    Claim& c = known->second;
    writeClaimHead(x, c);
    x.setAttribute("Status", stageText(c.stage));
    switch (c.stage) {
        case Stage::InProcess: {
            Element t = x.appendChild("Trail");
            for (const auto& [stage, date] : c.trail) {
                Element p = t.appendChild("Process");
                p.setAttribute("ProcessStage", stage);
                p.setAttribute("ProcessDate", dashDate(date));
            }
            break;
        }
        case Stage::Return: {
            Element ret = x.appendChild("Return");
            for (const Deficiency& d : c.deficiencies) {
                Element y = ret.appendChild("Defects");
                y.setAttribute("Deficiency", d.text);
                for (const QString& q : d.requirements)
                    y.appendChild("Requirement").setAttribute("pRequirement", q);
            }
            break;
        }
        case Stage::Denied: {
            Element den = x.appendChild("Denied");
            for (const QString& reason : c.denialReasons)
                den.appendChild("Reason").setAttribute("pReason", reason);
            break;
        }
        case Stage::Vouchering:
        case Stage::WithVoucher:
        case Stage::WithCheque: {
            Element pay = x.appendChild("Payment");
            qint64 total = 0;
            for (const Payee& p : c.payees(hospitalName(c.hospitalCode))) {
                // Adds up what is left after each payee's own tax. With a facility fee of 100000
                // and a professional fee of 50000 that is 98000 plus 45000, so 143000.
                total += p.net();
                Element y = pay.appendChild("Payee");
                // While the voucher is being made the amounts are known, its number not yet.
                const bool vouchered = c.stage != Stage::Vouchering;
                const bool paid = c.stage == Stage::WithCheque;
                y.setAttribute("voucherNo", vouchered ? c.voucherNo : "");
                y.setAttribute("VoucherDate", vouchered ? dashDate(c.voucherDate) : "");
                y.setAttribute("CheckNo", paid ? c.checkNo : "");
                y.setAttribute("CheckDate", paid ? dashDate(c.checkDate) : "");
                y.setAttribute("CheckAmount", paid ? money(p.net()) : "");
                y.setAttribute("ClaimAmount", money(p.net()));
                y.setAttribute("ClaimPayeeName", p.name);
            }
            pay.setAttribute("TotalClaimAmountPaid", money(total));
            break;
        }
    }
    // The step comes after the answer is written, so it shows only at the next inquiry. At one
    // inquiry per step, a new claim to be paid answers in process twice, then vouchering, voucher
    // and cheque. At three, the 3rd, 6th and 9th inquiries move it. qMax keeps a setting of 0 from
    // dividing by zero.
    if (++c.inquiries % qMax(1, options.inquiriesPerStep) == 0) moveOn(c);
    // Saved even when no step was due, because the inquiry count has changed.
    save({&c});
    return reply.toUtf8();
}

QByteArray ClaimsService::State::voucherDetails(const Request& r, const Account& account) const {
    const QString number = r.arg("VoucherNumber").trimmed();
    QList<const Claim*> inVoucher;
    // An empty number must match nothing: claims without a voucher have an empty voucherNo and
    // would otherwise all be listed. The map is ordered by series, so the claims come out in that
    // order and the first one supplies the voucher's date.
    for (const auto& [series, c] : claims)
        if (!number.isEmpty() && c.voucherNo == number &&
            c.hospitalCode.compare(account.hospitalCode, Qt::CaseInsensitive) == 0)
            inVoucher.append(&c);

    // A voucher this hospital does not have is answered without a number, not as a fault.
    Document reply = components::gateway::answerReply();
    Element a = reply.root().appendChild("VoucherResponse");
    a.setAttribute("voucherNo", inVoucher.isEmpty() ? QString() : number);
    a.setAttribute("VoucherDate",
                   inVoucher.isEmpty() ? QString() : dashDate(inVoucher.first()->voucherDate));
    Element summary = a.appendChild("Summary");
    // One entry per payee across the voucher's claims, by type and code, with the first claim that
    // names the payee. The pointers go into the claims map, which does not change during this
    // call.
    std::map<std::pair<QString, QString>, std::pair<Payee, const Claim*>> payees;
    qint64 total = 0;
    for (const Claim* c : inVoucher) {
        Element x = a.appendChild("Claim");
        writeClaimHead(x, *c);
        x.setAttribute("IsAdjustment", c->isAdjustment);
        for (const Payee& p : c->payees(hospitalName(c->hospitalCode))) {
            Element y = x.appendChild("Charge");
            writeCharges(y, p);
            total += p.net();
            auto& sum = payees[{p.type, p.code}];
            // A null claim marks an entry the map has just made. It starts with a gross of 0
            // because the next line adds this claim's share, the first one included.
            if (!sum.second) sum = {Payee{p.type, p.code, p.name, 0}, c};
            sum.first.gross += p.gross;
        }
    }
    summary.setAttribute("NumberOfClaims", QString::number(inVoucher.size()));
    summary.setAttribute("TotalAmount", money(total));
    for (const auto& [key, sum] : payees) {
        Element y = summary.appendChild("Payee");
        writeCharges(y, sum.first);
        // The cheque shown is that of the first claim, by series, in which the payee appears.
        const bool paid = sum.second->stage == Stage::WithCheque;
        y.setAttribute("CheckNo", paid ? sum.second->checkNo : "");
        y.setAttribute("CheckDate", paid ? dashDate(sum.second->checkDate) : "");
    }
    return reply.toUtf8();
}

}  // namespace insurer
