#include "insurer/claims_service.h"

#include <openssl/rand.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

#include "components/gateway_protocol.h"
#include "components/progid.h"
#include "components/xmlcrypt.h"
#include "platform/xml/xml.h"

namespace insurer {

namespace {

using components::gateway::Request;
using nlohmann::json;
using platform::xml::Document;
using platform::xml::Element;

constexpr int kYearlyDays = 45;
constexpr const char* kStateFile = "claims-state.json";
constexpr const char* kVersion = "eclaims-insurer 1.0.0";

// A refusal answered to the hospital as the service's fault message.
class Fault : public std::runtime_error {
  public:
    explicit Fault(const QString& m) : std::runtime_error(m.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

// ---- small helpers -----------------------------------------------------------------------

QString dashDate(const QDate& d) {
    return d.isValid() ? d.toString("MM-dd-yyyy") : QString();
}

QDate parseDate(const QString& text) {
    const QString t = text.trimmed();
    for (const char* f : {"MM-dd-yyyy", "M-d-yyyy", "MM/dd/yyyy", "M/d/yyyy", "yyyy-MM-dd"}) {
        const QDate d = QDate::fromString(t, QLatin1String(f));
        if (d.isValid()) return d;
    }
    const QDateTime dt = QDateTime::fromString(t, "MM/dd/yyyy HH:mm:ss");
    return dt.isValid() ? dt.date() : QDate();
}

QString digits(const QString& s) {
    QString out;
    for (QChar c : s)
        if (c.isDigit()) out += c;
    return out;
}

QString norm(const QString& s) {
    return s.simplified().toUpper();
}

bool sameName(const QString& a, const QString& b) {
    return norm(a) == norm(b);
}

// Amounts are kept in centavos.
qint64 cents(const QString& amount) {
    bool ok = false;
    const double v = amount.trimmed().toDouble(&ok);
    return ok ? qRound64(v * 100) : 0;
}

QString money(qint64 c) {
    const QString sign = c < 0 ? "-" : "";
    c = qAbs(c);
    return QStringLiteral("%1%2.%3").arg(sign).arg(c / 100).arg(c % 100, 2, 10, QLatin1Char('0'));
}

QString randomHex(int bytes) {
    QByteArray b(bytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(b.data()), bytes) != 1)
        throw std::runtime_error("no random bytes");
    return QString::fromLatin1(b.toHex()).toUpper();
}

// "PAN-like" numbers as the service prints them: 2-9-1 for PINs, 4-7-1 for accreditations.
QString dashedPin(const QString& d) {
    return d.size() == 12 ? QStringLiteral("%1-%2-%3").arg(d.left(2), d.mid(2, 9), d.mid(11)) : d;
}
QString dashedAccreditation(const QString& d) {
    return d.size() == 12 ? QStringLiteral("%1-%2-%3").arg(d.left(4), d.mid(4, 7), d.mid(11)) : d;
}

bool likeMatch(const QString& pattern, const QString& value) {
    QString re;
    for (QChar c : pattern) re += c == '%' ? QStringLiteral(".*") : QRegularExpression::escape(c);
    return QRegularExpression("^" + re + "$", QRegularExpression::CaseInsensitiveOption)
        .match(value)
        .hasMatch();
}

// ---- claim state -----------------------------------------------------------------------

enum class Stage { InProcess, Return, Denied, WithVoucher, WithCheque };
enum class Outcome { Return, Denied, Paid };

QString stageText(Stage s) {
    switch (s) {
        case Stage::InProcess:
            return "IN PROCESS";
        case Stage::Return:
            return "RETURN";
        case Stage::Denied:
            return "DENIED";
        case Stage::WithVoucher:
            return "WITH VOUCHER";
        case Stage::WithCheque:
            return "WITH CHEQUE";
    }
    return {};
}

struct Deficiency {
    QString text;
    QStringList requirements;
};

struct Payee {
    QString type;  // "HCI" or "PF"
    QString code;
    QString name;
    qint64 gross = 0;
    qint64 tax() const { return type == "PF" ? gross / 10 : gross / 50; }
    qint64 net() const { return gross - tax(); }
};

struct Claim {
    QString series;
    QString hospitalCode;
    QString ticket;
    QString claimNumber;
    QString pin;
    QString lastName, firstName, middleName, suffix;
    QDate admission, discharge, received, refile;
    Stage stage = Stage::InProcess;
    Outcome outcome = Outcome::Paid;
    int inquiries = 0;
    int evaluationSteps = 0;  // steps taken since it was (re)received
    QList<std::pair<QString, QDate>> trail;
    QList<Deficiency> deficiencies;
    QStringList denialReasons;
    qint64 hciFee = 0;
    qint64 profFee = 0;
    QString doctorCode, doctorName;
    QString isAdjustment = "N";
    QString voucherNo, checkNo;
    QDate voucherDate, checkDate;

