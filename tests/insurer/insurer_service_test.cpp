// The stand-in insurer through the gateway on a loopback port: eligibility rules, credentials,
// uploads with receipts and claim series numbers, claims moving on until paid, vouchers, the
// look-ups, and state kept across a restart.

#include <gtest/gtest.h>
#include <httplib.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "components/gateway.h"
#include "components/gateway_protocol.h"
#include "components/pdfstorage.h"
#include "components/progid.h"
#include "insurer/claims_service.h"
#include "insurer/server.h"
#include "platform/xml/xml.h"
#include "support/support.h"

namespace {

using components::AutomationError;
using components::ObjectPtr;
using components::toObject;

// The order is user name, password, hospital code. ask() puts these three in front of an
// operation's own arguments, and InsurerState reads them by index, so reordering them breaks both
// fixtures.
const QVariantList kCredentials = {"BGH_WS_USER", "Bgh-ws-2026", "300571"};
// Both fixtures hand this to the service as its clock. Dates the service stamps itself can
// therefore be compared as fixed text: AsOf, TransmissionDate and ClaimDateRefile all come out as
// 03-20-2025.
const QDateTime kNow(QDate(2025, 3, 20), QTime(10, 30, 0));

// An invalid variant converts to an empty string, so a comparison with "" cannot tell an absent
// value from a blank one.
QString text(const ObjectPtr& o, const char* name) {
    return o->get(QString::fromLatin1(name)).toString();
}
// The result is null when the answer has no such part. Check it before passing it to text() or
// list(), which both dereference their argument.
ObjectPtr object(const ObjectPtr& o, const char* name) {
    return toObject(o->get(QString::fromLatin1(name)));
}
// An invalid variant gives an empty list, so no result and an empty result look alike here. Assert
// the size before using at() or an index on what comes back.
QList<ObjectPtr> list(const ObjectPtr& o, const char* name) {
    QList<ObjectPtr> out;
    for (const QVariant& v : o->get(QString::fromLatin1(name)).toList()) out << toObject(v);
    return out;
}

// Tests fill this by position, from {number, PIN} up to all seven values, so a new field belongs
// at the end. Inserted earlier, it would shift the values of the longer initialisers.
struct TestClaim {
    QString number;
    QString memberPin;
    QString lastName = "DELA CRUZ";
    QString firstName = "JUAN";
    QString admission = "03-01-2025";
    QString caseRate = "CR0001";
    // False writes "N/A" as the document's address, which makes the service return the claim on
    // the third status inquiry instead of vouchering it.
    bool documented = true;
};

// Builds one transmittal holding all the claims. The hospital code goes into the root attribute
// and also begins the transmittal number, so "300571" gives "3005710042", the number the receipt
// is expected to repeat.
QString claimDocument(const QList<TestClaim>& claims, const QString& hospital = "300571") {
    platform::xml::Document doc;
    auto root = doc.createRoot("eCLAIMS");
    root.setAttribute("pUserName", "BGH_WS_USER");
    root.setAttribute("pHospitalCode", hospital);
    auto tr = root.appendChild("eTRANSMITTAL");
    tr.setAttribute("pHospitalTransmittalNo", hospital + "0042");
    // Counts the claims handed in, including those the service will reject. The upload with a
    // blank and a repeated number states 4 here, while its receipt answers 2.
    tr.setAttribute("pTotalClaims", QString::number(claims.size()));
    for (const TestClaim& c : claims) {
        auto e = tr.appendChild("CLAIM");
        e.setAttribute("pClaimNumber", c.number);
        auto cf1 = e.appendChild("CF1");
        cf1.setAttribute("pMemberPIN", c.memberPin);
        cf1.setAttribute("pPatientLastName", c.lastName);
        cf1.setAttribute("pPatientFirstName", c.firstName);
        cf1.setAttribute("pPatientSuffix", "");
        cf1.setAttribute("pPatientMiddleName", "SANTOS");
        auto cf2 = e.appendChild("CF2");
        cf2.setAttribute("pAdmissionDate", c.admission);
        cf2.setAttribute("pDischargeDate", "03-04-2025");
        auto pro = cf2.appendChild("PROFESSIONALS");
        pro.setAttribute("pDoctorAccreCode", "1234-5678901-2");
        pro.setAttribute("pDoctorLastName", "SANTOS");
        pro.setAttribute("pDoctorFirstName", "RICARDO");
        // appendChild returns the new child, so the chained call leaves rate on the inner CASERATE
        // element and the attributes below land there, not on ALLCASERATE.
        auto rate = e.appendChild("ALLCASERATE").appendChild("CASERATE");
        rate.setAttribute("pCaseRateCode", c.caseRate);
        rate.setAttribute("pCaseRateAmount", "15600");
        auto doc1 = e.appendChild("DOCUMENTS").appendChild("DOCUMENT");
        doc1.setAttribute("pDocumentType", "CSF");
        doc1.setAttribute("pDocumentURL",
                          c.documented ? "http://127.0.0.1/storage/files/abc" : "N/A");
    }
    return doc.toString();
}

// Runs a real server on a loopback port and talks to it through a gateway object, which finds it
// by the configuration written into the sandbox's component folder. Status inquiries are not
// neutral reads: they move a claim through its stages, so the number and order of GetClaimStatus
// calls in a test are part of its expectations.
class Insurer : public ::testing::Test {
  protected:
    void SetUp() override {
        components::registerGateway();
        startServer();
    }
    // For a restart, reset server_ before calling this. The assignment below builds the new server
    // before it destroys the old one, so otherwise two servers would have the same state folder
    // open at once.
    void startServer() {
        server_ = std::make_unique<insurer::Server>(
            stateFolder(), insurer::ServiceOptions{1, [] { return kNow; }});
        server_->start();
        // Written again on each start because the address belongs to the new server. A failed
        // ASSERT leaves just this function: GoogleTest then skips the test body if SetUp was the
        // caller, but a test that restarts the server itself runs on.
        ASSERT_TRUE(
            insurer::writeGatewayConfig(sandbox_.componentFolder(), server_->endpointAddress()));
    }
    // Lies in the sandbox and not in the server object, so a second server started within the same
    // test finds what the first one wrote.
    QString stateFolder() const { return sandbox_.root() + "/insurer"; }

    // A document uploaded to the insurer's storage with the sample hospital's storage account;
    // the address it answered.
    QString storeDocument(const QString& code) {
        const QString path = sandbox_.root() + "/" + code + ".PDF.ENC";
        testsupport::writeFile(path, "encrypted " + code.toUtf8());
        return components::pdfstorage::upload({server_->storageUploadAddress(), "bgh_storage",
                                               "Bgh-store-2026", path, code, "300571", "12345",
                                               "PDF"});
    }

