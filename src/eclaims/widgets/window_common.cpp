#include "eclaims/widgets/window_common.h"

#include <QHeaderView>
#include <QPointer>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <optional>

#include "platform/ui/ui.h"

namespace eclaims {

namespace {

// A look-up cell: its text and alignment kept as two plain members, so that filling a long
// list makes no role list and no variant per cell. Anything set on it later goes the ordinary
// item's way and reaches the model as before; a new text or alignment replaces the member.
class LookupCell : public QTableWidgetItem {
  public:
    LookupCell(const QString& text, std::optional<Qt::Alignment> align)
        : text_(text), align_(align.value_or(Qt::Alignment())), ownAlign_(align.has_value()) {}

    QVariant data(int role) const override {
        if (ownText_ && (role == Qt::DisplayRole || role == Qt::EditRole)) return text_;
        if (ownAlign_ && role == Qt::TextAlignmentRole) return int(align_);
        return QTableWidgetItem::data(role);
    }

    void setData(int role, const QVariant& value) override {
        if (role == Qt::DisplayRole || role == Qt::EditRole) {
            ownText_ = false;
            text_ = QString();
        }
        if (role == Qt::TextAlignmentRole) ownAlign_ = false;
        QTableWidgetItem::setData(role, value);
    }

    QTableWidgetItem* clone() const override { return new LookupCell(*this); }

