#include "eclaims/shell/gui/frmEncrypt.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "components/progid.h"
#include "eclaims/common/globals.h"
#include "eclaims/webservice/clsServiceFacade.h"
#include "platform/os/os.h"

namespace eclaims {

namespace {

constexpr const char* kPdfEncryptor = "QueltaeClaimsPDF";
constexpr const char* kXmlEncryptor = "QueltaXmlCrypt";

QFont fixedPitchFont() {
    QFont f(QStringLiteral("Consolas"));
    f.setStyleHint(QFont::TypeWriter);
    if (!QFontInfo(f).fixedPitch()) f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    return f;
}

}  // namespace

frmEncrypt::frmEncrypt(QWidget* parent)
    : ModalWindow("frmEncrypt", "Encryption Tool", 12000, 9000, parent) {
    auto* layout = new QVBoxLayout(this);

    auto* top = new QGridLayout();
    lblFileName = new QLabel("File :", this);
    lblFileName->setObjectName("lblFileName");
    txtFileName = new QLineEdit(this);
    txtFileName->setObjectName("txtFileName");
    lblFileName->setBuddy(txtFileName);
    cmdEncrpt[kEncrypt] = Button("Encrypt File", "cmdEncrpt_0", this);
    cmdEncrpt[kDecrypt] = Button("Decrypt", "cmdEncrpt_1", this);
    top->addWidget(lblFileName, 0, 0);
    top->addWidget(txtFileName, 0, 1);
    top->addWidget(cmdEncrpt[kEncrypt], 0, 2);
    top->addWidget(cmdEncrpt[kDecrypt], 0, 3);
    txtInfo = new QLineEdit(this);
    txtInfo->setObjectName("txtInfo");
    txtInfo->setReadOnly(true);
    top->addWidget(txtInfo, 1, 1, 1, 3);
    top->setColumnStretch(1, 1);
    layout->addLayout(top);

    const char* captions[2] = {"XML :", "Encrypted :"};
    const QFont fixed = fixedPitchFont();
    auto* boxes = new QHBoxLayout();
    for (int i = 0; i < 2; ++i) {
        auto* column = new QVBoxLayout();
        lblEnc[i] = new QLabel(captions[i], this);
        lblEnc[i]->setObjectName(QString("lblEnc_%1").arg(i));
        txtEnc[i] = new QPlainTextEdit(this);
        txtEnc[i]->setObjectName(QString("txtEnc_%1").arg(i));
        txtEnc[i]->setFont(fixed);
        txtEnc[i]->setLineWrapMode(QPlainTextEdit::NoWrap);
        txtEnc[i]->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        txtEnc[i]->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        lblEnc[i]->setBuddy(txtEnc[i]);
        column->addWidget(lblEnc[i]);
        column->addWidget(txtEnc[i], 1);
        boxes->addLayout(column, 1);
    }
    layout->addLayout(boxes, 1);

    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    cmdEncrptXML[kEncrypt] = Button("Encrypt XML", "cmdEncrptXML_0", this);
    cmdEncrptXML[kDecrypt] = Button("Decrypt XML", "cmdEncrptXML_1", this);
    buttons->addWidget(cmdEncrptXML[kEncrypt]);
    buttons->addWidget(cmdEncrptXML[kDecrypt]);
    layout->addLayout(buttons);

    for (int i = 0; i < 2; ++i) {
        connectGuarded(cmdEncrpt[i], this, &frmEncrypt::cmdEncrpt_Click, i);
        connectGuarded(cmdEncrptXML[i], this, &frmEncrypt::cmdEncrptXML_Click, i);
    }
}

void frmEncrypt::cmdEncrpt_Click(int Index) {
    if (Index != kEncrypt) return;  // there is nothing to decrypt with a public certificate
    const components::ObjectPtr encryptor =
        components::createObject(QString::fromLatin1(kPdfEncryptor));
    const QString certificate = platform::os::joinPath(
        platform::os::componentFolder(), QString::fromLatin1(kInsurerCertificateFile));
    const QVariant status =
        encryptor->call(QStringLiteral("Encrypt"), {certificate, txtFileName->text()});
    txtEnc[kEncrypted]->setPlainText(status.toString());
}

void frmEncrypt::cmdEncrptXML_Click(int Index) {
    const components::ObjectPtr encryptor =
        components::createObject(QString::fromLatin1(kXmlEncryptor));
    txtInfo->clear();
    const QString& password = gEClaimsSettings.XmlEncryptDecryptPw;
    if (Index == kEncrypt) {
        const QVariant envelope = encryptor->call(QStringLiteral("EncryptXmlPayLoad"),
                                                  {password, txtEnc[kPlainXml]->toPlainText()});
        txtEnc[kEncrypted]->setPlainText(envelope.toString());
    } else if (Index == kDecrypt) {
        const QVariant xml = encryptor->call(QStringLiteral("DecryptXmlPayLoad"),
                                             {password, txtEnc[kEncrypted]->toPlainText()});
        txtEnc[kPlainXml]->setPlainText(xml.toString());
    }
}

void OpenEncryptionTool() {
    ReleaseOnExit<frmEncrypt> release;
    frmEncrypt::instance().ShowModal();
}

}  // namespace eclaims
