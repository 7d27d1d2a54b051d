// What the document generators share: the value rules, the attribute writer with its checks,
// the list rule and the writing of the file.

#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "eclaims/cf4doc/cf4doc.h"
#include "eclaims/common/globals.h"
#include "eclaims/common/modUtils.h"
#include "eclaims/webservice/clsServiceFacade.h"
#include "platform/os/os.h"
#include "platform/ui/ui.h"

namespace eclaims::docgen {

using platform::db::Recordset;
using platform::xml::Element;

// Turns database columns into attribute values, puts them on the elements of a document, then
// writes and checks the finished text. FieldValue picks the conversion by rule, and WriteFields
// sets each result and checks it; WriteFilled and WriteRows repeat that over a recordset. Failed
// checks collect in the caller's GenerationError, which WriteAndCheck reads at the end, so it must
// run after the tree is complete. The hospital code comes from the global settings.
QString TextValue(const QVariant& value) {
    return modUtils::NullToString(value, true);
}

QString DateValue(const QString& text) {
    if (text.isEmpty()) return text;
    const QDateTime when = modUtils::ParseDateText(text);
    return when.isValid() ? when.date().toString(QStringLiteral("yyyy-MM-dd")) : text;
}

// The prefix is added to an empty text too, so a NULL column still gives "C" and the hospital
// code, and a not-blank check on the result cannot fail.
QString CaseNumberValue(const QString& text) {
    return QStringLiteral("C") + gEClaimsSettings.HospitalCode + text;
}

QString FieldValue(const Recordset& rows, const Field& field) {
    const QString text = TextValue(rows.value(QString::fromLatin1(field.column)));
    switch (field.rule) {
        case Rule::Text:
            return text;
        case Rule::Date:
            return DateValue(text);
        case Rule::CaseNumber:
            return CaseNumberValue(text);
        case Rule::HospitalCode:
            return gEClaimsSettings.HospitalCode + text;
        case Rule::Name: {
            QString name = modUtils::UnescapeQuote(text);
            return modUtils::RemoveNameSuffix(name, true);
        }
        case Rule::Suffix:
        case Rule::AnySuffix: {
            const bool honourFlag = field.rule == Rule::Suffix;
            QString name = text;
            const QString suffix = modUtils::SplitNameSuffix(name, honourFlag);
            // The second column is consulted only when the first yields no suffix; without a
            // second column the answer is "".
            if (!suffix.isEmpty() || !field.otherColumn) return suffix;
            QString other = TextValue(rows.value(QString::fromLatin1(field.otherColumn)));
            return modUtils::SplitNameSuffix(other, honourFlag);
        }
    }
    // Each rule returns inside the switch, so only a value outside the enum gets here.
    return text;
}

void WriteFields(Element element, const Recordset& rows, Fields fields, QString& GenerationError) {
    for (const Field& f : fields) {
        const QString value = FieldValue(rows, f);
        // Set before the check, so a value that breaks a rule still stands in the document beside
        // its error line.
        element.setAttribute(QString::fromLatin1(f.attribute), value);
        if (f.check.label)
            ValidateField(GenerationError, QString::fromUtf8(f.check.label), value, f.check.length,
                          f.check.numeric, f.check.notBlank, f.check.exact);
    }
}

void WriteFilled(Element element, Recordset rows, Fields fields, QString& GenerationError) {
    for (; !rows.eof(); rows.moveNext()) WriteFields(element, rows, fields, GenerationError);
}

void WriteRows(Element list, const QString& rowElement, Recordset rows, Fields fields,
               QString& GenerationError) {
    for (; !rows.eof(); rows.moveNext()) {
        // Appended before its attributes, so that rows keep the order of the procedure.
        Element row = list.appendChild(rowElement);
        WriteFields(row, rows, fields, GenerationError);
    }
}

namespace {

constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

}  // namespace

void SaveOwnerOnly(const QString& path, const QByteArray& bytes) {
    // QSaveFile writes to a temporary file and replaces the target only at commit. The chain stops
    // at the first failure, so a short write is never committed and the mode is set before any
    // content goes in.
    QSaveFile f(path);
    // The file holds the web-service password: nobody but its owner reads it, from the first
    // byte written.
    const bool written = f.open(QIODevice::WriteOnly) && ::fchmod(f.handle(), 0600) == 0 &&
                         f.write(bytes) == bytes.size() && f.commit();
    if (!written)
        throw platform::xml::XmlError(
            QStringLiteral("Cannot write the file %1: %2").arg(path, f.errorString()));
}

bool WriteThroughGateway(const QString& path, const QString& text) {
    // The gateway keeps the permissions of the file it replaces: a new file is made owner-only
    // before it is handed over, and whatever the gateway left is made so afterwards.
    bool made = false;
    // Remembers whether this call created the file, so that a failed write removes only that
    // placeholder and never an earlier document.
    if (!QFileInfo::exists(path)) {
        QFile f(path);
        made = f.open(QIODevice::WriteOnly, kOwnerOnly);
    }
    QFile::setPermissions(path, kOwnerOnly);
    const bool written = ServiceFacade().WriteXmlToFile(path, text);
    if (written) {
        if (QFileInfo::exists(path)) QFile::setPermissions(path, kOwnerOnly);
    } else if (made) {
        QFile::remove(path);
    }
    return written;
}

QString DocumentPath(const QString& documentType, const QString& idNum,
                     const QString& customFilename) {
    const QString folder = platform::os::specialFolder(platform::os::SpecialFolder::Documents);
    // For example "CF4", "123" and "A" on 5 March 2024 give "CF4123_A_03052024.xml". Only the name
    // goes through safeFileName, since the folder needs its separators.
    const QString name = documentType + idNum + "_" + customFilename + "_" +
                         platform::os::today().toString("MMddyyyy") + ".xml";
    return platform::os::joinPath(folder, platform::os::safeFileName(name));
}

QString WriteAndCheck(const platform::xml::Document& doc, const QString& path, bool preview,
                      const std::function<QString(const QString&)>& dtdCheck,
                      const QString& GenerationError, bool& isSuccess) {
    const QByteArray bytes = doc.toUtf8(false, false);
    // Decoded from the very bytes that preview saves, so the returned text and that file cannot
    // differ.
    const QString text = QString::fromUtf8(bytes);
    if (preview) {
        SaveOwnerOnly(path, bytes);
        isSuccess = true;
    } else {
        // A failed write was shown by the facade; the checks still run on what is there.
        isSuccess = WriteThroughGateway(path, text);
    }
    // Needs the file in place, as the check gets only its path. From here on isSuccess can only be
    // cleared, so a passed check does not hide a failed write.
    const QString dtdAnswer = dtdCheck(path);
    if (!dtdAnswer.isEmpty()) {
        platform::ui::critical(dtdAnswer);
        isSuccess = false;
    }
    if (!GenerationError.isEmpty()) {
        platform::ui::critical(GenerationError);
        isSuccess = false;
    }
    return text;
}

}  // namespace eclaims::docgen
