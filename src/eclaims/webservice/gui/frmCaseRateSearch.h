#pragma once
// "Search Case Rate": looks up the insurer's case rates by ICD-10 code, RVS code or words of
// the description, with an effectivity date, and hands one chosen line back to its opener.

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QtGlobal>
#include <array>
#include <memory>

#include "eclaims/records/ws_records.h"
#include "eclaims/widgets/modal_window.h"

namespace Ui {
class frmCaseRateSearch;
}

namespace eclaims {

class FlexGrid;
class WaitFrame;

class frmCaseRateSearch : public ModalWindow, public SharedWindow<frmCaseRateSearch> {
    Q_OBJECT
  public:
    // Indices of cmdAction.
    enum Action { kSearch = 0, kSelect = 1, kCancel = 2 };
    // Number of texts in result: code, description, item code, item description, HCI fee,
    // professional fee, case rate, effective date, effective end date.
    static constexpr int kResultTexts = 9;

    explicit frmCaseRateSearch(QWidget* parent = nullptr);
    ~frmCaseRateSearch() override;

    // Set before the window is shown.
    void setSearchType(qint16 searchType) { SearchType_ = searchType; }
    void setKeyWords(const QString& keyWords) { KeyWords_ = keyWords; }
    // Read after the window has closed.
    QStringList result() const { return result_; }
    bool IsCancelled() const { return IsCancelled_; }
    // Whether Select closed the window.
    bool Selected() const { return Selected_; }
    // The last answer of the search.
    const CaseRateSearchResult& searchAnswer() const { return answer_; }

    // Lays out the grid, selects option SearchType, puts KeyWords into the keyword box and,
    // when the box is not empty, searches. A SearchType that names no option fails.
    void Form_Load() override;
    void InitCaseRateGrid();
    void cmdAction_Click(int Index);

    // What an opener gets back.
    struct Choice {
        QStringList result;  // kResultTexts texts, all empty when nothing was selected
        bool IsCancelled = false;
        bool Selected = false;  // closed by Select (not by Cancel or the close box)
    };
    // Opens the window modally with the given search and releases it after it has closed.
    // viewOnly hides Select (the window is only looked at). A load that fails reaches the
    // caller.
    static Choice Open(qint16 SearchType = 0, const QString& KeyWords = QString(),
                       bool viewOnly = false);

    QGroupBox* fraSearchEntry = nullptr;
    QLabel* lblSearchBy = nullptr;
    std::array<QRadioButton*, 3> optSearchBy{};
    QLabel* lblKeywords = nullptr;
    QLineEdit* txtValue = nullptr;
    QLabel* lblEffectDate = nullptr;
    QLineEdit* txtEffectDate = nullptr;
    std::array<QPushButton*, 3> cmdAction{};
    FlexGrid* grdCaseRateList = nullptr;
    WaitFrame* fraWait = nullptr;

  private:
    void search();
    void select();

    std::unique_ptr<Ui::frmCaseRateSearch> ui;
    qint16 SearchType_ = 0;
    QString KeyWords_;
    CaseRateSearchResult answer_;
    QStringList result_;
    bool IsCancelled_ = false;
    bool Selected_ = false;
};

}  // namespace eclaims
