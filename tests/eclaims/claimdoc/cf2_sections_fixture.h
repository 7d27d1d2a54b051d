#pragma once
// Drives the CF2 section writers of the claim document one at a time, over rows that each
// test gives as tables: the main row, the section lists (by list number and key) and the
// special-consideration sessions, registered on the test's connection in place of the
// hospital's procedures. The writer is a test-only subclass that opens its members. Fragments
// are compared by meaning, as the golden folders are.

#include <map>

#include "eclaims/claimdoc/eClaimsXml.h"
#include "eclaims/hospital_fixture.h"
#include "eclaims/hospitaldb/clsProcedures.h"
#include "platform/xml/xml.h"
#include "support/golden.h"

namespace testsupport {

// Rows as a table: the column names and one list of values per row (a null QVariant is NULL;
// QDate and QDateTime values are stored as the database stores dates).
struct Rows {
    QStringList columns;
    QList<QVariantList> rows;
};

// The rows read back from the connection as a stored procedure would return them.
inline platform::db::Recordset selectRows(platform::db::Connection& c, const Rows& t) {
    QStringList named;
    for (const QString& column : t.columns)
        named << "NULL AS " + platform::db::Connection::QuoteIdentifier(column);
    if (t.rows.isEmpty()) return c.OpenClient("SELECT " + named.join(", ") + " WHERE 0");
    QStringList selects;
    platform::db::Params values;
    for (const QVariantList& row : t.rows) {
        QStringList marks;
        for (int i = 0; i < t.columns.size(); ++i) {
            const QString mark = "?";
            marks << (selects.isEmpty()
                          ? mark + " AS " + platform::db::Connection::QuoteIdentifier(t.columns[i])
                          : mark);
            values << row.value(i);
        }
        selects << "SELECT " + marks.join(", ");
    }
    return c.OpenClient(selects.join(" UNION ALL "), values);
}

// The writer with its state open to the tests.
struct Cf2Writer : eclaims::eClaimsXml {
    using eClaimsXml::doc_;
    using eClaimsXml::idNum_;
    using eClaimsXml::main_;
    using eClaimsXml::section_;
    using eClaimsXml::sessions_;
    // The value rules.
    using eClaimsXml::AmountValue;
    using eClaimsXml::NumberFromAnyText;
    using eClaimsXml::NumberValue;
    using eClaimsXml::RawValue;
};

// A null value, for the tables.
inline const QVariant Null;

// Whether an element's subtree means the expected fragment (the golden comparison: elements,
// attributes in order, values); the failure lists the differences and the written fragment.
inline ::testing::AssertionResult sameMeaning(const QString& expectedXml,
                                              const platform::xml::Element& written) {
    if (written.isNull()) return ::testing::AssertionFailure() << "nothing was written";
    const QStringList differences =
        differencesByMeaning(platform::xml::Document::parse(expectedXml),
                             platform::xml::Document::parse(written.toString()));
    if (differences.isEmpty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << differences.join("\n").toStdString()
                                         << "\nwritten: " << written.toString().toStdString();
}

// The claim's lists and sessions as tables, registered on a connection in place of the
// hospital's procedures; a list or an admission without a table has no rows.
struct ClaimLists {
    // The section lists by "list" or "list|key" (preceded by "admission:" for the rows of one
    // admission only), the sessions by admission number.
    std::map<QString, Rows> lists;
    std::map<QString, Rows> sessions;
    // Every call of the list procedures: the procedure called and its arguments.
    QStringList listProcedures;
    QList<platform::db::Params> listCalls;

    void installLists(platform::db::Connection& conn) {
        for (const QString& name : {QString("MedicRep_PatientXML_Multiple"),
                                    QString("MedicRep_PatientXML_Multiple_StandAlone")}) {
            conn.RegisterProcedure(
                name, [this, name](platform::db::Connection& c, const platform::db::Params& p) {
                    listProcedures << name;
                    listCalls << p;
                    QString key = p.value(1).toString();
                    if (p.size() > 2) key += "|" + p.value(2).toString();
                    auto it = lists.find(p.value(0).toString() + ":" + key);
                    if (it == lists.end()) it = lists.find(key);
                    return selectRows(c, it == lists.end() ? Rows{{"None"}, {}} : it->second);
                });
        }
        conn.RegisterProcedure("Medic_SpecialConsiderations",
                               [this](platform::db::Connection& c, const platform::db::Params& p) {
                                   const auto it = sessions.find(p.value(0).toString());
                                   return selectRows(c, it == sessions.end()
                                                            ? Rows{{"PROCEDURE", "Session"}, {}}
                                                            : it->second);
                               });
    }
    void sessionsOf(const QString& idNum, QList<QVariantList> rows) {
        sessions[idNum] = {{"PROCEDURE", "Session"}, std::move(rows)};
    }
};

struct Cf2SectionFixture : HospitalFixture, ClaimLists {
    Cf2Writer writer;
    platform::xml::Element cf2;

    void SetUp() override {
        HospitalFixture::SetUp();
        installLists(*conn);
        cf2 = writer.doc_.createRoot("CLAIM").appendChild("CF2");
    }

    // Puts the writer on the first row of `main` as the claim being written; its admission
    // number is the row's PxID when it has one, else "900001".
    void mainRow(Rows main) {
        if (!main.columns.contains("PxID", Qt::CaseInsensitive)) {
            main.columns << "PxID";
            for (QVariantList& row : main.rows) row << QString("900001");
        }
        writer.main_ = selectRows(*conn, main);
        writer.idNum_ = writer.main_.eof() ? QString() : writer.main_.value("PxID").toString();
    }

    // The first child of CF2 named `name`; a null element when there is none.
    platform::xml::Element child(const QString& name) const {
        for (const platform::xml::Element& e : cf2.children())
            if (e.name() == name) return e;
        return {};
    }
};

}  // namespace testsupport