    QList<Payee> payees(const QString& hospitalName) const {
        QList<Payee> out{{"HCI", hospitalCode, hospitalName, hciFee}};
        if (profFee > 0) out.append({"PF", doctorCode, doctorName, profFee});
        return out;
    }
};

struct Receipt {
    QString ticket;
    QString hospitalCode;
    QString transmittalNo;
    QString controlNumber;
    QDateTime received;
    QStringList series;
};

json toJson(const Claim& c) {
    json trail = json::array();
    for (const auto& [stage, date] : c.trail)
        trail.push_back({{"stage", stage.toStdString()}, {"date", dashDate(date).toStdString()}});
    json defs = json::array();
    for (const Deficiency& d : c.deficiencies) {
        json reqs = json::array();
        for (const QString& r : d.requirements) reqs.push_back(r.toStdString());
        defs.push_back({{"text", d.text.toStdString()}, {"requirements", reqs}});
    }
    json reasons = json::array();
    for (const QString& r : c.denialReasons) reasons.push_back(r.toStdString());
    auto s = [](const QString& t) { return t.toStdString(); };
    auto d = [](const QDate& t) { return dashDate(t).toStdString(); };
    return {{"series", s(c.series)},
            {"hospitalCode", s(c.hospitalCode)},
            {"ticket", s(c.ticket)},
            {"claimNumber", s(c.claimNumber)},
            {"pin", s(c.pin)},
            {"lastName", s(c.lastName)},
            {"firstName", s(c.firstName)},
            {"middleName", s(c.middleName)},
            {"suffix", s(c.suffix)},
            {"admission", d(c.admission)},
            {"discharge", d(c.discharge)},
            {"received", d(c.received)},
            {"refile", d(c.refile)},
            {"stage", static_cast<int>(c.stage)},
            {"outcome", static_cast<int>(c.outcome)},
            {"inquiries", c.inquiries},
            {"evaluationSteps", c.evaluationSteps},
            {"trail", trail},
            {"deficiencies", defs},
            {"denialReasons", reasons},
            {"hciFee", c.hciFee},
            {"profFee", c.profFee},
            {"doctorCode", s(c.doctorCode)},
            {"doctorName", s(c.doctorName)},
            {"isAdjustment", s(c.isAdjustment)},
            {"voucherNo", s(c.voucherNo)},
            {"voucherDate", d(c.voucherDate)},
            {"checkNo", s(c.checkNo)},
            {"checkDate", d(c.checkDate)}};
}

QString jtext(const json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? QString::fromStdString(it->get<std::string>())
                                            : QString();
}
QDate jdate(const json& j, const char* key) {
    return parseDate(jtext(j, key));
}
qint64 jint(const json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_number_integer() ? it->get<qint64>() : 0;
}

Claim claimFromJson(const json& j) {
    Claim c;
    c.series = jtext(j, "series");
    c.hospitalCode = jtext(j, "hospitalCode");
    c.ticket = jtext(j, "ticket");
    c.claimNumber = jtext(j, "claimNumber");
    c.pin = jtext(j, "pin");
    c.lastName = jtext(j, "lastName");
    c.firstName = jtext(j, "firstName");
    c.middleName = jtext(j, "middleName");
    c.suffix = jtext(j, "suffix");
    c.admission = jdate(j, "admission");
    c.discharge = jdate(j, "discharge");
    c.received = jdate(j, "received");
    c.refile = jdate(j, "refile");
    c.stage = static_cast<Stage>(qBound(qint64(0), jint(j, "stage"), qint64(4)));
    c.outcome = static_cast<Outcome>(qBound(qint64(0), jint(j, "outcome"), qint64(2)));
    c.inquiries = static_cast<int>(jint(j, "inquiries"));
    c.evaluationSteps = static_cast<int>(jint(j, "evaluationSteps"));
    if (auto it = j.find("trail"); it != j.end() && it->is_array())
        for (const json& t : *it) c.trail.append({jtext(t, "stage"), jdate(t, "date")});
    if (auto it = j.find("deficiencies"); it != j.end() && it->is_array())
        for (const json& d : *it) {
            Deficiency def{jtext(d, "text"), {}};
            if (auto r = d.find("requirements"); r != d.end() && r->is_array())
                for (const json& x : *r)
                    if (x.is_string()) def.requirements << QString::fromStdString(x);
            c.deficiencies.append(def);
        }
    if (auto it = j.find("denialReasons"); it != j.end() && it->is_array())
        for (const json& x : *it)
            if (x.is_string()) c.denialReasons << QString::fromStdString(x);
    c.hciFee = jint(j, "hciFee");
    c.profFee = jint(j, "profFee");
    c.doctorCode = jtext(j, "doctorCode");
    c.doctorName = jtext(j, "doctorName");
    c.isAdjustment = jtext(j, "isAdjustment");
    c.voucherNo = jtext(j, "voucherNo");
    c.voucherDate = jdate(j, "voucherDate");
    c.checkNo = jtext(j, "checkNo");
    c.checkDate = jdate(j, "checkDate");
    return c;
}

}  // namespace

// ---- the service -----------------------------------------------------------------------

struct ClaimsService::State {
    SampleData data;
    QString folder;
    ServiceOptions options;
    std::mutex mutex;

