// The upload of supporting documents: the differences of the roads, the size limit and the
// split, the checks of the CF4, eSOA and CF5 codes, and for each part its series number, Dump
// copy, encryption, upload, log row and record.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

#include "components/pdfstorage.h"
#include "eclaims/common/clsProgramSettings.h"
#include "eclaims/common/clsUtilities.h"
#include "eclaims/common/globals.h"
#include "eclaims/documents/documents.h"
#include "eclaims/hospitaldb/modLocalDBData.h"
#include "eclaims/hospitaldb/patientfiles.h"
#include "eclaims/hospitaldb/patients.h"
#include "eclaims/hospitaldb/seriesnumbers.h"
#include "eclaims/hospitaldb/transmissions.h"
#include "eclaims/hospitaldb/userlog.h"
#include "eclaims/webservice/claim_document_builder.h"
#include "eclaims/webservice/clsServiceFacade.h"
#include "platform/os/os.h"
#include "platform/ui/ui.h"

namespace eclaims {

// What differs between the roads is kept in these rows, and the upload code asks the row instead
// of the road. An empty extension means the source's own is used.
const QList<UploadRoadRules>& UploadRoads() {
    static const QList<UploadRoadRules> roads = {
        // road, size, code checks, encryption, patient files, part counter, extension, answer
        {UploadRoad::DialogFile, SizeRule::AskThenSplit, true, EncryptRule::ByCodeCheck, true, true,
         "", FailedAnswerRule::AnswerBoxAndErrorFile},
        // The picker's file comes from the patient files: it is not stored there again.
        {UploadRoad::PatientFile, SizeRule::AskThenSplit, true, EncryptRule::ByCodeCheck, false,
         true, "", FailedAnswerRule::AnswerBoxAndErrorFile},
        {UploadRoad::MatchedFolder, SizeRule::SplitWithoutAsking, true, EncryptRule::ByCodeCheck,
         true, true, "", FailedAnswerRule::AnswerBoxAndErrorFile},
        // Its own guards run before the generation; no size test.
        {UploadRoad::AutoUpload, SizeRule::NotTested, false, EncryptRule::Always, true, true, "",
         FailedAnswerRule::AnswerBoxAndErrorFile},
        // The typed or browsed path of the signature-form window: recorded as a PDF whatever its
        // extension, the wait frame's own labels, a refusal only shown.
        {UploadRoad::SignatureForm, SizeRule::NotTested, false, EncryptRule::Always, true, false,
         "PDF", FailedAnswerRule::MessageOnly},
    };
    return roads;
}

// A road without a row is a programming error and throws while the upload object is being built,
// before any file is touched. The list never changes, so the reference stays valid.
const UploadRoadRules& UploadRoadRulesFor(UploadRoad road) {
    for (const UploadRoadRules& r : UploadRoads())
        if (r.road == road) return r;
    throw std::logic_error("an upload road without its row of rules");
}

// Reports the failure itself, so callers only have to stop.
bool EnsureDumpFolder() {
    if (modLocalDBData::PrepareDumpFolder()) return true;
    platform::ui::critical(QStringLiteral("The folder %1 could not be created or made private.")
                               .arg(modLocalDBData::DumpFolder()));
    return false;
}

// Returns true only when the copy is in place and private. Each failure is reported here with the
// paths concerned.
bool CopyIntoDump(const QString& source, const QString& copy) {
    // QFile::copy refuses to overwrite, so an older file of that name has to go first.
    if (QFileInfo::exists(copy) && !QFile::remove(copy)) {
        platform::ui::critical(
            QStringLiteral("%1 could not be replaced.").arg(QDir::toNativeSeparators(copy)));
        return false;
    }
    QFile in(source);
    if (!in.copy(copy)) {
        platform::ui::critical(QStringLiteral("%1 could not be copied to %2: %3")
                                   .arg(QDir::toNativeSeparators(source),
                                        QDir::toNativeSeparators(copy), in.errorString()));
        return false;
    }
    if (modLocalDBData::KeepPrivate(copy)) return true;
    platform::ui::critical(
        QStringLiteral("%1 could not be made private.").arg(QDir::toNativeSeparators(copy)));
    // A copy that others could read is not left behind.
    QFile::remove(copy);
    return false;
}

// Gives at most one file per document type, in the order of the types and not of the folder. For a
// type CF1, both "CF1.pdf" and "cf1.PDF" match, while "CF1-2.pdf" does not.
QList<UploadSource> MatchedDocumentSources(const QString& folder,
                                           const QList<DocumentType>& types) {
    const QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name);
    QList<UploadSource> sources;
    for (const DocumentType& t : types) {
        // The placeholder is no document type.
        if (t.DocumentCode.isEmpty() || t.DocumentCode == QLatin1String("NONE")) continue;
        const QString wanted = t.DocumentCode + ".pdf";
        for (const QString& f : files) {
            if (f.compare(wanted, Qt::CaseInsensitive) != 0) continue;
            sources.append({QDir(folder).filePath(f), t.DocumentCode, QString()});
            // Where the file system holds the name in two spellings, the first in name order is
            // taken.
            break;
        }
    }
    return sources;
}

