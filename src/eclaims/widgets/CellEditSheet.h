#pragma once
// The editable grid of the claim data entry: cells addressed as (row, column) from 0, row 0
// the header row and column 0 the label column; columns can be locked, kept short or given a
// kind; the user's typed keys, clicks and look-up requests are reported as events, never the
// window's own writes. Widths are in twips.

#include <QList>
#include <QString>
#include <QWidget>

class QTableWidget;
class QTableWidgetItem;

namespace eclaims {

class CellEditSheet : public QWidget {
    Q_OBJECT
  public:
    explicit CellEditSheet(QWidget* parent = nullptr);
    ~CellEditSheet() override;

    // Row 0 is the header; writing a cell outside the grid does nothing, reading one gives "".
    QString CellText(int row, int column) const;
    void setCellText(int row, int column, const QString& text);

    int RowCount() const;  // the header row included
    void setRowCount(int rows);
    int ColumnCount() const;
    void setColumnCount(int columns);
    // The header row is the one fixed row; the first FixedColumnCount columns are label columns
    // that are never typed into.
    int FixedRowCount() const { return fixedRows_; }
    void setFixedRowCount(int rows) { fixedRows_ = rows; }
    int FixedColumnCount() const { return fixedColumns_; }
    void setFixedColumnCount(int columns);

    // Headers separated by "|", each led by "<" (left) or ">" (right) when aligned; sets
    // ColumnCount to the number of headers.
    QString HeaderLayout() const { return headerLayout_; }
    void setHeaderLayout(const QString& layout);

    int ColumnWidth(int column) const;  // twips
    void setColumnWidth(int column, int twips);
    void setRowHeight(int row, int twips);

    // The cell the user is on; 0 when none.
    int CurrentRow() const;
    int CurrentColumn() const;
    // Moves to another column of the current row; raises no event.
    void setCurrentColumn(int column);

    // The text of the current cell, the editor's while it is being edited; writing replaces it.
    QString EditText() const;
    void setEditText(const QString& text);

    // False: no typing and no click reaches the cells.
    bool AllowInput() const { return allowInput_; }
    void setAllowInput(bool allow);

    // Kept for the windows that set them; they change nothing of the drawing.
    int GridStyle() const { return gridStyle_; }
    void setGridStyle(int style) { gridStyle_ = style; }
    int GridMode() const { return gridMode_; }
    void setGridMode(int mode) { gridMode_ = mode; }
    int ColumnStyle(int column) const;
    void setColumnStyle(int column, int style);

    // Empties every cell, headers included.
    void Clear();
    // A locked column is not typed into (it can still be clicked).
    void SetColumnLocked(int column, bool locked);
    // 1 text, 2 amount (shown right-aligned).
    void SetColumnKind(int column, int kind);
    // The longest text typed into the column; 0 for no limit.
    void SetColumnMaxLength(int column, int length);
    void SetColumnOption(int column, int option);

  signals:
    // A typed key (13 for Enter, reported after the cell's editor has been committed). Setting
    // keyAscii to 0 drops the key.
    void KeyPressed(int& keyAscii);
    // F3 on a cell: the user asks for a look-up of the current cell.
    void LookupRequested();
    // A click on a cell.
    void CellClicked();

  private:
    class Delegate;
    class Table;
    friend class Delegate;
    friend class Table;

    struct Column {
        int twips = 0;
        bool locked = false;
        int kind = 0;
        int maxLength = 0;
        int option = 0;
        int style = 0;
        Qt::Alignment align = Qt::AlignLeft;
    };
    QTableWidgetItem* item(int row, int column) const;
    void applyColumn(int column);
    void applyCell(QTableWidgetItem* item, int column) const;
    bool editable(int column) const;
    // Reports a typed key; false when the key is to be dropped.
    bool reportKey(int keyAscii);

    QTableWidget* table_ = nullptr;
    Delegate* delegate_ = nullptr;
    QList<Column> columns_;
    QString headerLayout_;
    int fixedRows_ = 1;
    int fixedColumns_ = 1;
    bool allowInput_ = true;
    int gridStyle_ = 0;
    int gridMode_ = 0;
};

}  // namespace eclaims
