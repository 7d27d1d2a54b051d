/*
 * Keeps an editable table in which sheet row 0 is the horizontal header and sheet row n is row n -
 * 1 of the inner QTableWidget. Column settings live in columns_, and applyColumn pushes locking,
 * alignment and the fixed-column shade onto the cell items, so a change to one of these must be
 * followed by a call to it. Keys come in through the table's key handler or through the filter on
 * the open editor, and both paths report through reportKey. Switching input off depends on
 * allowInput_, which the table checks for keys and clicks, together with the edit triggers.
 */
#include "eclaims/widgets/CellEditSheet.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include "eclaims/widgets/modControlUtility.h"
#include "eclaims/widgets/window_common.h"

namespace eclaims {

namespace {
constexpr int kEnter = 13;
}

// The cell editor: keeps the column's length limit, reports typed keys and, on Enter, commits
// the text to the cell before Enter is reported.
class CellEditSheet::Delegate : public QStyledItemDelegate {
  public:
    explicit Delegate(CellEditSheet* sheet) : QStyledItemDelegate(sheet), sheet_(sheet) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        // Only a QLineEdit gets the length limit and is remembered as the open editor; with any
        // other editor EditText falls back to the cell.
        QWidget* w = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(w)) {
            const int max = sheet_->columns_.value(index.column()).maxLength;
            if (max > 0) line->setMaxLength(max);
            editor_ = line;
        }
        return w;
    }
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override {
        // The base class only schedules the deletion, so without this the QPointer would still
        // hand EditText the closed editor.
        if (editor == editor_) editor_.clear();
        QStyledItemDelegate::destroyEditor(editor, index);
    }
    // The open editor; none once it has been closed (even before it is deleted).
    QLineEdit* editor() const { return editor_.data(); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* editor = qobject_cast<QWidget*>(watched);
        if (editor && event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                // The order matters: commitData writes the text to the cell and closeEditor lets
                // go of the editor, so a KeyPressed handler reading CellText or EditText gets the
                // new value. Returning true keeps the base filter from handling Enter again.
                emit commitData(editor);
                emit closeEditor(editor, QAbstractItemDelegate::NoHint);
                sheet_->reportKey(kEnter);
                return true;
            }
            const int ascii = modControlUtility::KeyAsciiOf(*key);
            // Codes below 32 go to the base filter unreported. A key that a handler sets to 0 is
            // consumed here, before the line edit sees it.
            if (ascii >= 32 && !sheet_->reportKey(ascii)) return true;
        }
        return QStyledItemDelegate::eventFilter(watched, event);
    }

  private:
    CellEditSheet* sheet_;
    mutable QPointer<QLineEdit> editor_;
};

// The table under the sheet: Enter and F3 outside an editor, and keys on cells that are not
// typed into.
class CellEditSheet::Table : public QTableWidget {
  public:
    explicit Table(CellEditSheet* sheet) : QTableWidget(sheet), sheet_(sheet) {}

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_F3) {
            if (sheet_->allowInput_ && currentRow() >= 0) emit sheet_->LookupRequested();
            return;
        }
        const int ascii = modControlUtility::KeyAsciiOf(*event);
        if (ascii == kEnter) {
            if (sheet_->allowInput_ && currentRow() >= 0) sheet_->reportKey(kEnter);
            return;
        }
        // With input off the key stops here, because the base class would use it for its keyboard
        // search and could move the current cell.
        if (ascii >= 32) {
            if (!sheet_->allowInput_ || currentRow() < 0) return;
            // An editable cell opens its editor with the key, which reports it there.
            if (!sheet_->editable(currentColumn())) {
                // The answer is ignored: the key is never passed on, so there is nothing to drop.
                sheet_->reportKey(ascii);
                return;
            }
        }
        QTableWidget::keyPressEvent(event);
    }
    bool viewportEvent(QEvent* event) override {
        // Swallowing these three events prevents selection, editing by double click and
        // cellClicked while input is off. Other events still pass, so the wheel can scroll.
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
                if (!sheet_->allowInput_) return true;
                break;
            default:
                break;
        }
        return QTableWidget::viewportEvent(event);
    }

  private:
    CellEditSheet* sheet_;
};

