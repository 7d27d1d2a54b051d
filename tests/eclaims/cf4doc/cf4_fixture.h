/*
 * Sets up everything a CF4 build reads, runs the build, and gives a test the resulting text, the
 * error lines and a DTD check. SetUp prepares the settings, clock, gateway and DTD copy. A test
 * then inserts rows through header(), suffixFlags() and row(), which share the hospital's
 * connection, and calls build(). That call puts a new generator into `generator`, so errorLines()
 * may be used only after it. validate() reads the DTD in the source tree, not the copy the
 * component uses, so a test that changes the copy does not change this check.
 */
#pragma once
// The CF4 generator's test world: the sample hospital (every switch off) with the real gateway
// and our CF4 DTD in the component's folder, fixed settings and credentials, the clock on 19
// December 2026, and an admission of the test's own (kAdmission) whose CF4 rows a test writes
// into the hospital's CF4 tables.

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include "components/gateway.h"
#include "eclaims/cf4doc/cf4doc.h"
#include "eclaims/common/globals.h"
#include "eclaims/hospital_fixture.h"
#include "eclaims/webservice/clsServiceFacade.h"
#include "platform/os/os.h"
#include "platform/xml/xml.h"

namespace testsupport {

inline constexpr const char* kAdmission = "123456";
// The day also appears in the saved file's name, as 12192026, so a change here must be followed in
// the paths the tests expect.
inline const QDate kCf4Day(2026, 12, 19);

struct Cf4Fixture : HospitalFixture {
    // The generator of the last build.
    std::unique_ptr<eclaims::ePcbXml> generator;

    void SetUp() override {
        // Goes first so that the clock, credentials and settings below have the last word over
        // whatever the base prepares.
        HospitalFixture::SetUp();
        components::registerGateway();
        platform::os::setClock(QDateTime(kCf4Day, QTime(9, 15)));
        eclaims::gServiceCredentials = {"WS_USER", "ws secret", "300571"};
        eclaims::gEClaimsSettings.HospitalCode = "H0001";
        // Nine characters, exactly the maximum the field check allows. One more already gives an
        // error line.
        eclaims::gEClaimsSettings.AccreditationNumber = "H12345678";
        eclaims::gEClaimsSettings.CertificateId = "CERT-0123456789-ABCDEFGH";
        eclaims::gEClaimsSettings.IsEncryptXmlPayLoadData = false;
        // QFile::copy does not replace an existing file, so the component's folder must not hold a
        // DTD of this name yet. Tests may overwrite the copy without touching the source tree.
        QFile::copy(dtdPath(),
                    platform::os::joinPath(platform::os::componentFolder(), eclaims::kCf4DtdFile));
    }

    static QString dtdPath() { return sourcePath("resources/dtd/EpcbXmlDtd_v20.dtd"); }

    QString documents() const {
        return platform::os::specialFolder(platform::os::SpecialFolder::Documents);
    }

    // The header row of the admission: the document then has a root.
    void header(const QString& idNum = kAdmission) {
        // The EmrId is stored in small letters with a blank at the end on purpose: the document
        // must show it as EMR-7. A second call for the same admission works only once the table's
        // unique index is dropped.
        conn->Execute(
            "INSERT INTO MEDICARE.tbMedCf4Header (IdNum, EmrId, HciTransmittalNumber) "
            "VALUES (?, 'emr-7 ', 'T2612-00042')",
            {idNum});
    }
    // The admission's has-suffix flags of member and patient.
    void suffixFlags(bool member, bool patient) {
        conn->Execute(
            "INSERT INTO MEDICARE.tbMedMemberEligibility (IdNum, MemberHasSuffix, "
            "PatientHasSuffix) VALUES (?, ?, ?)",
            {QString(kAdmission), int(member), int(patient)});
    }

    // One row of a CF4 table: the columns a test names, the admission and the next line number
    // added; every other column NULL.
    void row(const QString& table, const QList<QPair<QString, QVariant>>& values) {
        // Columns, marks and parameters grow together, one entry each per value, and must stay in
        // the same order because the values are bound by position.
        QStringList cols = {"IdNum", "LineNo"}, marks = {"?", "?"};
        // The line number counts all rows of the table, whatever their admission: the first row
        // gets 1, the second 2.
        platform::db::Params params = {
            QString(kAdmission),
            scalar(QString("SELECT COUNT(*) + 1 FROM MEDICARE.%1").arg(table)).toInt()};
        for (const auto& [c, v] : values) {
            cols << c;
            marks << "?";
            params << v;
        }
        // Table and column names cannot be bound as parameters and are put into the text, while
        // the values go through the marks. One DateAction value gives "(IdNum, LineNo, DateAction)
        // VALUES (?, ?, ?)".
        conn->Execute(QString("INSERT INTO MEDICARE.%1 (%2) VALUES (%3)")
                          .arg(table, cols.join(", "), marks.join(", ")),
                      params);
    }

