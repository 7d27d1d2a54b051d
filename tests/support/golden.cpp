/*
 * Reads golden cases from disk and reports how a generated document differs from the stored one.
 * goldenCases supplies the cases; compareWithGolden takes one of them with the generated text,
 * parses both sides and hands them to differencesByMeaning. That walks the two trees in step
 * through compareElements, whose recursive calls append to one shared list, so a single run can
 * report several differences. An empty list means a match.
 */
#include "support/golden.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <ostream>

#include "platform/xml/xml.h"
#include "support/support.h"

namespace testsupport {

namespace {

using platform::xml::Document;
using platform::xml::Element;

void compareElements(const Element& e, const Element& a, const QString& path, QStringList& out) {
    if (e.name() != a.name()) {
        out << QString("%1: element %2 where %3 was expected").arg(path, a.name(), e.name());
        return;
    }
    const QStringList en = e.attributeNames();
    const QStringList an = a.attributeNames();
    if (en != an)
        out << QString("%1: attributes (%2) where (%3) were expected")
                   .arg(path, an.join(", "), en.join(", "));
    // Attributes missing from either side were already reported through the name lists, so only
    // values present in both are compared here.
    for (const QString& name : en)
        if (a.hasAttribute(name) && a.attribute(name) != e.attribute(name))
            out << QString("%1/@%2: \"%3\" where \"%4\" was expected")
                       .arg(path, name, a.attribute(name), e.attribute(name));

    const std::vector<Element> ec = e.children();
    const std::vector<Element> ac = a.children();
    // Text counts only when both sides are childless; text beside child elements is not compared.
    if (ec.empty() && ac.empty()) {
        if (e.text().trimmed() != a.text().trimmed())
            out << QString("%1: text \"%2\" where \"%3\" was expected")
                       .arg(path, a.text().trimmed(), e.text().trimmed());
        return;
    }
    // Counts siblings per name from 1, so CF1, CLAIM, CLAIM become CF1[1], CLAIM[1], CLAIM[2].
    QMap<QString, int> seen;
    // Children pair up by position, so one gap shifts the rest: expected A, B, C against actual A,
    // C gives C where B was expected, then C missing.
    const size_t n = std::max(ec.size(), ac.size());
    for (size_t i = 0; i < n; ++i) {
        const Element& named = i < ec.size() ? ec[i] : ac[i];
        const QString child =
            QString("%1/%2[%3]").arg(path, named.name()).arg(++seen[named.name()]);
        if (i >= ec.size())
            out << QString("%1: element not expected").arg(child);
        else if (i >= ac.size())
            out << QString("%1: element missing").arg(child);
        else
            compareElements(ec[i], ac[i], child, out);
    }
}

}  // namespace

QStringList differencesByMeaning(const Document& expected, const Document& actual) {
    QStringList out;
    if (expected.isEmpty() || actual.isEmpty()) {
        if (expected.isEmpty() != actual.isEmpty())
            out << (actual.isEmpty() ? "the document is empty" : "no document was expected");
        return out;
    }
    compareElements(expected.root(), actual.root(), "/" + expected.root().name(), out);
    return out;
}

std::vector<GoldenCase> goldenCases(const QString& folder) {
    std::vector<GoldenCase> cases;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        GoldenCase c;
        c.name = name;
        c.folder = dir.filePath(name);
        const QDir caseDir(c.folder);
        if (!QFileInfo::exists(caseDir.filePath("input"))) continue;
        for (const QString& line :
             QString::fromUtf8(readFile(caseDir.filePath("input"))).split('\n')) {
            const QString l = line.trimmed();
            if (l.isEmpty() || l.startsWith('#')) continue;
            // Only the first "=" splits, so "a=b=c" gives key "a" and value "b=c"; a repeated key
            // keeps its last value.
            const qsizetype eq = l.indexOf('=');
            if (eq < 0) continue;
            c.input.insert(l.left(eq).trimmed(), l.mid(eq + 1).trimmed());
        }
        c.rowsSql = QString::fromUtf8(readFile(caseDir.filePath("rows.sql")));
        c.expectedPath = caseDir.filePath("expected.xml");
        cases.push_back(c);
    }
    return cases;
}

QStringList compareWithGolden(const GoldenCase& golden, const QString& generatedText) {
    Document actual;
    try {
        // Empty text skips the parse and leaves `actual` an empty document, which the comparison
        // reports as empty rather than as bad XML.
        if (!generatedText.isEmpty()) actual = Document::parse(generatedText);
    } catch (const platform::xml::XmlError& e) {
        return {"the generated text is not XML: " + e.message()};
    }
    // Comes after the parse, so text that is not XML has already returned and cannot replace
    // expected.xml.
    if (!qEnvironmentVariableIsEmpty("ECLAIMS_UPDATE_GOLDEN")) {
        writeFile(golden.expectedPath, actual.toUtf8(true, false));
        return {};
    }
    if (!QFileInfo::exists(golden.expectedPath)) return {"no expected.xml in " + golden.folder};
    try {
        return differencesByMeaning(Document::load(golden.expectedPath), actual);
    } catch (const platform::xml::XmlError& e) {
        return {"expected.xml is not XML: " + e.message()};
    }
}

}  // namespace testsupport
