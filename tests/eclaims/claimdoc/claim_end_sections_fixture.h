#pragma once
// Tests of the claim document's sections that follow CF2 (case rates, CF3, documents), each
// driven alone: a writer whose shared state the test sets (a CLAIM root, the main row, the
// admission number), over a fresh sample hospital with every switch off, and the section lists
// answered by rows that each test registers for its lists.

#include <QMap>
#include <QStringList>
#include <utility>

#include "eclaims/claimdoc/eClaimsXml.h"
#include "eclaims/hospital_fixture.h"
#include "platform/xml/xml.h"

namespace testsupport {

// The writer with its shared state open to the test.
struct SectionWriter : eclaims::eClaimsXml {
    using eClaimsXml::doc_;
    using eClaimsXml::idNum_;
    using eClaimsXml::main_;
    using eClaimsXml::section_;
    using eClaimsXml::sectionStatement_;
};

// The section lists' procedures, as the connection registers them (without their database).
inline constexpr const char* kListProcedure = "MedicRep_PatientXML_Multiple";
inline constexpr const char* kListProcedureStandAlone = "MedicRep_PatientXML_Multiple_StandAlone";

struct ClaimEndSections : HospitalFixture {
    SectionWriter writer;
    platform::xml::Element claim;
    // Every call of a list procedure: its name, then its parameters.
    QList<QStringList> listCalls;

    void SetUp() override {
        HospitalFixture::SetUp();
        claim = writer.doc_.createRoot("CLAIM");
        writer.idNum_ = "A1";
        answerLists(kListProcedure, {});
        answerLists(kListProcedureStandAlone, {});
    }

    // The main row: one row of the given columns and values (a null QVariant is NULL).
    void mainRow(const QList<std::pair<QString, QVariant>>& columns) {
        QStringList select;
        platform::db::Params values;
        for (const auto& [name, value] : columns) {
            select << "? AS " + name;
            values << value;
        }
        writer.main_ = conn->OpenClient("SELECT " + select.join(", "), values);
    }

    // Registers `procedure` answering each list number with the rows of its statement (no row
    // for a list not given), and recording every call.
    void answerLists(const QString& procedure, const QMap<QString, QString>& rowsByList) {
        conn->RegisterProcedure(procedure,
                                [this, procedure, rowsByList](platform::db::Connection& c,
                                                              const platform::db::Params& p) {
                                    QStringList call{procedure};
                                    for (const QVariant& v : p) call << v.toString();
                                    listCalls << call;
                                    const QString list = p.value(1).toString();
                                    if (!rowsByList.contains(list))
                                        return platform::db::Recordset();
                                    return c.OpenClient(rowsByList.value(list));
                                });
    }

    // The texts of the critical messages shown so far.
    QStringList failures() {
        QStringList out;
        for (const auto& m : ui().shown())
            if (m.icon == platform::ui::Icon::Critical) out << m.text;
        return out;
    }
};

// An element's subtree as lines, one per element, indented by depth, with its attributes in
// order: name="value". Element children only, so an expected text may be laid out freely.
inline QString Outline(const platform::xml::Element& e, int depth = 0) {
    QString line = QString(depth * 2, ' ') + e.name();
    for (const QString& a : e.attributeNames())
        line += QString(" %1=\"%2\"").arg(a, e.attribute(a));
    QString out = line + "\n";
    for (const platform::xml::Element& child : e.children()) out += Outline(child, depth + 1);
    return out;
}

// The outline of an expected fragment written as XML text.
inline QString Outline(const char* xml) {
    const platform::xml::Document doc = platform::xml::Document::parse(xml);
    return Outline(doc.root());
}

}  // namespace testsupport