    std::map<QString, Claim> claims;      // by series number
    std::map<QString, Receipt> receipts;  // by ticket
    qint64 nextClaim = 1, nextTicket = 1, nextTracking = 1, nextVoucher = 1, nextCheque = 1;

    QDateTime now() const { return options.clock ? options.clock() : QDateTime::currentDateTime(); }
    QDate today() const { return now().date(); }

    // ---- persistence ---------------------------------------------------------------------

    QString statePath() const { return QDir(folder).filePath(kStateFile); }

    void load() {
        for (const Voucher& v : data.vouchers)
            for (const PaidClaim& p : v.claims) {
                Claim c;
                c.series = p.claimSeriesLhio;
                c.hospitalCode = v.hospitalCode;
                c.claimNumber = p.claimNumber;
                c.pin = p.pin;
                c.lastName = p.lastName;
                c.firstName = p.firstName;
                c.middleName = p.middleName;
                c.suffix = p.suffix;
                c.admission = p.admissionDate;
                c.discharge = p.dischargeDate;
                c.received = p.dateReceived;
                c.refile = p.dateRefile;
                c.stage = Stage::WithCheque;
                c.trail = {{"RECEIVED", p.dateReceived}, {"EVALUATION", p.dateReceived}};
                c.hciFee = cents(p.hciFee);
                c.profFee = cents(p.profFee);
                c.doctorCode = p.doctorAccreCode;
                c.doctorName = p.doctorName;
                c.isAdjustment = p.isAdjustment;
                c.voucherNo = v.voucherNo;
                c.voucherDate = v.voucherDate;
                c.checkNo = v.checkNo;
                c.checkDate = v.checkDate;
                claims[c.series] = c;
            }
        QFile f(statePath());
        if (!f.open(QIODevice::ReadOnly)) return;
        json j = json::parse(f.readAll().toStdString(), nullptr, false);
        if (j.is_discarded() || !j.is_object()) return;
        nextClaim = qMax<qint64>(1, jint(j, "nextClaim"));
        nextTicket = qMax<qint64>(1, jint(j, "nextTicket"));
        nextTracking = qMax<qint64>(1, jint(j, "nextTracking"));
        nextVoucher = qMax<qint64>(1, jint(j, "nextVoucher"));
        nextCheque = qMax<qint64>(1, jint(j, "nextCheque"));
        if (auto it = j.find("claims"); it != j.end() && it->is_array())
            for (const json& c : *it) {
                Claim claim = claimFromJson(c);
                if (!claim.series.isEmpty()) claims[claim.series] = claim;
            }
        if (auto it = j.find("receipts"); it != j.end() && it->is_array())
            for (const json& r : *it) {
                Receipt x;
                x.ticket = jtext(r, "ticket");
                x.hospitalCode = jtext(r, "hospitalCode");
                x.transmittalNo = jtext(r, "transmittalNo");
                x.controlNumber = jtext(r, "controlNumber");
                x.received = QDateTime::fromString(jtext(r, "received"), Qt::ISODate);
                if (auto s = r.find("series"); s != r.end() && s->is_array())
                    for (const json& n : *s)
                        if (n.is_string()) x.series << QString::fromStdString(n);
                if (!x.ticket.isEmpty()) receipts[x.ticket] = x;
            }
    }