    // Passes the arguments as they are. Use it for operations without credentials, for another
    // hospital's credentials, and for answers that are plain values instead of objects.
    QVariant call(const char* member, const QVariantList& args) {
        return gateway_.call(QString::fromLatin1(member), args);
    }
    // Adds the sample hospital's credentials and expects an object back. Operations that answer a
    // string or a boolean, such as GetMemberPIN and AddRequiredDocument, go through call()
    // instead.
    ObjectPtr ask(const char* member, const QVariantList& args) {
        return toObject(call(member, kCredentials + args));
    }

    // The 25 eligibility values for a patient of a member.
    static QVariantList eligibility(const QString& pin, const QString& patientIs,
                                    const QString& first, const QString& born,
                                    const QString& admitted = "03-10-2025") {
        // The values are positional. The member's own names and birth date are fixed here and
        // match no sample member, yet the member-as-patient case is answered YES, so the decision
        // rests on the PIN, the relation and the patient's first name and birth date.
        return {pin,      "X",          "X", "",    "",  "01-01-1980", "ADDRESS", "4027", patientIs,
                admitted, "03-12-2025", "X", first, "",  "",           born,      "M",    "S",
                "",       "",           "",  "0",   "0", "1",          "N"};
    }

    // Status answers of a claim for `times` inquiries in a row.
    QStringList statuses(const QString& series, int times) {
        // Each pass is a real inquiry and moves the claim on, so statuses(series, 3) uses up three
        // steps. Some tests call it just for that effect and drop the result.
        QStringList out;
        for (int i = 0; i < times; ++i)
            out << text(list(ask("GetClaimStatus", {series}), "Claim").at(0), "Status");
        return out;
    }

