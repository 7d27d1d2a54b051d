// Stored values holding characters that an XML document cannot carry: the CF4 document is
// written without them, parses and is valid against its DTD, and a check line names each field
// with its admission.

#include "eclaims/cf4doc/cf4_fixture.h"
#include "support/xml_poisons.h"

namespace {

using testsupport::kAdmission;
using testsupport::XmlPoison;

struct Cf4PoisonedValues : testsupport::Cf4Fixture {
    // Every message shown, for a failure's description.
    QString shownTexts() {
        QStringList out;
        for (const auto& m : ui().shown()) out << m.text;
        return out.join("\n");
    }
    void poisonRows(const XmlPoison& poison) {
        for (const char* table : {"tbMedCf4Header", "tbMedCf4Enlistment", "tbMedCf4Medicine"})
            conn->Execute(QString("DELETE FROM MEDICARE.%1 WHERE IdNum = ?").arg(table),
                          {QString(kAdmission)});
        conn->Execute(
            "INSERT INTO MEDICARE.tbMedCf4Header (IdNum, EmrId, HciTransmittalNumber) "
            "VALUES (?, ?, 'T2612-00042')",
            {QString(kAdmission), poison.in("emr", "-7")});
        row("tbMedCf4Enlistment", enlistment({{"PatientAddbrgy", poison.in("pob", "lacion")}}));
        row("tbMedCf4Medicine", medicine({{"GenericName", poison.in("parac", "etamol")}}));
    }
};

TEST_F(Cf4PoisonedValues, TheDocumentLeavesThePoisonOutAndACheckLineNamesEachField) {
    const QString rest = QString(
                             " : [[Admission %1: characters an XML document cannot carry "
                             "were left out]]")
                             .arg(kAdmission);
    const QStringList expectedLines = {
        "Incorrect value for pEmrId of EPCB" + rest,
        "Incorrect value for pPatientAddbrgy of ENLISTMENT" + rest,
        "Incorrect value for pGenericName of MEDICINE" + rest,
    };
    for (const XmlPoison& poison : testsupport::storedXmlPoisons()) {
        SCOPED_TRACE(poison.what);
        poisonRows(poison);
        ui().clear();
        const QString text = build();
        ASSERT_FALSE(text.isEmpty()) << shownTexts();
        EXPECT_TRUE(validate(text).valid) << validate(text).joined();
        const auto doc = platform::xml::Document::parse(text);
        EXPECT_EQ(doc.root().attribute("pEmrId"), "EMR-7");
        EXPECT_EQ(doc.value("//ENLISTMENT/@pPatientAddbrgy"), "POBLACION");
        EXPECT_EQ(doc.value("//MEDICINE/@pGenericName"), "PARACETAMOL");
        // The saved file is the same document, and the DTD check found nothing: the only
        // message is the check list, which makes the build unsuccessful.
        EXPECT_TRUE(validate(QString::fromUtf8([&] {
                        QFile f(generator->filePath());
                        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
                    }()))
                        .valid);
        EXPECT_EQ(errorLines(), expectedLines);
        EXPECT_FALSE(generator->isSuccess());
        ASSERT_EQ(ui().shown().size(), 1);
        EXPECT_EQ(ui().last().icon, platform::ui::Icon::Critical);
        EXPECT_EQ(ui().last().text, generator->GenerationError());
    }
}

}  // namespace