// This only limits what the dialog offers. The upload decides by the path's extension, not by this
// filter.
QString DocumentFileFilter(const QString& documentCode) {
    if (documentCode == QLatin1String("CF4") || documentCode == QLatin1String("ESA") ||
        documentCode == QLatin1String("CF5"))
        return QStringLiteral("Xml Files (*.xml)");
    if (documentCode == QLatin1String("ITX"))
        return QStringLiteral("Excel Files (*.xls *.xlsx *.csv)");
    return QStringLiteral("Pdf Files (*.pdf)");
}

namespace {

const char* const kNotTransmitted = "Patient is not yet transmitted!";
const char* const kProcessing = "PROCESSING...";

bool switchOn(const char* id) {
    return ProgramSettings().IsProgramSettingExists(QString::fromLatin1(id));
}

// What sets the CF4, eSOA and CF5 documents apart.
struct XmlKind {
    const char* code;
    // Also guards the function pointer below: it is called only when a switch is named, which is
    // why CF5 can leave both null.
    const char* verificationSwitch;  // nullptr: never verified
    bool (*verified)(const QString&);
    const char* notVerified;
    bool (*hasSeries)(const QString&);
    void (*saveSeries)(const QString&);
    const char* generatedAs;
};

// Null means an ordinary document, to which none of the XML rules apply. The entries are static,
// so the pointer can be kept.
const XmlKind* xmlKind(const QString& code) {
    static const XmlKind kinds[] = {
        {"CF4", Cf4VerificationSwitch, modLocalDBData::IsCf4Verified, "CF4 data not verified!",
         modLocalDBData::HasCf4XmlSeries, modLocalDBData::SaveCf4XmlSeries, "CF4"},
        {"ESA", EsoaVerificationSwitch, modLocalDBData::IsEsoaVerified, "ESOA data not verified!",
         modLocalDBData::HasEsoaXmlSeries, modLocalDBData::SaveEsoaXmlSeries, "ESA"},
        {"CF5", nullptr, nullptr, "", modLocalDBData::HasCf5XmlSeries,
         modLocalDBData::SaveCf5XmlSeries, "CF5"},
    };
    for (const XmlKind& k : kinds)
        if (code == QLatin1String(k.code)) return &k;
    return nullptr;
}

// Transmitted, and verified where the kind's switch asks for it; the message of the first
// failed check.
bool transmittedAndVerified(const XmlKind& kind, const QString& idNum) {
    if (modLocalDBData::GetTransmittalDate(idNum).isEmpty()) {
        platform::ui::information(kNotTransmitted);
        return false;
    }
    // The order keeps a kind without a switch from reaching its null function. With the switch
    // off, unverified data passes.
    if (kind.verificationSwitch && switchOn(kind.verificationSwitch) && !kind.verified(idNum)) {
        platform::ui::information(kind.notVerified);
        return false;
    }
    return true;
}

// The service reports the missing key as ordinary answer text, so the text itself has to be
// compared. Other answers are not treated as a failure at this point.
bool isMissingCertificate(const QString& answer) {
    return answer.compare(QLatin1String("Cannot find the indicated public key file!"),
                          Qt::CaseInsensitive) == 0;
}

// The road records the file as a PDF: its own fixed type, or the source's extension.
bool isPdfUpload(const UploadRoadRules& rules, const QString& path) {
    // The first character tells whether an extension is fixed. On the signature-form road
    // "form.jpg" therefore counts as a PDF and must pass the PDF check; on the other roads it does
    // not.
    const QString extension = *rules.fixedExtension ? QString::fromLatin1(rules.fixedExtension)
                                                    : QFileInfo(path).suffix();
    return extension.compare(QLatin1String("PDF"), Qt::CaseInsensitive) == 0;
}

}  // namespace

