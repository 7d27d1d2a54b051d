// A Save that changes nothing stores nothing new: every sample admission with a claim row,
// opened in the data entry and saved untouched, keeps every stored column of its claim's
// tables, except what every save sets anew (the package ids, the charges' date and user, and
// an empty date stored as the server's no-date value).

#include <QRegularExpression>

#include "eclaims/dataentry/gui/dataentry_fixture.h"
#include "platform/db/db.h"

namespace {

using eclaims::frmDataEntry;
using testsupport::DataEntryFixture;

// The claim's tables with the columns every save sets anew.
const struct {
    const char* table;
    const char* order;
    QStringList resetColumns;
} kClaimTables[] = {
    {"tbMedPatient", "IdNum", {}},
    {"tbMedActual", "IdNum", {"PackageId", "PackageIdSecondary", "ComputedDate", "UserID"}},
    {"tbMedDiagnosis", "DiagID", {}},
    {"tbMedDoctors", "DoctorType, DocCount", {}},
    {"tbMedConfinementInfo", "IdNum", {}},
};

// A stored value in the form every save writes for the same meaning: nothing stored (NULL), an
// empty date (the no-date value), an unticked flag, two empty referral entries joined (";") and
// the newborn package with nothing given ("ABC") all stand for nothing entered.
QString sameMeaning(const QString& column, const QVariant& v) {
    if (v.isNull()) return "";
    const QString value = v.toString();
    if (value.startsWith("1900-01-01") || value == "01/01/1900") return "";
    if (value == "0" && (column.startsWith("Is") || column.startsWith("ENewbornCare"))) return "";
    if (value == ";" && (column == "NameOfReferralHCI" || column == "pReferredIHCPAccreCode"))
        return "";
    if (value == "ABC" && column == "NewbornCarePackge") return "";
    return value;
}

// The columns the save sets by rule when the admission had nothing stored: a number drawn for
// an admission in no batch, the consent of an admission that had none (signed today), and the
// charges and confinement rows every save stores.
QStringList setByRule(const QStringList& before, const QStringList& after) {
    QStringList out = after;
    const auto rowOf = [](const QStringList& rows, const QString& table) {
        for (const QString& r : rows)
            if (r.startsWith(table + ": ")) return r;
        return QString();
    };
    const QString patientBefore = rowOf(before, "tbMedPatient");
    for (QString& r : out) {
        if (!r.startsWith("tbMedPatient: ")) continue;
        static const QRegularExpression batch(" (TransmittalNum|TransDate)=[^ ]*( [0-9:]+)?");
        static const QRegularExpression consent(
            " (IsEmergency|Apr[A-Za-z]+)=.*?(?= (IsEmergency|Apr[A-Za-z]+)=|$)");
        if (patientBefore.contains("TransmittalNum= ")) r.replace(batch, "");
        if (patientBefore.contains("AprDateSigned= ")) r.replace(consent, "");
    }
    for (const char* table : {"tbMedActual", "tbMedConfinementInfo"})
        if (rowOf(before, table).isEmpty())
            out.removeIf([&](const QString& r) { return r.startsWith(QString(table) + ": "); });
    return out;
}

struct DataEntryRoundTrip : DataEntryFixture {
    // Every stored column of the admission's rows, "table.column=value" per row.
    QStringList stored(const QString& idNum) {
        QStringList out;
        for (const auto& t : kClaimTables) {
            platform::db::Recordset rs =
                conn->OpenClient(QString("SELECT * FROM MEDICARE.%1 WHERE IdNum = ? ORDER BY %2")
                                     .arg(t.table, t.order),
                                 {idNum});
            for (; !rs.eof(); rs.moveNext()) {
                QStringList row;
                for (int c = 0; c < rs.fieldCount(); ++c) {
                    const QString column = rs.fieldName(c);
                    if (t.resetColumns.contains(column)) continue;
                    row << column + "=" + sameMeaning(column, rs.value(c));
                }
                out << QString(t.table) + ": " + row.join(" ");
            }
        }
        return out;
    }
};

TEST_F(DataEntryRoundTrip, AnUntouchedSaveOfEverySampleAdmissionKeepsItsStoredClaim) {
    const QStringList admissions =
        rows("SELECT IdNum FROM MEDICARE.tbMedPatient WHERE IdNum <> ? ORDER BY IdNum",
             {testsupport::kAdmission});
    ASSERT_GT(admissions.size(), 400);
    QStringList changed;
    int shown = 0;
    for (const QString& idNum : admissions) {
        const QString hospNum =
            scalar("SELECT HospNum FROM PATIENT_DATA.tbpatient WHERE IdNum = ?", {idNum});
        const QStringList before = stored(idNum);
        {
            frmDataEntry w;
            w.setHospNum(hospNum);
            w.setIdNum(idNum);
            w.Load();
            ui().clear();
            EXPECT_TRUE(w.SaveAll()) << idNum.toStdString();
            shown += int(ui().shown().size());
            for (const auto& m : ui().shown())
                ADD_FAILURE() << idNum.toStdString() << ": " << m.text.toStdString();
        }
        QStringList after = setByRule(before, stored(idNum));
        QStringList kept = setByRule(before, before);
        if (after != kept) {
            for (const QString& b : kept)
                if (!after.contains(b)) changed << idNum + " was " + b;
            for (const QString& a : after)
                if (!kept.contains(a)) changed << idNum + " now " + a;
        }
    }
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(changed.size(), 0) << changed.join("\n").toStdString();
}

}  // namespace
