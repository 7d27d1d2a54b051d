/*
 * Turns typed requests into positional calls on late-bound components and their answers back into
 * records. Web-service operations go through one gateway object, and a mutex lets one call at a
 * time reach it; encryption, storage and splitting create a component per call. Most operations
 * share a pattern: put the credentials first, call, check the answer's type, translate it, and on
 * an exception report it and return an empty result. The token request can also run on a worker
 * thread, which hands its outcome back to the application's event loop.
 */
#include "eclaims/webservice/clsServiceFacade.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <chrono>
#include <exception>
#include <mutex>
#include <optional>

#include "eclaims/common/clsProgramSettings.h"
#include "eclaims/common/deployment_settings.h"
#include "eclaims/common/globals.h"
#include "eclaims/common/modUtils.h"
#include "eclaims/common/service_error.h"
#include "eclaims/common/value_text.h"
#include "eclaims/records/ws_masking.h"
#include "eclaims/webservice/claim_document_builder.h"
#include "eclaims/webservice/ws_translate.h"
#include "platform/os/os.h"
#include "platform/ui/ui.h"

namespace eclaims {

std::shared_ptr<clsServiceFacade> gServiceFacade;

// Creates the facade on first use and keeps it until the unload step. A facade whose gateway could
// not be created is kept as well: its constructor shows the error instead of throwing, and gateway
// calls then fail in callGateway.
clsServiceFacade& ServiceFacade() {
    if (!gServiceFacade) {
        gServiceFacade = std::make_shared<clsServiceFacade>();
        // The gateway goes with the module.
        AddUnloadStep([] { gServiceFacade.reset(); });
    }
    return *gServiceFacade;
}

namespace {

using components::AutomationError;
using components::ObjectPtr;
namespace tr = modObjectToUdt;

constexpr const char* kGatewayProgId = "QueltaElectronicClaims";
constexpr const char* kPdfEncryptorProgId = "QueltaeClaimsPDF";
constexpr const char* kStorageProgId = "QueltaPdfStorage";
constexpr const char* kXmlCryptProgId = "QueltaXmlCrypt";

QString describe(const std::exception& e) {
    return QString::fromUtf8(e.what());
}

QString spaced(const QString& s) {
    return modUtils::UnderscoreToSpace(s);
}
QString emptySafe(const QString& s) {
    return modUtils::EmptyToString(s);
}
QString emptySafeSpaced(const QString& s) {
    return spaced(emptySafe(s));
}

// The three values that lead the argument list of most operations, in the order user, password,
// hospital. They are read anew for each call, so changed credentials apply from the next call on.
// Operations append their own arguments behind them.
QVariantList credentials() {
    return {gServiceCredentials.UserName, gServiceCredentials.Password,
            gServiceCredentials.HospitalCode};
}

// Compares the exact type and converts nothing; a null ObjectPtr also passes, since only the type
// is examined.
bool isObject(const QVariant& v) {
    return v.metaType() == QMetaType::fromType<ObjectPtr>();
}

// The object a call answered; an answer that is not an object cannot take the answer's place.
ObjectPtr answerObject(const QString& member, const QVariant& v) {
    if (!isObject(v))
        throw AutomationError(
            QStringLiteral("Type mismatch: %1 did not answer an object.").arg(member));
    return components::toObject(v);
}

// The member's name goes into the message, as in "GetMemberPIN did not answer a text."
QString answerText(const QString& member, const QVariant& v) {
    return ValueText(v, QStringLiteral("%1 did not answer a text.").arg(member));
}

bool answerBoolean(const QString& member, const QVariant& v) {
    // The optional separates a real False, which is returned, from a value that is no Boolean,
    // which raises the error below.
    if (const std::optional<bool> b = ValueBoolean(v)) return *b;
    throw AutomationError(
        QStringLiteral("Type mismatch: %1 did not answer a Boolean.").arg(member));
}

// The raw XML an answer object holds, for the message of a failed operation; "" when the object
// is not there or has none. Echoed passwords are masked.
QString answerXml(const ObjectPtr& answer) {
    if (!answer) return QString("");
    // This runs inside another error's handler. An exception leaving it would replace the error
    // being reported, so a failure here just gives no XML.
    try {
        return MaskEchoedPasswords(answerText("xml", answer->get("xml")));
    } catch (const std::exception&) {
        return QString("");
    }
}

// The reporting rule of the web-service operations. The extra text goes only into the message
// box, never into the dialog.
void reportServiceError(const QString& description, const QString& boxExtra = {}) {
    if (gServiceErrorDialog)
        modUtils::ShowServiceError(modUtils::kWebServiceServer, description);
    else
        platform::ui::critical(description + boxExtra);
}

// Finds a file by its bare name in the component folder; the insurer's certificate and the DTD
// files are located this way.
QString componentFile(const char* name) {
    return platform::os::joinPath(platform::os::componentFolder(), QString::fromLatin1(name));
}

QString certificatePath() {
    return componentFile(kInsurerCertificateFile);
}

// One call of a component created for it: the creation's failure reaches the caller; an error
// inside the call is shown and gives "".
QString componentCall(const char* progId, const QString& member, const QVariantList& args) {
    const ObjectPtr component = components::createObject(QString::fromLatin1(progId));
    try {
        // The type check is inside the try too, so an answer that is no text is shown like a
        // failed call.
        return answerText(member, component->call(member, args));
    } catch (const std::exception& e) {
        platform::ui::critical(describe(e));
        return QString("");
    }
}

}  // namespace

// ---- construction and settings ---------------------------------------------------------------

clsServiceFacade::clsServiceFacade() {
    // The demo mode is sent before the crypt settings. If creation fails, gateway_ stays null; if
    // a later step fails, the gateway is kept but the steps after it are skipped. Either way the
    // error is shown and the facade exists.
    try {
        gateway_ = components::createObject(QString::fromLatin1(kGatewayProgId));
        gateway_->call(QStringLiteral("RunInDemoMode"), {gEClaimsSettings.IsDemoMode});
        UpdateXmlCryptSetting();
    } catch (const std::exception& e) {
        platform::ui::critical(QStringLiteral("Can't connect PHIC Server!\r\n") + describe(e));
    }
}

// Sends the current settings to the gateway, which does not see later changes to gEClaimsSettings
// until this runs again. Errors are left to the caller: the constructor shows them, GetDoctorPAN
// lets them pass.
void clsServiceFacade::UpdateXmlCryptSetting() {
    callGateway(QStringLiteral("XmlCryptSetting"),
                {deployment::XmlCryptPassPhrase(), gEClaimsSettings.XmlEncryptDecryptPw,
                 gEClaimsSettings.IsEncryptXmlPayLoadData});
}

// The single way to the gateway once it is created. The lock is held for the whole call, so a call
// from the window thread waits while a background token request is under way. The mutex is not
// recursive: code running inside a gateway call must not come back here on the same thread.
QVariant clsServiceFacade::callGateway(const QString& member, const QVariantList& args) {
    std::lock_guard<std::mutex> lock(gatewayMutex_);
    if (!gateway_)
        throw components::AutomationError(QStringLiteral(
            "Object variable not set: the web-service gateway could not be created."));
    return gateway_->call(member, args);
}

// ---- web-service operations ------------------------------------------------------------------

EligibilityResult clsServiceFacade::IsClaimEligible(const EligibilityRequest& r) {
    const QString member = QStringLiteral("IsClaimEligible");
    // Declared outside the try so that the handler can read its XML.
    ObjectPtr answer;
    try {
        answer = components::createObject(QStringLiteral("EligibilityResponse"));
        QVariantList args = credentials();
        // Together with the credentials these are 28 arguments matched by position; one left out
        // or swapped shifts the meaning of those after it. Middle names, suffixes and employer
        // fields pass through emptySafe, and the names also through spaced.
        args << r.MemberPin << spaced(r.Member.LastName) << spaced(r.Member.FirstName)
             << emptySafeSpaced(r.Member.MiddleName) << emptySafe(r.Member.Suffix)
             << r.Member.BirthDate << r.MemberAddress << r.Member.Address.ZipCode << r.PatientIs
             << r.AdmissionDate << r.DischargeDate << spaced(r.Patient.LastName)
             << spaced(r.Patient.FirstName) << emptySafeSpaced(r.Patient.MiddleName)
             << emptySafe(r.Patient.Suffix) << r.Patient.BirthDate << r.Patient.Sex << r.MemberType
             << emptySafe(r.Employer.PEN) << emptySafe(r.Employer.Name) << r.FixedBlank
             << r.FixedZero1 << r.FixedZero2 << r.CallType << r.IsHemodialysis;
        // The assignment happens only when the gateway answered an object. If the call fails, the
        // handler reads the object created above; if the translation fails, it reads the gateway's
        // answer.
        answer = answerObject(member, callGateway(member, args));
        return tr::TranslateEligibilityResponse(answer);
    } catch (const std::exception& e) {
        reportServiceError(describe(e),
                           QStringLiteral("  IsClaimEligible \r\n") + answerXml(answer));
        return {};
    }
}

// An empty result can stand for a failure, which has then already been reported, so the caller
// need not show a second message.
QString clsServiceFacade::GetMemberPIN(const MemberInfo& m) {
    const QString member = QStringLiteral("GetMemberPIN");
    try {
        QVariantList args = credentials();
        args << spaced(m.Member.LastName) << spaced(m.Member.FirstName)
             << emptySafeSpaced(m.Member.MiddleName) << emptySafe(m.Member.Suffix)
             << m.Member.BirthDate;
        return answerText(member, callGateway(member, args));
    } catch (const std::exception& e) {
        reportServiceError(describe(e));
        return QString("");
    }
}

DoctorAccreditationResult clsServiceFacade::IsDoctorAccredited(const DoctorInfo& d) {
    const QString member = QStringLiteral("IsDoctorAccredited");
    try {
        // The object is not kept. The step matters because a failed creation goes to the handler
        // before the gateway is called; other operations below do the same.
        components::createObject(QStringLiteral("DoctorAccreditedResponse"));
        // Built by hand rather than with credentials(), because here the three credentials pass
        // through emptySafe as well.
        const QVariantList args = {emptySafe(gServiceCredentials.UserName),
                                   emptySafe(gServiceCredentials.Password),
                                   emptySafe(gServiceCredentials.HospitalCode),
                                   emptySafe(d.PhilHealthNum),
                                   d.Confinement.AdmissionDate,
                                   d.Confinement.DischargeDate};
        return tr::TranslateDoctorAccreditedResponse(
            answerObject(member, callGateway(member, args)));
    } catch (const std::exception& e) {
        reportServiceError(describe(e));
        DoctorAccreditationResult failed;
        // A failed check answers NO rather than a blank, so a caller that reads IsAccredited gets
        // a definite answer and does not have to interpret an empty one.
        failed.IsAccredited = QStringLiteral("NO");
        return failed;
    }
}

QString clsServiceFacade::GetDoctorPAN(const DoctorInfo& d) {
    UpdateXmlCryptSetting();  // not caught here: its failure reaches the caller
    const QString member = QStringLiteral("GetDoctorPAN");
    try {
        QVariantList args = credentials();
        // The birth date is reformatted with FormatDashDate, while GetMemberPIN sends it as given.
        // The doctor's names go without spaced.
        args << d.TaxNumber << d.Doctor.LastName << d.Doctor.FirstName << d.Doctor.MiddleName
             << emptySafe(d.Doctor.Suffix) << modUtils::FormatDashDate(d.Doctor.BirthDate);
        return answerText(member, callGateway(member, args));
    } catch (const std::exception& e) {
        reportServiceError(describe(e));
        return QString("");
    }
}

EmployerSearchResult clsServiceFacade::SearchEmployer(const EmployerInfo& employer) {
    const QString member = QStringLiteral("SearchEmployer");
    try {
        components::createObject(QStringLiteral("EmployersResponse"));
        QString name = emptySafe(employer.Name);
        // ABC is sent as ABC%, while an empty name stays empty; without the test it would go out
        // as a bare % sign.
        if (!name.isEmpty()) name += QLatin1Char('%');
        QVariantList args = credentials();
        args << emptySafe(employer.PEN) << name;
        return tr::TranslateEmployersResponse(answerObject(member, callGateway(member, args)));
    } catch (const std::exception& e) {
        reportServiceError(describe(e));
        return {};
    }
}

// Sends the payload behind the credentials and returns the receipt. After a failure the receipt is
// empty, and since it has no ticket number ReceiptText gives an empty text for it.
ElectronicReceipt clsServiceFacade::EClaimsUpload(const QString& payload) {
    const QString member = QStringLiteral("EClaimsUpload");
    ObjectPtr answer;
    try {
        answer = components::createObject(QStringLiteral("ElectronicReceiptResponse"));
        answer = answerObject(member, callGateway(member, credentials() << payload));
        ElectronicReceipt receipt = tr::TranslateElectronicReceiptResponse(answer);
        // Done before the receipt leaves the facade, so callers get the masked record. The error
        // path masks the XML separately, in answerXml.
        MaskEchoedPassword(receipt);
        return receipt;
    } catch (const std::exception& e) {
        reportServiceError(describe(e), QStringLiteral("\r\n") + answerXml(answer));
        return {};
    }
}

// Asks by the ticket number of an upload's receipt. An empty map can also mean that the call
// failed and was reported.
UploadedClaimsMap clsServiceFacade::GetUploadedClaimsMap(const QString& receiptTicketNumber) {
    const QString member = QStringLiteral("GetUploadedClaimsMap");
    try {
        components::createObject(QStringLiteral("ElectronicConfirmationResponse"));
        return tr::TranslateElectronicConfirmationResponse(
            answerObject(member, callGateway(member, credentials() << receiptTicketNumber)));
    } catch (const std::exception& e) {
        reportServiceError(describe(e));
        return {};
    }
}

// The name is sent as given; unlike SearchEmployer, this search appends no % sign.
HospitalSearchResult clsServiceFacade::SearchHospital(const QString& hospitalName) {
    const QString member = QStringLiteral("SearchHospital");
    try {
        components::createObject(QStringLiteral("HospitalResponse"));
        return tr::TranslateHospitalResponse(
            answerObject(member, callGateway(member, credentials() << hospitalName)));
    } catch (const std::exception& e) {
        reportServiceError(describe(e));
        return {};
    }
}

// A failure gives a record with an empty voucherNo, which the voucher window treats like a voucher
// that was not found.
VoucherDetails clsServiceFacade::GetVoucherDetails(const QString& voucherNo) {
    const QString member = QStringLiteral("GetVoucherDetails");
    try {
        components::createObject(QStringLiteral("VoucherResponse"));
        return tr::TranslateVoucherResponse(
            answerObject(member, callGateway(member, credentials() << voucherNo)));
    } catch (const std::exception& e) {
        reportServiceError(describe(e));
        return {};
    }
}

CaseRateSearchResult clsServiceFacade::SearchCaseRate(const QString& icdCode,
                                                      const QString& rvsCode,
                                                      const QString& description,
                                                      const QString& effectivityDate) {
    const QString member = QStringLiteral("SearchCaseRate");
    try {
        components::createObject(QStringLiteral("CaseRateResponse"));
        QVariantList args = credentials();
        // The three search terms pass through emptySafe, so unused ones can be left empty; the
        // effectivity date is sent unchanged.
        args << emptySafe(icdCode) << emptySafe(rvsCode) << emptySafe(description)
             << effectivityDate;
        return tr::TranslateCaseRateResponse(answerObject(member, callGateway(member, args)));
    } catch (const std::exception& e) {
        reportServiceError(describe(e));
        return {};
    }
}

// False covers both the service's own False and a failed call; only the failure, which includes an
// answer that is no Boolean, has been reported.
bool clsServiceFacade::AddRequiredDocument(const QString& claimSeries,
                                           const QString& documentsXml) {
    const QString member = QStringLiteral("AddRequiredDocument");
    try {
        return answerBoolean(member,
                             callGateway(member, credentials() << claimSeries << documentsXml));
    } catch (const std::exception& e) {
        reportServiceError(describe(e));
        return false;
    }
}

ClaimStatusResult clsServiceFacade::GetClaimStatus(const QString& claimSeries) {
    const QString member = QStringLiteral("GetClaimStatus");
    try {
        // Creates no response object beforehand, so the gateway call and the translation are what
        // can fail here.
        return tr::TranslateClaimStatusResponse(
            answerObject(member, callGateway(member, credentials() << emptySafe(claimSeries))));
    } catch (const std::exception&) {
        // Status inquiries say nothing when they fail: the caller sees the empty result.
        return {};
    }
}

QString clsServiceFacade::GetServerDateTime() {
    const QString member = QStringLiteral("GetServerDateTime");
    try {
        // Called without credentials, as is GetServerVersion.
        return answerText(member, callGateway(member, {}));
    } catch (const std::exception& e) {
        reportServiceError(describe(e));
        return QString("");
    }
}

QString clsServiceFacade::GetServerVersion() {
    const QString member = QStringLiteral("GetServerVersion");
    try {
        return answerText(member, callGateway(member, {}));
    } catch (const std::exception& e) {
        reportServiceError(describe(e));
        return QString("");
    }
}

// Waits for the answer on the calling thread. A failure goes to the message box even when
// gServiceErrorDialog is set, because reportServiceError is not used.
QString clsServiceFacade::GetToken(const QString& accreditationNumber,
                                   const QString& certificateId) {
    const QString member = QStringLiteral("GetToken");
    try {
        return answerText(member, callGateway(member, {accreditationNumber, certificateId}));
    } catch (const std::exception& e) {
        platform::ui::critical(describe(e));
        return QString("");
    }
}

// Starts the token request on a worker thread and returns at once. False means that an earlier
// request is still running: nothing is started and done is not called. True means the request was
// accepted, not that it succeeded; a failure is shown first and done then gets an empty text.
bool clsServiceFacade::GetTokenInBackground(const QString& accreditationNumber,
                                            const QString& certificateId, QObject* receiver,
                                            std::function<void(const QString&)> done) {
    QObject* loop = QCoreApplication::instance();
    // Without an application object there is no event loop to deliver to, so the request runs here
    // and done is called before the return. The receiver is not examined on this path.
    if (!loop) {
        const QString answer = GetToken(accreditationNumber, certificateId);
        if (done) done(answer);
        return true;
    }
    // Waiting zero seconds just asks whether the worker has finished. The future is not valid
    // before the first request, and wait_for must not be called on it then.
    if (backgroundToken_.valid() &&
        backgroundToken_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return false;
    const QVariantList args = {accreditationNumber, certificateId};
    // Assigning over a running std::async future would block until its worker ended; the test
    // above ensures that the old one is ready. The arguments are copied, while the receiver and
    // the facade's alive_ mark are held weakly, so the request does not prolong either life. The
    // worker still uses this, so the facade must outlast it.
    backgroundToken_ = std::async(
        std::launch::async, [this, args, loop, target = QPointer<QObject>(receiver),
                             alive = std::weak_ptr<int>(alive_), done = std::move(done)]() mutable {
            const QString member = QStringLiteral("GetToken");
            QString answer(""), failure;
            try {
                answer = answerText(member, callGateway(member, args));
            } catch (const std::exception& e) {
                failure = describe(e);
                // An empty failure text means success in the delivery below, so an exception
                // without a message is given one.
                if (failure.isEmpty()) failure = member + QStringLiteral(" failed.");
            }
            // Queued to the application object, so the message box and done run on its thread and
            // not on the worker, where windows must not be touched.
            QMetaObject::invokeMethod(
                loop,
                [answer, failure, target = std::move(target), alive = std::move(alive),
                 done = std::move(done)] {
                    // Tested at delivery, because the facade or the receiver may go while the
                    // event waits in the queue. The outcome, even an error, is then dropped
                    // silently. A null receiver counts as gone, so its done is not called.
                    if (alive.expired() || !target) return;
                    if (!failure.isEmpty()) platform::ui::critical(failure);
                    if (done) done(answer);
                },
                Qt::QueuedConnection);
        });
    return true;
}

// Waits for the worker alone. The delivery it queued still needs the event loop, so done may run
// after this returns.
void clsServiceFacade::FinishBackgroundToken() {
    if (backgroundToken_.valid()) backgroundToken_.wait();
}

// ---- documents, encryption and storage ---------------------------------------------------

QString clsServiceFacade::Encrypt(const QString& filePath) {
    return componentCall(kPdfEncryptorProgId, QStringLiteral("Encrypt"),
                         {certificatePath(), filePath});
}

QString clsServiceFacade::UploadEncryptedFile(const QString& encryptedFilePath,
                                              const QString& documentCode, const QString& idNum,
                                              const QString& fileType) {
    // Created outside the try: a missing component raises to the caller, while an error during the
    // upload is shown and gives an empty text.
    const ObjectPtr storage = components::createObject(QString::fromLatin1(kStorageProgId));
    const QString member = QStringLiteral("UploadEncryptedFile");
    try {
        // The test asks whether the setting exists, not what it holds: once it is present, even an
        // empty CloudDescription replaces the document code.
        const QString documentName =
            ProgramSettings().IsProgramSettingExists(CloudDescriptionSwitch)
                ? gEClaimsSettings.CloudDescription
                : documentCode;
        // The path goes as it is: the storage client opens it, and on this file system a path
        // in another case is another file.
        const QVariantList args = {gEClaimsSettings.PdfCloudStorageUri,
                                   gEClaimsSettings.PdfCloudStorageUserId,
                                   gEClaimsSettings.PdfCloudStorageUserPw,
                                   encryptedFilePath,
                                   documentName,
                                   gEClaimsSettings.HospitalCode,
                                   idNum,
                                   fileType};
        return answerText(member, storage->call(member, args));
    } catch (const std::exception& e) {
        platform::ui::critical(describe(e));
        return QString("");
    }
}

// Uses the storage component, not the encryptor, and follows the error rule of componentCall.
QString clsServiceFacade::SplitPdf(const QString& filePath, const QString& folderPath,
                                   qint16 sizeLimitMb) {
    return componentCall(kStorageProgId, QStringLiteral("SplitPdf"),
                         {filePath, folderPath, sizeLimitMb});
}

// Takes the certificate like Encrypt, plus the XML password as the last argument.
QString clsServiceFacade::EncryptWADL(const QString& filePath) {
    return componentCall(kPdfEncryptorProgId, QStringLiteral("EncryptWADL"),
                         {certificatePath(), filePath, gEClaimsSettings.XmlEncryptDecryptPw});
}

// Here the password comes before the text, the reverse of EncryptWADL.
QString clsServiceFacade::EncryptXmlPayLoad(const QString& xmlText) {
    return componentCall(kXmlCryptProgId, QStringLiteral("EncryptXmlPayLoad"),
                         {gEClaimsSettings.XmlEncryptDecryptPw, xmlText});
}

bool clsServiceFacade::WriteXmlToFile(const QString& filePath, const QString& xmlText) {
    try {
        // What the gateway answers is ignored; the absence of an exception counts as success.
        callGateway(QStringLiteral("WriteXmlToFile"), {filePath, xmlText});
        return true;
    } catch (const std::exception& e) {
        platform::ui::critical(describe(e));
        return false;
    }
}

// Passes no admission number, as only the CF5 check needs one to generate a claim document.
QString clsServiceFacade::ValidateCf4XmlToDtd(const QString& filePath) {
    return validate(QStringLiteral("ValidateCf4XmlToDtd"), filePath, kCf4DtdFile, {}, false);
}

QString clsServiceFacade::ValidateESOAXmlToDtd(const QString& filePath) {
    return validate(QStringLiteral("ValidateESOAXmlToDtd"), filePath, kEsoaDtdFile, {}, false);
}

// The admission number is needed because the CF5 check also hands over the claim document of that
// admission.
QString clsServiceFacade::ValidateCF5XmlToDtd(const QString& filePath, const QString& idNum) {
    return validate(QStringLiteral("ValidateCF5XmlToDtd"), filePath, kCf5DtdFile, idNum, true);
}

// The shared body of the three checks. The gateway gets the document's path and the DTD's path
// and, for CF5, the claim document as a third argument; its text is returned unchanged. Failures
// in preparing the arguments are handled like a failed check.
QString clsServiceFacade::validate(const QString& member, const QString& filePath,
                                   const char* dtdFile, const QString& idNum, bool cf5) {
    try {
        QVariantList args = {filePath, componentFile(dtdFile)};
        if (cf5) {
            // Written mode: generating the claim document also rewrites its file.
            const std::unique_ptr<IClaimDocumentBuilder> builder = NewClaimDocumentBuilder();
            // Must come before the generation, since the mode applies to the next document made.
            builder->setIsXmlForPreview(false);
            // Generated before callGateway takes its lock. Written mode uses the gateway's file
            // writer, and a writer that goes through this facade could not get the lock during the
            // validation call.
            args << builder->GenerateEClaimsXmlByClaim(idNum);
        }
        return answerText(member, callGateway(member, args));
    } catch (const std::exception& e) {
        const QString description = describe(e);
        // The user sees the error at once, and the caller still gets a text to put among its
        // findings.
        platform::ui::critical(description);
        // A check that could not be made must not read as a valid document.
        return QStringLiteral("The document could not be checked against its DTD: %1")
            .arg(description);
    }
}

}  // namespace eclaims
