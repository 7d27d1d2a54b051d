// The CF2 sections in whole generations: their order under CF2, each claim of a batch with its
// own lists and sessions, a section failure ending the generation, and a signature record
// that fails half-way staying behind without ending anything.

#include <QDir>

#include "eclaims/claimdoc/cf2_sections_fixture.h"
#include "eclaims/claimdoc/writer_fixture.h"

namespace {

using platform::ui::Icon;
using platform::xml::Document;
using platform::xml::Element;
using testsupport::ClaimRow;
using testsupport::Null;

// The order is the contract for the doctor rows below: selectRows pairs each value with its column
// by position, and a row shorter than this list would read back NULL for the columns at its end.
const QStringList kDoctorColumns = {"DoctorAccreCode",  "Doctorlastname", "DoctorFirstName",
                                    "DoctorMiddleName", "WithCoPay",      "DoctorCoPay",
                                    "DoctorSignDate"};

// Joins whole-document generation to the table-driven lists. The base SetUp runs first because
// installLists needs the connection. The registered procedures look the tables up at each call, so
// a test may fill or clear lists and sessions after SetUp and the next generation sees the change.
struct Cf2Generation : testsupport::WriterFixture, testsupport::ClaimLists {
    void SetUp() override {
        WriterFixture::SetUp();
        installLists(*conn);
    }