    void save() const {
        if (folder.isEmpty()) return;
        json j;
        j["nextClaim"] = nextClaim;
        j["nextTicket"] = nextTicket;
        j["nextTracking"] = nextTracking;
        j["nextVoucher"] = nextVoucher;
        j["nextCheque"] = nextCheque;
        json cs = json::array();
        for (const auto& [series, c] : claims) cs.push_back(toJson(c));
        j["claims"] = cs;
        json rs = json::array();
        for (const auto& [ticket, r] : receipts) {
            json series = json::array();
            for (const QString& s : r.series) series.push_back(s.toStdString());
            rs.push_back({{"ticket", r.ticket.toStdString()},
                          {"hospitalCode", r.hospitalCode.toStdString()},
                          {"transmittalNo", r.transmittalNo.toStdString()},
                          {"controlNumber", r.controlNumber.toStdString()},
                          {"received", r.received.toString(Qt::ISODate).toStdString()},
                          {"series", series}});
        }
        j["receipts"] = rs;
        QDir().mkpath(folder);
        QSaveFile f(statePath());
        const QByteArray bytes = QByteArray::fromStdString(j.dump(1));
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
            qWarning("insurer: cannot write %s", qPrintable(statePath()));
    }

    // ---- look-ups --------------------------------------------------------------------------

    const Account& authenticate(const Request& r) const {
        for (const Account& a : data.accounts)
            if (a.userName.compare(r.userName, Qt::CaseInsensitive) == 0 &&
                a.password == r.password &&
                a.hospitalCode.compare(r.hospitalCode, Qt::CaseInsensitive) == 0)
                return a;
        throw Fault(
            "AUTHENTICATION FAILED: THE USER NAME, PASSWORD OR HOSPITAL CODE IS NOT VALID.");
    }

    const Member* member(const QString& pin) const {
        const QString d = digits(pin);
        for (const Member& m : data.members)
            if (!d.isEmpty() && m.pin == d) return &m;
        return nullptr;
    }

    const Employer* employer(const QString& pen) const {
        for (const Employer& e : data.employers)
            if (!pen.isEmpty() && e.pen == digits(pen)) return &e;
        return nullptr;
    }

    const CaseRate* caseRate(const QString& code) const {
        for (const CaseRate& c : data.caseRates)
            if (c.caseRateCode.compare(code.trimmed(), Qt::CaseInsensitive) == 0) return &c;
        return nullptr;
    }

    Claim& claimOf(const Account& a, const QString& series) {
        auto it = claims.find(series.trimmed());
        if (series.trimmed().isEmpty() || it == claims.end() ||
            it->second.hospitalCode.compare(a.hospitalCode, Qt::CaseInsensitive) != 0)
            throw Fault(
                QStringLiteral("NO CLAIM WITH SERIES NUMBER \"%1\" WAS FOUND.").arg(series));
        return it->second;
    }

    QString hospitalName(const QString& code) const {
        for (const Account& a : data.accounts)
            if (a.hospitalCode == code) return a.hospitalName;
        return code;
    }

    // Months paid among the `span` months before the admission month.
    static int monthsPaid(const Member& m, const QDate& admission, int span) {
        const QDate first(admission.year(), admission.month(), 1);
        int paid = 0;
        for (int i = 1; i <= span; ++i) {
            const QDate month = first.addMonths(-i);
            for (const ContributionPeriod& p : m.contributions)
                if (p.from <= month && month <= p.to) {
                    ++paid;
                    break;
                }
        }
        return paid;
    }

    // ---- status progression -------------------------------------------------------------

    void moveOn(Claim& c) {
        switch (c.stage) {
            case Stage::InProcess:
                if (c.evaluationSteps == 0) {
                    c.trail.append({"EVALUATION", today()});
                    c.evaluationSteps = 1;
                } else if (c.outcome == Outcome::Return) {
                    c.stage = Stage::Return;
                } else if (c.outcome == Outcome::Denied) {
                    c.stage = Stage::Denied;
                } else {
                    c.stage = Stage::WithVoucher;
                    c.voucherNo = QStringLiteral("%1-%2")
                                      .arg(today().toString("yyyy-MM"))
                                      .arg(nextVoucher++, 6, 10, QLatin1Char('0'));
                    c.voucherDate = today();
                }
                break;
            case Stage::WithVoucher:
                c.stage = Stage::WithCheque;
                c.checkNo = QStringLiteral("%1").arg(nextCheque++, 10, 10, QLatin1Char('0'));
                c.checkDate = today();
                break;
            case Stage::Return:
            case Stage::Denied:
            case Stage::WithCheque:
                break;
        }
    }