    // Members are destroyed in reverse order: the gateway goes first, then the server, and the
    // sandbox with the state folder last. Keep sandbox_ declared ahead of server_ so the folder
    // outlives the server that writes to it.
    testsupport::Sandbox sandbox_;
    std::unique_ptr<insurer::Server> server_;
    components::GatewayObject gateway_;
};

TEST_F(Insurer, EligibilityFollowsMembershipContributionsAndDaysLeft) {
    // isOk needs three things together: a patient found under the PIN, qualifying contributions
    // and days left. The NO rows fail these one at a time, except the unknown member, who fails
    // them all. The child with another birth date still gets With3Over6 YES, because contributions
    // belong to the member and not to the patient.
    const struct {
        const char* what;
        QVariantList values;
        const char* isOk;
        const char* with3over6;
        const char* remainingDays;
        const char* document;  // code of the one document listed, "" for none
    } cases[] = {
        {"member as patient", eligibility("190512345678", "M", "JUAN", "03-15-1980"), "YES", "YES",
         "40", ""},
        {"spouse", eligibility("19-051234567-8", "S", "maria", "07-02-1982"), "YES", "YES", "45",
         ""},
        {"child with another birth date", eligibility("190512345678", "C", "JOSE", "01-01-2011"),
         "NO", "YES", "0", "PRD"},
        {"contributions stopped years ago", eligibility("020498765432", "M", "PEDRO", "08-08-1988"),
         "NO", "NO", "45", "POC"},
        {"days used up", eligibility("010122223333", "M", "ERNESTO", "04-04-1948"), "NO", "YES",
         "0", "BLD"},
        {"lifetime member", eligibility("030411112222", "M", "ROSARIO", "12-01-1950"), "YES", "YES",
         "35", ""},
        {"unknown member", eligibility("999999999999", "M", "NOBODY", "01-01-1990"), "NO", "NO",
         "0", "MDR"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ObjectPtr a = ask("IsClaimEligible", c.values);
        EXPECT_EQ(text(a, "isOk"), c.isOk);
        EXPECT_EQ(text(a, "With3Over6"), c.with3over6);
        EXPECT_EQ(text(a, "remainingDays"), c.remainingDays);
        // The Documents part has to be present even when nothing is required, since list()
        // dereferences it; an eligible patient gets the part with no Document in it.
        const QList<ObjectPtr> docs = list(object(a, "Documents"), "Document");
        // The QByteArray compares the text. Comparing the const char* with "" directly would
        // compare pointers, and equal literals need not share one address.
        if (QByteArray(c.document).isEmpty())
            EXPECT_TRUE(docs.isEmpty());
        else
            EXPECT_EQ(docs.isEmpty() ? QString() : text(docs.first(), "Code"), c.document);
    }

    // The answer's raw XML is the document that the module stores and reads back.
    const ObjectPtr a =
        ask("IsClaimEligible", eligibility("190512345678", "M", "JUAN", "03-15-1980"));
    // Parses the raw XML on its own, so the checks below compare it with the values the gateway
    // exposes as properties. Element names must match letter for letter, CONFINMENT included.
    const platform::xml::Document raw = platform::xml::Document::parse(text(a, "xml"));
    EXPECT_EQ(raw.value("/RESPONSE/@ISOK"), "YES");
    EXPECT_EQ(raw.value("//REFERENCENO"), text(a, "ReferenceNo"));
    EXPECT_EQ(raw.value("//CONFINMENT/@ADMITTED"), "03-10-2025");
    EXPECT_EQ(raw.value("//MEMBER/@PIN"), "190512345678");
    EXPECT_EQ(text(object(a, "Employer"), "Name"), "MABUHAY FOODS CORPORATION");
    EXPECT_EQ(text(object(a, "member"), "Suffix"), "JR.");
    EXPECT_EQ(text(a, "AsOf"), "03-20-2025");
    // Each call has its own tracking number; an unknown member has no patient or member part.
    EXPECT_NE(text(ask("IsClaimEligible", eligibility("190512345678", "M", "JUAN", "03-15-1980")),
                   "trackingNumber"),
              text(a, "trackingNumber"));
    const ObjectPtr unknown =
        ask("IsClaimEligible", eligibility("999999999999", "M", "NOBODY", "01-01-1990"));
    // A missing part is a null object here, not an object with blank fields, so callers have to
    // test for it before reading names from it.
    EXPECT_FALSE(object(unknown, "patient"));
    EXPECT_FALSE(object(unknown, "member"));
}

TEST_F(Insurer, HandedMembersAnswerEligibilityAndKnownPinsKeepTheirData) {
    // Dashes are part of the PIN handed over, while the inquiries below leave them out:
    // 21-050000001-7 and 210500000017 must lead to the same member.
    insurer::Member handed;
    handed.pin = "21-050000001-7";
    handed.lastName = "O'NEIL";
    handed.firstName = "RAMON";
    handed.suffix = "SR.";
    handed.birthDate = QDate(1961, 2, 3);
    handed.memberType = "S";
    // The last date lies nine days before the default admission of 03-10-2025, which still
    // qualifies. An admission on 03-10-2026 does not, as checked further down.
    handed.contributions = {{QDate(2024, 3, 1), QDate(2025, 3, 1)}};
    handed.dependants = {{"C", "O'NEIL", "LIZA", "CRUZ", "", QDate(2001, 9, 9), "F", 0}};
    insurer::Member known = handed;  // a members.json PIN under other names
    known.pin = "190512345678";
    known.firstName = "SOMEONE";
    // The return value counts members newly taken. Of the three handed over, the second has a PIN
    // the sample data already holds and the third repeats the first, which leaves 1.
    ASSERT_EQ(server_->holdMembers({handed, known, handed}), 1);

    const ObjectPtr child =
        ask("IsClaimEligible", eligibility("210500000017", "C", "LIZA", "09-09-2001"));
    EXPECT_EQ(text(child, "isOk"), "YES");
    EXPECT_EQ(text(child, "remainingDays"), "45");
    EXPECT_EQ(text(object(child, "patient"), "LastName"), "O'NEIL");
    EXPECT_EQ(text(object(child, "patient"), "BirthDate"), "09-09-2001");
    EXPECT_EQ(text(object(child, "member"), "FirstName"), "RAMON");
    EXPECT_EQ(text(object(child, "member"), "Suffix"), "SR.");
    EXPECT_EQ(text(object(child, "member"), "BirthDate"), "02-03-1961");
    // Contributions end before an admission a year on.
    EXPECT_EQ(text(ask("IsClaimEligible",
                       eligibility("210500000017", "C", "LIZA", "09-09-2001", "03-10-2026")),
                   "With3Over6"),
              "NO");

    const ObjectPtr juan =
        ask("IsClaimEligible", eligibility("190512345678", "M", "JUAN", "03-15-1980"));
    // The sample member's own name and 40 days show that the handed record with the same PIN
    // neither replaced nor merged into the existing one.
    EXPECT_EQ(text(object(juan, "member"), "FirstName"), "JUAN");
    EXPECT_EQ(text(juan, "remainingDays"), "40");

    // Kept across a restart: the member taken before wins over one handed again.
    server_.reset();
    startServer();
    insurer::Member again = handed;
    again.firstName = "OTHER";
    // Nothing is taken, because the PIN is now known from the state folder. The check on the first
    // name below shows that the stored record was also left unchanged.
    EXPECT_EQ(server_->holdMembers({again}), 0);
    const ObjectPtr kept =
        ask("IsClaimEligible", eligibility("210500000017", "C", "LIZA", "09-09-2001"));
    EXPECT_EQ(text(kept, "isOk"), "YES");
    EXPECT_EQ(text(object(kept, "member"), "FirstName"), "RAMON");
    // The middle name was given just in the dependant entry, so this shows that dependants are
    // stored along with their member.
    EXPECT_EQ(text(object(kept, "patient"), "MiddleName"), "CRUZ");
}

TEST_F(Insurer, WrongCredentialsAreRefusedWithTheInsurersMessage) {
    // The cases are a wrong password, a right user and password under another hospital's code, and
    // all three blank. The second shows that the hospital code is checked together with the login
    // and not merely passed along.
    const QVariantList wrong[] = {{"BGH_WS_USER", "guess", "300571"},
                                  {"BGH_WS_USER", "Bgh-ws-2026", "H92000456"},
                                  {"", "", ""}};
    for (const QVariantList& creds : wrong) {
        // Three kinds of operation, a search, a status inquiry and an upload, meet each set of
        // credentials, nine calls in all. The first pair spells out its type so that the bare
        // braces after it can convert to the same type.
        for (const auto& [op, args] :
             {std::pair<const char*, QVariantList>{"SearchHospital", {"X"}},
              {"GetClaimStatus", {"240610000001"}},
              {"EClaimsUpload", {claimDocument({{"C1", "190512345678"}})}}}) {
            SCOPED_TRACE(op);
            try {
                call(op, creds + args);
                // Reached if the call did not throw. It records the failure without leaving the
                // test, so the remaining combinations still run. A try block is used instead of
                // EXPECT_THROW because the message is checked too.
                ADD_FAILURE() << "accepted";
            } catch (const AutomationError& e) {
                EXPECT_TRUE(e.description().startsWith("AUTHENTICATION FAILED"));
            }
        }
    }
}

TEST_F(Insurer, UploadGivesAReceiptAndASeriesNumberPerClaim) {
    // Four claims go in: C1, C2, one without a number and C1 again. The first two are received and
    // the other two become remarks, so one bad claim does not refuse the whole upload.
    const ObjectPtr receipt = ask("EClaimsUpload", {claimDocument({{"C1", "190512345678"},
                                                                   {"C2", "190587654321"},
                                                                   {"", "190512345678"},
                                                                   {"C1", "190512345678"}})});
    EXPECT_EQ(text(receipt, "TotalClaims"), "2");
    EXPECT_EQ(text(receipt, "HospitalTransmittalNo"), "3005710042");
    EXPECT_EQ(text(receipt, "TransmissionDate"), "03-20-2025");
    // The hospital tells its own claims by the code its control numbers begin with.
    EXPECT_TRUE(text(receipt, "TransmissionControlNumber").remove('-').startsWith("300571"))
        << text(receipt, "TransmissionControlNumber").toStdString();
    const QList<ObjectPtr> remarks = list(receipt, "Remarks");
    ASSERT_EQ(remarks.size(), 2);  // the claim without a number and the repeated one
    // Remarks follow the order of the claims in the document, so index 1 is the repeated C1 and
    // index 0 the claim without a number.
    EXPECT_TRUE(text(remarks[1], "ErrDescription").contains("C1"));
    const QString ticket = text(receipt, "ReceiptTicketNumber");
    const platform::xml::Document raw = platform::xml::Document::parse(text(receipt, "xml"));
    EXPECT_EQ(raw.value("/eRECEIPT/@pReceiptTicketNumber"), ticket);
    EXPECT_EQ(raw.select("//REMARKS").size(), 2u);

    // The receipt gives no series numbers. They come from this second call with the ticket, and
    // the status inquiries of the other tests need them.
    const ObjectPtr map = ask("GetUploadedClaimsMap", {ticket});
    EXPECT_EQ(text(map, "ReceiptTicketNumber"), ticket);
    const QList<ObjectPtr> mapping = list(map, "Mapping");
    ASSERT_EQ(mapping.size(), 2);
    EXPECT_EQ(text(mapping[0], "ClaimNumber"), "C1");
    EXPECT_EQ(text(mapping[0], "patientlastname"), "DELA CRUZ");
    EXPECT_EQ(text(mapping[0], "AdmissionDate"), "03-01-2025");
    EXPECT_EQ(text(mapping[0], "ClaimSeriesLhio").size(), 12);
    EXPECT_NE(text(mapping[0], "ClaimSeriesLhio"), text(mapping[1], "ClaimSeriesLhio"));

    // A claim already received is not received twice; another hospital's ticket is unknown.
    const ObjectPtr again = ask("EClaimsUpload", {claimDocument({{"C2", "190587654321"}})});
    // The second upload still gets a receipt, with a total of 0, and no error. A caller has to
    // read the count to learn whether anything was taken.
    EXPECT_EQ(text(again, "TotalClaims"), "0");
    EXPECT_THROW(call("GetUploadedClaimsMap", {"SANPABLO-WS", "Spdh!2024-ws", "H92000456", ticket}),
                 AutomationError);
}

TEST_F(Insurer, AMapCanBeLeftUnreadyForItsFirstAsks) {
    // SetUp has already started a server with the usual options. It is destroyed first so that its
    // replacement does not open the state folder while the old one still holds it.
    server_.reset();
    // The third option is the number of asks for which a map stays unready. With 2, the asks at i
    // = 0 and i = 1 come back blank and the third one is filled.
    server_ = std::make_unique<insurer::Server>(stateFolder(),
                                                insurer::ServiceOptions{1, [] { return kNow; }, 2});
    server_->start();
    ASSERT_TRUE(
        insurer::writeGatewayConfig(sandbox_.componentFolder(), server_->endpointAddress()));
    const QString ticket = text(ask("EClaimsUpload", {claimDocument({{"C1", "190512345678"}})}),
                                "ReceiptTicketNumber");
    for (int i = 0; i < 2; ++i) {
        const QList<ObjectPtr> mapping = list(ask("GetUploadedClaimsMap", {ticket}), "Mapping");
        // An unready map already has one entry per claim, with blank fields. Its size therefore
        // says nothing about readiness; a caller must look at ClaimSeriesLhio.
        ASSERT_EQ(mapping.size(), 1);
        EXPECT_EQ(text(mapping[0], "ClaimNumber"), "") << i;
        EXPECT_EQ(text(mapping[0], "ClaimSeriesLhio"), "") << i;
    }
    const QList<ObjectPtr> mapping = list(ask("GetUploadedClaimsMap", {ticket}), "Mapping");
    EXPECT_EQ(text(mapping[0], "ClaimNumber"), "C1");
    EXPECT_EQ(text(mapping[0], "ClaimSeriesLhio").size(), 12);
}

TEST_F(Insurer, UploadOfAnotherHospitalsOrABrokenDocumentIsRefused) {
    // The four cases are another hospital's code under these credentials, XML that is cut off, a
    // foreign root element and a transmittal without claims. The literals are wrapped in QString
    // because the elements of a braced list in a range loop must share one type.
    for (const QString& doc : {claimDocument({{"C1", "190512345678"}}, "H92000456"),
                               QString("<eCLAIMS><eTRANSMITTAL>"), QString("<OTHER/>"),
                               QString("<eCLAIMS pHospitalCode=\"300571\"><eTRANSMITTAL/>"
                                       "</eCLAIMS>")})
        EXPECT_THROW(ask("EClaimsUpload", {doc}), AutomationError) << doc.toStdString();
}

TEST_F(Insurer, AnUnknownSeriesIsAnsweredAsNotFound) {
    // Blank series are ordinary questions too: they get an answer, not an error. The series comes
    // back exactly as sent, so the two spaces are not trimmed.
    for (const QString& series : {QString("999999999999"), QString(""), QString("  ")}) {
        const ObjectPtr claim = list(ask("GetClaimStatus", {series}), "Claim").at(0);
        EXPECT_EQ(text(claim, "Status"), "CLAIM SERIES NOT FOUND") << series.toStdString();
        EXPECT_EQ(text(claim, "ClaimSeriesLhio"), series);
    }
}

TEST_F(Insurer, TheSamplesClaimsAnswerTheirDenialReasonsAndDeficiencies) {
    const ObjectPtr denied = list(ask("GetClaimStatus", {"260512000901"}), "Claim").at(0);
    EXPECT_EQ(text(denied, "Status"), "DENIED");
    EXPECT_EQ(list(object(denied, "Denied"), "Reason").size(), 2);

    const ObjectPtr returned = list(ask("GetClaimStatus", {"260512000902"}), "Claim").at(0);
    EXPECT_EQ(text(returned, "Status"), "RETURN");
    const QList<ObjectPtr> defects = list(object(returned, "Return"), "Defects");
    ASSERT_EQ(defects.size(), 2);
    EXPECT_EQ(list(defects[0], "Requirement").size(), 2);
    // A defect may carry nothing but its deficiency text. Readers must accept an empty list of
    // requirements and still show the reason.
    EXPECT_EQ(list(defects[1], "Requirement").size(), 0);
    EXPECT_EQ(text(defects[1], "Deficiency"),
              "THE PATIENT'S NAME DIFFERS FROM THE MEMBER DATA RECORD");

    // Another provider's claim returned to this hospital, under a 15-digit series; a returned
    // or denied claim stays where it is.
    const QString rth = "260415300888017";
    EXPECT_EQ(statuses(rth, 3), (QStringList{"RETURN", "RETURN", "RETURN"}));
    EXPECT_EQ(text(list(ask("GetClaimStatus", {rth}), "Claim").at(0), "patientlastname"),
              "MENDOZA");
    // Only to the hospital they were returned to.
    const QVariantList other = {"SANPABLO-WS", "Spdh!2024-ws", "H92000456"};
    // Uses call() with the other hospital's credentials, since ask() would add the sample
    // hospital's. The answer is the same as for a series that does not exist, so it does not
    // reveal that the claim is there.
    EXPECT_EQ(text(list(toObject(call("GetClaimStatus", other + QVariantList{rth})), "Claim").at(0),
                   "Status"),
              "CLAIM SERIES NOT FOUND");
}

// Follows one claim through seven inquiries: IN PROCESS twice, VOUCHERING, WITH VOUCHER, then WITH
// CHEQUE three times, as that is the last stage. An inquiry added or removed in between shifts the
// expectations after it.
TEST_F(Insurer, PaidClaimMovesOnToVoucherAndChequeAndShowsOnTheVoucher) {
    const QString ticket = text(ask("EClaimsUpload", {claimDocument({{"C1", "190512345678"}})}),
                                "ReceiptTicketNumber");
    const QString series =
        text(list(ask("GetUploadedClaimsMap", {ticket}), "Mapping").at(0), "ClaimSeriesLhio");

    const ObjectPtr first = list(ask("GetClaimStatus", {series}), "Claim").at(0);
    EXPECT_EQ(text(first, "Status"), "IN PROCESS");
    EXPECT_EQ(list(object(first, "Trail"), "Process").size(), 1);
    const ObjectPtr second = list(ask("GetClaimStatus", {series}), "Claim").at(0);
    // The status is still IN PROCESS, but the trail has grown by one entry. That is how progress
    // shows before the status itself changes.
    EXPECT_EQ(list(object(second, "Trail"), "Process").size(), 2);
    // While the voucher is made the amounts are answered, without voucher or cheque.
    const ObjectPtr vouchering = list(ask("GetClaimStatus", {series}), "Claim").at(0);
    EXPECT_EQ(text(vouchering, "Status"), "VOUCHERING");
    const QList<ObjectPtr> pending = list(object(vouchering, "Payment"), "Payee");
    ASSERT_EQ(pending.size(), 2);
    EXPECT_EQ(text(pending[0], "ClaimAmount"), "10701.60");
    // Joins the two texts so that a single comparison shows both to be blank.
    EXPECT_EQ(text(pending[0], "voucherNo") + text(pending[0], "CheckNo"), "");
    // Inquiries four to six. The repeated WITH CHEQUE shows that the claim stops there.
    EXPECT_EQ(statuses(series, 3), (QStringList{"WITH VOUCHER", "WITH CHEQUE", "WITH CHEQUE"}));

    const ObjectPtr paid = list(ask("GetClaimStatus", {series}), "Claim").at(0);
    const ObjectPtr payment = object(paid, "Payment");
    const QList<ObjectPtr> payees = list(payment, "Payee");
    ASSERT_EQ(payees.size(), 2);  // the hospital and the doctor
    // Taken from the hospital's entry, but the voucher covers both payees: the look-up below
    // answers two payees and the sum of both amounts.
    const QString voucherNo = text(payees[0], "voucherNo");
    EXPECT_FALSE(voucherNo.isEmpty());
    EXPECT_FALSE(text(payees[0], "CheckNo").isEmpty());
    // Case rate CR0001: 10,920.00 to the hospital less 2%, 4,680.00 to the doctor less 10%.
    EXPECT_EQ(text(payees[0], "ClaimAmount"), "10701.60");
    EXPECT_EQ(text(payees[1], "ClaimAmount"), "4212.00");
    // 10,701.60 + 4,212.00 = 14,913.60, the net amounts. The gross parts, 10,920.00 + 4,680.00,
    // make up the full case rate of 15,600.00.
    EXPECT_EQ(text(payment, "TotalClaimAmountPaid"), "14913.60");

    const ObjectPtr voucher = ask("GetVoucherDetails", {voucherNo});
    const QList<ObjectPtr> claims = list(voucher, "Claim");
    ASSERT_EQ(claims.size(), 1);
    EXPECT_EQ(text(claims[0], "ClaimSeriesLhio"), series);
    const QList<ObjectPtr> charges = list(claims[0], "Charge");
    ASSERT_EQ(charges.size(), 2);
    // Charges carry the amounts before deductions, the hospital's as GrossAmount and the doctor's
    // as GPFee, whereas the voucher's TotalAmount below is the net sum.
    EXPECT_EQ(text(charges[0], "GrossAmount"), "10920.00");
    EXPECT_EQ(text(charges[1], "GPFee"), "4680.00");
    const ObjectPtr summary = object(voucher, "Summary");
    EXPECT_EQ(text(summary, "NumberOfClaims"), "1");
    EXPECT_EQ(text(summary, "TotalAmount"), "14913.60");
    EXPECT_EQ(list(summary, "Payee").size(), 2);
}

TEST_F(Insurer, ReturnedClaimGoesBackInProcessWithItsDocumentsAndUnqualifiedOnesAreDenied) {
    const QString ticket =
        text(ask("EClaimsUpload",
                 {claimDocument({
                     {"C1", "190512345678", "DELA CRUZ", "JUAN", "03-01-2025", "CR0001", false},
                     {"C2", "020498765432"},
                     {"C3", "999999999999"},
                 })}),
             "ReceiptTicketNumber");
    const QList<ObjectPtr> mapping = list(ask("GetUploadedClaimsMap", {ticket}), "Mapping");
    // The mapping keeps the order of the uploaded document, so index 0 is the undocumented claim
    // and indexes 1 and 2 are those to be denied.
    ASSERT_EQ(mapping.size(), 3);
    const QString returned = text(mapping[0], "ClaimSeriesLhio");

    // Two inquiries IN PROCESS come first, as for a claim that gets paid. The third one branches:
    // RETURN here, VOUCHERING for a complete claim.
    EXPECT_EQ(statuses(returned, 3), (QStringList{"IN PROCESS", "IN PROCESS", "RETURN"}));
    const ObjectPtr claim = list(ask("GetClaimStatus", {returned}), "Claim").at(0);
    const QList<ObjectPtr> defects = list(object(claim, "Return"), "Defects");
    ASSERT_EQ(defects.size(), 1);
    EXPECT_EQ(list(defects[0], "Requirement").size(), 2);

    // Documents go through the insurer's own storage; any address it never gave out refuses
    // the whole list and leaves the claim returned.
    const QString stored = storeDocument("POR");
    const QString other = storeDocument("MBC");
    ASSERT_TRUE(stored.startsWith("http://127.0.0.1:")) << stored.toStdString();
    // Builds the fragment AddRequiredDocument takes. The addresses go in unescaped, so they must
    // not contain characters that are special in XML.
    auto documents = [](const QStringList& urls) {
        QString xml = "<DOCUMENTS>";
        for (const QString& u : urls)
            xml += QString(R"(<DOCUMENT pDocumentType="POR" pDocumentURL="%1"/>)").arg(u);
        return xml + "</DOCUMENTS>";
    };
    // Keeps the real address up to its last slash and replaces the final part with 32 letters. The
    // form fits the insurer's storage, but the document was never stored.
    const QString unknownId = stored.left(stored.lastIndexOf('/') + 1) + QString(32, 'a');
    // Three of the five lists begin with a good address, which shows that one bad entry refuses
    // the whole list. In the last one, section('/', 3, -1) drops the scheme and host and keeps the
    // path, so a known path under another host must be refused as well.
    for (const QString& refused :
         {QString("<DOCUMENTS/>"), documents({"http://127.0.0.1/x"}), documents({stored, ""}),
          documents({stored, unknownId}),
          documents({other, "http://elsewhere.example/" + stored.section('/', 3, -1)})}) {
        SCOPED_TRACE(refused.toStdString());
        EXPECT_EQ(call("AddRequiredDocument", kCredentials + QVariantList{returned, refused}),
                  QVariant(false));
    }
    // Had a refused list been partly accepted, the claim would have left RETURN by now.
    EXPECT_EQ(statuses(returned, 1), QStringList{"RETURN"});
    const QString fragment = documents({stored, other});
    EXPECT_EQ(call("AddRequiredDocument", kCredentials + QVariantList{returned, fragment}),
              QVariant(true));
    // The accepted documents send the claim back to the start of its way. This inquiry is the
    // first IN PROCESS and the next list begins with the second, after which it goes on as a
    // complete claim does.
    const ObjectPtr refiled = list(ask("GetClaimStatus", {returned}), "Claim").at(0);
    EXPECT_EQ(text(refiled, "Status"), "IN PROCESS");
    EXPECT_EQ(text(refiled, "ClaimDateRefile"), "03-20-2025");
    EXPECT_EQ(statuses(returned, 3), (QStringList{"IN PROCESS", "VOUCHERING", "WITH VOUCHER"}));
    // Only a returned claim takes required documents.
    EXPECT_EQ(call("AddRequiredDocument", kCredentials + QVariantList{returned, fragment}),
              QVariant(false));

    for (int i : {1, 2}) {
        const QString series = text(mapping[i], "ClaimSeriesLhio");
        // Uses up the two IN PROCESS steps, so that the inquiry below is the third, where the
        // decision shows.
        statuses(series, 2);
        const ObjectPtr denied = list(ask("GetClaimStatus", {series}), "Claim").at(0);
        EXPECT_EQ(text(denied, "Status"), "DENIED");
        EXPECT_EQ(list(object(denied, "Denied"), "Reason").size(), 1);
    }
}

TEST_F(Insurer, EncryptedUploadIsReadWithTheHospitalsPayloadKey) {
    // The setting stays with gateway_ and applies to later uploads from it. The server is told
    // nothing here, so the upload succeeds just when this key matches the one it holds for the
    // hospital.
    call("XmlCryptSetting", {"phrase", "Bgh-payload-2026", true});
    EXPECT_EQ(text(ask("EClaimsUpload", {claimDocument({{"C1", "190512345678"}})}), "TotalClaims"),
              "1");
    call("XmlCryptSetting", {"phrase", "not-the-key", true});
    try {
        // C9 is a new number on purpose. A claim already received would be answered with a total
        // of 0, which is a different outcome from the refusal expected here.
        ask("EClaimsUpload", {claimDocument({{"C9", "190512345678"}})});
        ADD_FAILURE() << "accepted";
    } catch (const AutomationError& e) {
        EXPECT_TRUE(e.description().contains("CANNOT BE DECRYPTED"));
    }
}

TEST_F(Insurer, UploadsAndClaimsSurviveARestartWithoutPasswords) {
    const QString ticket = text(ask("EClaimsUpload", {claimDocument({{"C1", "190512345678"}})}),
                                "ReceiptTicketNumber");
    const QString series =
        text(list(ask("GetUploadedClaimsMap", {ticket}), "Mapping").at(0), "ClaimSeriesLhio");
    // Uses up both IN PROCESS steps before the restart. The first inquiry afterwards must then
    // answer VOUCHERING; a service that had lost the count would start again at IN PROCESS.
    statuses(series, 2);

    server_.reset();
    startServer();
    EXPECT_EQ(list(ask("GetUploadedClaimsMap", {ticket}), "Mapping").size(), 1);
    EXPECT_EQ(statuses(series, 1), QStringList{"VOUCHERING"});
    // Numbers drawn after the restart do not repeat those drawn before it.
    const QString next = text(ask("EClaimsUpload", {claimDocument({{"C2", "190512345678"}})}),
                              "ReceiptTicketNumber");
    EXPECT_NE(next, ticket);

    QByteArray state;
    for (const QString& f : QDir(stateFolder()).entryList(QDir::Files))
        state += testsupport::readFile(stateFolder() + "/" + f);
    // Guards the check below it: with no files read, the search for the password would succeed
    // without having looked at anything.
    EXPECT_FALSE(state.isEmpty());
    EXPECT_FALSE(state.contains("Bgh-ws-2026"));
}

TEST_F(Insurer, DoctorsMembersAndSearches) {
    // A doctor whose accreditation has ended is answered NO but keeps the start date, while an
    // unknown number has a blank one. The number comes back as it was sent, with or without
    // dashes.
    const struct {
        const char* number;
        const char* accredited;
        const char* start;
    } doctors[] = {{"123456789012", "YES", "01-01-2023"},
                   {"2345-6789012-3", "NO", "01-01-2020"},  // expired before the confinement
                   {"000000000000", "NO", ""}};
    for (const auto& d : doctors) {
        SCOPED_TRACE(d.number);
        const ObjectPtr a = ask("IsDoctorAccredited", {d.number, "03-01-2025", "03-04-2025"});
        EXPECT_EQ(text(a, "IsAccredited"), d.accredited);
        EXPECT_EQ(text(a, "AccreditationStart"), d.start);
        EXPECT_EQ(text(a, "DoctorAccreCode"), d.number);
    }
    EXPECT_EQ(call("GetDoctorPAN", kCredentials + QVariantList{"123456789000", "SANTOS", "RICARDO",
                                                               "LIM", "", "04-12-1970"}),
              QVariant("1234-5678901-2"));
    // No match is an empty string here, whereas GetMemberPIN below answers the words NO RECORD
    // FOUND. Callers need a different test for each.
    EXPECT_EQ(call("GetDoctorPAN", kCredentials + QVariantList{"345678901000", "LOPEZ", "MARK",
                                                               "UY", "", "02-02-1985"}),
              QVariant(""));
    EXPECT_EQ(call("GetMemberPIN",
                   kCredentials + QVariantList{"REYES", "ANA", "GARCIA", "", "11-30-1975"}),
              QVariant("19-058765432-1"));
    EXPECT_EQ(
        call("GetMemberPIN", kCredentials + QVariantList{"REYES", "ANA", "", "", "01-01-1975"}),
        QVariant("NO RECORD FOUND"));

    // The percent sign stands for any ending, so one prefix finds both employers. The next search
    // leaves the name blank and goes by the number alone.
    EXPECT_EQ(list(ask("SearchEmployer", {"", "MABUHAY%"}), "Employer").size(), 2);
    EXPECT_EQ(list(ask("SearchEmployer", {"200000000022", ""}), "Employer").size(), 1);
    // With no match the property is not set at all. It is read directly because list() would turn
    // it into an empty list and hide the difference.
    EXPECT_FALSE(ask("SearchEmployer", {"", "NOBODY%"})->get("Employer").isValid());
    EXPECT_EQ(list(ask("SearchHospital", {"calamba"}), "Hospital").size(), 1);

    const QList<ObjectPtr> rates =
        list(ask("SearchCaseRate", {"A97.0", "", "", "03-01-2025"}), "CaseRates");
    ASSERT_EQ(rates.size(), 1);  // only the rate in effect on that day
    EXPECT_EQ(text(rates[0], "caseRateCode"), "CR0004");
    EXPECT_EQ(text(list(rates[0], "amount").at(0), "PrimaryCaseRate"), "19000.00");
    EXPECT_EQ(list(ask("SearchCaseRate", {"", "47562", "", ""}), "CaseRates").size(), 1);
    // The search window's hint text in the date box searches every effectivity, as no date.
    EXPECT_EQ(list(ask("SearchCaseRate", {"A97.0", "", "", "Ex. 02-14-2024"}), "CaseRates").size(),
              list(ask("SearchCaseRate", {"A97.0", "", "", ""}), "CaseRates").size());
    // Gives the checks above their meaning: the code has several effectivities, so a single rate
    // for 03-01-2025 means the date did filter, and the equal sizes were not both zero or one.
    EXPECT_GT(list(ask("SearchCaseRate", {"A97.0", "", "", ""}), "CaseRates").size(), 1);

    // The voucher of the sample data: two claims, one hospital and two doctors as payees.
    const ObjectPtr voucher = ask("GetVoucherDetails", {"2024-07-000123"});
    EXPECT_EQ(list(voucher, "Claim").size(), 2);
    EXPECT_EQ(list(object(voucher, "Summary"), "Payee").size(), 3);
    // A voucher the hospital does not have is answered without a number and without claims.
    const ObjectPtr unknown = ask("GetVoucherDetails", {"NO-SUCH"});
    EXPECT_EQ(text(unknown, "voucherNo"), "");
    EXPECT_TRUE(list(unknown, "Claim").isEmpty());
    // The Summary part is still there for an unknown voucher, with no payees in it, so a caller
    // can read it without first testing for null.
    EXPECT_TRUE(list(object(unknown, "Summary"), "Payee").isEmpty());
}

TEST_F(Insurer, AnswersTheProbeAndTheServiceTimeOnLoopbackOnly) {
    EXPECT_TRUE(server_->endpointAddress().startsWith("http://127.0.0.1:"));
    // A plain HTTP client is used because the probe is a GET that bypasses the gateway.
    httplib::Client client("127.0.0.1", server_->port());
    auto res = client.Get(insurer::Server::kEndpointPath);
    // The result is empty when no connection was made, so this must be a fatal check: the next
    // line dereferences it.
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    // Needs no credentials, so it goes through call(). The format, with slashes and a time,
    // differs from the dashed dates in the other answers.
    EXPECT_EQ(call("GetServerDateTime", {}), QVariant("03/20/2025 10:30:00"));
    EXPECT_FALSE(call("GetServerVersion", {}).toString().isEmpty());
    EXPECT_EQ(call("GetToken", {"H92006571", "CERT-1"}).toString().size(), 32);
    // The storage service shares the port.
    auto upload = client.Post("/storage/upload");
    ASSERT_TRUE(upload);
    // The empty post need not succeed. Any status other than 404 shows that the path has a handler
    // on this port.
    EXPECT_NE(upload->status, 404);
}

}  // namespace

// ---- the state kept between runs -----------------------------------------------------------

class InsurerState : public ::testing::Test {
  protected:
    using Service = insurer::ClaimsService;
    // The one address the document check in open() accepts. The fragment in the restart test
    // repeats it as literal text, so the two must be changed together.
    static constexpr const char* kStoredUrl = "http://127.0.0.1/x";