CellEditSheet::CellEditSheet(QWidget* parent) : QWidget(parent) {
    table_ = new Table(this);
    delegate_ = new Delegate(this);
    // The table does not take ownership of its delegate; the sheet, as parent, deletes it.
    table_->setItemDelegate(delegate_);
    table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->verticalHeader()->setVisible(false);
    table_->verticalHeader()->setDefaultSectionSize(20);
    table_->horizontalHeader()->setHighlightSections(false);
    table_->setToolTip(tr("F3: look up the current cell"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(table_);
    setFocusProxy(table_);
    connect(table_, &QTableWidget::cellClicked, this, [this] {
        if (allowInput_) emit CellClicked();
    });
    // There are no columns yet, so this creates no items; the setColumnCount call fills the single
    // body row. Column 0 starts as the label column and column 1 can be typed into.
    setRowCount(2);
    setColumnCount(2);
}

CellEditSheet::~CellEditSheet() = default;

// Column -1, the table's value for no current cell, is never editable because fixedColumns_ is
// kept at 0 or more.
bool CellEditSheet::editable(int column) const {
    return column >= fixedColumns_ && !columns_.value(column).locked;
}

// setFlags replaces the whole set, so leaving out ItemIsEditable is what locks a cell. The empty
// brush is set explicitly so that a column that stops being fixed loses its shade.
void CellEditSheet::applyCell(QTableWidgetItem* it, int column) const {
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (editable(column)) flags |= Qt::ItemIsEditable;
    it->setFlags(flags);
    it->setTextAlignment(columns_.value(column).align | Qt::AlignVCenter);
    if (column < fixedColumns_)
        it->setBackground(table_->palette().button());
    else
        it->setBackground(QBrush());
}

// QTableWidget has no item for a cell until one is set, so gaps are filled here. Without that,
// item() would give nullptr and setCellText would drop the text. Existing items keep their text.
void CellEditSheet::applyColumn(int column) {
    for (int r = 0; r < table_->rowCount(); ++r) {
        QTableWidgetItem* it = table_->item(r, column);
        if (!it) {
            it = new QTableWidgetItem;
            table_->setItem(r, column, it);
        }
        applyCell(it, column);
    }
    if (QTableWidgetItem* h = table_->horizontalHeaderItem(column))
        h->setTextAlignment(columns_.value(column).align | Qt::AlignVCenter);
}

// Covers body cells only. With RowCount() 5, rows 1 to 4 map to table rows 0 to 3, while rows 0
// and 5 give nullptr; callers handle the header themselves.
QTableWidgetItem* CellEditSheet::item(int row, int column) const {
    if (row < 1 || row >= RowCount() || column < 0 || column >= ColumnCount()) return nullptr;
    return table_->item(row - 1, column);
}

QString CellEditSheet::CellText(int row, int column) const {
    if (row == 0) {
        const QTableWidgetItem* h =
            column >= 0 && column < ColumnCount() ? table_->horizontalHeaderItem(column) : nullptr;
        return h ? h->text() : QString();
    }
    const QTableWidgetItem* it = item(row, column);
    return it ? it->text() : QString();
}

void CellEditSheet::setCellText(int row, int column, const QString& text) {
    if (row == 0) {
        if (column < 0 || column >= ColumnCount()) return;
        QTableWidgetItem* h = table_->horizontalHeaderItem(column);
        if (!h) {
            h = new QTableWidgetItem;
            table_->setHorizontalHeaderItem(column, h);
        }
        h->setText(text);
        h->setTextAlignment(columns_.value(column).align | Qt::AlignVCenter);
        return;
    }
    if (QTableWidgetItem* it = item(row, column)) it->setText(text);
}

int CellEditSheet::RowCount() const {
    return table_->rowCount() + 1;
}

// The count includes the header, so 5 leaves four body rows, and 0 or 1 leaves none. Columns are
// reapplied because new rows arrive without items.
void CellEditSheet::setRowCount(int rows) {
    table_->setRowCount(qMax(0, rows - 1));
    for (int c = 0; c < ColumnCount(); ++c) applyColumn(c);
}

int CellEditSheet::ColumnCount() const {
    return table_->columnCount();
}

// columns_ grows but never shrinks, so a column that is removed and later added again gets its old
// settings back. It must be extended before applyColumn reads it.
void CellEditSheet::setColumnCount(int columns) {
    columns = qMax(0, columns);
    table_->setColumnCount(columns);
    while (columns_.size() < columns) columns_.append(Column{});
    for (int c = 0; c < columns; ++c) applyColumn(c);
}

void CellEditSheet::setFixedColumnCount(int columns) {
    fixedColumns_ = qMax(0, columns);
    for (int c = 0; c < ColumnCount(); ++c) applyColumn(c);
}

// For example "<Code|>Amount|Note" gives three columns aligned left, right and left, with the
// markers stripped from the headers. An empty layout still gives one column, since split returns
// one empty part.
void CellEditSheet::setHeaderLayout(const QString& layout) {
    headerLayout_ = layout;
    const QStringList parts = layout.split('|');
    setColumnCount(int(parts.size()));
    for (int c = 0; c < parts.size(); ++c) {
        QString p = parts[c];
        Qt::Alignment a = Qt::AlignLeft;
        if (p.startsWith('<')) {
            p.remove(0, 1);
        } else if (p.startsWith('>')) {
            a = Qt::AlignRight;
            p.remove(0, 1);
        }
        columns_[c].align = a;
        applyColumn(c);
        setCellText(0, c, p);
    }
}

// Gives back the twips that were set, avoiding rounding through pixels. Without a positive setting
// the pixel width is converted at 15 twips each, so 100 pixels give 1500.
int CellEditSheet::ColumnWidth(int column) const {
    if (column < 0 || column >= ColumnCount()) return 0;
    const int twips = columns_.value(column).twips;
    return twips > 0 ? twips : table_->columnWidth(column) * 15;
}

void CellEditSheet::setColumnWidth(int column, int twips) {
    if (column < 0 || column >= ColumnCount()) return;
    columns_[column].twips = twips;
    table_->setColumnWidth(column, Twips(twips));
}

void CellEditSheet::setRowHeight(int row, int twips) {
    if (row == 0)
        table_->horizontalHeader()->setFixedHeight(Twips(twips));
    else if (row > 0 && row < RowCount())
        table_->setRowHeight(row - 1, Twips(twips));
}

int CellEditSheet::CurrentRow() const {
    return table_->currentRow() >= 0 ? table_->currentRow() + 1 : 0;
}

int CellEditSheet::CurrentColumn() const {
    return qMax(0, table_->currentColumn());
}

// With no current row the move goes to the first body row.
void CellEditSheet::setCurrentColumn(int column) {
    if (column < 0 || column >= ColumnCount()) return;
    table_->setCurrentCell(qMax(0, table_->currentRow()), column);
}

QString CellEditSheet::EditText() const {
    if (QLineEdit* e = delegate_->editor()) return e->text();
    return CellText(CurrentRow(), CurrentColumn());
}

void CellEditSheet::setEditText(const QString& text) {
    if (QLineEdit* e = delegate_->editor())
        e->setText(text);
    else
        setCellText(CurrentRow(), CurrentColumn(), text);
}

// The triggers for true must match those set in the constructor. NoEditTriggers stops the view
// from opening editors, while the table's own checks stop keys and clicks from being reported.
void CellEditSheet::setAllowInput(bool allow) {
    allowInput_ = allow;
    table_->setEditTriggers(allow ? QAbstractItemView::DoubleClicked |
                                        QAbstractItemView::EditKeyPressed |
                                        QAbstractItemView::AnyKeyPressed
                                  : QAbstractItemView::NoEditTriggers);
}

int CellEditSheet::ColumnStyle(int column) const {
    return columns_.value(column).style;
}

void CellEditSheet::setColumnStyle(int column, int style) {
    if (column >= 0 && column < columns_.size()) columns_[column].style = style;
}

// Only texts go; the grid's size and the column settings stay.
void CellEditSheet::Clear() {
    for (int c = 0; c < ColumnCount(); ++c)
        for (int r = 0; r < RowCount(); ++r) setCellText(r, c, QString());
}

void CellEditSheet::SetColumnLocked(int column, bool locked) {
    if (column < 0 || column >= columns_.size()) return;
    columns_[column].locked = locked;
    applyColumn(column);
}

// Kind 2 overrides the alignment taken from the header layout, so a later setHeaderLayout replaces
// it again.
void CellEditSheet::SetColumnKind(int column, int kind) {
    if (column < 0 || column >= columns_.size()) return;
    columns_[column].kind = kind;
    if (kind == 2) columns_[column].align = Qt::AlignRight;
    applyColumn(column);
}

// Read when an editor is created, so it applies from the next edit; text written through
// setCellText is not shortened.
void CellEditSheet::SetColumnMaxLength(int column, int length) {
    if (column >= 0 && column < columns_.size()) columns_[column].maxLength = qMax(0, length);
}

void CellEditSheet::SetColumnOption(int column, int option) {
    if (column >= 0 && column < columns_.size()) columns_[column].option = option;
}

// Handlers get a reference to the local copy and must run before emit returns for a 0 to count.
// Changing 97 to 65 does not alter what is typed, as only zero or non-zero is looked at.
bool CellEditSheet::reportKey(int keyAscii) {
    int key = keyAscii;
    emit KeyPressed(key);
    return key != 0;
}

}  // namespace eclaims