    // The CF2 of every claim of a generated text.
    static std::vector<Element> cf2Of(const Document& doc) { return doc.select("//CLAIM/CF2"); }
    static QStringList childNames(const Element& e) {
        QStringList names;
        for (const Element& c : e.children()) names << c.name();
        return names;
    }
    // Whether the sections under a CF2 (its children, without CF2's own attributes) mean the
    // expected <CF2> fragment.
    static ::testing::AssertionResult sectionsMean(const QString& expectedXml, const Element& cf2) {
        // Copying the children under a new root leaves CF2's own attributes behind, so an expected
        // fragment need not repeat them and a difference points at a section.
        Document sections;
        Element root = sections.createRoot("CF2");
        for (const Element& c : cf2.children()) root.appendCopy(c);
        const QStringList differences =
            testsupport::differencesByMeaning(Document::parse(expectedXml), sections);
        if (differences.isEmpty()) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << differences.join("\n").toStdString()
                                             << "\nwritten: " << root.toString().toStdString();
    }
};

TEST_F(Cf2Generation, TheSectionsStandUnderCf2InTheirOrderWithEachClaimsOwnRows) {
    useMainRows({claimRow("1001")
                     .set("HEMOSessionDate", "Y")
                     .set("AdmissionDiagnosis", "fever")
                     .set("AprDateSigned", "2026-02-23 00:00:00"),
                 claimRow("1002")
                     .set("HEMOSessionDate", "Y")
                     .set("AprDateSigned", "2026-02-24 00:00:00")
                     .set("AprThumbmarkedBy", "R")});
    // A key with an admission is tried before the bare list number. Claim 1002 has no table under
    // either form, so its lists come back empty and rows leaking over from 1001 would show in its
    // CF2.
    lists["1001:1"] = {{"DiagId", "Diagnosis"}, {{"7", "dengue"}}};
    // The 7 after the bar is the DiagId of the list 1 row above. The writer passes it as the third
    // argument when it asks for a diagnosis's codes, which is how A91 ends up inside the DENGUE
    // element.
    lists["1001:8|7"] = {{"IcdCode"}, {{"A91"}}};
    // The two rows carry the suffix in different places: "REYES JR" in the last name gives REYES
    // and JR, while "BEN III" in the first name gives BEN and III.
    lists["1001:3"] = {kDoctorColumns,
                       {{"1111-1", "REYES JR", "ANA", "B", "N", "", "02/23/2026"},
                        {"2222-2", "CRUZ", "BEN III", "", "Y", "500", "02/23/2026"}}};
    sessionsOf("1001", {{"HEMODIALYSIS", QDate(2026, 2, 21)}});
    sessionsOf("1002", {{"HEMODIALYSIS", QDate(2026, 3, 1)}, {"HEMODIALYSIS", QDate(2026, 3, 4)}});

    const QString text = generate("260001", "", true);
    ASSERT_FALSE(text.isEmpty()) << ui().last().text;
    EXPECT_FALSE(ui().anyShown());
    const Document doc = Document::parse(text);
    const auto cf2 = cf2Of(doc);
    // Stops the test here when the count is wrong, since both elements are indexed below.
    ASSERT_EQ(cf2.size(), 2u);

    // Dates follow two rules here: session and signature dates come out with dashes, 02-21-2026,
    // while the doctor's sign date keeps the slashes of its row. An empty co-pay is still written
    // as an empty attribute.
    EXPECT_TRUE(sectionsMean(
        "<CF2><DIAGNOSIS pAdmissionDiagnosis='FEVER'>"
        "<DISCHARGE pDischargeDiagnosis='DENGUE'><ICDCODE pICDCode='A91'/></DISCHARGE>"
        "</DIAGNOSIS>"
        "<SPECIAL><PROCEDURES><HEMODIALYSIS><SESSIONS pSessionDate='02-21-2026'/>"
        "</HEMODIALYSIS></PROCEDURES></SPECIAL>"
        "<PROFESSIONALS pDoctorAccreCode='1111-1' pDoctorLastName='REYES' pDoctorFirstName='ANA'"
        " pDoctorMiddleName='B' pDoctorSuffix='JR' pWithCoPay='N' pDoctorCoPay=''"
        " pDoctorSignDate='02/23/2026'/>"
        "<PROFESSIONALS pDoctorAccreCode='2222-2' pDoctorLastName='CRUZ' pDoctorFirstName='BEN'"
        " pDoctorMiddleName='' pDoctorSuffix='III' pWithCoPay='Y' pDoctorCoPay='500'"
        " pDoctorSignDate='02/23/2026'/>"
        "<CONSUMPTION pEnoughBenefits='Y'>"
        "<BENEFITS pTotalHCIFees='12000' pTotalProfFees='3000' pGrandTotal='15000'/>"
        "</CONSUMPTION>"
        "<APR><APRBYPATSIG pDateSigned='02-23-2026'/></APR></CF2>",
        cf2[0]));

    // Without a doctor row CONSUMPTION follows SPECIAL; the sessions are the claim's own.
    EXPECT_EQ(childNames(cf2[1]), (QStringList{"DIAGNOSIS", "SPECIAL", "CONSUMPTION", "APR"}));
    // The row of 1002 has both a signing date and a thumbmark, and the thumbmark alone decides the
    // record: APRBYTHUMBMARK is written and the date appears nowhere. With no list 1 rows,
    // DIAGNOSIS has no DISCHARGE child.
    EXPECT_TRUE(
        sectionsMean("<CF2><DIAGNOSIS pAdmissionDiagnosis='PNEUMONIA'/>"
                     "<SPECIAL><PROCEDURES><HEMODIALYSIS>"
                     "<SESSIONS pSessionDate='03-01-2026'/>"
                     "<SESSIONS pSessionDate='03-04-2026'/>"
                     "</HEMODIALYSIS></PROCEDURES></SPECIAL>"
                     "<CONSUMPTION pEnoughBenefits='Y'>"
                     "<BENEFITS pTotalHCIFees='12000' pTotalProfFees='3000'"
                     " pGrandTotal='15000'/></CONSUMPTION>"
                     "<APR><APRBYTHUMBMARK pThumbmarkedBy='R'/></APR></CF2>",
                     cf2[1]));
}

// The cases run in order on one fixture, so tables left by one are still there for the next. Each
// arrange step therefore has to undo whatever earlier failure would otherwise strike first.
TEST_F(Cf2Generation, ASectionFailureIsShownAndEndsTheGeneration) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
        const char* shown;  // part of the message
    } cases[] = {
        {"a NULL session name",
         [this] {
             // The row does not ask for hemodialysis, yet the NULL name still fails. The empty
             // expected part matches any message, so this case checks just that some text is
             // shown.
             useMainRows({claimRow("1001")});
             sessionsOf("1001", {{Null, QDate(2026, 2, 21)}});
         },
         ""},
        {"a NULL expiry date of a written cataract record",
         [this] {
             // Drops the NULL session name of the case before, which would fail ahead of the
             // cataract record. The left eye's sticker number is enough to have the record
             // written, and the right eye's NULL expiry date then stops it.
             sessions.clear();
             useMainRows({claimRow("1001")
                              .set("LeftEyeIOLStickerNumber", "L-1")
                              .set("RightEyeIOLExpiryDate", Null)});
         },
         "RightEyeIOLExpiryDate"},
        {"a NULL doctor's first name",
         [this] {
             useMainRows({claimRow("1001")});
             // A bare list number serves any admission that has no table of its own.
             lists["3"] = {kDoctorColumns, {{"1111-1", "REYES", Null, "B", "N", "", ""}}};
         },
         "DoctorFirstName"},
        {"a fee amount that is no number when the benefit is not enough",
         [this] {
             lists.clear();
             // The list was cleared to remove the NULL first name. Examinations set to Y leads to
             // the branch where the benefit is not enough, and there the fee total must be a
             // number.
             useMainRows({claimRow("1001").set("Examinations", "Y").set("PFTotalAmount", "n/a")});
         },
         "PFTotalAmount"},
    };
    for (const Case& c : cases) {
        c.arrange();
        // Messages are cleared for each case so that the count of one below belongs to this
        // generation alone.
        ui().clear();
        EXPECT_EQ(generate("", "1001", true), "") << c.what;
        ASSERT_EQ(ui().shown().size(), 1) << c.what;
        EXPECT_EQ(ui().last().icon, Icon::Critical) << c.what;
        EXPECT_FALSE(ui().last().text.isEmpty()) << c.what;
        EXPECT_TRUE(ui().last().text.contains(c.shown)) << c.what << ": " << ui().last().text;
        EXPECT_EQ(lastPath, "") << c.what;
    }
    // Checked once after the loop: no case may have left a file in the documents folder.
    EXPECT_TRUE(QDir(documents()).entryList(QDir::Files).isEmpty());
}

