/*
 * Keeps members handed to the service at run time, so that they are there again after a restart.
 * New members are appended behind the ones the service was built with, and ownMembers marks where
 * the handed ones begin; only those behind the mark are written to a JSON file in the state
 * folder. Loading sets the mark and must therefore run before any member is handed over. The PIN,
 * reduced to digits, decides whether a member is already known.
 */
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <nlohmann/json.hpp>

#include "insurer/claims_state.h"

namespace insurer {

using namespace detail;
using nlohmann::json;

namespace {

constexpr const char* kMembersFile = "handed-members.json";

std::string str(const QString& s) {
    return s.toStdString();
}
std::string day(const QDate& d) {
    return dashDate(d).toStdString();
}
// This reader and the two below give an empty or zero value when a key is absent or has another
// type, so an incomplete record loads with gaps instead of throwing.
QString text(const json& j, const char* key) {
    const auto it = j.find(key);
    return it != j.end() && it->is_string() ? QString::fromStdString(it->get<std::string>())
                                            : QString();
}
bool flag(const json& j, const char* key) {
    const auto it = j.find(key);
    return it != j.end() && it->is_boolean() && it->get<bool>();
}
int number(const json& j, const char* key) {
    const auto it = j.find(key);
    return it != j.end() && it->is_number_integer() ? it->get<int>() : 0;
}

// The keys here and in memberFromJson have to stay the same; a key renamed on one side only would
// come back empty without any error.
json toJson(const Member& m) {
    json paid = json::array();
    for (const ContributionPeriod& p : m.contributions)
        paid.push_back({{"from", day(p.from)}, {"to", day(p.to)}});
    json dependants = json::array();
    for (const Dependant& d : m.dependants)
        dependants.push_back({{"patientIs", str(d.patientIs)},
                              {"lastName", str(d.lastName)},
                              {"firstName", str(d.firstName)},
                              {"middleName", str(d.middleName)},
                              {"suffix", str(d.suffix)},
                              {"birthDate", day(d.birthDate)},
                              {"sex", str(d.sex)},
                              {"daysUsed", d.daysUsed}});
    return {{"pin", str(m.pin)},
            {"lastName", str(m.lastName)},
            {"firstName", str(m.firstName)},
            {"middleName", str(m.middleName)},
            {"suffix", str(m.suffix)},
            {"birthDate", day(m.birthDate)},
            {"sex", str(m.sex)},
            {"memberType", str(m.memberType)},
            {"memberCategoryId", str(m.memberCategoryId)},
            {"memberCategoryDescription", str(m.memberCategoryDescription)},
            {"employerPen", str(m.employerPen)},
            {"nhts", m.nhts},
            {"contributionExempt", m.contributionExempt},
            {"contributions", paid},
            {"daysUsed", m.daysUsed},
            {"dependants", dependants}};
}

Member memberFromJson(const json& j) {
    Member m;
    // Reduced to digits because members are looked up by digits alone; a record whose PIN has none
    // is dropped by the loader.
    m.pin = digits(text(j, "pin"));
    m.lastName = text(j, "lastName");
    m.firstName = text(j, "firstName");
    m.middleName = text(j, "middleName");
    m.suffix = text(j, "suffix");
    m.birthDate = parseDate(text(j, "birthDate"));
    m.sex = text(j, "sex");
    m.memberType = text(j, "memberType");
    m.memberCategoryId = text(j, "memberCategoryId");
    m.memberCategoryDescription = text(j, "memberCategoryDescription");
    m.employerPen = text(j, "employerPen");
    m.nhts = flag(j, "nhts");
    m.contributionExempt = flag(j, "contributionExempt");
    m.daysUsed = number(j, "daysUsed");
    if (const auto it = j.find("contributions"); it != j.end() && it->is_array())
        for (const json& p : *it)
            if (p.is_object())
                m.contributions.append({parseDate(text(p, "from")), parseDate(text(p, "to"))});
    if (const auto it = j.find("dependants"); it != j.end() && it->is_array())
        for (const json& d : *it)
            if (d.is_object())
                m.dependants.append({text(d, "patientIs"), text(d, "lastName"),
                                     text(d, "firstName"), text(d, "middleName"), text(d, "suffix"),
                                     parseDate(text(d, "birthDate")), text(d, "sex"),
                                     number(d, "daysUsed")});
    return m;
}

}  // namespace

void ClaimsService::State::loadHandedMembers() {
    // Must be taken before the loop below appends anything. With 20 members of its own and 3
    // loaded from the file, the mark stays at 20 and a later save writes positions 20 to 22.
    ownMembers = data.members.size();
    if (folder.isEmpty()) return;
    QFile f(QDir(folder).filePath(kMembersFile));
    if (!f.open(QIODevice::ReadOnly)) return;
    // With exceptions switched off, text that is not JSON gives a discarded value, and the service
    // starts without handed members instead of failing.
    const json j = json::parse(f.readAll().toStdString(), nullptr, false);
    if (j.is_discarded() || !j.is_array()) return;
    for (const json& x : j) {
        if (!x.is_object()) continue;
        Member m = memberFromJson(x);
        // A PIN that is already present wins over the file, and of two records in the file with
        // the same PIN the first is kept.
        if (!m.pin.isEmpty() && !member(m.pin)) data.members.append(std::move(m));
    }
}

void ClaimsService::State::saveHandedMembers() const {
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    json all = json::array();
    // Relies on handed members staying at the end of the list: sorting it or inserting further up
    // would write the wrong ones.
    for (qsizetype i = ownMembers; i < data.members.size(); ++i)
        all.push_back(toJson(data.members[i]));
    const QString path = QDir(folder).filePath(kMembersFile);
    // QSaveFile replaces the old file only on commit, so a failed write leaves the earlier one
    // whole.
    QSaveFile f(path);
    const QByteArray bytes = QByteArray::fromStdString(all.dump());
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        qWarning("insurer: cannot write %s", qPrintable(path));
}

// Returns how many members were new; known PINs and those without digits are passed over. The
// count says nothing about the file, as a failed write is only logged.
int ClaimsService::holdMembers(const QList<Member>& members) {
    std::lock_guard<std::mutex> lock(s_->mutex);
    int taken = 0;
    // Taken by value, since the PIN is rewritten and the member then moved into the list.
    for (Member m : members) {
        m.pin = digits(m.pin);
        if (m.pin.isEmpty() || s_->member(m.pin)) continue;
        s_->data.members.append(std::move(m));
        ++taken;
    }
    if (taken > 0) s_->saveHandedMembers();
    return taken;
}

}  // namespace insurer