// An empty problem text means the file can be read. Otherwise the user is told here and the caller
// only stops.
bool ReadablePdf(const QString& path) {
    const QString problem = components::pdfstorage::pdfProblem(path);
    if (problem.isEmpty()) return true;
    platform::ui::critical(QStringLiteral("The file %1 is not a readable PDF.\r\n%2")
                               .arg(QFileInfo(path).fileName(), problem));
    return false;
}

SupportingDocumentUpload::SupportingDocumentUpload(UploadRoad road, UploadTarget target,
                                                   UploadCallbacks callbacks)
    : rules_(UploadRoadRulesFor(road)),
      target_(std::move(target)),
      callbacks_(std::move(callbacks)) {}

// Each callback may be left empty, so these three helpers test before calling and the rest of the
// class need not.
void SupportingDocumentUpload::wait(bool shown) const {
    if (callbacks_.wait) callbacks_.wait(shown);
}
void SupportingDocumentUpload::status(const QString& text) const {
    if (callbacks_.setStatus) callbacks_.setStatus(text);
}
void SupportingDocumentUpload::counter(const QString& text) const {
    if (callbacks_.setCounter) callbacks_.setCounter(text);
}

// Stops at the first source that fails; sources already uploaded stay uploaded. An empty list
// counts as success once the folder is ready.
bool SupportingDocumentUpload::Run(const QList<UploadSource>& sources) {
    if (!EnsureDumpFolder()) return false;
    for (const UploadSource& s : sources)
        if (!runSource(s)) return false;
    return true;
}

bool SupportingDocumentUpload::runSource(const UploadSource& source) {
    const QString& code = source.documentCode;
    // A file that goes up as a PDF must be one the insurer can open: refused before it is
    // numbered, split or copied.
    if (isPdfUpload(rules_, source.path) && !ReadablePdf(source.path)) return false;
    // One part, the file itself, unless the size test below replaces it with the pieces of a
    // split.
    QStringList parts{source.path};
    if (rules_.size != SizeRule::NotTested) {
        const std::optional<qint16> limit =
            DocumentSizeLimitMb(Utilities().Value(QString::fromLatin1(DocumentSizeLimitUtility)));
        // Without a usable limit nothing is uploaded, rather than going on untested.
        if (!limit) return false;
        const QFileInfo file(source.path);
        // A missing file skips the size test and is reported later, when copying it fails.
        if (file.exists()) {
            if (!file.isReadable()) {
                platform::ui::critical(QStringLiteral("%1 cannot be read.")
                                           .arg(QDir::toNativeSeparators(source.path)));
                return false;
            }
            if (ExceedsSizeLimit(file.size(), *limit)) {
                // Declining the split ends the whole run, later sources included. On the
                // matched-folder road the first test fails, so the question is never shown.
                if (rules_.size == SizeRule::AskThenSplit &&
                    platform::ui::message(
                        "The selected file (" + code + ") exceeds the storage limitation of " +
                            QString::number(*limit) + "mb per file." + "\r\n" +
                            "Do you want to split it automatically?",
                        platform::ui::Icon::Information, platform::ui::Buttons::YesNo,
                        "Pdf Auto Split") != platform::ui::Answer::Yes)
                    return false;
                parts = split(source.path, *limit);
            }
        }
    }
    // Each source starts encrypted; only its own code's check can clear that.
    bool encrypt = true;
    if (rules_.codeChecks) {
        const XmlKind* kind = xmlKind(code);
        // CF4 and ESA count only when the target says they are due, CF5 only when its switch is
        // on. Otherwise the document is handled like any other and stays encrypted.
        const bool applies = kind && ((code == QLatin1String("CF4") && target_.Cf4Due) ||
                                      (code == QLatin1String("ESA") && target_.EsoaDue) ||
                                      (code == QLatin1String("CF5") && switchOn(Cf5Switch)));
        if (applies) {
            // Only an XML file needs the transmittal and verification. A PDF under the same code
            // skips them but still follows the encryption rule below.
            if (source.path.right(3).compare(QLatin1String("XML"), Qt::CaseInsensitive) == 0 &&
                !transmittedAndVerified(*kind, target_.idNum))
                return false;
            // A document of these codes goes unencrypted while the admission has no XML series
            // of that kind.
            if (rules_.encrypt == EncryptRule::ByCodeCheck)
                encrypt = kind->hasSeries(target_.idNum);
        }
    }
    return UploadParts(parts, code, encrypt, source.patientFileMarker);
}

