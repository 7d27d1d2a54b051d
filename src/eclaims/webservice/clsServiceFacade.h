#pragma once
// The module's one road to the insurer: the claims web service through the one gateway object,
// the PDF and payload encryptors, the cloud storage, the gateway's file writer and its DTD
// checks.
//
// Each web-service operation sends the hospital's credentials (gServiceCredentials) first, then
// its own arguments, and turns the gateway's answer into a record. A failed operation is
// reported (the web-service error dialog under ServiceErrorDialogSwitch, else the critical
// message box; GetClaimStatus says nothing) and returns its empty result. The file, encryption,
// storage, document-check and token operations always report in the message box.
//
// One instance lives in gServiceFacade, created on first use by ServiceFacade(); the gateway
// object is created once, with it.

#include <QPointer>
#include <QString>
#include <functional>
#include <future>
#include <memory>
#include <mutex>

#include "components/progid.h"
#include "eclaims/records/EligibilityRequest.h"
#include "eclaims/records/person_records.h"
#include "eclaims/records/ws_records.h"

namespace eclaims {

// Files of the component's folder that the document operations use.
inline constexpr const char* kInsurerCertificateFile = "pnpki_philhealth_eclaims_auth_cert.pem";
inline constexpr const char* kCf4DtdFile = "EpcbXmlDtd_v20.dtd";
inline constexpr const char* kEsoaDtdFile = "ESOAXmlDtd_v23.dtd";
inline constexpr const char* kCf5DtdFile = "CF5XmlDtd_v24.dtd";

class clsServiceFacade {
  public:
    // Creates the gateway, sets its demo mode and sends the XML-encryption setting. A failure is
    // shown ("Can't connect PHIC Server!" and the reason); the instance is made all the same.
    clsServiceFacade();

    // Sends the gateway's XML-encryption setting: the deployment's pass phrase, the payload
    // password and the payload-encryption flag of gEClaimsSettings. Catches nothing.
    void UpdateXmlCryptSetting();

    // ---- web-service operations ----
    EligibilityResult IsClaimEligible(const EligibilityRequest& request);
    QString GetMemberPIN(const MemberInfo& Member);
    // A failed call answers IsAccredited "NO".
    DoctorAccreditationResult IsDoctorAccredited(const DoctorInfo& Doctor);
    // Re-sends the XML-encryption setting first; a failure of that reaches the caller.
    QString GetDoctorPAN(const DoctorInfo& Doctor);
    EmployerSearchResult SearchEmployer(const EmployerInfo& Employer);
    // The receipt comes back with the password the service echoes masked.
    ElectronicReceipt EClaimsUpload(const QString& payload);
    UploadedClaimsMap GetUploadedClaimsMap(const QString& receiptTicketNumber);
    HospitalSearchResult SearchHospital(const QString& hospitalName);
    VoucherDetails GetVoucherDetails(const QString& voucherNo);
    CaseRateSearchResult SearchCaseRate(const QString& icdCode, const QString& rvsCode,
                                        const QString& description, const QString& effectivityDate);
    bool AddRequiredDocument(const QString& claimSeries, const QString& documentsXml);
    // Reports nothing: a failure gives the empty result only.
    ClaimStatusResult GetClaimStatus(const QString& claimSeries);
    // "" when the service cannot be reached.
    QString GetServerDateTime();
    QString GetServerVersion();
    // Always reports in the message box.
    QString GetToken(const QString& accreditationNumber, const QString& certificateId);
    // GetToken without holding the caller's thread: the call runs on a worker thread, so an
    // insurer slow to answer never freezes a window. The answer ("" on failure) and a failure's
    // message box, shown as GetToken shows it, come back to the thread of the application's
    // event loop, where done then runs; nothing comes back when receiver or this facade is gone
    // by then. The gateway object takes one call at a time, so a call of this thread made while
    // the token is under way waits for it. A request made while an earlier one is still under
    // way is not made again (its answer would not be used either) and answers false. Without an
    // event loop the call is made at once, as GetToken.
    bool GetTokenInBackground(const QString& accreditationNumber, const QString& certificateId,
                              QObject* receiver, std::function<void(const QString&)> done);
    // Waits until a token asked for in the background has its answer (which still comes back
    // through the event loop); returns at once when none is under way.
    void FinishBackgroundToken();

    // ---- documents, encryption and storage ----
    // A component that cannot be created raises its error to the caller; an error inside the
    // call is shown and gives "".
    QString Encrypt(const QString& filePath);
    // The result of the storage client: the stored document's address or a result code.
    QString UploadEncryptedFile(const QString& encryptedFilePath, const QString& documentCode,
                                const QString& idNum, const QString& fileType);
    // The part files' paths, each followed by ";".
    QString SplitPdf(const QString& filePath, const QString& folderPath, qint16 sizeLimitMb);
    QString EncryptWADL(const QString& filePath);
    QString EncryptXmlPayLoad(const QString& xmlText);
    // Writes the document through the gateway (encrypted when payload encryption is on). False,
    // after the message, when it could not be written.
    bool WriteXmlToFile(const QString& filePath, const QString& xmlText);
    // "" when the document is valid, else the messages to show. A check that could not be made
    // is shown and answers its reason as the message, so the document never counts as valid.
    QString ValidateCf4XmlToDtd(const QString& filePath);
    QString ValidateESOAXmlToDtd(const QString& filePath);
    // Also generates (and writes) the claim document of idNum, which the check compares with.
    QString ValidateCF5XmlToDtd(const QString& filePath, const QString& idNum);

    // The gateway object; empty when its creation failed.
    components::ObjectPtr gateway() const { return gateway_; }

  private:
    QVariant callGateway(const QString& member, const QVariantList& args);
    QString validate(const QString& member, const QString& filePath, const char* dtdFile,
                     const QString& idNum, bool cf5);

    components::ObjectPtr gateway_;
    // The gateway object is not made for two threads at once.
    std::mutex gatewayMutex_;
    // Lives as long as this facade: an answer arriving after it is gone is dropped.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    // The token asked for in the background; destroyed first, so the facade waits for it.
    std::future<void> backgroundToken_;
};

// The shared instance, created on first use; it lives until the module is unloaded.
extern std::shared_ptr<clsServiceFacade> gServiceFacade;
clsServiceFacade& ServiceFacade();

}  // namespace eclaims
