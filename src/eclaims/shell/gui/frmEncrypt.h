#pragma once
// "Encryption Tool": tries the two encryption components by hand: a file encrypted with the
// insurer's certificate, an XML payload encrypted or decrypted with the hospital's payload
// password.

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <array>
#include <memory>

#include "eclaims/widgets/modal_window.h"

namespace Ui {
class frmEncrypt;
}

namespace eclaims {

class frmEncrypt : public ModalWindow, public SharedWindow<frmEncrypt> {
    Q_OBJECT
  public:
    enum { kEncrypt = 0, kDecrypt = 1 };
    // Indices of txtEnc.
    enum { kPlainXml = 0, kEncrypted = 1 };

    explicit frmEncrypt(QWidget* parent = nullptr);
    ~frmEncrypt() override;

    // A failure (a component that cannot be created, a failing call) reaches the caller; the
    // buttons show it in the critical message box and the boxes keep what they held.
    void cmdEncrpt_Click(int Index);
    void cmdEncrptXML_Click(int Index);

    QLabel* lblFileName = nullptr;
    QLineEdit* txtFileName = nullptr;
    QLineEdit* txtInfo = nullptr;
    std::array<QLabel*, 2> lblEnc{};
    std::array<QPlainTextEdit*, 2> txtEnc{};
    std::array<QPushButton*, 2> cmdEncrpt{};
    std::array<QPushButton*, 2> cmdEncrptXML{};

  private:
    std::unique_ptr<Ui::frmEncrypt> ui;
};

// Shows the encryption tool modally and releases it after it has closed.
void OpenEncryptionTool();

}  // namespace eclaims