    // ---- operations ----------------------------------------------------------------------

    QByteArray isClaimEligible(const Request& r) {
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
                for (const Dependant& d : m->dependants)
                    if (d.patientIs == patientIs &&
                        sameName(d.firstName, r.arg("PatientFirstName")) && d.birthDate == born)
                        patient = d;
            }
            if (m->contributionExempt) {
                with3 = with9 = "YES";
            } else {
                with3 = monthsPaid(*m, admission, 6) >= 3 ? "YES" : "NO";
                with9 = monthsPaid(*m, admission, 12) >= 9 ? "YES" : "NO";
            }
            if (!patient) {
                isOk = "NO";
                documents.append({"PRD", "PROOF OF RELATIONSHIP TO THE MEMBER", "REQUIRED"});
            } else {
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

        const QString tracking = QStringLiteral("%1%2")
                                     .arg(today().toString("yyMMdd"))
                                     .arg(nextTracking, 8, 10, QLatin1Char('0'));
        const QString reference = QStringLiteral("PBEF%1%2")
                                      .arg(today().toString("yyyyMMdd"))
                                      .arg(nextTracking, 8, 10, QLatin1Char('0'));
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
        a.setAttribute("xml", raw.toString(false, false));
        save();
        return reply.toUtf8();
    }

    QByteArray getMemberPin(const Request& r) const {
        const QDate born = parseDate(r.arg("BirthDate"));
        QStringList found;
        for (const Member& m : data.members) {
            if (!sameName(m.lastName, r.arg("LastName")) ||
                !sameName(m.firstName, r.arg("FirstName")) || m.birthDate != born)
                continue;
            if (!r.arg("MiddleName").trimmed().isEmpty() &&
                !sameName(m.middleName, r.arg("MiddleName")))
                continue;
            if (!r.arg("Suffix").trimmed().isEmpty() && !sameName(m.suffix, r.arg("Suffix")))
                continue;
            found << m.pin;
        }
        if (found.isEmpty()) return components::gateway::textReply("NO RECORD FOUND");
        if (found.size() > 1)
            return components::gateway::textReply(
                "MORE THAN ONE RECORD FOUND; PLEASE VISIT THE "
                "NEAREST OFFICE");
        return components::gateway::textReply(dashedPin(found.first()));
    }

    QByteArray isDoctorAccredited(const Request& r) const {
        const QString number = digits(r.arg("AccreditationNumber"));
        const QDate admitted = parseDate(r.arg("AdmissionDate"));
        QDate discharged = parseDate(r.arg("DischargeDate"));
        if (!discharged.isValid()) discharged = admitted;
        const Doctor* doctor = nullptr;
        for (const Doctor& d : data.doctors)
            if (!number.isEmpty() && d.accreditationNumber == number) doctor = &d;

        QString accredited = "NO";
        QString value = "NO RECORD FOUND";
        if (doctor) {
            const bool covered = admitted.isValid() && doctor->accreditationStart <= admitted &&
                                 discharged <= doctor->accreditationEnd;
            accredited = covered ? "YES" : "NO";
            value = covered ? "ACCREDITED" : "NOT ACCREDITED FOR THE CONFINEMENT PERIOD";
        }
        Document reply = components::gateway::answerReply();
        Element a = reply.root().appendChild("DoctorAccreditedResponse");
        a.setAttribute("IsAccredited", accredited);
        a.setAttribute("DoctorAccreCode", r.arg("AccreditationNumber"));
        a.setAttribute("AdmissionDate", r.arg("AdmissionDate"));
        a.setAttribute("DischargeDate", r.arg("DischargeDate"));
        a.setAttribute("AccreditationStart", doctor ? dashDate(doctor->accreditationStart) : "");
        a.setAttribute("AccreditationEnd", doctor ? dashDate(doctor->accreditationEnd) : "");
        a.setAttribute("Value", value);
        return reply.toUtf8();
    }

