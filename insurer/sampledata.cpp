/*
 * Loads the built-in sample data, JSON files held in the program's Qt resources, into the plain
 * structures of SampleData. The small readers at the top turn a missing or wrongly typed field
 * into an empty, zero, false or invalid value, so a gap in a record does not stop the load. A file
 * that is missing or is not valid JSON does: readJson throws, and builtIn then returns nothing at
 * all. Each list keeps the order of its file.
 */
#include "insurer/sampledata.h"

#include <QFile>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace insurer {

namespace {

using nlohmann::json;

json readJson(const QString& name) {
    // The ":/" path names a resource compiled into the program, not a file on disk.
    QFile f(QStringLiteral(":/insurer/sampledata/%1").arg(name));
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("sample data file missing: " + name.toStdString());
    try {
        return json::parse(f.readAll().toStdString());
    } catch (const json::exception& e) {
        // Parse errors are rethrown with the file's name, which the JSON library's own message
        // does not contain.
        throw std::runtime_error("sample data file " + name.toStdString() + ": " + e.what());
    }
}

// A value that is not a string is returned as its JSON text, so an amount may be written as 1500
// or "1500" and reads the same.
QString text(const json& j, const char* key) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return QString();
    if (it->is_string()) return QString::fromStdString(it->get<std::string>());
    return QString::fromStdString(it->dump());
}

// A missing or malformed date gives an invalid QDate, which callers can test with isValid.
QDate date(const json& j, const char* key) {
    return QDate::fromString(text(j, key), Qt::ISODate);
}

// Takes a month such as 2024-03 and gives its first day, 1 March 2024. A missing key leaves just
// "-01", which gives an invalid date.
QDate month(const json& j, const char* key) {
    return QDate::fromString(text(j, key) + "-01", Qt::ISODate);
}

// Only a JSON true counts; the string "true" or the number 1 reads as false.
bool flag(const json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_boolean() && it->get<bool>();
}

// A fraction or a number in quotes reads as 0, just like a missing key.
int number(const json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_number_integer() ? it->get<int>() : 0;
}

const json& array(const json& j, const char* key) {
    // The result is a reference, so the empty fallback must outlive the call; being static it
    // does. Loops over a missing list then run zero times. A list that is found belongs to j,
    // which must stay alive while it is used.
    static const json empty = json::array();
    auto it = j.find(key);
    return it != j.end() && it->is_array() ? *it : empty;
}

}  // namespace

QString CaseRateAmounts::value(const QString& name) const {
    // A linear search that returns the first match; an unknown name gives an empty string.
    for (const auto& [k, v] : values)
        if (k == name) return v;
    return QString();
}

