/*
 * Supplies the user that the host logs in, with the connection, the employee and hospital details
 * and a class library whose QR writer draws bitmaps. sampleUser fills a QueltaUser from the sample
 * hospital's constants, and the user makes its own class library when constructed. A QR code that
 * cannot be made or saved ends in an exception.
 */
#include "host/db/quelta_user.h"

#include <qrencode.h>

#include <QImage>
#include <QPainter>
#include <QSysInfo>
#include <stdexcept>

#include "host/db/hospital.h"

namespace host {

QueltaUser::QueltaUser(std::shared_ptr<platform::db::Connection> connection)
    : conn_(std::move(connection)), classes_(std::make_shared<QueltaClasses>()) {}

QueltaClasses& QueltaUser::classLibrary() const {
    // The cast holds because the constructor makes classes_ a QueltaClasses and nothing replaces
    // it afterwards.
    return static_cast<QueltaClasses&>(*classes_);
}

void QrBarcode::GenerateQR(const QString& path, const QString& text) {
    const QByteArray data = text.toUtf8();
    QRcode* code = nullptr;
    if (data.isEmpty()) {
        // An answer without a reference number still gets its picture: the code of no data,
        // which the string encoder refuses.
        QRinput* input = QRinput_new2(1, QR_ECLEVEL_M);
        if (input != nullptr) {
            code = QRcode_encodeInput(input);
            QRinput_free(input);
        }
    } else {
        code = QRcode_encodeString(data.constData(), 0, QR_ECLEVEL_M, QR_MODE_8, 1);
    }
    if (code == nullptr) throw std::runtime_error("No QR code can be made of the text.");
    // Four pixels a module and the quiet zone of four modules that readers need.
    constexpr int kScale = 4, kBorder = 4;
    // The border counts on both sides: the smallest code, 21 modules wide, gives (21 + 8) * 4 =
    // 116 pixels.
    const int side = (code->width + 2 * kBorder) * kScale;
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (int y = 0; y < code->width; ++y)
        for (int x = 0; x < code->width; ++x)
            if (code->data[y * code->width + x] & 1)
                painter.fillRect((x + kBorder) * kScale, (y + kBorder) * kScale, kScale, kScale,
                                 Qt::black);
    painter.end();
    // Freed before the save, so that the exception for an unwritable path does not leak the code.
    QRcode_free(code);
    if (!image.save(path, "BMP"))
        throw std::runtime_error(("The file " + path + " cannot be written.").toStdString());
}

std::shared_ptr<QueltaUser> sampleUser(std::shared_ptr<platform::db::Connection> connection) {
    auto user = std::make_shared<QueltaUser>(std::move(connection));
    user->setEmployeeCode(kSampleEmployeeCode);
    user->setCheckusersettings(true);
    user->setServerName(QSysInfo::machineHostName());
    user->setCompanyName(kSampleHospitalName);
    user->setCompanyAddress(kSampleHospitalAddress);
    return user;
}

}  // namespace host
