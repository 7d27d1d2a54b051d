// Stored values holding characters that an XML document cannot carry: the claim document, in
// submission and in export mode, is written without them, parses and is valid, and one message
// names each field with its admission.

#include "components/progid.h"
#include "eclaims/claimdoc/migrate_fixture.h"
#include "support/xml_poisons.h"

namespace {

using platform::ui::Icon;
using platform::xml::Document;
using testsupport::ClaimRow;
using testsupport::XmlPoison;

constexpr const char* kAdmission = "99001";

// The poisoned fields of the claim: the main row's column (or the discharge diagnosis list's),
// where the document writes it, and the letters on either side of the poison.
struct Field {
    const char* column;
    const char* element;
    const char* attribute;
    const char* before;
    const char* after;
};
const Field kFields[] = {
    {"MailingAddress", "CF1", "pMailingAddress", "12 RIZAL ST", " BRGY UNO"},
    {"memberlastname", "CF1", "pMemberLastName", "DELA", " CRUZ"},
    {"ReferralReasons", "CF2", "pReferralReasons", "NUL", "inside"},
    {"AdmissionDiagnosis", "DIAGNOSIS", "pAdmissionDiagnosis", "PNEU", "MONIA"},
};
const Field kDischarge = {"Diagnosis", "DISCHARGE", "pDischargeDiagnosis", "DIS", "CHARGE"};

struct PoisonedClaimDocument : testsupport::MigrateFixture {
    // Every message shown, for a failure's description.
    QString shownTexts() {
        QStringList out;
        for (const auto& m : ui().shown()) out << m.text;
        return out.join("\n");
    }
    // The claim's rows with the poison in every field, and a header setting holding a lone
    // surrogate, which only a text the module holds itself can.
    void poisonRows(const XmlPoison& poison) {
        ClaimRow row = exportRow(kAdmission, "260309000001");
        for (const Field& f : kFields) row.set(f.column, poison.in(f.before, f.after));
        useMainRows({row});
        useExportRows({row});
        conn->Execute("DELETE FROM MEDICARE.tbMedDiagnosis WHERE IdNum = ?", {kAdmission});
        conn->Execute(
            "INSERT INTO MEDICARE.tbMedDiagnosis (IdNum, DiagID, Diagnosis) VALUES (?, 1, ?)",
            {kAdmission, poison.in(kDischarge.before, kDischarge.after)});
        eclaims::gEClaimsSettings.HospitalEmail =
            testsupport::loneSurrogate().in("claims", "@hospital.test");
    }

    // The document parses, is valid against `dtd`, holds every field without the poison, and
    // one message named every field.
    void expectWrittenWithout(const XmlPoison& poison, const QString& text, const char* dtd) {
        SCOPED_TRACE(poison.what);
        ASSERT_FALSE(text.isEmpty()) << shownTexts();
        const Document doc = Document::parse(text);
        const auto valid = platform::xml::validateAgainstDtd(doc, testsupport::sourcePath(dtd));
        EXPECT_TRUE(valid.valid) << valid.joined();
        QStringList fields = {"Header: pHospitalEmail of eCLAIMS"};
        EXPECT_EQ(doc.root().attribute("pHospitalEmail"), "claims@hospital.test");
        QList<Field> all(std::begin(kFields), std::end(kFields));
        all << kDischarge;
        for (const Field& f : all) {
            const platform::xml::Element e = doc.selectSingle(QString("//") + f.element);
            ASSERT_FALSE(e.isNull()) << f.element;
            EXPECT_EQ(e.attribute(f.attribute), QString(f.before) + f.after) << f.attribute;
            fields << QString("Admission %1: %2 of %3").arg(kAdmission, f.attribute, f.element);
        }
        ASSERT_EQ(ui().shown().size(), 1) << shownTexts();
        EXPECT_EQ(ui().last().icon, Icon::Exclamation);
        for (const QString& field : fields)
            EXPECT_TRUE(ui().last().text.contains(field)) << field << "\n" << shownTexts();
    }
};

TEST_F(PoisonedClaimDocument, TheSubmissionDocumentLeavesThePoisonOutAndNamesTheFields) {
    for (const XmlPoison& poison : testsupport::storedXmlPoisons()) {
        poisonRows(poison);
        ui().clear();
        const QString text = generate("", kAdmission, true);
        expectWrittenWithout(poison, text, "resources/dtd/eClaims.dtd");
        // The saved file is the same well-formed document.
        EXPECT_EQ(Document::parse(readText(lastPath)).toString(), Document::parse(text).toString())
            << poison.what;
    }
}

TEST_F(PoisonedClaimDocument, TheMigrationFileDecryptsToAWellFormedValidDocument) {
    for (const XmlPoison& poison : testsupport::storedXmlPoisons()) {
        poisonRows(poison);
        ui().clear();
        const QString text = exportClaim(kAdmission);
        expectWrittenWithout(poison, text, "resources/dtd/eClaimsExport.dtd");
        // What the importing site decrypts is the same document.
        const QString plain =
            components::createObject("QueltaXmlCrypt")
                ->call("DecryptXmlPayLoad", {QString("site pass"), readText(lastPath)})
                .toString();
        EXPECT_EQ(Document::parse(plain).toString(), Document::parse(text).toString())
            << poison.what;
    }
}

}  // namespace
