#include "eclaims/widgets/window_common.h"

#include <QHeaderView>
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
    connect(this, &QTableWidget::currentCellChanged, this, [this](int r, int, int pr, int) {
        if (r != pr) emit RowColChange();
    });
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

int FlexGrid::Row() const {
    return currentRow() < 0 ? 0 : currentRow() + 1;
}

void FlexGrid::setRow(int row) {
    if (row >= 1 && row <= rowCount()) {
        setCurrentCell(row - 1, qMax(0, currentColumn()));
        selectRow(row - 1);
    }
}

void FlexGrid::Clear() {
    clearContents();
    for (int c = 0; c < columnCount(); ++c)
        if (auto* h = horizontalHeaderItem(c)) h->setText(QString());
}

void FlexGrid::resetLookup(const QString& format, const QList<int>& widthsTwips) {
    clear();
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
    window_->setEnabled(true);
    move(Twips(park_.x()), Twips(park_.y()));
    hide();
    platform::ui::service().setWaitCursor(false);
}

}  // namespace eclaims