    // Creates the service directly on a folder, without server or gateway. Opening a folder again
    // after the earlier service is gone is what the tests below mean by a restart.
    std::unique_ptr<Service> open(const QString& folder) const {
        auto s = std::make_unique<Service>(insurer::SampleData::builtIn(), folder,
                                           insurer::ServiceOptions{1, [] { return kNow; }});
        // The check is a function held by the object, not part of the stored state, so it has to
        // be set again after each open.
        s->setStoredDocumentCheck([](const QString& url) { return url == kStoredUrl; });
        return s;
    }
    // Writes a request in the gateway's own format, hands it to the service and returns the raw
    // answer, which lets tests compare bytes. The status check is an EXPECT because an ASSERT
    // cannot be used in a function that returns a value.
    static QByteArray ask(Service& s, const char* op,
                          std::initializer_list<std::pair<QString, QString>> args) {
        components::gateway::Request r;
        r.operation = QString::fromLatin1(op);
        r.hasCredentials = true;
        r.userName = kCredentials[0].toString();
        r.password = kCredentials[1].toString();
        r.hospitalCode = kCredentials[2].toString();
        for (const auto& [name, value] : args) r.args.push_back({name, value});
        const Service::HttpAnswer a = s.handle(components::gateway::writeRequest(r));
        EXPECT_EQ(a.status, 200) << a.body.toStdString();
        return a.body;
    }
    // The claim series numbers of an upload of `claims`.
    static QStringList upload(Service& s, const QList<TestClaim>& claims) {
        // Uploads the claims, takes the ticket from the receipt and asks for the map with it.
        // Claims the service rejects leave no entry in the map, so callers check the size before
        // they rely on positions.
        const QByteArray receipt = ask(s, "EClaimsUpload", {{"Document", claimDocument(claims)}});
        const QString ticket = platform::xml::Document::parse(receipt)
                                   .selectSingle("//*[@ReceiptTicketNumber]")
                                   .attribute("ReceiptTicketNumber");
        QStringList series;
        const auto map = platform::xml::Document::parse(
            ask(s, "GetUploadedClaimsMap", {{"ReceiptTicketNumber", ticket}}));
        for (const auto& m : map.select("//Mapping")) series << m.attribute("ClaimSeriesLhio");
        return series;
    }