// The pieces are written to the source's own folder. The frame is shown only for the split, since
// each part shows it again while uploading.
QStringList SupportingDocumentUpload::split(const QString& path, qint16 limitMb) {
    status(QStringLiteral("PDF SPLIT IN-PROGRESS.."));
    wait(true);
    const QString answer = ServiceFacade().SplitPdf(path, QFileInfo(path).absolutePath(), limitMb);
    wait(false);
    status(kProcessing);
    // Each part's path ends with ";": the text after the last one is no part.
    QStringList parts = answer.split(';');
    // The answer "a1.pdf;a2.pdf;" splits into three texts, the last one empty, and two parts
    // remain. Splitting gives at least one text even for an empty answer, so there is something to
    // remove.
    parts.removeLast();
    return parts;
}

// Parts go up in order and the first failure stops the rest, while those already sent stay. The
// counter is cleared only after the last part.
bool SupportingDocumentUpload::UploadParts(const QStringList& parts, const QString& documentCode,
                                           bool encrypt, const QString& patientFileMarker) {
    for (int i = 0; i < parts.size(); ++i)
        if (!uploadPart(parts[i], i + 1, int(parts.size()), documentCode, encrypt,
                        patientFileMarker))
            return false;
    if (rules_.showPartCounter) counter(QString());
    return true;
}

// False means that the run must stop: no copy could be made, the key file is missing, or the error
// file could not be written. A document the storage refuses still gives true, so the next part is
// tried.
bool SupportingDocumentUpload::uploadPart(const QString& part, int n, int total,
                                          const QString& documentCode, bool encrypt,
                                          const QString& patientFileMarker) {
    if (part.isEmpty()) return true;
    if (rules_.showPartCounter) status(QStringLiteral("UPLOADING..."));
    wait(true);
    // Every way out hides the frame again.
    struct Hide {
        const SupportingDocumentUpload& u;
        ~Hide() {
            u.wait(false);
            if (u.rules_.showPartCounter) u.status(kProcessing);
        }
    } hide{*this};
    // The second of three parts shows "(2/3)".
    if (rules_.showPartCounter) counter(QStringLiteral("(%1/%2)").arg(n).arg(total));

    const QString& idNum = target_.idNum;
    // Must come before GetDocumentSeriesNo below, whose number goes into the copy's name. It is
    // done for each part, since each part needs its own name in the Dump folder.
    modLocalDBData::SaveDocumentSeries(idNum, documentCode);
    // With a fixed extension the naming function receives "x.PDF" instead of the real path, so
    // "form.jpg" is recorded as a PDF.
    const QString source = *rules_.fixedExtension
                               ? QStringLiteral("x.") + QString::fromLatin1(rules_.fixedExtension)
                               : part;
    const QString copyName = DumpCopyName(
        gEClaimsSettings.AccreditationNumber, idNum, modLocalDBData::GetAdmissionDate(idNum),
        documentCode, modLocalDBData::GetDocumentSeriesNo(idNum, documentCode), source);
    // The last dot divides the name, so dots further left stay in the base name. The base is
    // recorded as the raw file name, from which the local copy is found again when viewing or
    // removing.
    const int dot = copyName.lastIndexOf('.');
    const QString baseName = copyName.left(dot);
    const QString extension = copyName.mid(dot + 1);

    const QString copy = platform::os::joinPath(modLocalDBData::DumpFolder(), copyName);
    // From here on the work is done on the copy; the user's own file is neither encrypted nor
    // changed.
    if (!CopyIntoDump(part, copy)) return false;

    // Without encryption the plain copy itself is sent, through the same upload call.
    QString uploaded = copy;
    if (encrypt) {
        const QString answer = ServiceFacade().Encrypt(copy);
        if (isMissingCertificate(answer)) {
            platform::ui::information(answer.toUpper(), platform::ui::applicationTitle());
            return false;
        }
        // The encryptor writes its copy beside the file, ".enc" appended.
        uploaded = copy + ".enc";
        if (QFileInfo::exists(uploaded)) modLocalDBData::KeepPrivate(uploaded);
    }
    // The extension passed is the document's own, such as "PDF", even when the file sent ends in
    // ".enc".
    const QString answer =
        ServiceFacade().UploadEncryptedFile(uploaded, documentCode, idNum, extension);
    // The answer is then the document's address and is saved with the record; removing a document
    // later uses it, together with the code, to find that record.
    if (answer.startsWith(QLatin1String("http"))) {
        // Logged before the record is saved, so the log row exists even if saving fails.
        modLocalDBData::SaveUserLog(
            QString::fromLatin1(modLocalDBData::kLogUploadSupportingDocument),
            "patIdNum: " + idNum + " " + "DocumentCode " + documentCode + " " + "RawFileName " +
                baseName + " ");
        const bool recorded = modLocalDBData::SaveSupportingDocument(
            idNum, documentCode, answer, modLocalDBData::CurrentEmployeeCode(), platform::os::now(),
            target_.IsRequired, QString(), baseName, extension, target_.PPCode);
        if (recorded) {
            // Three conditions must hold: the road stores copies, the file did not come from the
            // patient files, and the switch is on.
            if (rules_.storeCopyInPatientFiles && patientFileMarker.isEmpty() &&
                switchOn(DocumentDumpSwitch))
                modLocalDBData::ImportDocumentFromDump(baseName, extension, target_.HospNum, idNum);
            // Comes last, so that a list reloaded by the callback already contains this record.
            if (callbacks_.stored) callbacks_.stored();
        }
        return true;
    }
    // A refusal or an unknown answer lets the run go on; only an answer that could not be kept in
    // the error file ends it.
    if (rules_.failedAnswer == FailedAnswerRule::AnswerBoxAndErrorFile)
        return HandleStorageAnswer(answer, callbacks_.showAnswer) != StorageAnswer::Failed;
    if (answer.isEmpty()) return true;
    const QString known = StorageResultMessage(answer);
    platform::ui::message(known.isEmpty() ? answer : known);
    return true;
}