    QByteArray getDoctorPan(const Request& r) const {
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

    QByteArray searchEmployer(const Request& r) const {
        const QString pen = digits(r.arg("EmployerNumber"));
        const QString pattern = r.arg("NamePattern").trimmed();
        Document reply = components::gateway::answerReply();
        Element a = reply.root().appendChild("EmployersResponse");
        a.setAttribute("AsOf", dashDate(today()));
        for (const Employer& e : data.employers) {
            if (!pen.isEmpty() && e.pen != pen) continue;
            if (!pattern.isEmpty() && !likeMatch(pattern, e.name)) continue;
            Element x = a.appendChild("Employer");
            x.setAttribute("PEN", e.pen);
            x.setAttribute("Name", e.name);
            x.setAttribute("Address", e.address);
        }
        return reply.toUtf8();
    }

    QByteArray searchHospital(const Request& r) const {
        const QString name = norm(r.arg("HospitalName"));
        Document reply = components::gateway::answerReply();
        Element a = reply.root().appendChild("HospitalResponse");
        for (const Hospital& h : data.hospitals) {
            if (!name.isEmpty() && !h.hospitalName.contains(name, Qt::CaseInsensitive)) continue;
            Element x = a.appendChild("Hospital");
            x.setAttribute("AccreCode", h.accreCode);
            x.setAttribute("HospitalName", h.hospitalName);
            x.setAttribute("PMCCNo", h.pmccNo);
        }
        return reply.toUtf8();
    }

    QByteArray searchCaseRate(const Request& r) const {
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
            if (!description.isEmpty() && !c.description.contains(description) &&
                !c.itemDescription.contains(description))
                continue;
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

    // The outcome a claim of an upload is headed for, with what the hospital is told then.
    void plan(Claim& c, const Element& claim) {
        const Element cf1 = claim.selectSingle("CF1");
        const Member* m = member(cf1.attribute("pMemberPIN"));
        // Fees from the claimed case rates: the first at its primary, the second at its
        // secondary amounts; a case rate the service does not know is paid as claimed.
        int index = 0;
        for (const Element& rate : claim.select("ALLCASERATE/CASERATE")) {
            const CaseRate* known = caseRate(rate.attribute("pCaseRateCode"));
            const QString which = index++ == 0 ? "Primary" : "Secondary";
            if (known && !known->amounts.isEmpty()) {
                c.hciFee += cents(known->amounts.first().value(which + "HCIFee"));
                c.profFee += cents(known->amounts.first().value(which + "ProfFee"));
            } else {
                c.hciFee += cents(rate.attribute("pCaseRateAmount"));
            }
        }
        const Element doctor = claim.selectSingle("CF2/PROFESSIONALS");
        if (doctor) {
            c.doctorCode = digits(doctor.attribute("pDoctorAccreCode"));
            c.doctorName = QStringLiteral("%1, %2").arg(doctor.attribute("pDoctorLastName"),
                                                        doctor.attribute("pDoctorFirstName"));
        }
        bool documented = false;
        for (const Element& d : claim.select("DOCUMENTS/DOCUMENT")) {
            const QString url = d.attribute("pDocumentURL").trimmed();
            if (!url.isEmpty() && url.compare("N/A", Qt::CaseInsensitive) != 0) documented = true;
        }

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
            c.outcome = Outcome::Return;
            if (!documented)
                c.deficiencies.append(
                    {"INCOMPLETE SUPPORTING DOCUMENTS",
                     {"STATEMENT OF ACCOUNT (SOA)", "CLAIM SIGNATURE FORM (CSF)"}});
            if (!c.admission.isValid())
                c.deficiencies.append(Deficiency{"THE CONFINEMENT DATES ARE MISSING", {}});
        } else {
            c.outcome = Outcome::Paid;
        }
    }

    QByteArray upload(const Request& r, const Account& account) {
        const components::gateway::Argument* arg = r.find("Document");
        QString text = arg ? arg->value : QString();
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
        if (root.isNull() || root.name() != "eCLAIMS")
            throw Fault("THE DOCUMENT IS NOT A CLAIM DOCUMENT (eCLAIMS).");
        if (root.attribute("pHospitalCode").compare(account.hospitalCode, Qt::CaseInsensitive) != 0)
            throw Fault(QStringLiteral("THE CLAIM DOCUMENT IS OF HOSPITAL \"%1\", NOT OF \"%2\".")
                            .arg(root.attribute("pHospitalCode"), account.hospitalCode));
        const Element transmittal = root.selectSingle("eTRANSMITTAL");
        if (transmittal.isNull()) throw Fault("THE CLAIM DOCUMENT HAS NO TRANSMITTAL.");
        const std::vector<Element> claimElements = transmittal.children("CLAIM");
        if (claimElements.empty()) throw Fault("THE TRANSMITTAL HOLDS NO CLAIM.");

        const QDateTime now = this->now();
        Receipt receipt;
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
        receipt.controlNumber = QStringLiteral("%1-%2-%3")
                                    .arg(prefix, now.toString("yyyyMMddHHmmss"), randomHex(3));
        receipt.received = now;

        struct Remark {
            QString code, text;
        };
        QList<Remark> remarks;
        QSet<QString> seen;
        for (const auto& [series, c] : claims)
            if (c.hospitalCode == account.hospitalCode && c.stage != Stage::Denied)
                seen.insert(c.claimNumber);
        for (const Element& e : claimElements) {
            const QString number = e.attribute("pClaimNumber").trimmed();
            if (number.isEmpty()) {
                remarks.append(
                    Remark{"CLM-001", "A CLAIM WITHOUT A CLAIM NUMBER WAS NOT RECEIVED."});
                continue;
            }
            if (seen.contains(number)) {
                remarks.append(
                    {"CLM-002",
                     QStringLiteral("CLAIM NUMBER %1 WAS ALREADY RECEIVED.").arg(number)});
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
            c.admission = parseDate(cf2.attribute("pAdmissionDate"));
            c.discharge = parseDate(cf2.attribute("pDischargeDate"));
            c.received = now.date();
            c.trail = {{"RECEIVED", now.date()}};
            plan(c, e);
            receipt.series << c.series;
            claims[c.series] = c;
        }
        receipts[receipt.ticket] = receipt;
        save();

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
        a.setAttribute("xml", raw.toString(false, false));
        return reply.toUtf8();
    }

    QByteArray uploadedClaimsMap(const Request& r, const Account& account) const {
        const QString ticket = r.arg("ReceiptTicketNumber").trimmed();
        auto it = receipts.find(ticket);
        if (ticket.isEmpty() || it == receipts.end() ||
            it->second.hospitalCode.compare(account.hospitalCode, Qt::CaseInsensitive) != 0)
            throw Fault(QStringLiteral("NO UPLOAD WITH RECEIPT TICKET NUMBER \"%1\" WAS FOUND.")
                            .arg(r.arg("ReceiptTicketNumber")));
        const Receipt& receipt = it->second;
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
            x.setAttribute("ClaimNumber", c->second.claimNumber);
            x.setAttribute("patientlastname", c->second.lastName);
            x.setAttribute("patientfirstname", c->second.firstName);
            x.setAttribute("PatientMiddleName", c->second.middleName);
            x.setAttribute("patientSuffix", c->second.suffix);
            x.setAttribute("AdmissionDate", dashDate(c->second.admission));
            x.setAttribute("DischargeDate", dashDate(c->second.discharge));
            x.setAttribute("ClaimSeriesLhio", c->second.series);
        }
        return reply.toUtf8();
    }

    static void writeClaimHead(Element& x, const Claim& c) {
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

    QByteArray claimStatus(const Request& r, const Account& account) {
        Claim& c = claimOf(account, r.arg("ClaimSeriesLhio"));
        const QDateTime now = this->now();
        Document reply = components::gateway::answerReply();
        Element a = reply.root().appendChild("ClaimStatusResponse");
        a.setAttribute("AsOf", dashDate(now.date()));
        a.setAttribute("AsOfTime", now.toString("HH:mm:ss"));
        Element x = a.appendChild("Claim");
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
            case Stage::WithVoucher:
            case Stage::WithCheque: {
                Element pay = x.appendChild("Payment");
                qint64 total = 0;
                for (const Payee& p : c.payees(hospitalName(c.hospitalCode))) {
                    total += p.net();
                    Element y = pay.appendChild("Payee");
                    const bool paid = c.stage == Stage::WithCheque;
                    y.setAttribute("voucherNo", c.voucherNo);
                    y.setAttribute("VoucherDate", dashDate(c.voucherDate));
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
        if (++c.inquiries % qMax(1, options.inquiriesPerStep) == 0) moveOn(c);
        save();
        return reply.toUtf8();
    }

    static void writeCharges(Element& y, const Payee& p) {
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

    QByteArray voucherDetails(const Request& r, const Account& account) const {
        const QString number = r.arg("VoucherNumber").trimmed();
        QList<const Claim*> inVoucher;
        for (const auto& [series, c] : claims)
            if (!number.isEmpty() && c.voucherNo == number &&
                c.hospitalCode.compare(account.hospitalCode, Qt::CaseInsensitive) == 0)
                inVoucher.append(&c);
        if (inVoucher.isEmpty())
            throw Fault(QStringLiteral("NO VOUCHER \"%1\" WAS FOUND.").arg(r.arg("VoucherNumber")));

        Document reply = components::gateway::answerReply();
        Element a = reply.root().appendChild("VoucherResponse");
        a.setAttribute("voucherNo", number);
        a.setAttribute("VoucherDate", dashDate(inVoucher.first()->voucherDate));
        Element summary = a.appendChild("Summary");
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
                if (!sum.second) sum = {Payee{p.type, p.code, p.name, 0}, c};
                sum.first.gross += p.gross;
            }
        }
        summary.setAttribute("NumberOfClaims", QString::number(inVoucher.size()));
        summary.setAttribute("TotalAmount", money(total));
        for (const auto& [key, sum] : payees) {
            Element y = summary.appendChild("Payee");
            writeCharges(y, sum.first);
            const bool paid = sum.second->stage == Stage::WithCheque;
            y.setAttribute("CheckNo", paid ? sum.second->checkNo : "");
            y.setAttribute("CheckDate", paid ? dashDate(sum.second->checkDate) : "");
        }
        return reply.toUtf8();
    }

    QByteArray addRequiredDocument(const Request& r, const Account& account) {
        Claim& c = claimOf(account, r.arg("ClaimSeriesLhio"));
        if (c.stage != Stage::Return) return components::gateway::booleanReply(false);
        bool documented = false;
        try {
            const Document fragment = Document::parse(r.arg("Documents"));
            for (const Element& d : fragment.select("//DOCUMENT"))
                if (!d.attribute("pDocumentURL").trimmed().isEmpty()) documented = true;
        } catch (const platform::xml::XmlError&) {
            return components::gateway::booleanReply(false);
        }
        if (!documented) return components::gateway::booleanReply(false);
        c.stage = Stage::InProcess;
        c.evaluationSteps = 0;
        c.deficiencies.clear();
        c.outcome = Outcome::Paid;
        c.refile = today();
        c.trail.append({"REFILED", today()});
        save();
        return components::gateway::booleanReply(true);
    }

    QByteArray dispatch(const Request& r) {
        const QString op = r.operation;
        if (op == "GetServerDateTime")
            return components::gateway::textReply(now().toString("MM/dd/yyyy HH:mm:ss"));
        if (op == "GetServerVersion") return components::gateway::textReply(kVersion);
        if (op == "GetToken") return components::gateway::textReply(randomHex(16));

        if (!components::gateway::findOperation(op))
            throw Fault(QStringLiteral("UNKNOWN OPERATION \"%1\".").arg(op));
        const Account& account = authenticate(r);
        if (op == "IsClaimEligible") return isClaimEligible(r);
        if (op == "GetMemberPIN") return getMemberPin(r);
        if (op == "IsDoctorAccredited") return isDoctorAccredited(r);
        if (op == "GetDoctorPAN") return getDoctorPan(r);
        if (op == "SearchEmployer") return searchEmployer(r);
        if (op == "SearchHospital") return searchHospital(r);
        if (op == "SearchCaseRate") return searchCaseRate(r);
        if (op == "EClaimsUpload") return upload(r, account);
        if (op == "GetUploadedClaimsMap") return uploadedClaimsMap(r, account);
        if (op == "GetClaimStatus") return claimStatus(r, account);
        if (op == "GetVoucherDetails") return voucherDetails(r, account);
        if (op == "AddRequiredDocument") return addRequiredDocument(r, account);
        throw Fault(QStringLiteral("UNKNOWN OPERATION \"%1\".").arg(op));
    }
};

ClaimsService::ClaimsService(SampleData data, QString stateFolder, ServiceOptions options)
    : s_(std::make_unique<State>()) {
    s_->data = std::move(data);
    s_->folder = std::move(stateFolder);
    s_->options = std::move(options);
    s_->load();
}

ClaimsService::~ClaimsService() = default;

const SampleData& ClaimsService::data() const {
    return s_->data;
}

ClaimsService::HttpAnswer ClaimsService::handle(const QByteArray& body) {
    Request request;
    try {
        request = components::gateway::readRequest(body);
    } catch (const std::exception&) {
        return {400,
                components::gateway::faultReply("THE REQUEST IS NOT A CLAIMS SERVICE REQUEST.")};
    }
    std::lock_guard<std::mutex> lock(s_->mutex);
    try {
        return {200, s_->dispatch(request)};
    } catch (const Fault& f) {
        return {500, components::gateway::faultReply(f.message())};
    } catch (const std::exception& e) {
        return {500,
                components::gateway::faultReply(
                    QStringLiteral("THE SERVICE FAILED: %1").arg(QString::fromUtf8(e.what())))};
    }
}

}  // namespace insurer