    testsupport::Sandbox sandbox_;
};

TEST_F(InsurerState, ARestartedServiceAnswersExactlyAsOneThatKeptRunning) {
    const QString kept = sandbox_.root() + "/kept", restarted = sandbox_.root() + "/restarted";
    // Both services get the same requests in the same order. a stays open throughout, b is closed
    // and opened again each round, and any difference between their answers is something the
    // stored state failed to carry over.
    std::unique_ptr<Service> a = open(kept), b = open(restarted);
    // One claim for each way through the stages: C1 goes on to payment, C2 has no document and is
    // returned, C3 has an unknown PIN and is denied.
    const QList<TestClaim> claims = {
        {"C1", "190512345678"},
        {"C2", "190512345678", "DELA CRUZ", "JUAN", "03-01-2025", "CR0001", false},
        {"C3", "999999999999"}};
    const QStringList series = upload(*a, claims);
    ASSERT_EQ(series.size(), 3);
    // Equal numbers from two separate folders show that series are drawn from the state and not at
    // random. The byte comparison of answers below depends on that.
    ASSERT_EQ(upload(*b, claims), series);

    const QString fragment =
        R"(<DOCUMENTS><DOCUMENT pDocumentType="SOA" pDocumentURL="http://127.0.0.1/x"/></DOCUMENTS>)";
    for (int round = 0; round < 6; ++round) {
        // Every other restart first finds the journal's last entry cut short by a crash.
        if (round % 2) {
            // The service is closed first so that the broken text comes after everything it wrote.
            // The journal file in this block is closed at its end, before open() below reads the
            // folder.
            b.reset();
            QFile journal(restarted + "/claims-state.journal");
            ASSERT_TRUE(journal.open(QIODevice::Append));
            // Half an entry, with no end to its JSON. If its nextClaim were taken over, b would
            // draw other numbers than a in the last check. Rounds 2 and 4 then read back what was
            // written after such a cut.
            journal.write(R"({"nextClaim":99,"claims":[{"series":)");
        }
        // Needed before the assignment, which would otherwise open the folder while the old
        // service still has it. In odd rounds b is empty already and this does nothing.
        b.reset();
        b = open(restarted);
        for (const QString& s : series)
            ASSERT_EQ(ask(*a, "GetClaimStatus", {{"ClaimSeriesLhio", s}}),
                      ask(*b, "GetClaimStatus", {{"ClaimSeriesLhio", s}}))
                << "round " << round << ", claim " << s.toStdString();
        // C2 answers RETURN from its third inquiry, in round 2, so by the end of round 3 it can
        // take documents. Rounds 4 and 5 then compare the refiled claim across restarts.
        if (round == 3) {
            for (Service* s : {a.get(), b.get()})
                EXPECT_TRUE(ask(*s, "AddRequiredDocument",
                                {{"ClaimSeriesLhio", series[1]}, {"Documents", fragment}})
                                .contains("true"));
        }
    }
    // Numbers drawn after the restarts go on from those drawn before.
    EXPECT_EQ(upload(*a, {{"C4", "190512345678"}}), upload(*b, {{"C4", "190512345678"}}));
}

TEST_F(InsurerState, AnInquiryWritesWhatChangedNotEveryClaim) {
    const QString folder = sandbox_.root() + "/insurer";
    std::unique_ptr<Service> s = open(folder);
    QList<TestClaim> many;
    for (int i = 0; i < 400; ++i) many.append({QStringLiteral("C%1").arg(i), "190512345678"});
    const QStringList series = upload(*s, many);
    ASSERT_EQ(series.size(), 400);
    // Reopening comes before the snapshot is read, so the file compared below is the one a freshly
    // started service works from, with all 400 claims in it.
    s.reset();
    s = open(folder);
    const QByteArray snapshot = testsupport::readFile(folder + "/claims-state.json");
    ASSERT_GT(snapshot.size(), 100 * 1000);

    // Ten inquiries on a single claim must leave the snapshot byte for byte the same and add less
    // than 40,960 bytes to the journal. Writing out all the claims each time would come to more
    // than 1,000,000.
    for (int i = 0; i < 10; ++i) ask(*s, "GetClaimStatus", {{"ClaimSeriesLhio", series[7]}});
    EXPECT_EQ(testsupport::readFile(folder + "/claims-state.json"), snapshot);
    EXPECT_LT(QFileInfo(folder + "/claims-state.journal").size(), 10 * 4096);
}

TEST_F(InsurerState, HandedClaimsAreHeldWithTheirStatusOnceAndKept) {
    const QString folder = sandbox_.root() + "/insurer";
    std::unique_ptr<Service> s = open(folder);
    // The base for the three claims below, which copy it and change what matters to them. Fields
    // they do not set, such as the voucher number, keep these values.
    insurer::HeldClaim paid;
    paid.claimSeriesLhio = "260301000001";
    paid.hospitalCode = "300571";
    paid.lastName = "REYES";
    paid.status = "WITH VOUCHER";
    paid.amountPaid = "4900.00";
    paid.voucherNo = "V260310-01";
    paid.voucherDate = QDate(2026, 3, 10);
    insurer::HeldClaim inProcess = paid;
    inProcess.claimSeriesLhio = "260301000002";
    inProcess.status = "IN PROCESS";
    inProcess.trail = {{"RECEIVED", QDate(2026, 3, 2)}};
    insurer::HeldClaim unknown = paid;
    unknown.claimSeriesLhio = "260301000003";
    // This status says there is no claim, so there is nothing to hold, and the service leaves it
    // out.
    unknown.status = "CLAIM SERIES NOT FOUND";
    insurer::HeldClaim sample = paid;  // the sample's denied claim is held already
    sample.claimSeriesLhio = "260512000901";
    // Counts what was newly taken: of the four, paid and inProcess. The answer for the third
    // series would read the same if it were held, so this count is what shows that it is not.
    ASSERT_EQ(s->hold({paid, inProcess, unknown, sample}), 2);

    // Captures s by reference, so it goes on working after s is reopened below. Each call is an
    // inquiry and moves the claim on by one step.
    auto answer = [&](const QString& series) {
        return platform::xml::Document::parse(
            ask(*s, "GetClaimStatus", {{"ClaimSeriesLhio", series}}));
    };
    const platform::xml::Document withVoucher = answer("260301000001");
    const auto payee = withVoucher.selectSingle("//Payee");
    EXPECT_EQ(payee.attribute("ClaimAmount"), "4900.00");
    EXPECT_EQ(payee.attribute("voucherNo"), "V260310-01");
    // The first inquiry answers the claim as it was handed over, with its single trail entry. The
    // step forward shows in the next one.
    EXPECT_EQ(answer("260301000002").select("//Process").size(), 1u);
    EXPECT_EQ(answer("260301000003").selectSingle("//Claim").attribute("Status"),
              "CLAIM SERIES NOT FOUND");
    // The handed copy said WITH VOUCHER. DENIED shows that the claim already held won.
    EXPECT_EQ(answer("260512000901").selectSingle("//Claim").attribute("Status"), "DENIED");

    // Kept across a restart, with how far they have come; handing them again changes nothing.
    s.reset();
    s = open(folder);
    EXPECT_EQ(s->hold({paid, inProcess}), 0);
    // The second inquiry on this claim, one before the restart and one after. WITH CHEQUE instead
    // of WITH VOUCHER shows that its progress was stored, and likewise the second trail entry of
    // the other claim.
    EXPECT_EQ(answer("260301000001").selectSingle("//Claim").attribute("Status"), "WITH CHEQUE");
    EXPECT_EQ(answer("260301000002").select("//Process").size(), 2u);
}
