// Stored values holding characters that an XML document cannot carry: the statement of account
// and the CF5 document are written without them, parse and are valid against their DTDs, and a
// check line names each field with its admission.

#include "eclaims/soadoc/soa_fixture.h"
#include "support/xml_poisons.h"

namespace {

using testsupport::kSoaAdmission;
using testsupport::XmlPoison;

// Each test runs the whole build once per stored poison: it deletes the last round's rows, writes
// new ones, clears the shown messages, then builds and reads the document back.
struct SoaPoisonedValues : testsupport::SoaFixture {
    // Every message shown, for a failure's description.
    QString shownTexts() {
        QStringList out;
        for (const auto& m : ui().shown()) out << m.text;
        return out.join("\n");
    }
    // Deletes only the rows of the test's own admission, so the sample hospital's rows stay. The
    // table name is put into the text because a placeholder can bind a value but not a name.
    void clear(std::initializer_list<const char*> tables) {
        for (const char* table : tables)
            conn->Execute(QString("DELETE FROM MEDICARE.%1 WHERE IdNum = ?").arg(table),
                          {QString(kSoaAdmission)});
    }
    // The line expected for one field: line("Remarks of DRGCLAIM") gives "Incorrect value for
    // Remarks of DRGCLAIM : [[Admission 123456: characters ...]]".
    static QString line(const QString& field) {
        return QString(
                   "Incorrect value for %1 : [[Admission %2: characters an XML document "
                   "cannot carry were left out]]")
            .arg(field, kSoaAdmission);
    }
    // Only the check list was shown: the DTD check found nothing.
    void expectOnlyTheCheckList(const QString& generationError) {
        // A wrong count ends this helper before the last message is read, but not the calling
        // test, whose loop goes on with the next poison.
        ASSERT_EQ(ui().shown().size(), 1) << shownTexts();
        EXPECT_EQ(ui().last().icon, platform::ui::Icon::Critical);
        EXPECT_EQ(ui().last().text, generationError);
    }
};

TEST_F(SoaPoisonedValues, TheStatementOfAccountLeavesThePoisonOutAndNamesEachField) {
    for (const XmlPoison& poison : testsupport::storedXmlPoisons()) {
        SCOPED_TRACE(poison.what);
        // Without this the item of the round before would still be in the document, and the single
        // values read below could come from it.
        clear({"tbMedEsoaItem"});
        item({{"ESOA_DESCRIPTION", poison.in("paracetamol", " 500mg")},
              {"UnitOfMeasure", poison.in("tab", "let")}});
        // The message count checked at the end of the round must cover this build alone.
        ui().clear();
        const QString text = buildEsoa();
        ASSERT_FALSE(text.isEmpty()) << shownTexts();
        const auto valid = validate(text, eclaims::kEsoaDtdFile);
        EXPECT_TRUE(valid.valid) << valid.joined();
        const auto doc = platform::xml::Document::parse(text);
        // The two halves must meet with nothing between them: "tab" and "let" around the poison
        // come out as "Tablet", the name in capitals.
        EXPECT_EQ(doc.value("//ItemizedBillingItem/@pItemName"), "PARACETAMOL 500MG");
        EXPECT_EQ(doc.value("//ItemizedBillingItem/@pUnitOfMeasurement"), "Tablet");
        // Only the presence of the two lines is checked here, so their order and further lines are
        // left open; the CF5 test compares the entire list.
        const QStringList got = lines(esoa->GenerationError());
        EXPECT_TRUE(got.contains(line("pItemName of ItemizedBillingItem"))) << got.join("\n");
        EXPECT_TRUE(got.contains(line("pUnitOfMeasurement of ItemizedBillingItem")))
            << got.join("\n");
        EXPECT_FALSE(esoa->isESOASuccess());
        expectOnlyTheCheckList(esoa->GenerationError());
    }
}

TEST_F(SoaPoisonedValues, TheCf5DocumentLeavesThePoisonOutAndNamesEachField) {
    for (const XmlPoison& poison : testsupport::storedXmlPoisons()) {
        SCOPED_TRACE(poison.what);
        clear({"tbMedCf5DrgClaim", "tbMedCf5SecondaryDiag", "tbMedCf5Procedure"});
        row("tbMedCf5DrgClaim", {{"ClaimNumber", "CN1"},
                                 {"PrimaryCode", "J18.9"},
                                 {"Remarks", poison.in("first", " visit")}});
        row("tbMedCf5SecondaryDiag", {{"SecondaryCode", poison.in("E8", "6")}});
        // Here the poison ends the value instead of standing inside it, so "L" must come out
        // alone.
        row("tbMedCf5Procedure", {{"RvsCode", "71010"}, {"Laterality", poison.in("L", "")}});
        ui().clear();
        const QString text = buildCf5();
        ASSERT_FALSE(text.isEmpty()) << shownTexts();
        const auto valid = validate(text, eclaims::kCf5DtdFile);
        EXPECT_TRUE(valid.valid) << valid.joined();
        const auto doc = platform::xml::Document::parse(text);
        EXPECT_EQ(doc.value("//DRGCLAIM/@Remarks"), "FIRST VISIT");
        EXPECT_EQ(doc.value("//SECONDARYDIAG/@SecondaryCode"), "E86");
        EXPECT_EQ(doc.value("//PROCEDURE/@Laterality"), "L");
        // An exact comparison: one line per poisoned field, in the order claim, secondary
        // diagnosis, procedure, and no line for the other fields.
        EXPECT_EQ(lines(cf5->GenerationError()),
                  QStringList({line("Remarks of DRGCLAIM"), line("SecondaryCode of SECONDARYDIAG"),
                               line("Laterality of PROCEDURE")}));
        EXPECT_FALSE(cf5->isCF5Success());
        expectOnlyTheCheckList(cf5->GenerationError());
    }
}

}  // namespace
