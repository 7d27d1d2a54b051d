// The printed eligibility form, and the QR code of the answer's reference number: its bitmap
// in a folder of the user's own, the picture beside the call, and its row in the patient-files
// database.

#include <QDir>
#include <QFile>
#include <QPixmap>
#include <exception>

#include "eclaims/common/globals.h"
#include "eclaims/common/host_objects.h"
#include "eclaims/eligibility/gui/frmEligibilityCheck.h"
#include "eclaims/eligibility/printed_form.h"
#include "eclaims/hospitaldb/members.h"
#include "eclaims/hospitaldb/modLocalDBData.h"
#include "eclaims/hospitaldb/userlog.h"
#include "eclaims/widgets/window_common.h"
#include "platform/db/db.h"
#include "platform/os/datetime.h"
#include "platform/os/os.h"
#include "platform/ui/ui.h"

namespace eclaims {

namespace db = modLocalDBData;

namespace {

// The QR bitmaps' folder, readable by its owner alone: the bitmaps show the reference numbers
// of the patients' eligibility forms.
QString qrFolder() {
    const QString folder =
        platform::os::joinPath(platform::os::specialFolder(platform::os::SpecialFolder::Temporary),
                               QStringLiteral("eclaims-qr"));
    QDir().mkpath(folder);
    QFile::setPermissions(folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return folder;
}

const char* const kQrKey =
    "FROM Patient_Files.tbQRCodes WHERE TableName = ? AND ReportType = ? AND IDKey = ?";

}  // namespace

void frmEligibilityCheck::cmdPrintPbef_Click() {
    LogUserAction(db::kLogPrintPbef);
    PrintedFormInput in;
    in.key = PbefKey();
    in.IdNumber = IdNumber;
    in.printedAt = platform::os::now();
    in.HospitalName = gEClaimsSettings.HospitalName;
    in.AccreditationNumber = gEClaimsSettings.AccreditationNumber;
    in.memberCategory = db::GetMemberTypeDescription(Result.Member.MemberType);
    in.ReasonNames = ReasonNames;
    in.ReasonValues = ReasonValues;
    const PrintedForm form = PrintedFormValues(Result, Request, in);
    if (!form.error.isEmpty()) {
        platform::ui::exclamation(form.error);
        return;
    }
    const QStringList& v = form.values;
    static_assert(kPrintedFormValues == 24);
    // Hidden again however the print ends, a failing report included.
    WaitScope wait(*fraWait);
    // The report reads the form from its row: without the row there is nothing to print.
    if (!db::SavePrintedPbef(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10],
                             v[11], v[12], v[13], v[14], v[15], v[16], v[17], v[18], v[19], v[20],
                             v[21], v[22], v[23]))
        return;
    QStringList arguments{QString(), QString(), in.key};
    requireHost(gQueltaClass).OpenMainReport("PBEF.rpt", arguments);
}

QString frmEligibilityCheck::QrFilePath(const QString& text) {
    // The whole name made safe, so that a reference holding "/" or ".." stays in the folder.
    return platform::os::joinPath(qrFolder(), platform::os::safeFileName("QR" + text + ".bmp"));
}

bool frmEligibilityCheck::HasQrRow() const {
    platform::db::Recordset rs =
        db::Db().OpenClient(QString("SELECT COUNT(*) ") + kQrKey,
                            {txtTable->text(), txtReport->text(), txtIDkey->text()});
    return !rs.eof() && rs.value(0).toInt() > 0;
}

bool frmEligibilityCheck::GenerateQrImage() {
    try {
        QrImagePath = QrFilePath(txtQRCode->text());
        std::shared_ptr<IQueltaClasses> classes =
            gQueltaUser ? gQueltaUser->QUELTAClasses() : nullptr;
        if (!classes) throw std::runtime_error("The host gives no QR writer.");
        classes->objBarcode().GenerateQR(QrImagePath, txtQRCode->text());
        QPixmap picture(QrImagePath);
        if (picture.isNull())
            throw std::runtime_error(
                ("The picture " + QrImagePath + " cannot be read.").toStdString());
        imgQR->setPixmap(picture.scaled(imgQR->size(), Qt::KeepAspectRatio));
        return true;
    } catch (const std::exception& e) {
        platform::ui::message("GenerateQR " + QString::fromUtf8(e.what()));
        return false;
    }
}

void frmEligibilityCheck::SaveQrCode() {
    QFile file(QrImagePath);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(("The picture " + QrImagePath + " cannot be read.").toStdString());
    const QByteArray image = file.readAll();
    const QString text = txtQRCode->text();
    const platform::db::Params key{txtTable->text(), txtReport->text(), txtIDkey->text()};
    platform::db::Connection& c = db::Db();
    if (HasQrRow()) {
        // The row keeps the day it was first written.
        c.Execute(QString("UPDATE Patient_Files.tbQRCodes SET QRCodeValue = ?, QRCodeURL = ?, "
                          "QRCodeImage = ? WHERE TableName = ? AND ReportType = ? AND IDKey = ?"),
                  {text, text, image, key[0], key[1], key[2]});
    } else {
        c.Execute(
            "INSERT INTO Patient_Files.tbQRCodes (IDKey, TransDate, TableName, ReportType, "
            "QRCodeValue, QRCodeURL, QRCodeImage) VALUES (?, ?, ?, ?, ?, ?, ?)",
            {key[2], platform::os::now(), key[0], key[1], text, text, image});
    }
    imgQR->setPixmap(QPixmap(QrImagePath).scaled(imgQR->size(), Qt::KeepAspectRatio));
}

}  // namespace eclaims
