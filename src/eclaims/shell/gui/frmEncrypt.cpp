/*
 * Runs the two encryption components from one modal window and writes what they return into its
 * boxes. The constructor ties each button to its handler with an index, and that index picks the
 * direction. A click creates its component afresh, calls it by method name and shows the result as
 * text, so no component outlives the click. The file half and the XML half share the encrypted
 * box.
 */
#include "eclaims/shell/gui/frmEncrypt.h"

#include <QFontDatabase>

#include "components/progid.h"
#include "eclaims/common/globals.h"
#include "eclaims/webservice/clsServiceFacade.h"
#include "platform/os/os.h"
#include "ui_frmEncrypt.h"

namespace eclaims {

namespace {

constexpr const char* kPdfEncryptor = "QueltaeClaimsPDF";
constexpr const char* kXmlEncryptor = "QueltaXmlCrypt";

QFont fixedPitchFont() {
    QFont f(QStringLiteral("Consolas"));
    f.setStyleHint(QFont::TypeWriter);
    // QFontInfo describes the font the system really matched, while QFont only repeats the
    // request, so this test notices when Consolas was replaced by a proportional font.
    if (!QFontInfo(f).fixedPitch()) f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    return f;
}

}  // namespace

frmEncrypt::frmEncrypt(QWidget* parent)
    : ModalWindow("frmEncrypt", "Encryption Tool", 12000, 9000, parent),
      ui(std::make_unique<Ui::frmEncrypt>()) {
    ui->setupUi(this);
    lblFileName = ui->lblFileName;
    txtFileName = ui->txtFileName;
    txtInfo = ui->txtInfo;
    lblEnc = {ui->lblEnc_0, ui->lblEnc_1};
    txtEnc = {ui->txtEnc_0, ui->txtEnc_1};
    cmdEncrpt = {ui->cmdEncrpt_0, ui->cmdEncrpt_1};
    cmdEncrptXML = {ui->cmdEncrptXML_0, ui->cmdEncrptXML_1};

    // The font the boxes want may be missing here: any fixed-pitch one will do.
    const QFont fixed = fixedPitchFont();
    for (QPlainTextEdit* box : txtEnc) box->setFont(fixed);

    // The loop index reaches the handlers as Index, so the order of the button arrays must match
    // the enum: 0 is kEncrypt and 1 is kDecrypt.
    for (int i = 0; i < 2; ++i) {
        connectGuarded(cmdEncrpt[i], this, &frmEncrypt::cmdEncrpt_Click, i);
        connectGuarded(cmdEncrptXML[i], this, &frmEncrypt::cmdEncrptXML_Click, i);
    }
}

frmEncrypt::~frmEncrypt() = default;

void frmEncrypt::cmdEncrpt_Click(int Index) {
    if (Index != kEncrypt) return;  // there is nothing to decrypt with a public certificate
    const components::ObjectPtr encryptor =
        components::createObject(QString::fromLatin1(kPdfEncryptor));
    const QString certificate = platform::os::joinPath(
        platform::os::componentFolder(), QString::fromLatin1(kInsurerCertificateFile));
    const QVariant status =
        encryptor->call(QStringLiteral("Encrypt"), {certificate, txtFileName->text()});
    // This replaces an XML envelope held in the same box, and a later decrypt would read the
    // status text as its input.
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
        // The envelope lands in the box that decryption reads, so encrypting and then decrypting
        // sends the text through both calls. The target box is written only after the call has
        // returned, which is why a throwing call leaves it unchanged.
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