  private:
    QString text_;
    Qt::Alignment align_;
    bool ownText_ = true;
    bool ownAlign_;
};

// The wait frames shown now. A message hides them first: a message over a window disabled
// under its frame could not be read beside the frame, and the window would stay disabled.
QList<QPointer<WaitFrame>>& waitingFrames() {
    static QList<QPointer<WaitFrame>> frames;
    return frames;
}

void hideWaitingFrames() {
    const QList<QPointer<WaitFrame>> frames = waitingFrames();
    for (const QPointer<WaitFrame>& f : frames)
        if (f) f->hideWait();
    waitingFrames().clear();
}

}  // namespace

FlexGrid::FlexGrid(QWidget* parent) : QTableWidget(parent) {
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    verticalHeader()->setVisible(false);
    verticalHeader()->setDefaultSectionSize(20);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(false);
    setRowCount(1);
    connect(this, &QTableWidget::currentCellChanged, this,
            [this](int, int, int, int) { syncCurrentRow(); });
    // A click on the row current already chooses it again (a batch clicked again is listed
    // again); a click that moved the current row has announced it already.
    connect(this, &QTableWidget::cellClicked, this, [this](int r, int) {
        const bool announced = announcedInPress_;
        announcedInPress_ = false;
        if (!announced && r + 1 == Row()) syncCurrentRow(true);
    });
    // A click selects after it has moved the current cell: the highlight is brought back to
    // the current row.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { syncCurrentRow(); });
    // While the model changes its rows or columns, the selection model moves the current cell
    // on its own; the row is brought in line once the change is over (changing the selection
    // from inside the selection model's own handling would corrupt it).
    const QAbstractItemModel* m = model();
    auto begin = [this] { ++modelChanging_; };
    auto end = [this] {
        if (modelChanging_ > 0) --modelChanging_;
        syncCurrentRow();
    };
    connect(m, &QAbstractItemModel::rowsAboutToBeRemoved, this, begin);
    connect(m, &QAbstractItemModel::rowsRemoved, this, end);
    connect(m, &QAbstractItemModel::rowsAboutToBeInserted, this, begin);
    connect(m, &QAbstractItemModel::rowsInserted, this, end);
    connect(m, &QAbstractItemModel::columnsAboutToBeRemoved, this, begin);
    connect(m, &QAbstractItemModel::columnsRemoved, this, end);
    connect(m, &QAbstractItemModel::columnsAboutToBeInserted, this, begin);
    connect(m, &QAbstractItemModel::columnsInserted, this, end);
    connect(m, &QAbstractItemModel::modelAboutToBeReset, this, begin);
    connect(m, &QAbstractItemModel::modelReset, this, end);
}

FlexGrid::~FlexGrid() {
    blockSignals(true);
    QObject::disconnect(model(), nullptr, this, nullptr);
    QObject::disconnect(selectionModel(), nullptr, this, nullptr);
    QObject::disconnect(this, &QTableWidget::currentCellChanged, this, nullptr);
}

void FlexGrid::mousePressEvent(QMouseEvent* event) {
    pressing_ = true;
    announcedInPress_ = false;
    QTableWidget::mousePressEvent(event);
    pressing_ = false;
}

void FlexGrid::setFormatString(const QString& format) {
    const QStringList parts = format.split('|');
    setColumnCount(int(parts.size()));
    align_.clear();
    QStringList headers;
    for (QString p : parts) {
        Qt::Alignment a = Qt::AlignLeft;
        if (p.startsWith('<')) {
            p.remove(0, 1);
        } else if (p.startsWith('^')) {
            a = Qt::AlignHCenter;
            p.remove(0, 1);
        } else if (p.startsWith('>')) {
            a = Qt::AlignRight;
            p.remove(0, 1);
        }
        align_ << (a | Qt::AlignVCenter);
        headers << p;
    }
    setHorizontalHeaderLabels(headers);
    for (int c = 0; c < columnCount(); ++c)
        if (auto* h = horizontalHeaderItem(c)) h->setTextAlignment(align_[c]);
}

void FlexGrid::setColWidth(int col, int twips) {
    if (col < 0 || col >= columnCount()) return;
    setColumnHidden(col, twips <= 0);
    if (twips > 0) setColumnWidth(col, Twips(twips));
}

int FlexGrid::colWidth(int col) const {
    return isColumnHidden(col) ? 0 : columnWidth(col) * 15;
}

void FlexGrid::setRows(int rows) {
    setRowCount(qMax(0, rows - 1));
    syncCurrentRow();
}

QString FlexGrid::TextMatrix(int row, int col) const {
    if (row == 0) {
        auto* h = horizontalHeaderItem(col);
        return h ? h->text() : QString();
    }
    auto* it = item(row - 1, col);
    return it ? it->text() : QString();
}

void FlexGrid::setTextMatrix(int row, int col, const QString& text) {
    if (col < 0 || col >= columnCount()) return;
    if (row == 0) {
        auto* h = horizontalHeaderItem(col);
        if (!h) {
            h = new QTableWidgetItem();
            setHorizontalHeaderItem(col, h);
        }
        h->setText(text);
        return;
    }
    if (row < 1 || row > rowCount()) return;
    auto* it = item(row - 1, col);
    if (!it) {
        it = new QTableWidgetItem();
        if (col < align_.size()) it->setTextAlignment(align_[col]);
        setItem(row - 1, col, it);
    }
    it->setText(text);
}

bool FlexGrid::isRecordRow(int row) const {
    if (row < 1 || row > rowCount()) return false;
    for (int c = 0; c < columnCount(); ++c)
        if (const auto* it = item(row - 1, c); it && !it->text().isEmpty()) return true;
    return false;
}

int FlexGrid::Row() const {
    const int row = currentRow() + 1;
    return isRecordRow(row) ? row : 0;
}

void FlexGrid::setRow(int row) {
    syncing_ = true;  // the change is announced once, below
    if (isRecordRow(row)) {
        // A shown column, so that the arrow keys move on from it.
        int col = currentColumn();
        if (col < 0 || isColumnHidden(col)) {
            col = 0;
            while (col < columnCount() - 1 && isColumnHidden(col)) ++col;
        }
        setCurrentCell(row - 1, col);
    } else {
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::Clear);
    }
    syncing_ = false;
    syncCurrentRow();
}

void FlexGrid::chooseRow(int row) {
    const int before = shownRow_;
    setRow(row);
    if (shownRow_ == before) syncCurrentRow(true);
}

QString FlexGrid::CurrentText(int col) const {
    const int row = Row();
    return row > 0 ? TextMatrix(row, col) : QString();
}