SampleData SampleData::builtIn() {
    SampleData d;
    // The braces fill the record by position, so the values must stay in the order in which the
    // structure declares its fields. The same holds for the other brace lists below.
    for (const json& a : readJson("accounts.json"))
        d.accounts.append({text(a, "userName"), text(a, "password"), text(a, "hospitalCode"),
                           text(a, "hospitalName"), text(a, "payloadPassword"),
                           text(a, "storageUserId"), text(a, "storagePassword")});
    for (const json& m : readJson("members.json")) {
        Member x;
        x.pin = text(m, "pin");
        x.lastName = text(m, "lastName");
        x.firstName = text(m, "firstName");
        x.middleName = text(m, "middleName");
        x.suffix = text(m, "suffix");
        x.birthDate = date(m, "birthDate");
        x.sex = text(m, "sex");
        x.memberType = text(m, "memberType");
        x.memberCategoryId = text(m, "memberCategoryId");
        x.memberCategoryDescription = text(m, "memberCategoryDescription");
        x.employerPen = text(m, "employerPen");
        x.nhts = flag(m, "nhts");
        x.contributionExempt = flag(m, "contributionExempt");
        // Both ends of a contribution period are stored as the first day of their month, so "to"
        // names the last month and not its last day.
        for (const json& c : array(m, "contributions"))
            x.contributions.append({month(c, "from"), month(c, "to")});
        x.daysUsed = number(m, "daysUsed");
        for (const json& p : array(m, "dependants"))
            x.dependants.append({text(p, "patientIs"), text(p, "lastName"), text(p, "firstName"),
                                 text(p, "middleName"), text(p, "suffix"), date(p, "birthDate"),
                                 text(p, "sex"), number(p, "daysUsed")});
        d.members.append(x);
    }
    for (const json& o : readJson("doctors.json"))
        d.doctors.append({text(o, "accreditationNumber"), text(o, "taxNumber"), text(o, "lastName"),
                          text(o, "firstName"), text(o, "middleName"), text(o, "suffix"),
                          date(o, "birthDate"), date(o, "accreditationStart"),
                          date(o, "accreditationEnd")});
    for (const json& e : readJson("employers.json"))
        d.employers.append({text(e, "pen"), text(e, "name"), text(e, "address")});
    for (const json& h : readJson("hospitals.json"))
        d.hospitals.append({text(h, "accreCode"), text(h, "hospitalName"), text(h, "pmccNo")});
    for (const json& c : readJson("caserates.json")) {
        CaseRate r;
        r.caseRateCode = text(c, "caseRateCode");
        r.description = text(c, "description");
        r.itemKind = text(c, "itemKind");
        r.itemCode = text(c, "itemCode");
        r.itemDescription = text(c, "itemDescription");
        r.effectivityDate = date(c, "effectivityDate");
        r.effectivityEndDate = date(c, "effectivityEndDate");
        // The order of the entries matters: the fees of an uploaded claim are taken from the first
        // one.
        for (const json& a : array(c, "amounts")) {
            CaseRateAmounts amounts;
            // Iterators are used because the names are data here and a range loop would give only
            // the values. Each key is kept as the file spells it, and text turns numbers into
            // strings, so new amounts need no change in this code.
            for (auto it = a.begin(); it != a.end(); ++it)
                amounts.values.append(
                    {QString::fromStdString(it.key()), text(a, it.key().c_str())});
            r.amounts.append(amounts);
        }
        d.caseRates.append(r);
    }
    for (const json& v : readJson("vouchers.json")) {
        Voucher x;
        x.voucherNo = text(v, "voucherNo");
        x.voucherDate = date(v, "voucherDate");
        x.hospitalCode = text(v, "hospitalCode");
        x.checkNo = text(v, "checkNo");
        x.checkDate = date(v, "checkDate");
        // Claims inside a voucher are kept as records of their own, with fees still as text;
        // nothing here checks them against claims.json.
        for (const json& c : array(v, "claims"))
            x.claims.append({text(c, "claimSeriesLhio"), text(c, "claimNumber"), text(c, "pin"),
                             text(c, "lastName"), text(c, "firstName"), text(c, "middleName"),
                             text(c, "suffix"), date(c, "admissionDate"), date(c, "dischargeDate"),
                             date(c, "dateReceived"), date(c, "dateRefile"),
                             text(c, "isAdjustment"), text(c, "hciFee"), text(c, "profFee"),
                             text(c, "doctorAccreCode"), text(c, "doctorName")});
        d.vouchers.append(x);
    }
    // The status is stored as the file's text and is not checked here against the known stages.
    for (const json& c : readJson("claims.json")) {
        HeldClaim x;
        x.claimSeriesLhio = text(c, "claimSeriesLhio");
        x.hospitalCode = text(c, "hospitalCode");
        x.claimNumber = text(c, "claimNumber");
        x.pin = text(c, "pin");
        x.lastName = text(c, "lastName");
        x.firstName = text(c, "firstName");
        x.middleName = text(c, "middleName");
        x.suffix = text(c, "suffix");
        x.admissionDate = date(c, "admissionDate");
        x.dischargeDate = date(c, "dischargeDate");
        x.dateReceived = date(c, "dateReceived");
        x.dateRefile = date(c, "dateRefile");
        x.status = text(c, "status");
        for (const json& t : array(c, "trail")) x.trail.append({text(t, "stage"), date(t, "date")});
        for (const json& f : array(c, "deficiencies")) {
            HeldDeficiency h{text(f, "deficiency"), {}};
            // Entries that are not strings are skipped, here and in the denial reasons below,
            // since converting them with get would throw.
            for (const json& r : array(f, "requirements"))
                if (r.is_string()) h.requirements << QString::fromStdString(r.get<std::string>());
            x.deficiencies.append(h);
        }
        for (const json& r : array(c, "denialReasons"))
            if (r.is_string()) x.denialReasons << QString::fromStdString(r.get<std::string>());
        x.amountPaid = text(c, "amountPaid");
        x.voucherNo = text(c, "voucherNo");
        x.voucherDate = date(c, "voucherDate");
        x.checkNo = text(c, "checkNo");
        x.checkDate = date(c, "checkDate");
        d.claims.append(x);
    }
    return d;
}

}  // namespace insurer