TEST_F(Cf2Generation, ASignatureRecordFailingHalfWayStaysAndTheClaimGoesOn) {
    // The representative's "other" relationship needs AprRelDesc, which the rows lack.
    useMainRows({claimRow("1001")
                     .set("AprDateSigned", "2026-02-23 00:00:00")
                     .set("AprRelCode", "O")
                     .drop("AprRelDesc"),
                 claimRow("1002").set("AprDateSigned", "2026-02-24 00:00:00").drop("AprRelDesc")});
    const QString text = generate("260001", "", true);
    ASSERT_FALSE(text.isEmpty()) << ui().last().text;
    EXPECT_FALSE(ui().anyShown()) << ui().last().text;

    const Document doc = Document::parse(text);
    const auto claims = doc.select("//CLAIM");
    ASSERT_EQ(claims.size(), 2u);
    const auto cf2 = cf2Of(doc);
    ASSERT_EQ(cf2.size(), 2u);
    // What was written before the failing read is kept: the date and the relationship code stand,
    // and the description is simply absent. Rolling the record back would break this expectation.
    EXPECT_TRUE(
        testsupport::sameMeaning("<APR><APRBYPATREPSIG pDateSigned='02-23-2026'>"
                                 "<OTHERPATREPREL pRelCode='O'/></APRBYPATREPSIG></APR>",
                                 cf2[0].selectSingle("APR")));
    // The next claim lacks the same column but is signed by the patient, a record that does not
    // need it, so it comes out whole.
    EXPECT_TRUE(testsupport::sameMeaning("<APR><APRBYPATSIG pDateSigned='02-24-2026'/></APR>",
                                         cf2[1].selectSingle("APR")));
    // After the signature step the claim goes on with its case rates.
    const QStringList sections = childNames(claims[0]);
    EXPECT_EQ(sections.indexOf("ALLCASERATE"), sections.indexOf("CF2") + 1) << sections.join(",");
    // The call for list 4 with admission 1001 shows that the claim whose signature failed still
    // had its later list fetched.
    EXPECT_TRUE(listCalls.contains(platform::db::Params{"1001", "4"}));
}

}  // namespace