    // A complete enlistment row that passes every check; a test changes what it is about.
    static QList<QPair<QString, QVariant>> enlistment(
        const QList<QPair<QString, QVariant>>& changes = {}) {
        QList<QPair<QString, QVariant>> r = {
            {"EClaimID", "ecl123456"},
            {"EClaimTransmittalID", "20261201001"},
            {"HciCaseNo", "2026123456"},
            {"HciTransNo", "2026120042"},
            {"EffYear", "2026"},
            {"EnlistStat", "1"},
            {"EnlistDate", "2026-12-14 08:10:00"},
            {"PackageType", "A"},
            {"MemPin", "190512345678"},
            {"MemFname", "JUAN"},
            {"MemMname", "SANTOS"},
            {"MemLname", "DELA CRUZ"},
            {"MemDob", "1980-05-14 00:00:00"},
            {"MemCat", "S"},
            {"MemNcat", ""},
            {"PatientPin", "190512345678"},
            {"PatientFname", "JUAN"},
            {"PatientMname", "SANTOS"},
            {"PatientLname", "DELA CRUZ"},
            {"PatientType", "MM"},
            {"PatientSex", "M"},
            {"PatientContactno", "09171234567"},
            {"PatientDob", "1980-05-14 00:00:00"},
            {"PatientAddbrgy", "poblacion"},
            {"PatientAddmun", "calamba"},
            {"PatientAddprov", "laguna"},
            {"PatientAddreg", "iv-a"},
            {"PatientAddzipcode", "4027"},
            {"CivilStatus", "M"},
            {"WithConsent", "Y"},
            {"WithLoa", "N"},
            {"WithDisability", "N"},
            {"DependentType", "M"},
            {"transDate", "2026-12-14"},
            {"CreatedBy", "admin"},
            {"reportStatus", "U"},
            {"deficiencyRemarks", ""},
            {"AvailFreeService", "N"},
        };
        // A change only replaces the value of a column listed above. A name that is missing there,
        // or is written in another letter case, is ignored without an error.
        for (const auto& [c, v] : changes)
            for (auto& e : r)
                if (e.first == c) e.second = v;
        return r;
    }
    // Date and action are variants, so a test can pass a null as well as a text.
    static QList<QPair<QString, QVariant>> courseWard(const QVariant& date,
                                                      const QVariant& action) {
        return {{"HciCaseNo", "2026123456"}, {"HciTransNo", "2026120042"},
                {"DateAction", date},        {"DoctorsAction", action},
                {"reportStatus", "U"},       {"deficiencyRemarks", ""}};
    }
    static QList<QPair<QString, QVariant>> medicine(
        const QList<QPair<QString, QVariant>>& changes = {}) {
        // The amounts agree with each other: 2.5 at 60.30 makes 150.75. A test that changes one of
        // them should keep that in mind.
        QList<QPair<QString, QVariant>> r = {
            {"HciCaseNo", "2026123456"},
            {"HciTransNo", "2026120042"},
            {"DrugCode", "PARAC500TAB"},
            {"GenericName", "paracetamol"},
            {"GenericCode", "PARAC"},
            {"SaltCode", "00000"},
            {"StrengthCode", "00000"},
            {"FormCode", "00000"},
            {"UnitCode", "00000"},
            {"PackageCode", "00000"},
            {"Route", "oral"},
            {"Quantity", "2.5"},
            {"ActualUnitPrice", "60.30"},
            {"CoPayment", "0.00"},
            {"TotalAmtPrice", "150.75"},
            {"InstructionQuantity", "1"},
            {"InstructionStrength", "500MG"},
            {"InstructionFrequency", "every 4 hours"},
            {"PrescPhysician", "DR. REYES"},
            {"IsApplicable", "Y"},
            {"DateAdded", "2026-12-15 13:45:00"},
            {"Module", "CF4"},
            {"reportStatus", "U"},
            {"deficiencyRemarks", ""},
        };
        // Works as in enlistment(): existing columns are replaced and unknown names are ignored.
        for (const auto& [c, v] : changes)
            for (auto& e : r)
                if (e.first == c) e.second = v;
        return r;
    }

    // One build of the admission as the builder makes it.
    QString build(bool preview = true, const QString& idNum = kAdmission,
                  const QString& customFilename = "AUTO") {
        // A new generator for every build, so error lines, path and success flag of an earlier
        // build cannot carry over.
        generator = std::make_unique<eclaims::ePcbXml>();
        generator->setIdNum(idNum);
        generator->setDocumentType("CF4");
        generator->setCustomFilename(customFilename);
        return eclaims::BuildEpcbXml(*generator, preview);
    }
    QStringList errorLines() const {
        // Every error line ends with a line break, so the split leaves an empty last piece, which
        // is dropped. With no errors the split gives one empty text, and the result is an empty
        // list.
        QStringList lines = generator->GenerationError().split("\r\n");
        if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
        return lines;
    }

    platform::xml::Validation validate(const QString& text) const {
        return platform::xml::validateAgainstDtd(platform::xml::Document::parse(text), dtdPath());
    }
};

}  // namespace testsupport
