// The claim's attending professionals: one PROFESSIONALS element per doctor row, the names
// cut of their suffix.

#include "eclaims/claimdoc/cf2_sections_fixture.h"

using namespace testsupport;
using eclaims::StandAloneSwitch;

namespace {

const QStringList kDoctorColumns = {"DoctorAccreCode",  "Doctorlastname", "DoctorFirstName",
                                    "DoctorMiddleName", "WithCoPay",      "DoctorCoPay",
                                    "DoctorSignDate"};

struct Professionals : Cf2SectionFixture {
    void SetUp() override {
        Cf2SectionFixture::SetUp();
        mainRow({{"Unused"}, {{Null}}});
    }
    // The names and suffix written for one doctor row of the given names.
    QString namesOf(const QVariant& last, const QVariant& first, const QVariant& middle = "M") {
        lists["3"] = {kDoctorColumns, {{"1234-5678901-2", last, first, middle, "N", "", ""}}};
        cf2 = writer.doc_.root().appendChild("CF2");
        writer.WriteProfessionals(cf2);
        const platform::xml::Element e = cf2.firstChild();
        return e.attribute("pDoctorLastName") + "|" + e.attribute("pDoctorFirstName") + "|" +
               e.attribute("pDoctorMiddleName") + "|" + e.attribute("pDoctorSuffix");
    }
};

TEST_F(Professionals, TheSuffixIsCutFromBothNamesAndTakenFromTheFirstNameFirst) {
    // The sample's suffix list (JR and III among its upper-case entries); the has-suffix flags
    // are all off and play no part.
    const struct {
        const char *last, *first, *middle, *written;
    } cases[] = {
        {"SANTOS", "JOSE JR", "M", "SANTOS|JOSE|M|JR"},
        {"SANTOS JR", "JOSE", "M", "SANTOS|JOSE|M|JR"},
        {"SANTOS III", "JOSE JR", "M", "SANTOS|JOSE|M|JR"},
        {" SANTOS  III ", "  JOSE", "M", "SANTOS|JOSE|M|III"},
        {"SANTOS Jr", "JOSE", "M", "SANTOS JR|JOSE|M|"},        // another letter case
        {"SANTOSJR", "JOSE", "M", "SANTOSJR|JOSE|M|"},          // glued to the name
        {"santos jr", "jose", "m", "SANTOS JR|JOSE|M|"},        // searched as stored
        {"SANTOS", "JOSE", "DELA JR", "SANTOS|JOSE|DELA JR|"},  // the middle name never is
        {"", "", "", "|||"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(namesOf(c.last, c.first, c.middle), QString(c.written))
            << c.last << "|" << c.first;
}

TEST_F(Professionals, EachDoctorRowGivesOneElementInTheListOrder) {
    lists["3"] = {kDoctorColumns,
                  {{" 1234-5678901-2 ", "REYES", "ANA", Null, " y ", "500.00", "03/15/2024"},
                   {"2222-0000000-1", "CRUZ", "BEN", "L", Null, Null, Null},
                   {Null, "LIM", "CARL", "O", "N", "0", "03/16/2024"}}};
    writer.WriteProfessionals(cf2);
    EXPECT_TRUE(
        sameMeaning("<CF2>"
                    "<PROFESSIONALS pDoctorAccreCode='1234-5678901-2' pDoctorLastName='REYES'"
                    " pDoctorFirstName='ANA' pDoctorMiddleName='' pDoctorSuffix=''"
                    " pWithCoPay='Y' pDoctorCoPay='500.00' pDoctorSignDate='03/15/2024'/>"
                    "<PROFESSIONALS pDoctorAccreCode='2222-0000000-1' pDoctorLastName='CRUZ'"
                    " pDoctorFirstName='BEN' pDoctorMiddleName='L' pDoctorSuffix=''"
                    " pWithCoPay='' pDoctorCoPay='' pDoctorSignDate=''/>"
                    "<PROFESSIONALS pDoctorAccreCode='' pDoctorLastName='LIM'"
                    " pDoctorFirstName='CARL' pDoctorMiddleName='O' pDoctorSuffix=''"
                    " pWithCoPay='N' pDoctorCoPay='0' pDoctorSignDate='03/16/2024'/>"
                    "</CF2>",
                    cf2));
    EXPECT_EQ(listCalls, (QList<platform::db::Params>{{"900001", "3"}}));
    EXPECT_TRUE(writer.section_.eof());  // left released
}

TEST_F(Professionals, NoDoctorRowWritesNothing) {
    writer.WriteProfessionals(cf2);
    EXPECT_TRUE(sameMeaning("<CF2/>", cf2));
}

TEST_F(Professionals, TheDoctorsFollowTheStandAloneSwitch) {
    turnOn(StandAloneSwitch);
    writer.WriteProfessionals(cf2);
    EXPECT_EQ(listProcedures, QStringList{"MedicRep_PatientXML_Multiple_StandAlone"});
}

TEST_F(Professionals, ANullFirstOrLastNameEndsTheSection) {
    // The suffix is looked for before the element is made: a NULL first name, or a NULL last
    // name behind a first name without a suffix, fails with no element for the row.
    EXPECT_THROW(namesOf("SANTOS", Null), eclaims::ClaimWriterError);
    EXPECT_TRUE(sameMeaning("<CF2/>", cf2));
    EXPECT_THROW(namesOf(Null, "JOSE"), eclaims::ClaimWriterError);
    EXPECT_TRUE(sameMeaning("<CF2/>", cf2));
    // Behind a first name with a suffix the last name is converted for its attribute.
    EXPECT_THROW(namesOf(Null, "JOSE JR"), eclaims::ClaimWriterError);
    EXPECT_TRUE(sameMeaning("<CF2><PROFESSIONALS pDoctorAccreCode='1234-5678901-2'/></CF2>", cf2));
}

}  // namespace
