#pragma once
// What every window of the module shares: twips, the look-up grid with the row semantics of
// a flex grid (row 0 is the header, data rows from 1, a filled look-up grid ends with one
// blank row) and its one current row, and the wait frame with its scope.

#include <QFrame>
#include <QLabel>
#include <QPoint>
#include <QTableWidget>
#include <array>

namespace eclaims {

// Window geometry is given in twips; the screen has 15 twips to the pixel.
constexpr int Twips(int twips) {
    return twips / 15;
}

// A read-only grid addressed as a flex grid: Rows counts the header row, TextMatrix(0, c) is
// the header, the current row is 1-based.
//
// The grid has one current row, the row shown highlighted, and it is the row a window acts on.
// Only a row that holds some text can be current: with no such row current (nothing chosen
// yet, an empty list, a list just laid out again, the blank last row of a look-up grid) Row()
// is 0 and nothing is selected. Whenever the current row changes, by the mouse, the keyboard or
// the window itself, CurrentRowChanged is raised with the new row (0 for none), so that a
// window's row handler always sees the row that is shown.
class FlexGrid : public QTableWidget {
    Q_OBJECT
  public:
    explicit FlexGrid(QWidget* parent = nullptr);
    // Its window's handlers are gone by the time the grid's model goes: nothing is announced
    // while the grid is taken down.
    ~FlexGrid() override;

    // "<|<Admission#|<Patient Name": one column per '|' piece, the leading '<', '^' or '>'
    // sets the column's alignment, the rest is the header text.
    void setFormatString(const QString& format);
    void setColWidth(int col, int twips);  // 0 hides the column
    int colWidth(int col) const;

    int Rows() const { return rowCount() + 1; }
    void setRows(int rows);  // at least 1 (the header)
    int Cols() const { return columnCount(); }
    void setCols(int cols) { setColumnCount(cols); }

    QString TextMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);

    // The current row, 1-based; 0 when there is none.
    int Row() const;
    // Makes a row current (and highlighted); a row that is not a record leaves no row current.
    // Raises CurrentRowChanged when the current row changes.
    void setRow(int row);
    // The same, and raises CurrentRowChanged even when the row was current already: a window
    // that chooses a row for the user runs its row handler this way.
    void chooseRow(int row);
    // Leaves no row current.
    void clearCurrentRow() { setRow(0); }
    // A cell of the current row; empty when there is no current row (never the header).
    QString CurrentText(int col) const;

    // Clears every cell and header text, keeping rows and columns; no row stays current.
    void Clear();
    void setRedraw(bool on) { setUpdatesEnabled(on); }

    // The look-up grid convention: cleared, drawing on, header and one blank row, format and
    // widths applied.
    void resetLookup(const QString& format, const QList<int>& widthsTwips);
    // Writes a row into the blank last row and grows the grid by one.
    void appendLookupRow(const QStringList& values);
    // The same for many rows at once: the grid grows once and each cell is made whole before
    // it is placed, so long lists fill without a model change per cell.
    void appendLookupRows(const QList<QStringList>& rows);
    // Data rows of a look-up grid (the blank last row not counted).
    int lookupRowCount() const { return qMax(0, Rows() - 2); }

  protected:
    void mousePressEvent(QMouseEvent* event) override;

  signals:
    // The current row changed (0: no row is current).
    void CurrentRowChanged(int row);

  private:
    // Whether a 1-based row holds a record: a row of the grid with some text.
    bool isRecordRow(int row) const;
    // Brings the shown current row and the highlight in line with the view's current cell and
    // raises CurrentRowChanged when the row changed (or `always`).
    void syncCurrentRow(bool always = false);

    // A new cell of a look-up row, aligned as its column.
    QTableWidgetItem* lookupCell(const QString& text, int col) const;

    QList<Qt::Alignment> align_;
    int shownRow_ = 0;               // the current row last announced
    bool syncing_ = false;           // syncCurrentRow is moving the current cell
    int modelChanging_ = 0;          // inside a change of the model's rows or columns
    bool pressing_ = false;          // a mouse press is being handled
    bool announcedInPress_ = false;  // the last press announced a new current row
};

// The frame "PLEASE WAIT." over "PROCESSING..." that a window parks outside its client area
// and centres on itself during long operations. The window is disabled meanwhile; the frame
// is drawn in the enabled colours.
class WaitFrame : public QFrame {
    Q_OBJECT
  public:
    WaitFrame(QWidget* window, QPoint parkTwips = QPoint(4080, 8280));
    // Disables the window, centres and repaints the frame, hourglass pointer.
    void showWait();
    // Enables the window, parks the frame, default pointer.
    void hideWait();
    bool isWaiting() const { return waiting_; }

    std::array<QLabel*, 2> lblProcessing{};

  private:
    void paintAsEnabled();

    QWidget* window_;
    QPoint park_;
    bool waiting_ = false;
};

// The one way a window shows its wait frame around a slow step: shown for the scope and hidden
// again however the scope is left (an exception, an early return).
class WaitScope {
  public:
    explicit WaitScope(WaitFrame& frame) : frame_(frame) { frame_.showWait(); }
    ~WaitScope() { frame_.hideWait(); }
    WaitScope(const WaitScope&) = delete;
    WaitScope& operator=(const WaitScope&) = delete;

  private:
    WaitFrame& frame_;
};

}  // namespace eclaims
