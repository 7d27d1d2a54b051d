#pragma once
// "Doctor's Build File": lists the doctors of the hospital's build file, shows one doctor's
// details and brings the doctor's accreditation number up to date from the insurer through the
// accreditation-number window.

#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <array>
#include <memory>

#include "eclaims/records/person_records.h"
#include "eclaims/widgets/modal_window.h"

namespace Ui {
class frmBuildFileDoctor;
}

namespace eclaims {

class FlexGrid;

class frmBuildFileDoctor : public ModalWindow, public SharedWindow<frmBuildFileDoctor> {
    Q_OBJECT
  public:
    // Indices of cmdAction (there is no 0).
    enum Action { kClose = 1, kSync = 2 };
    // Indices of txtDocInfo.
    enum Box {
        kAccreditation = 0,
        kLastName = 1,
        kFirstName = 2,
        kMiddleName = 3,
        kSuffix = 4,
        kTin = 5
    };
    // The search box's hint while it is empty.
    static QString SearchHint();

    explicit frmBuildFileDoctor(QWidget* parent = nullptr);
    ~frmBuildFileDoctor() override;

    // Lists the doctors for an empty search text.
    void Form_Load() override;
    void RefreshDoctors();
    void InitDoctorsGrid();
    void LoadDoctors();
    void grdDoctorsList_DblClick();
    void cmdAction_Click(int Index);
    void cmdFetch_Click();
    // Run when the search box gets the focus, after it has been highlighted (its hint filter).
    void ShowSearchHint();
    // A key typed into the search box, after the box's key filter and its hint filter.
    void txtSearch_KeyPress(int& KeyAscii);
    bool isShowingSearchHint() const;

    const QList<DoctorInfo>& doctorList() const { return doctors_; }
    const DoctorInfo& currentDoctor() const { return current_; }

    // Opens the window modally and releases it after it has closed.
    static void Open();

    QLabel* lblSearch = nullptr;
    QLineEdit* txtSearch = nullptr;
    QPushButton* cmdFetch = nullptr;
    FlexGrid* grdDoctorsList = nullptr;
    QGroupBox* fraDoctorInfo = nullptr;
    std::array<QLabel*, 7> lblDocInfo{};  // 0 to 5 the boxes', 6 the birth date's
    std::array<QLineEdit*, 6> txtDocInfo{};
    QDateEdit* dtpDocBirthDate = nullptr;
    std::array<QPushButton*, 3> cmdAction{};  // 1 Close, 2 Sync; 0 is not used

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void sync();
    void showDoctor();
    // The grid row (1-based) that lists the doctor id; 0 when no row does.
    int rowOfDoctor(const QString& doctorId) const;

    std::unique_ptr<Ui::frmBuildFileDoctor> ui;
    QList<DoctorInfo> doctors_;
    DoctorInfo current_;
};

}  // namespace eclaims