void FlexGrid::syncCurrentRow(bool always) {
    if (syncing_ || modelChanging_ > 0) return;
    syncing_ = true;
    const int row = Row();
    QItemSelectionModel* selection = selectionModel();
    if (row == 0) {
        // A caption, an empty list or a blank row is no record: nothing is current or shown.
        if (currentIndex().isValid())
            selection->setCurrentIndex(QModelIndex(), QItemSelectionModel::Clear);
        else if (selection->hasSelection())
            selection->clearSelection();
    } else if (!selection->isRowSelected(row - 1, QModelIndex()) ||
               selection->selectedRows().size() != 1) {
        // The highlight shows the current row, however the row was reached.
        selection->select(model()->index(row - 1, 0),
                          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    syncing_ = false;
    if (row != shownRow_ || always) {
        shownRow_ = row;
        if (pressing_) announcedInPress_ = true;
        emit CurrentRowChanged(row);
    }
}

void FlexGrid::Clear() {
    clearContents();
    for (int c = 0; c < columnCount(); ++c)
        if (auto* h = horizontalHeaderItem(c)) h->setText(QString());
    clearCurrentRow();
}

void FlexGrid::resetLookup(const QString& format, const QList<int>& widthsTwips) {
    clear();
    clearCurrentRow();
    setRedraw(true);
    setRows(2);
    setFormatString(format);
    for (int c = 0; c < widthsTwips.size(); ++c) setColWidth(c, widthsTwips[c]);
}

void FlexGrid::appendLookupRow(const QStringList& values) {
    // The usual case, a blank last row without cells: filled the lean way, in one model change.
    bool blank = rowCount() >= 1;
    for (int c = 0; blank && c < columnCount(); ++c) blank = !item(rowCount() - 1, c);
    if (blank) {
        appendLookupRows({values});
        return;
    }
    const int last = Rows() - 1;
    for (int c = 0; c < values.size(); ++c) setTextMatrix(last, c, values[c]);
    setRows(Rows() + 1);
}

QTableWidgetItem* FlexGrid::lookupCell(const QString& text, int col) const {
    return new LookupCell(text, col < align_.size() ? std::optional(align_[col]) : std::nullopt);
}

void FlexGrid::appendLookupRows(const QList<QStringList>& rows) {
    if (rows.isEmpty()) return;
    const int first = rowCount() - 1;  // the blank last row
    setRowCount(first + int(rows.size()) + 1);
    // The rows are announced by the growth above; the cells are drawn when drawing resumes.
    const QSignalBlocker quiet(model());
    for (int r = 0; r < rows.size(); ++r) {
        const QStringList& values = rows[r];
        for (int c = 0; c < values.size() && c < columnCount(); ++c) {
            setItem(first + r, c, lookupCell(values[c], c));
        }
    }
    viewport()->update();
}

WaitFrame::WaitFrame(QWidget* window, QPoint parkTwips)
    : QFrame(window), window_(window), park_(parkTwips) {
    setObjectName("fraWait");
    setFrameShape(QFrame::Box);
    setLineWidth(2);
    setAutoFillBackground(true);
    setFixedSize(Twips(4695), Twips(2415));
    auto* layout = new QVBoxLayout(this);
    const char* texts[2] = {"PLEASE WAIT.", "PROCESSING..."};
    for (int i = 0; i < 2; ++i) {
        lblProcessing[i] = new QLabel(texts[i], this);
        lblProcessing[i]->setObjectName(QString("lblProcessing_%1").arg(i));
        lblProcessing[i]->setAlignment(Qt::AlignCenter);
        QFont f = lblProcessing[i]->font();
        f.setBold(true);
        f.setPointSize(i == 0 ? 14 : 11);
        lblProcessing[i]->setFont(f);
        layout->addWidget(lblProcessing[i]);
    }
    move(Twips(park_.x()), Twips(park_.y()));
    hide();
}

void WaitFrame::showWait() {
    if (waiting_) return;
    waiting_ = true;
    static const bool hookSet = [] {
        platform::ui::setBeforeMessage(&hideWaitingFrames);
        return true;
    }();
    (void)hookSet;
    waitingFrames().append(this);
    window_->setEnabled(false);
    paintAsEnabled();
    move((window_->width() - width()) / 2, (window_->height() - height()) / 2);
    show();
    raise();
    repaint();
    lblProcessing[0]->repaint();
    lblProcessing[1]->repaint();
    platform::ui::service().setWaitCursor(true);
}

void WaitFrame::paintAsEnabled() {
    // The frame is part of the window it covers and so is disabled with it; its disabled colours
    // are the enabled ones, so that the message does not read greyed out.
    QPalette p = window_->palette();
    for (int r = 0; r < QPalette::NColorRoles; ++r) {
        const auto role = QPalette::ColorRole(r);
        p.setBrush(QPalette::Disabled, role, p.brush(QPalette::Active, role));
    }
    setPalette(p);
}

void WaitFrame::hideWait() {
    if (!waiting_) return;
    waiting_ = false;
    waitingFrames().removeAll(this);
    window_->setEnabled(true);
    move(Twips(park_.x()), Twips(park_.y()));
    hide();
    platform::ui::service().setWaitCursor(false);
}

}  // namespace eclaims
