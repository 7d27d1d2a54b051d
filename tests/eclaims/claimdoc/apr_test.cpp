// How the claim form was signed on the patient's side: by thumbmark, by the patient's own
// signature or by a representative's, with the relationship and the reason.

#include "eclaims/claimdoc/cf2_sections_fixture.h"

using namespace testsupport;

namespace {

struct Apr : Cf2SectionFixture {
    // Stores a main row with the given columns, writes the signature section into a new CF2 and
    // returns it. A caller that leaves a column out makes the writer fail at the point where it
    // reads that column.
    platform::xml::Element write(const QVariant& thumbmark, const QVariant& rel,
                                 const QVariant& reason,
                                 QStringList columns = {"AprThumbmarkedBy", "AprDateSigned",
                                                        "AprRelCode", "AprRelDesc", "AprReasonCode",
                                                        "AprReasonDesc"}) {
        // The two descriptions have blanks around them and are in lower case, so the results also
        // show the trimming and upper-casing: " guardian " becomes GUARDIAN.
        const std::map<QString, QVariant> values = {{"AprThumbmarkedBy", thumbmark},
                                                    {"AprDateSigned", QDate(2024, 3, 15)},
                                                    {"AprRelCode", rel},
                                                    {"AprRelDesc", " guardian "},
                                                    {"AprReasonCode", reason},
                                                    {"AprReasonDesc", " abroad "}};
        QVariantList row;
        // The values are gathered in the order of the columns, which keeps the two lists in step.
        // An unknown column name throws here, as at does not insert.
        for (const QString& column : columns) row << values.at(column);
        mainRow({columns, {row}});
        // The fixture's cf2 is set before WriteApr runs, so a test can still reach the section
        // when the writer throws.
        cf2 = writer.doc_.root().appendChild("CF2");
        writer.WriteApr(cf2);
        return child("APR");
    }
};

TEST_F(Apr, TheSignatureChoosesItsElements) {
    const struct {
        QVariant thumbmark, rel, reason;
        const char* written;
    } cases[] = {
        // A thumbmark wins over a stored relationship and reason.
        {" p ", "S", "I", "<APR><APRBYTHUMBMARK pThumbmarkedBy='P'/></APR>"},
        {Null, Null, "I", "<APR><APRBYPATSIG pDateSigned='03-15-2024'/></APR>"},
        {"  ", " ", Null, "<APR><APRBYPATSIG pDateSigned='03-15-2024'/></APR>"},
        {"", "S", "I",
         "<APR><APRBYPATREPSIG pDateSigned='03-15-2024'><DEFINEDPATREPREL pRelCode='S'/>"
         "<DEFINEDREASONFORSIGNING pReasonCode='I'/></APRBYPATREPSIG></APR>"},
        {Null, " o ", "o",
         "<APR><APRBYPATREPSIG pDateSigned='03-15-2024'>"
         "<OTHERPATREPREL pRelCode='O' pRelDesc='GUARDIAN'/>"
         "<OTHERREASONFORSIGNING pReasonCode='O' pReasonDesc='ABROAD'/></APRBYPATREPSIG></APR>"},
        {Null, "c", Null,
         "<APR><APRBYPATREPSIG pDateSigned='03-15-2024'><DEFINEDPATREPREL pRelCode='C'/>"
         "<OTHERREASONFORSIGNING pReasonCode='' pReasonDesc='ABROAD'/></APRBYPATREPSIG></APR>"},
        {Null, "O", " i ",
         "<APR><APRBYPATREPSIG pDateSigned='03-15-2024'>"
         "<OTHERPATREPREL pRelCode='O' pRelDesc='GUARDIAN'/>"
         "<DEFINEDREASONFORSIGNING pReasonCode='I'/></APRBYPATREPSIG></APR>"},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(sameMeaning(c.written, write(c.thumbmark, c.rel, c.reason)))
            << c.thumbmark.toString() << "|" << c.rel.toString() << "|" << c.reason.toString();
}

TEST_F(Apr, AFailureHalfWayLeavesThePartialSignature) {
    // Both description columns are left out. Relationship S needs none and is written, but reason
    // O reads AprReasonDesc and throws.
    EXPECT_THROW(
        write(Null, "S", "O", {"AprThumbmarkedBy", "AprDateSigned", "AprRelCode", "AprReasonCode"}),
        platform::db::DbError);
    // The reason element is already in place with its code and lacks just pReasonDesc: the writer
    // fills the tree as it goes and takes nothing back on failure.
    EXPECT_TRUE(
        sameMeaning("<APR><APRBYPATREPSIG pDateSigned='03-15-2024'>"
                    "<DEFINEDPATREPREL pRelCode='S'/>"
                    "<OTHERREASONFORSIGNING pReasonCode='O'/>"
                    "</APRBYPATREPSIG></APR>",
                    child("APR")));
}

}  // namespace