// Generates the XML document and sends it as a single part, bypassing runSource. The checks made
// there are therefore made here, before anything is generated.
bool SupportingDocumentUpload::AutoUpload(const QString& documentCode) {
    const XmlKind* kind = xmlKind(documentCode);
    // The buttons pass only the three known codes, so any other is a programming error and not
    // something to report to the user.
    if (!kind) throw std::logic_error("no generated document of this code");
    if (!EnsureDumpFolder()) return false;
    const QString& idNum = target_.idNum;
    if (!transmittedAndVerified(*kind, idNum)) return false;
    // Here true means stop, the opposite of the check above.
    if (switchOn(DoctorAccreditationCheckSwitch) &&
        CheckDoctorAccreditation(idNum, [this](bool shown) { wait(shown); }))
        return false;

    // Declared outside the block so that the path outlives the builder. The block's end also hides
    // the wait frame before UploadParts shows it for its own work.
    QString generated;
    {
        wait(true);
        struct Hide {
            const SupportingDocumentUpload& u;
            ~Hide() { u.wait(false); }
        } hide{*this};
        // An admission that already has a series keeps it; a new one is saved only the first time.
        if (!kind->hasSeries(idNum)) kind->saveSeries(idNum);
        std::unique_ptr<IClaimDocumentBuilder> builder = NewClaimDocumentBuilder();
        // Both settings have to be made before the generator runs.
        builder->setIsXmlForPreview(true);
        builder->setCustomFilename(QStringLiteral("AUTO"));
        bool success = false;
        if (documentCode == QLatin1String("CF4")) {
            builder->GenerateCf4Xml(idNum, QString::fromLatin1(kind->generatedAs));
            success = builder->IsCf4Success();
        } else if (documentCode == QLatin1String("ESA")) {
            builder->GenerateESOAXml(idNum, QString::fromLatin1(kind->generatedAs));
            success = builder->isESOASuccess();
        } else {
            // Only CF5 can get here, because xmlKind has turned away every code but the three. A
            // fourth kind would need its own branch.
            builder->GenerateCF5Xml(idNum, QString::fromLatin1(kind->generatedAs));
            success = builder->isCF5Success();
        }
        // The generator has said why it failed.
        if (!success) return false;
        generated = builder->filePath();
    }
    // Encryption is fixed to true: a series was made sure of above, so the exception for
    // admissions without one does not arise.
    return UploadParts({generated}, documentCode, true);
}

}  // namespace eclaims
