#include <QLocale>
#include <QUuid>
#include <optional>

#include "eclaims/common/clsUtilities.h"
#include "eclaims/common/globals.h"
#include "eclaims/common/host_objects.h"
#include "eclaims/common/modUtils.h"
#include "platform/os/datetime.h"
#include "platform/xml/xml.h"

namespace eclaims::modUtils {

namespace {

QString mapCode(const QString& input,
                std::initializer_list<std::pair<const char*, const char*>> map) {
    const QString key = input.toUpper();
    for (const auto& [from, to] : map)
        if (key == QLatin1String(from)) return QString(to);
    return QString("");
}

}  // namespace

QString NewGuidString() {
    return QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
}

QString EmptyToString(const QString& text) {
    return text.isNull() ? QString("") : text;
}

QString SexCodeToName(const QString& code) {
    return mapCode(code, {{"M", "MALE"}, {"F", "FEMALE"}});
}
QString SexNameToCode(const QString& name) {
    return mapCode(name, {{"MALE", "M"}, {"FEMALE", "F"}});
}
QString PatientIsCodeToName(const QString& code) {
    return mapCode(code, {{"M", "MEMBER"}, {"S", "SPOUSE"}, {"C", "CHILD"}, {"P", "PARENT"}});
}
QString PatientIsNameToCode(const QString& name) {
    return mapCode(name, {{"MEMBER", "M"}, {"SPOUSE", "S"}, {"CHILD", "C"}, {"PARENT", "P"}});
}

QDateTime ParseDateText(const QString& text) {
    return platform::os::parseDateTime(text);
}

QString FormatLongDate(const QString& dateText, bool withTime) {
    const QDateTime dt = ParseDateText(dateText);
    if (!dt.isValid()) throw AutomationError("Type mismatch");
    const QLocale c = QLocale::c();
    QString out = c.monthName(dt.date().month(), QLocale::LongFormat).toUpper() + " " +
                  QString::number(dt.date().day()) + ", " +
                  QString::number(dt.date().year()).rightJustified(4, '0');
    if (withTime) out += " " + c.toString(dt.time(), "hh:mm:ss AP");
    return out;
}

QString FormatDashDate(const QString& dateText) {
    if (dateText.isEmpty()) return QString("");
    const QDate day = platform::os::parseDate(dateText);
    if (!day.isValid()) return QString("");
    return day.toString("MM-dd-yyyy");
}

QString BuildFullName(const QString& first, const QString& middle, const QString& last,
                      const QString& suffix) {
    // Made in one piece: long lists build a name per row.
    QString name;
    name.reserve(last.size() + suffix.size() + first.size() + middle.size() + 4);
    name += last;
    if (!suffix.isEmpty()) {
        name += u' ';
        name += suffix;
    }
    name += u", ";
    name += first;
    name += u' ';
    name += middle;
    return EscapeQuote(name);
}

namespace {

// Whether the suffix routines act on this call (see SplitNameSuffix).
bool suffixWanted(bool honourFlag) {
    if (!honourFlag) return true;
    return gSuffixForPatient ? gPatientHasSuffix : gMemberHasSuffix;
}

// The 1-based position of the blank before the first listed suffix that ends the trimmed
// name, with that suffix; nothing when no form matches.
std::optional<std::pair<qsizetype, QString>> findSuffix(const QString& name) {
    const QStringList forms = Utilities().Value(SuffixesUtility).split(';');
    for (const QString& form : forms) {
        if (form.isEmpty() || form.size() >= name.size()) continue;
        const qsizetype c = name.size() - form.size();
        if (TrimBlanks(name.mid(c - 1)) == form) return std::make_pair(c, form);
    }
    return std::nullopt;
}

}  // namespace

QString SplitNameSuffix(QString& name, bool honourFlag) {
    if (!suffixWanted(honourFlag)) return QString("");
    name = TrimBlanks(name);
    const auto found = findSuffix(name);
    if (!found) return QString("");
    name = name.left(found->first - 1);
    return found->second;
}

QString RemoveNameSuffix(QString& name, bool honourFlag) {
    if (!suffixWanted(honourFlag)) return name;
    name = TrimBlanks(name);
    const auto found = findSuffix(name);
    if (!found) return name;
    return TrimBlanks(name.left(found->first));
}

namespace {

// The nodes of the XPath, or nothing when the XPath itself is bad. A text that does not
// parse is an empty document, which nothing matches.
std::optional<std::vector<platform::xml::Element>> selectNodes(
    const std::optional<platform::xml::Document>& doc, const QString& xpath) {
    if (!doc) return std::vector<platform::xml::Element>{};
    try {
        return doc->select(xpath);
    } catch (...) {
        return std::nullopt;
    }
}

std::optional<platform::xml::Document> parseQuietly(const QString& xml) {
    try {
        return platform::xml::Document::parse(xml);
    } catch (...) {
        return std::nullopt;
    }
}

// A node's value; throws when the node lacks the attribute.
QString nodeValue(const platform::xml::Element& node, const QString& attribute) {
    if (attribute.isEmpty()) return node.text();
    if (!node.hasAttribute(attribute)) throw AutomationError("Object variable not set");
    return node.attribute(attribute);
}

}  // namespace

QString GetXmlValue(const QString& xml, const QString& xpath, const QString& attribute) {
    const auto doc = parseQuietly(xml);
    const auto nodes = selectNodes(doc, xpath);
    if (!nodes) return QString("");
    QString result("");
    try {
        for (const auto& node : *nodes) result = nodeValue(node, attribute);
    } catch (...) {
        return QString("");
    }
    return result;
}

QStringList GetXmlValues(const QString& xml, const QString& xpath, const QString& attribute) {
    const auto doc = parseQuietly(xml);
    const auto nodes = selectNodes(doc, xpath);
    if (!nodes) return {};
    QStringList values(qsizetype(nodes->size()) + 1, QString(""));
    try {
        for (size_t i = 0; i < nodes->size(); ++i)
            values[qsizetype(i)] = nodeValue((*nodes)[i], attribute);
    } catch (...) {
        // The values not yet read stay empty.
    }
    return values;
}

QString UnderscoreToSpace(const QString& text) {
    QString s = text;
    return s.replace('_', ' ');
}

}  // namespace eclaims::modUtils
