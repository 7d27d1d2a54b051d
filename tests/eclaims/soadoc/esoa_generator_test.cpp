// The statement of account's frame and sections: the file and its name, the two ways of
// writing it, the DTD and field checks, the error path, and the value rules of the sections
// (category mapping, proper case, service dates, the two label sets).

#include <QDir>
#include <QFileInfo>

#include "eclaims/facade_fixture.h"
#include "eclaims/soadoc/soa_fixture.h"

namespace {

using testsupport::kSoaAdmission;

struct EsoaGenerator : testsupport::SoaFixture {
    QString expectedPath() const {
        return platform::os::joinPath(documents(), "ESA123456_AUTO_12192026.xml");
    }
    // Builds in preview mode and parses the result. It uses EXPECT because the ASSERT macros of
    // GoogleTest work only in functions that return void; a test that needs to stop on empty text
    // calls buildEsoa itself.
    platform::xml::Document built() {
        const QString text = buildEsoa();
        EXPECT_FALSE(text.isEmpty()) << ui().last().text;
        return platform::xml::Document::parse(text);
    }
};

TEST_F(EsoaGenerator, TheFileIsNamedByPrefixAdmissionFreePartAndDayAndHoldsTheReturnedText) {
    const QString text = buildEsoa();
    ASSERT_FALSE(text.isEmpty()) << ui().last().text;
    EXPECT_EQ(esoa->filePath(), expectedPath());
    EXPECT_EQ(testsupport::readFile(expectedPath()), text.toUtf8());
    // The text begins with the root element, without an XML declaration, and the file holds the
    // same bytes.
    EXPECT_FALSE(text.startsWith("<?xml"));
    EXPECT_TRUE(esoa->isESOASuccess());
    EXPECT_FALSE(ui().anyShown()) << ui().last().text;
}

TEST_F(EsoaGenerator, WithoutPreviewTheGatewayWritesTheFileAndTheDtdCheckRunsOnIt) {
    auto gateway = std::make_shared<testsupport::FakeComponent>("QueltaElectronicClaims");
    // A null answer to the write counts as done. The DTD check gets no answer set here, and the
    // build still ends as a success.
    gateway->answer("WriteXmlToFile", QVariant());
    components::ScopedProgId fake("QueltaElectronicClaims", [gateway] { return gateway; });
    const QString text = buildEsoa(false);
    ASSERT_FALSE(text.isEmpty()) << ui().last().text;
    // Calls made before the write are cut off, and the rest must be exactly these two in this
    // order: the check is given a path, so the file has to be there first.
    EXPECT_EQ(gateway->members().mid(gateway->members().indexOf("WriteXmlToFile")),
              QStringList({"WriteXmlToFile", "ValidateESOAXmlToDtd"}));
    EXPECT_EQ(gateway->argsOf("WriteXmlToFile").value(0).toString(), expectedPath());
    EXPECT_EQ(gateway->argsOf("WriteXmlToFile").value(1).toString(), text);
    EXPECT_EQ(gateway->argsOf("ValidateESOAXmlToDtd").value(0).toString(), expectedPath());
    EXPECT_TRUE(esoa->isESOASuccess());
}

// A write the gateway could not make, and a DTD check it could not make, are no success.
TEST_F(EsoaGenerator, AFailedGatewayWriteOrAnUnmadeDtdCheckLeavesTheBuildUnsuccessful) {
    // Each round breaks one gateway member. Both leave the text returned and the flag false, so a
    // check that could not be made is not taken for one that passed.
    for (const char* member : {"WriteXmlToFile", "ValidateESOAXmlToDtd"}) {
        SCOPED_TRACE(member);
        auto gateway = std::make_shared<testsupport::FakeComponent>("QueltaElectronicClaims");
        gateway->fail(member, "gateway down");
        components::ScopedProgId fake("QueltaElectronicClaims", [gateway] { return gateway; });
        // The same words are expected in both rounds, so messages from the first must not be left
        // for the second.
        ui().clear();
        EXPECT_FALSE(buildEsoa(false).isEmpty());
        EXPECT_FALSE(esoa->isESOASuccess());
        EXPECT_TRUE(criticalTexts().join("\n").contains("gateway down"));
    }
}

TEST_F(EsoaGenerator, TheDtdAnswerIsShownBeforeTheFieldLinesAndTheTextIsStillReturned) {
    auto gateway = std::make_shared<testsupport::FakeComponent>("QueltaElectronicClaims");
    // Text in the answer is the complaint of the check itself, unlike a failing call. It fails the
    // build, but is only shown: GenerationError holds the field lines alone.
    gateway->answer("ValidateESOAXmlToDtd", "Element eSOA: not what the insurer wants");
    components::ScopedProgId fake("QueltaElectronicClaims", [gateway] { return gateway; });
    // This adds a field error to the DTD complaint, so that the order of the two messages can be
    // seen.
    eclaims::gEClaimsSettings.AccreditationNumber = "";
    EXPECT_FALSE(buildEsoa().isEmpty());
    EXPECT_FALSE(esoa->isESOASuccess());
    const QString line = "Incorrect value for Accreditation Number : [[Cannot be blank]]\r\n";
    EXPECT_EQ(esoa->GenerationError(), line);
    EXPECT_EQ(criticalTexts(), QStringList({"Element eSOA: not what the insurer wants", line}));
    EXPECT_TRUE(QFileInfo::exists(expectedPath()));
}

TEST_F(EsoaGenerator, TheRootsChecksHoldTheirLimits) {
    struct Case {
        QString accreditation, certificate;
        QStringList lines;
    };
    const QString max50 =
        "Incorrect value for Accreditation Number : [[Maximum of 50 Characters Only]]";
    // Each limit is tried on both sides: 50 and 2000 characters pass, 51 and 2001 are reported. A
    // blank certificate is an error too, and its message calls it EClaim Transmittal ID.
    const QList<Case> cases = {
        {QString(50, 'A'), QString(2000, 'C'), {}},
        {QString(51, 'A'), "CERT", {max50}},
        {"H1", "", {"Incorrect value for EClaim Transmittal ID : [[Cannot be blank]]"}},
        {"H1",
         QString(2001, 'C'),
         {"Incorrect value for EClaim Transmittal ID : [[Maximum of 2000 Characters Only]]"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.accreditation.size());
        eclaims::gEClaimsSettings.AccreditationNumber = c.accreditation;
        eclaims::gEClaimsSettings.CertificateId = c.certificate;
        const auto doc = built();
        // A value that is too long is still written whole, so the document shows what was wrong.
        EXPECT_EQ(doc.root().attribute("pHciPan"), c.accreditation);
        EXPECT_EQ(doc.root().attribute("pHciTransmittalId"), c.certificate);
        // The list must match exactly, so lines left from the case before would be caught here.
        EXPECT_EQ(lines(esoa->GenerationError()), c.lines);
        EXPECT_EQ(esoa->isESOASuccess(), c.lines.isEmpty());
    }
}

TEST_F(EsoaGenerator, AFailingSectionQueryEndsTheBuildWithoutFile) {
    // A query that fails differs from a field that fails: there is no text, no path and no file,
    // and one message carries the database's own words.
    conn->InjectFailure("tbMedEsoaProfessional", "the professionals table is locked");
    EXPECT_TRUE(buildEsoa().isEmpty());
    EXPECT_EQ(criticalTexts().size(), 1);
    EXPECT_TRUE(criticalTexts().value(0).contains("the professionals table is locked"));
    EXPECT_TRUE(esoa->filePath().isEmpty());
    EXPECT_FALSE(esoa->isESOASuccess());
    EXPECT_TRUE(QDir(documents()).entryList(QDir::Files).isEmpty());
}

TEST_F(EsoaGenerator, TheProcedureGetsSectionAdmissionAndEmployeeCodeAndRefusesAnUnknownSection) {
    // The section name is accepted in lower case, and with no rows added the result is empty
    // rather than an error.
    platform::db::Recordset rows = conn->CallProcedure(
        "MEDICARE..MedicRep_ESOAXml", {"roomandboardsummaryoffee", kSoaAdmission, "EMP1"});
    EXPECT_TRUE(rows.eof());
    EXPECT_THROW(conn->CallProcedure("MEDICARE..MedicRep_ESOAXml", {"EPCB", kSoaAdmission, "E"}),
                 platform::db::DbError);
    // Two arguments where the call above passes three: leaving out the employee code is refused as
    // well.
    EXPECT_THROW(conn->CallProcedure("MEDICARE..MedicRep_ESOAXml", {"HCIBALANCE", kSoaAdmission}),
                 platform::db::DbError);
}

// ---- the value rules ----------------------------------------------------------------------

TEST(EsoaValues, MapCategoryUpperCasesWithoutTrimming) {
    // Case is ignored but blanks count: one in front or inside a name makes it Others. So do a
    // name that is not in the list and an empty one.
    const QList<QPair<QString, QString>> cases = {
        {"ROOMANDBOARD", "RoomAndBoard"},
        {"roomandboard", "RoomAndBoard"},
        {" ROOMANDBOARD", "Others"},
        {"DrugsAndMedicine", "DrugsAndMedicine"},
        {"LABORATORYANDDIAGNOSTIC", "LaboratoryAndDiagnostic"},
        {"operatingroomfees", "OperatingRoomFees"},
        {"medicalsupplies", "MedicalSupplies"},
        {"MEDICAL SUPPLIES", "Others"},
        {"PROFESSIONALFEE", "Others"},
        {"", "Others"},
    };
    eclaims::ESOAXML host;
    for (const auto& [value, expected] : cases) {
        // A copy is passed, so the check after the call can show that the member leaves its
        // argument as it was and does not hand back the upper case form.
        QString argument = value;
        EXPECT_EQ(host.MapCategory(argument), expected) << value.toStdString();
        EXPECT_EQ(argument, value);
    }
}

TEST(EsoaValues, ProperCaseAndServiceDates) {
    // Each word gets a capital and the rest goes to lower case, so ML becomes Ml. Two blanks in a
    // row stay two.
    const QList<QPair<QString, QString>> proper = {
        {"TABLET", "Tablet"},
        {"ML BOTTLE", "Ml Bottle"},
        {"per bottle", "Per Bottle"},
        {"CHARITY FUND", "Charity Fund"},
        {"", ""},
        {"A  B", "A  B"},
    };
    for (const auto& [in, out] : proper)
        EXPECT_EQ(eclaims::ProperCase(in), out) << in.toStdString();
    // Dates are read with the month first, so 3/5/2021 is 5 March and comes out as 03-05-2021,
    // padded and without the time. Text that is no date is returned as it is.
    const QList<QPair<QString, QString>> dates = {
        {"2021-03-15 14:20:00", "03-15-2021"}, {"2021-03-15", "03-15-2021"},
        {"3/5/2021 2:05:00 PM", "03-05-2021"}, {"", ""},
        {"NOT A DATE", "NOT A DATE"},
    };
    for (const auto& [in, out] : dates)
        EXPECT_EQ(eclaims::ServiceDateValue(in), out) << in.toStdString();
}

TEST_F(EsoaGenerator, ItemsAreShapedByTheirRulesAndCheckedAsTheirTableSays) {
    item();
    // The blanks around the category are deliberate: MapCategory does not trim, so the section
    // must do it before mapping or this item would end up as Others.
    item({{"transDate", QVariant()},
          {"ESOA_CATEGORY", " medicalsupplies "},
          {"UnitOfMeasure", "ML BOTTLE"},
          {"Charges", QVariant()},
          {"ESOA_ITEM_CODE", QString(2001, 'X')}});
    // Here the blank is inside the name, where trimming does not help, so the category becomes
    // Others.
    item({{"transDate", "yesterday at noon"}, {"ESOA_CATEGORY", "MEDICAL SUPPLIES"}});
    const auto doc = built();
    const auto items = doc.select("/eSOA/ItemizedBillingItems/ItemizedBillingItem");
    ASSERT_EQ(items.size(), 3u);
    // The order of the attributes is part of the check, not only their names.
    EXPECT_EQ(items[0].attributeNames(),
              QStringList({"pServiceDate", "pItemCode", "pCategory", "pItemName",
                           "pUnitOfMeasurement", "pUnitPrice", "pQuantity", "pTotalAmount"}));
    EXPECT_EQ(items[0].attribute("pServiceDate"), "12-15-2026");
    EXPECT_EQ(items[0].attribute("pCategory"), "DrugsAndMedicine");
    EXPECT_EQ(items[0].attribute("pItemName"), "PARACETAMOL 500MG");
    EXPECT_EQ(items[0].attribute("pUnitOfMeasurement"), "Tablet");
    EXPECT_EQ(items[0].attribute("pUnitPrice"), "2.50");
    EXPECT_EQ(items[1].attribute("pServiceDate"), "");
    EXPECT_EQ(items[1].attribute("pCategory"), "MedicalSupplies");
    EXPECT_EQ(items[1].attribute("pUnitOfMeasurement"), "Ml Bottle");
    // A null charge gives an attribute that is there and empty, not one that is left out.
    EXPECT_TRUE(items[1].hasAttribute("pUnitPrice"));
    EXPECT_EQ(items[1].attribute("pUnitPrice"), "");
    // Text that is no date goes through in upper case. At 17 characters it breaks the limit of 10,
    // which a proper date such as 12-15-2026 just meets.
    EXPECT_EQ(items[2].attribute("pServiceDate"), "YESTERDAY AT NOON");
    EXPECT_EQ(items[2].attribute("pCategory"), "Others");
    // One line comes from the second item and one from the third, in document order. The null date
    // and the null charge of the second are not reported.
    EXPECT_EQ(lines(esoa->GenerationError()),
              QStringList({"Incorrect value for Itemized ItemID : [[Maximum of 2000 Characters "
                           "Only]]",
                           "Incorrect value for Last Service Date: : [[Maximum of 10 Characters "
                           "Only]]"}));
}

// The long value in the second amount: its label tells the writer's label set.
TEST_F(EsoaGenerator, EachCategoryReportsALongAmountUnderItsLabelSet) {
    const QString longAmount(2001, '9');
    // The first four categories report the discount under its own label, the last two under the
    // general label Amount Category.
    const QList<QPair<QString, QString>> cases = {
        {"ROOMANDBOARD", "SeniorCitizenDiscount Category"},
        {"DRUGSANDMEDICINE", "SeniorCitizenDiscount Category"},
        {"LABORATORYANDDIAGNOSTIC", "SeniorCitizenDiscount Category"},
        {"OPERATINGROOMFEES", "SeniorCitizenDiscount Category"},
        {"MEDICALSUPPLIES", "Amount Category"},
        {"OTHERS", "Amount Category"},
    };
    for (const auto& [category, label] : cases) {
        SCOPED_TRACE(category.toStdString());
        // The rows of the round before would otherwise stay in the table and add their own lines
        // to the error list.
        conn->Execute("DELETE FROM MEDICARE.tbMedEsoaSummaryOfFee");
        // Both amounts are one character too long. The first is reported as ActualCharges Category
        // in all six rounds, so only the second tells the label sets apart. The lines follow the
        // document's order, not the order given here.
        fee(category, {{"SeniorCitizenDiscount", longAmount}, {"ActualCharges", longAmount}});
        const auto doc = built();
        // The mapped category is also the name of the element that holds the fee, so
        // DRUGSANDMEDICINE is looked for under DrugsAndMedicine.
        const QString element = eclaims::MapCategory(category);
        const auto fees = doc.select("/eSOA/SummaryOfFees/" + element + "/SummaryOfFee");
        ASSERT_EQ(fees.size(), 1u);
        EXPECT_EQ(fees[0].attribute("pSeniorCitizenDiscount"), longAmount);
        EXPECT_EQ(lines(esoa->GenerationError()),
                  QStringList(
                      {"Incorrect value for ActualCharges Category : [[Maximum of 2000 "
                       "Characters Only]]",
                       "Incorrect value for " + label + " : [[Maximum of 2000 Characters Only]]"}));
    }
}

TEST_F(EsoaGenerator, ProfessionalsAmountsAndFundSourcesKeepTheirPlacesAndRules) {
    // Two rules in one row: the description gets proper case, and the blanks around the amount are
    // trimmed.
    row("tbMedEsoaFundSource", {{"Description", "charity fund"}, {"amount", " 500.00 "}});
    // The balance is added first but must come last in the document, so the section sets the order
    // of the kinds and not the table.
    row("tbMedEsoaAmount", {{"Kind", "PFBALANCE"}, {"amount", "100.00"}});
    row("tbMedEsoaAmount", {{"Kind", "PFPHILHEALTH"}, {"amount", "2000.00"}});
    row("tbMedEsoaAmount", {{"Kind", "PFPHILHEALTH"}, {"amount", "3000.00"}});
    // The row has no suffix and a null HMO. Both must still appear as empty attributes, and
    // neither is an error.
    row("tbMedEsoaProfessional", {{"PAN", "1234-5678901-2"},
                                  {"FirstName", "maria"},
                                  {"LastName", QString(2001, 'L')},
                                  {"ActualCharges", "5000.00"},
                                  {"HMO", QVariant()}});
    const auto doc = built();
    const auto others = doc.select("/eSOA/SummaryOfFees/Others/*");
    ASSERT_EQ(others.size(), 1u);
    EXPECT_EQ(others[0].name(), "OtherFundSource");
    EXPECT_EQ(others[0].attribute("pDescription"), "Charity Fund");
    EXPECT_EQ(others[0].attribute("pAmount"), "500.00");
    // No hospital amounts: the summary ends with Others.
    EXPECT_EQ(doc.select("/eSOA/SummaryOfFees/*").back().name(), "Others");
    QStringList names;
    for (const auto& e : doc.select("/eSOA/ProfessionalFees/*")) names << e.name();
    // Each of the two PFPHILHEALTH rows gives an element of its own; the amounts are not added up.
    EXPECT_EQ(names, QStringList({"ProfessionalFee", "PhilHealth", "PhilHealth", "Balance"}));
    const auto info = doc.selectSingle("/eSOA/ProfessionalFees/ProfessionalFee/ProfessionalInfo");
    EXPECT_EQ(info.attribute("pFirstName"), "MARIA");
    EXPECT_TRUE(info.hasAttribute("pSuffixName"));
    EXPECT_EQ(info.attribute("pSuffixName"), "");
    const auto fee = doc.selectSingle("/eSOA/ProfessionalFees/ProfessionalFee/SummaryOfFee");
    EXPECT_EQ(fee.attribute("pChargesNetOfApplicableVat"), "5000.00");
    EXPECT_EQ(fee.attribute("pHMO"), "");
    // Only the last name of 2001 characters is reported, and the label it is reported under is
    // Itemized Category.
    EXPECT_EQ(lines(esoa->GenerationError()),
              QStringList({"Incorrect value for Itemized Category : [[Maximum of 2000 Characters "
                           "Only]]"}));
}

}  // namespace
