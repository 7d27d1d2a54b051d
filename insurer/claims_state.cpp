/*
 * Keeps the insurer's claims, receipts and number counters across restarts, and holds the look-ups
 * that the operations share. load() builds the claims in layers, a later one replacing an earlier
 * one of the same series: sample vouchers, sample held claims, the snapshot, then the journal line
 * by line. After that save() appends one line per change, and compact() rewrites the snapshot and
 * empties the journal. Nothing here takes the state's mutex, so callers must not let two of these
 * calls overlap on one state.
 */
#include "insurer/claims_state.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <nlohmann/json.hpp>

namespace insurer {

using namespace detail;
using nlohmann::json;

namespace {

constexpr const char* kStateFile = "claims-state.json";
constexpr const char* kJournalFile = "claims-state.journal";
// The floor for folding the journal into the snapshot. Twice the snapshot's size takes over as the
// limit once the snapshot is larger than half of this, 2,097,152 bytes.
constexpr qint64 kMinJournalBytes = 4 * 1024 * 1024;

// Both the snapshot and the journal write claims through here. A new field of Claim has to be
// added here and in claimFromJson under the same key, or it falls back to its default at the next
// restart.
json toJson(const Claim& c) {
    json trail = json::array();
    // The JSON library reads a braced list of pairs that each begin with a string as an object, so
    // each step becomes an object with the keys stage and date. The array keeps the steps in
    // order.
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

// Reading is lenient: a missing key, a value that is not a string, or a j that is no object at all
// (find then answers end) gives a null text instead of an exception.
QString jtext(const json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? QString::fromStdString(it->get<std::string>())
                                            : QString();
}
QDate jdate(const json& j, const char* key) {
    return parseDate(jtext(j, key));
}
// A missing value, a text or a number with a fraction reads as 0. For the stage that means
// InProcess, and for the outcome Return.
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
    // Clamping keeps the cast inside the enum. The upper bound names the last stage: with a stage
    // added after Vouchering and this bound left alone, a stored 6 would read back as 5,
    // Vouchering.
    c.stage = static_cast<Stage>(
        qBound(qint64(0), jint(j, "stage"), qint64(static_cast<int>(Stage::Vouchering))));
    // 2 is Outcome::Paid, the last outcome; a new one needs this bound raised.
    c.outcome = static_cast<Outcome>(qBound(qint64(0), jint(j, "outcome"), qint64(2)));
    c.inquiries = static_cast<int>(jint(j, "inquiries"));
    c.evaluationSteps = static_cast<int>(jint(j, "evaluationSteps"));
    if (auto it = j.find("trail"); it != j.end() && it->is_array())
        for (const json& t : *it) c.trail.append({jtext(t, "stage"), jdate(t, "date")});
    if (auto it = j.find("deficiencies"); it != j.end() && it->is_array())
        for (const json& d : *it) {
            Deficiency def{jtext(d, "text"), {}};
            // Entries that are not strings are dropped, because converting them to a string would
            // throw and stop the whole load.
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

// The time of receipt is kept as Qt::ISODate, in whole seconds, and receiptFromJson has to read it
// in the same format. A claim's dates go through dashDate instead and carry no time.
json toJson(const Receipt& r) {
    json series = json::array();
    for (const QString& s : r.series) series.push_back(s.toStdString());
    return {{"ticket", r.ticket.toStdString()},
            {"hospitalCode", r.hospitalCode.toStdString()},
            {"transmittalNo", r.transmittalNo.toStdString()},
            {"controlNumber", r.controlNumber.toStdString()},
            {"received", r.received.toString(Qt::ISODate).toStdString()},
            {"series", series}};
}

Receipt receiptFromJson(const json& r) {
    Receipt x;
    x.ticket = jtext(r, "ticket");
    x.hospitalCode = jtext(r, "hospitalCode");
    x.transmittalNo = jtext(r, "transmittalNo");
    x.controlNumber = jtext(r, "controlNumber");
    x.received = QDateTime::fromString(jtext(r, "received"), Qt::ISODate);
    if (auto s = r.find("series"); s != r.end() && s->is_array())
        for (const json& n : *s)
            if (n.is_string()) x.series << QString::fromStdString(n);
    return x;
}

}  // namespace

QString ClaimsService::State::statePath() const {
    return QDir(folder).filePath(kStateFile);
}

QString ClaimsService::State::journalPath() const {
    return QDir(folder).filePath(kJournalFile);
}

namespace {

// Templates over the service's state, which is private to the service.
template <class State>
void readCounters(const json& j, State& s) {
    // A missing counter, or one below 1, starts at 1. Each journal line carries all five counters,
    // so after a replay those of the last readable line stand.
    s.nextClaim = qMax<qint64>(1, jint(j, "nextClaim"));
    s.nextTicket = qMax<qint64>(1, jint(j, "nextTicket"));
    s.nextTracking = qMax<qint64>(1, jint(j, "nextTracking"));
    s.nextVoucher = qMax<qint64>(1, jint(j, "nextVoucher"));
    s.nextCheque = qMax<qint64>(1, jint(j, "nextCheque"));
}

template <class State>
void writeCounters(json& j, const State& s) {
    j["nextClaim"] = s.nextClaim;
    j["nextTicket"] = s.nextTicket;
    j["nextTracking"] = s.nextTracking;
    j["nextVoucher"] = s.nextVoucher;
    j["nextCheque"] = s.nextCheque;
}

// Claims and receipts of a snapshot or of a journal entry take the place of those held.
template <class State>
void readRecords(const json& j, State& s) {
    if (auto it = j.find("claims"); it != j.end() && it->is_array())
        for (const json& c : *it) {
            // The stored record replaces the held one whole; nothing is merged field by field.
            // That is why replaying entries in their order ends at the newest state. A record
            // without a series has no key and is left out.
            Claim claim = claimFromJson(c);
            if (!claim.series.isEmpty()) s.claims[claim.series] = claim;
        }
    if (auto it = j.find("receipts"); it != j.end() && it->is_array())
        for (const json& r : *it) {
            Receipt x = receiptFromJson(r);
            if (!x.ticket.isEmpty()) s.receipts[x.ticket] = x;
        }
}

}  // namespace

// The order of the layers matters. A sample claim that has moved on since the first start is also
// in the snapshot or the journal, and that record must come later, or each restart would set the
// claim back to its sample stage.
void ClaimsService::State::load() {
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
            // moveOn takes no step from this stage, so inquiries about a sample voucher's claims
            // raise their count but change nothing else.
            c.stage = Stage::WithCheque;
            c.trail = {{"RECEIVED", p.dateReceived}, {"EVALUATION", p.dateReceived}};
            // The sample's voucher fees are taken as gross amounts; Claim::payees takes the tax
            // off later. Held claims differ: see grossOfNet.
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
    // The claim is made anew for each turn because claimFromHeld appends deficiencies to whatever
    // the claim already has.
    for (const HeldClaim& h : data.claims)
        if (Claim c; claimFromHeld(h, c)) claims[c.series] = c;
    // Without a folder the service runs from the sample data alone and save() and compact() do
    // nothing.
    if (folder.isEmpty()) return;
    QFile f(statePath());
    if (f.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = f.readAll();
        // save() measures the journal against this size, so it has to be known even when no
        // compaction follows here.
        snapshotBytes = bytes.size();
        // The last argument turns exceptions off: text that does not parse comes back as a
        // discarded value, which the next check passes over.
        json j = json::parse(bytes.toStdString(), nullptr, false);
        if (!j.is_discarded() && j.is_object()) {
            readCounters(j, *this);
            readRecords(j, *this);
        }
    }
    QFile journal(journalPath());
    if (!journal.open(QIODevice::ReadOnly)) return;
    bool replayed = false;
    // One entry a line; a line cut short by an interrupted write is left out.
    while (!journal.atEnd()) {
        const QByteArray line = journal.readLine();
        if (!line.endsWith('\n')) break;
        json j = json::parse(line.toStdString(), nullptr, false);
        // A complete line that does not parse is skipped, and the lines after it still count.
        if (j.is_discarded() || !j.is_object()) continue;
        readCounters(j, *this);
        readRecords(j, *this);
        replayed = true;
    }
    // compact() opens the same file again to empty it, so it is closed first.
    journal.close();
    // The size check covers a journal that holds nothing but a cut line. Left in place, that tail
    // would run together with the next line save() appends, and neither could be read.
    if (replayed || journal.size() > 0) compact();
}

void ClaimsService::State::compact() {
    if (folder.isEmpty()) return;
    json j;
    writeCounters(j, *this);
    json cs = json::array();
    for (const auto& [series, c] : claims) cs.push_back(toJson(c));
    j["claims"] = cs;
    json rs = json::array();
    for (const auto& [ticket, r] : receipts) rs.push_back(toJson(r));
    j["receipts"] = rs;
    QDir().mkpath(folder);
    // QSaveFile writes to a temporary file and puts it in the old one's place only on commit, so
    // an interrupted write leaves the previous snapshot whole.
    QSaveFile f(statePath());
    const QByteArray bytes = QByteArray::fromStdString(j.dump(1));
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) {
        qWarning("insurer: cannot write %s", qPrintable(statePath()));
        // The journal must stay as it is here, since it still holds changes that no snapshot has.
        // journalBytes stays too, so the next save past the limit tries again.
        return;
    }
    snapshotBytes = bytes.size();
    // The journal's entries are all in the snapshot now; replaying them again changes nothing,
    // so a failure to empty it loses nothing.
    QFile journal(journalPath());
    // Opening with Truncate is what empties the file; nothing is written to it.
    if (journal.exists() && !journal.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qWarning("insurer: cannot empty %s", qPrintable(journalPath()));
    journalBytes = 0;
}

// Callers change the claims in memory first and then pass pointers to them. A failed write is only
// logged: the operation still succeeds, and the change lives on in memory.
void ClaimsService::State::save(const QList<const Claim*>& changed, const Receipt* receipt) {
    if (folder.isEmpty()) return;
    json j;
    // The counters go in the same line as the records that used them, so a number given out and
    // the claim that carries it are kept or lost together.
    writeCounters(j, *this);
    if (!changed.isEmpty()) {
        json cs = json::array();
        for (const Claim* c : changed) cs.push_back(toJson(*c));
        j["claims"] = cs;
    }
    if (receipt) j["receipts"] = json::array({toJson(*receipt)});
    // dump() without an indent gives a single line and escapes line breaks inside texts, so the
    // added newline is the only one and marks the entry as complete.
    const QByteArray line = QByteArray::fromStdString(j.dump()) + '\n';
    QDir().mkpath(folder);
    QFile journal(journalPath());
    if (!journal.open(QIODevice::WriteOnly | QIODevice::Append) ||
        journal.write(line) != line.size() || !journal.flush()) {
        qWarning("insurer: cannot write %s", qPrintable(journalPath()));
        return;
    }
    journal.close();
    journalBytes += line.size();
    // Past a size the journal is folded into the snapshot: rarely enough that an operation's
    // share of writing the snapshot stays small.
    if (journalBytes > qMax<qint64>(kMinJournalBytes, 2 * snapshotBytes)) compact();
}

// The user name and hospital code match in any case, the password only exactly, and all three must
// belong to the same account. The reference points into data.accounts.
const Account& ClaimsService::State::authenticate(const Request& r) const {
    for (const Account& a : data.accounts)
        if (a.userName.compare(r.userName, Qt::CaseInsensitive) == 0 && a.password == r.password &&
            a.hospitalCode.compare(r.hospitalCode, Qt::CaseInsensitive) == 0)
            return a;
    throw Fault("AUTHENTICATION FAILED: THE USER NAME, PASSWORD OR HOSPITAL CODE IS NOT VALID.");
}

// Only the asked PIN goes through digits(); the stored one is compared as it is, so members must
// be held with a PIN in that form. The pointer goes into data.members and must not be kept once
// that list changes.
const Member* ClaimsService::State::member(const QString& pin) const {
    const QString d = digits(pin);
    for (const Member& m : data.members)
        if (!d.isEmpty() && m.pin == d) return &m;
    return nullptr;
}

const Employer* ClaimsService::State::employer(const QString& pen) const {
    for (const Employer& e : data.employers)
        if (!pen.isEmpty() && e.pen == digits(pen)) return &e;
    return nullptr;
}

// Spaces around the asked code and its case are ignored. The first match in the list wins, and
// null means there is none.
const CaseRate* ClaimsService::State::caseRate(const QString& code) const {
    for (const CaseRate& c : data.caseRates)
        if (c.caseRateCode.compare(code.trimmed(), Qt::CaseInsensitive) == 0) return &c;
    return nullptr;
}

// Another hospital's claim gets the same fault as an unknown series. The reference is to the claim
// in the map itself, so changes through it are real but last over a restart only after save().
// Adding other claims does not invalidate it.
Claim& ClaimsService::State::claimOf(const Account& a, const QString& series) {
    auto it = claims.find(series.trimmed());
    if (series.trimmed().isEmpty() || it == claims.end() ||
        it->second.hospitalCode.compare(a.hospitalCode, Qt::CaseInsensitive) != 0)
        throw Fault(QStringLiteral("NO CLAIM WITH SERIES NUMBER \"%1\" WAS FOUND.").arg(series));
    return it->second;
}

namespace {

// The facility's fee whose amount after tax is `net`.
qint64 grossOfNet(qint64 net) {
    // Starts near the answer and corrects for the rounding of the tax. Net 9800 starts at 10000,
    // whose tax is 200; 9999 has tax 199 and still nets 9800, while 9998 nets 9799, so the result
    // is 9999. One more in gross adds 0 or 1 to the net, so no net amount is skipped and the
    // lowest fitting gross is found.
    Payee p{"HCI", {}, {}, net * 50 / 49};
    while (p.net() < net) ++p.gross;
    while (p.gross > 0 && Payee{"HCI", {}, {}, p.gross - 1}.net() >= net) --p.gross;
    return p.gross;
}

}  // namespace

// Expects a fresh claim in c. On false c may be partly filled and must not be used.
bool ClaimsService::State::claimFromHeld(const HeldClaim& h, Claim& c) const {
    if (h.claimSeriesLhio.trimmed().isEmpty() || !stageOf(h.status, c.stage)) return false;
    c.series = h.claimSeriesLhio.trimmed();
    c.hospitalCode = h.hospitalCode;
    c.claimNumber = h.claimNumber;
    c.pin = digits(h.pin);
    c.lastName = h.lastName;
    c.firstName = h.firstName;
    c.middleName = h.middleName;
    c.suffix = h.suffix;
    c.admission = h.admissionDate;
    c.discharge = h.dischargeDate;
    c.received = h.dateReceived;
    c.refile = h.dateRefile;
    // A stage other than Return or Denied counts as Paid, so a claim held as in process goes on to
    // Vouchering in moveOn.
    c.outcome = c.stage == Stage::Return   ? Outcome::Return
                : c.stage == Stage::Denied ? Outcome::Denied
                                           : Outcome::Paid;
    c.trail = h.trail;
    for (const HeldDeficiency& d : h.deficiencies)
        c.deficiencies.append({d.deficiency, d.requirements});
    c.denialReasons = h.denialReasons;
    // The held amount is what was paid after tax, while hciFee is gross. profFee stays 0, so the
    // facility is the sole payee and its net comes out as the amount paid.
    c.hciFee = grossOfNet(cents(h.amountPaid));
    c.voucherNo = h.voucherNo;
    c.voucherDate = h.voucherDate;
    c.checkNo = h.checkNo;
    c.checkDate = h.checkDate;
    return true;
}

// An unknown code is answered as the name, so a payee is not left blank.
QString ClaimsService::State::hospitalName(const QString& code) const {
    for (const Account& a : data.accounts)
        if (a.hospitalCode == code) return a.hospitalName;
    return code;
}

// Months paid among the `span` months before the admission month.
int ClaimsService::State::monthsPaid(const Member& m, const QDate& admission, int span) {
    // Counting from the first of the month keeps addMonths from shortening month ends. An
    // admission on 20 March with span 6 looks at 1 February back to 1 September; March itself does
    // not count.
    const QDate first(admission.year(), admission.month(), 1);
    int paid = 0;
    for (int i = 1; i <= span; ++i) {
        const QDate month = first.addMonths(-i);
        // A month counts when its first day lies within a period, both ends included. The break
        // keeps overlapping periods from counting the same month twice.
        for (const ContributionPeriod& p : m.contributions)
            if (p.from <= month && month <= p.to) {
                ++paid;
                break;
            }
    }
    return paid;
}

}  // namespace insurer
