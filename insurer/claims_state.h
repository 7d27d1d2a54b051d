#pragma once
// Inside the claims service: the claims and receipts it keeps, the helpers its operations
// share, and the service's state with one member per operation. Each family of operations
// lives in its own file (claims_eligibility.cpp, claims_lookups.cpp, claims_submission.cpp,
// claims_status.cpp); claims_service.cpp maps an operation's name to its handler. Only the
// service's own files include this header.

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <map>
#include <mutex>
#include <stdexcept>
#include <utility>

#include "components/gateway_protocol.h"
#include "insurer/claims_service.h"
#include "insurer/sampledata.h"
#include "platform/xml/xml.h"

namespace insurer {

namespace detail {

inline constexpr int kYearlyDays = 45;
inline constexpr const char* kVersion = "eclaims-insurer 1.0.0";

// A refusal answered to the hospital as the service's fault message.
class Fault : public std::runtime_error {
  public:
    explicit Fault(const QString& m) : std::runtime_error(m.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

// ---- small helpers (claims_text.cpp) -----------------------------------------------------

QString dashDate(const QDate& d);
QDate parseDate(const QString& text);
QString digits(const QString& s);
QString norm(const QString& s);
bool sameName(const QString& a, const QString& b);
qint64 cents(const QString& amount);
QString money(qint64 c);
QString randomHex(int bytes);
QString dashedPin(const QString& d);
QString dashedAccreditation(const QString& d);
bool likeMatch(const QString& pattern, const QString& value);

// ---- claim state -----------------------------------------------------------------------

// Kept by number in the state files: a stage added later goes last.
enum class Stage { InProcess, Return, Denied, WithVoucher, WithCheque, Vouchering };
enum class Outcome { Return, Denied, Paid };

QString stageText(Stage s);
// The stage of a status text; false for a text that is none of them.
bool stageOf(const QString& text, Stage& stage);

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

}  // namespace detail

// ---- the service -----------------------------------------------------------------------

struct ClaimsService::State {
    using Request = components::gateway::Request;
    using Claim = detail::Claim;
    using Receipt = detail::Receipt;

    SampleData data;
    QString folder;
    ServiceOptions options;
    ClaimsService::StoredDocumentCheck storedDocument;
    std::mutex mutex;

    std::map<QString, Claim> claims;         // by series number
    std::map<QString, Receipt> receipts;     // by ticket
    mutable std::map<QString, int> mapAsks;  // by ticket, since the service started
    qint64 nextClaim = 1, nextTicket = 1, nextTracking = 1, nextVoucher = 1, nextCheque = 1;

    QDateTime now() const { return options.clock ? options.clock() : QDateTime::currentDateTime(); }
    QDate today() const { return now().date(); }

    // ---- persistence and look-ups (claims_state.cpp) -------------------------------------

    // The state is a snapshot of everything plus a journal of what each operation changed since
    // it was written, so that keeping an operation's changes costs the same whatever the number
    // of claims. Loading replays the journal and writes a fresh snapshot.
    QString statePath() const;
    QString journalPath() const;
    void load();
    // Keeps the counters and the given claims and receipt as they are now.
    void save(const QList<const Claim*>& changed = {}, const Receipt* receipt = nullptr);
    // Writes the whole state as the snapshot and empties the journal.
    void compact();
    qint64 journalBytes = 0;
    qint64 snapshotBytes = 0;

    // ---- members a hospital handed over (claims_members.cpp) -----------------------------

    // The handed members follow the sample data's own in data.members and are kept in a file of
    // their own in the state folder.
    qsizetype ownMembers = 0;
    void loadHandedMembers();
    void saveHandedMembers() const;

    const Account& authenticate(const Request& r) const;
    const Member* member(const QString& pin) const;
    const Employer* employer(const QString& pen) const;
    const CaseRate* caseRate(const QString& code) const;
    Claim& claimOf(const Account& a, const QString& series);
    // A held claim as the service keeps it; false when its status is none of the stages.
    bool claimFromHeld(const HeldClaim& h, Claim& c) const;
    QString hospitalName(const QString& code) const;
    static int monthsPaid(const Member& m, const QDate& admission, int span);

    // ---- eligibility and members (claims_eligibility.cpp) --------------------------------

    QByteArray isClaimEligible(const Request& r);
    QByteArray getMemberPin(const Request& r) const;

    // ---- look-ups: doctors, employers, hospitals, case rates (claims_lookups.cpp) --------

    QByteArray isDoctorAccredited(const Request& r) const;
    QByteArray getDoctorPan(const Request& r) const;
    QByteArray searchEmployer(const Request& r) const;
    QByteArray searchHospital(const Request& r) const;
    QByteArray searchCaseRate(const Request& r) const;

    // ---- submission: uploads, receipts, the claims map, documents (claims_submission.cpp)

    void plan(Claim& c, const platform::xml::Element& claim);
    QByteArray upload(const Request& r, const Account& account);
    QByteArray uploadedClaimsMap(const Request& r, const Account& account) const;
    QByteArray addRequiredDocument(const Request& r, const Account& account);

    // ---- claim status and vouchers (claims_status.cpp) -----------------------------------

    void moveOn(Claim& c);
    QByteArray claimStatus(const Request& r, const Account& account);
    QByteArray voucherDetails(const Request& r, const Account& account) const;

    // ---- the operation's name to its handler (claims_service.cpp) ------------------------

    QByteArray dispatch(const Request& r);
};

}  // namespace insurer
