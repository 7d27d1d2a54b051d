#pragma once
// Tests of the claim document's sections that follow CF2 (case rates, CF3, documents): each
// driven alone by a writer whose shared state the test sets (a CLAIM root, the main row, the
// admission number), or inside whole generations of the test's main rows; over a fresh sample
// hospital with every switch off, the section lists answered by rows that each test registers.

#include <QMap>
#include <QStringList>
#include <utility>

#include "eclaims/claimdoc/eClaimsXml.h"
#include "eclaims/claimdoc/writer_fixture.h"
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

// A fixture whose section lists answer with the rows each test registers for its lists.
template <class Base>
struct WithSectionLists : Base {
    // Every call of a list procedure: its name, then its parameters.
    QList<QStringList> listCalls;

    void SetUp() override {
        Base::SetUp();
        answerLists(kListProcedure, {});
        answerLists(kListProcedureStandAlone, {});
    }

    // Registers `procedure` answering each list number with the rows of its statement (no row
    // for a list not given), and recording every call.
    void answerLists(const QString& procedure, const QMap<QString, QString>& rowsByList) {
        this->conn->RegisterProcedure(procedure,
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
        for (const auto& m : this->ui().shown())
            if (m.icon == platform::ui::Icon::Critical) out << m.text;
        return out;
    }
};

// One section driven alone.
struct ClaimEndSections : WithSectionLists<HospitalFixture> {
    SectionWriter writer;
    platform::xml::Element claim;

    void SetUp() override {
        WithSectionLists::SetUp();
        claim = writer.doc_.createRoot("CLAIM");
        writer.idNum_ = "A1";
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
};

// Whole generations over main rows of the test's own.
struct ClaimEndGeneration : WithSectionLists<WriterFixture> {
    // The one claim of a generated preview document, which is checked against our DTD; null
    // when the generation failed.
    platform::xml::Document document;
    platform::xml::Element generatedClaim(const ClaimRow& row) {
        useMainRows({row});
        const QString text = generate("", row.columns.value(0).second.toString(), true);
        if (text.isEmpty()) return {};
        document = platform::xml::Document::parse(text);
        const auto valid = platform::xml::validateAgainstDtd(
            document, testsupport::sourcePath("resources/dtd/eClaims.dtd"));
        EXPECT_TRUE(valid.valid) << valid.joined().toStdString();
        return document.selectSingle("/eCLAIMS/eTRANSMITTAL/CLAIM");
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
