#pragma once
// The statement-of-account and CF5 generators' test world: the sample hospital (every switch
// off) with the real gateway and our DTDs in the component's folder, fixed settings and
// credentials, the clock on 19 December 2026, and an admission of the test's own (kAdmission)
// whose rows a test writes into the hospital's statement and CF5 tables. The CF5 check's claim
// document comes from a stand-in builder that records how it was asked.

#include <QFile>
#include <QStringList>

#include "components/gateway.h"
#include "eclaims/common/globals.h"
#include "eclaims/hospital_fixture.h"
#include "eclaims/soadoc/soadoc.h"
#include "eclaims/webservice/claim_document_builder.h"
#include "eclaims/webservice/clsServiceFacade.h"
#include "platform/os/os.h"
#include "platform/xml/xml.h"

namespace testsupport {

inline constexpr const char* kSoaAdmission = "123456";
inline const QDate kSoaDay(2026, 12, 19);

// The claim document the CF5 check compares with: a claim per number the test gives.
struct ClaimDocumentStandIn : eclaims::IClaimDocumentBuilder {
    struct Log {
        QStringList idNums;
        QList<bool> previews;
        QString text;
    };
    explicit ClaimDocumentStandIn(std::shared_ptr<Log> log) : log_(std::move(log)) {}
    void setIsXmlForPreview(bool preview) override { preview_ = preview; }
    QString GenerateEClaimsXmlByClaim(const QString& idNum) override {
        log_->idNums << idNum;
        log_->previews << preview_;
        return log_->text;
    }
    std::shared_ptr<Log> log_;
    bool preview_ = true;
};

struct SoaFixture : HospitalFixture {
    std::unique_ptr<eclaims::ESOAXML> esoa;
    std::unique_ptr<eclaims::CF5XML> cf5;
    std::shared_ptr<ClaimDocumentStandIn::Log> claimLog =
        std::make_shared<ClaimDocumentStandIn::Log>();
    std::unique_ptr<eclaims::ScopedClaimDocumentBuilder> builder;

    void SetUp() override {
        HospitalFixture::SetUp();
        components::registerGateway();
        platform::os::setClock(QDateTime(kSoaDay, QTime(9, 15)));
        eclaims::gServiceCredentials = {"WS_USER", "ws secret", "300571"};
        eclaims::gEClaimsSettings.HospitalCode = "H0001";
        eclaims::gEClaimsSettings.AccreditationNumber = "H12345678";
        eclaims::gEClaimsSettings.CertificateId = "CERT-0123456789-ABCDEFGH";
        eclaims::gEClaimsSettings.IsEncryptXmlPayLoadData = false;
        for (const char* dtd : {eclaims::kEsoaDtdFile, eclaims::kCf5DtdFile})
            QFile::copy(dtdPath(dtd), platform::os::joinPath(platform::os::componentFolder(), dtd));
        claimLog->text =
            "<eCLAIMS><eTRANSMITTAL><CLAIM pClaimNumber=\"CN1\"/><CLAIM pClaimNumber=\"CN2\"/>"
            "</eTRANSMITTAL></eCLAIMS>";
        auto log = claimLog;
        builder = std::make_unique<eclaims::ScopedClaimDocumentBuilder>(
            [log] { return std::make_unique<ClaimDocumentStandIn>(log); });
    }
    void TearDown() override {
        builder.reset();
        HospitalFixture::TearDown();
    }

    static QString dtdPath(const char* file) {
        return sourcePath(QString("resources/dtd/") + file);
    }

    QString documents() const {
        return platform::os::specialFolder(platform::os::SpecialFolder::Documents);
    }

    // One row of a statement or CF5 table: the columns a test names, the admission and the
    // next line number added; every other column NULL.
    void row(const QString& table, const QList<QPair<QString, QVariant>>& values,
             const QString& idNum = kSoaAdmission) {
        QStringList cols = {"IdNum", "LineNo"}, marks = {"?", "?"};
        platform::db::Params params = {
            idNum, scalar(QString("SELECT COUNT(*) + 1 FROM MEDICARE.%1").arg(table)).toInt()};
        for (const auto& [c, v] : values) {
            cols << c;
            marks << "?";
            params << v;
        }
        conn->Execute(QString("INSERT INTO MEDICARE.%1 (%2) VALUES (%3)")
                          .arg(table, cols.join(", "), marks.join(", ")),
                      params);
    }
    // A fee summary of a category (ROOMANDBOARD ...); a test changes what it is about.
    void fee(const QString& category, const QList<QPair<QString, QVariant>>& changes = {}) {
        QList<QPair<QString, QVariant>> r = {{"Category", category},
                                             {"ActualCharges", "1500.00"},
                                             {"SeniorCitizenDiscount", "0.00"},
                                             {"PWDDiscount", "0.00"},
                                             {"PCSO", "0.00"},
                                             {"DSWD", "0.00"},
                                             {"DOHMAP", "0.00"},
                                             {"HMO", "0.00"}};
        for (const auto& [c, v] : changes)
            for (auto& e : r)
                if (e.first == c) e.second = v;
        row("tbMedEsoaSummaryOfFee", r);
    }
    void item(const QList<QPair<QString, QVariant>>& changes = {}) {
        QList<QPair<QString, QVariant>> r = {{"transDate", "2026-12-15 14:20:00"},
                                             {"ESOA_ITEM_CODE", "PARAC500"},
                                             {"ESOA_CATEGORY", "DrugsAndMedicine"},
                                             {"ESOA_DESCRIPTION", "paracetamol 500mg"},
                                             {"UnitOfMeasure", "tablet"},
                                             {"Charges", "2.50"},
                                             {"Quantity", "4"},
                                             {"TotalAmount", "10.00"}};
        for (const auto& [c, v] : changes)
            for (auto& e : r)
                if (e.first == c) e.second = v;
        row("tbMedEsoaItem", r);
    }

    // One build of the admission as the builder makes it.
    QString buildEsoa(bool preview = true, const QString& idNum = kSoaAdmission,
                      const QString& documentType = "ESA") {
        esoa = std::make_unique<eclaims::ESOAXML>();
        esoa->setIdNum(idNum);
        esoa->setDocumentType(documentType);
        esoa->setCustomFilename("AUTO");
        return eclaims::BuildESOAXml(*esoa, preview);
    }
    QString buildCf5(bool preview = true, const QString& idNum = kSoaAdmission) {
        cf5 = std::make_unique<eclaims::CF5XML>();
        cf5->setIdNum(idNum);
        cf5->setDocumentType("CF5");
        cf5->setCustomFilename("AUTO");
        return eclaims::BuildCF5Xml(*cf5, preview);
    }
    static QStringList lines(const QString& generationError) {
        QStringList out = generationError.split("\r\n");
        if (!out.isEmpty() && out.last().isEmpty()) out.removeLast();
        return out;
    }
    QStringList criticalTexts() {
        QStringList out;
        for (const auto& m : ui().shown())
            if (m.icon == platform::ui::Icon::Critical) out << m.text;
        return out;
    }

    static platform::xml::Validation validate(const QString& text, const char* dtd) {
        return platform::xml::validateAgainstDtd(platform::xml::Document::parse(text),
                                                 dtdPath(dtd));
    }
};

}  // namespace testsupport
