// "PBEF.rpt" of the report engine: the printed eligibility form, drawn on one page from the
// printed-form row of its key, with the QR picture of the row's admission.

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QRect>
#include <algorithm>

#include "host/app/host_objects.h"
#include "platform/db/db.h"

namespace host {

// The order matters beyond the query: a form row holds its 25 values in this order,
// readPrintedForm takes the admission number from index 1, and drawPrintedForm turns column names
// into positions through this list. Moving IdNum would break the QR lookup.
const QStringList& QueltaClass::printedFormColumns() {
    static const QStringList columns = {
        "PbefId",           "IdNum",          "PrintDate",
        "TrackingNumber",   "HospitalName",   "AccreditationNumber",
        "MemberPin",        "MemberName",     "MemberSex",
        "MemberBirthDate",  "MemberCategory", "PatientName",
        "AdmissionDate",    "DischargeDate",  "PatientSex",
        "PatientBirthDate", "IsEligible",     "DocumentNames",
        "DocumentValues",   "With3Over6",     "With9Over12",
        "RemainingDays",    "PrintedBy",      "IsForOPDHemodialysisClaim",
        "ReferenceNo"};
    return columns;
}

QueltaClass::PrintedForm QueltaClass::readPrintedForm(const QString& key) const {
    // The connection of the user set on the engine wins; the one given to the constructor is used
    // when there is no user or the user has no connection.
    const std::shared_ptr<platform::db::Connection> db =
        user_ && user_->SQLConnection() ? user_->SQLConnection() : db_;
    if (!db) throw eclaims::AutomationError("The report PBEF.rpt has no database to read.");
    PrintedForm form;
    platform::db::Recordset rs =
        db->OpenClient("SELECT " + printedFormColumns().join(", ") +
                           " FROM MEDICARE.tbMedEclaimsPrintedPbef WHERE PbefId = ?",
                       {key});
    // The caller has not yet created a PDF at this point, so throwing here leaves nothing to clean
    // up.
    if (rs.eof())
        throw eclaims::AutomationError("The report PBEF.rpt finds no printed form with the key " +
                                       key + ".");
    for (const QString& column : printedFormColumns()) form.row << rs.value(column).toString();
    // The picture is looked up by admission number, not by the form's key, so forms of one
    // admission share it.
    platform::db::Recordset qr = db->OpenClient(
        "SELECT QRCodeImage FROM Patient_Files.tbQRCodes WHERE TableName = ? AND ReportType = ? "
        "AND IDKey = ?",
        {QString("tbMemberEligibility"), QString("PrintPBEF"), form.row[1]});
    // A missing row, or bytes that are no readable image, leaves the picture null, and the form is
    // then drawn with an empty frame.
    if (!qr.eof()) form.qr = QImage::fromData(qr.value(0).toByteArray());
    return form;
}

namespace {

// One item of a form: its label and what the row says.
struct Item {
    const char* label;
    QString value;
};

// A form's lines drawn from top to bottom within the page's margins.
class FormPen {
  public:
    // mm() uses dpi_, so dpi_ must stay declared ahead of left_, right_ and y_. Only the page's
    // width is read, which means the page has to start at 0, 0.
    FormPen(QPainter& p, const QRect& page, int dotsPerInch)
        : p_(p), dpi_(dotsPerInch), left_(mm(15)), right_(page.width() - mm(15)), y_(mm(15)) {}

    // Converts to device dots and drops the fraction: at 1200 dots per inch, 15 mm is 708.66 and
    // gives 708.
    int mm(double millimetres) const { return int(millimetres * dpi_ / 25.4); }
    int y() const { return y_; }
    void skip(double millimetres) { y_ += mm(millimetres); }
    // Moves down only; a position already lower than the given one is kept.
    void below(int y) { y_ = std::max(y_, y); }

    // Text heights are measured with the painter's current font, so this has to be called before
    // the text it is meant for.
    void font(int points, bool bold) {
        QFont f = p_.font();
        f.setFamily("DejaVu Sans");
        f.setPointSize(points);
        f.setBold(bold);
        p_.setFont(f);
    }
    // A line of text across the width left of `rightEdge` (the page's margin when 0).
    void line(const QString& text, Qt::Alignment align = Qt::AlignLeft, int rightEdge = 0) {
        // The 200 mm are only room for wrapping. The position advances by the height the wrapped
        // text really takes.
        const QRect box(left_, y_, (rightEdge ? rightEdge : right_) - left_, mm(200));
        const QRect used = p_.boundingRect(box, int(align) | Qt::TextWordWrap, text);
        p_.drawText(box, int(align) | Qt::TextWordWrap, text);
        y_ += used.height();
    }
    // Leaves the bold 10 point font set, so text that follows has to choose its own. The grey bar
    // is 1 mm taller than the text and the position moves 2 mm past the text height, leaving a 1
    // mm gap under the bar.
    void heading(const QString& text) {
        skip(3);
        font(10, true);
        p_.fillRect(QRect(left_, y_, right_ - left_, p_.fontMetrics().height() + mm(1)),
                    QColor(225, 225, 225));
        p_.drawText(QRect(left_ + mm(1), y_, right_ - left_, p_.fontMetrics().height() + mm(1)),
                    Qt::AlignLeft | Qt::AlignVCenter, text);
        y_ += p_.fontMetrics().height() + mm(2);
    }
    // Labels in a column of their own, values beside them, wrapped.
    void items(const std::initializer_list<Item>& list) {
        for (const Item& i : list) {
            // Set again for each item, because the value of the item before left the font bold.
            font(9, false);
            const int labelWidth = mm(70);
            const QRect labelBox(left_ + mm(1), y_, labelWidth - mm(2), mm(100));
            const QRect valueBox(left_ + labelWidth, y_, right_ - left_ - labelWidth, mm(100));
            const QString label = QString::fromLatin1(i.label);
            const int labelHeight =
                p_.boundingRect(labelBox, Qt::AlignLeft | Qt::TextWordWrap, label).height();
            p_.drawText(labelBox, Qt::AlignLeft | Qt::TextWordWrap, label);
            // The value is measured after the switch to bold, since bold text is wider and may
            // wrap sooner than the label's font would suggest.
            font(9, true);
            const int valueHeight =
                p_.boundingRect(valueBox, Qt::AlignLeft | Qt::TextWordWrap, i.value).height();
            p_.drawText(valueBox, Qt::AlignLeft | Qt::TextWordWrap, i.value);
            // The taller side decides the row: a label of 200 dots beside a value wrapped to 400
            // moves down 400 plus 1 mm, so the next row overlaps neither.
            y_ += std::max(labelHeight, valueHeight) + mm(1);
        }
    }
    int left() const { return left_; }
    int right() const { return right_; }

  private:
    QPainter& p_;
    int dpi_;
    int left_, right_, y_;
};

// The parts of a list that the form keeps "; "-separated, the last part's separator included.
QStringList parts(const QString& list) {
    // "A; ; C; " splits into "A", "", "C", "" and only the last is dropped. Blanks in the middle
    // stay, since names and values are paired by position. An empty list gives no parts.
    QStringList out = list.split("; ");
    while (!out.isEmpty() && out.last().trimmed().isEmpty()) out.removeLast();
    return out;
}

}  // namespace

void QueltaClass::drawPrintedForm(QPainter& p, const QRect& page, int dotsPerInch,
                                  const PrintedForm& form) {
    // A column name that is not in the list has index -1, for which value() returns an empty
    // string, so a misspelt name prints as blank without an error.
    auto v = [&](const char* column) {
        return form.row.value(printedFormColumns().indexOf(QString::fromLatin1(column)));
    };
    FormPen pen(p, page, dotsPerInch);

    // The QR code at the top right, its modules kept sharp, and the reference under it.
    const int qrSide = pen.mm(38);
    // Claims the corner without moving the pen, so the hospital lines start at the same height to
    // its left.
    const QRect qrBox(pen.right() - qrSide, pen.y(), qrSide, qrSide);
    if (!form.qr.isNull()) {
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        p.drawImage(qrBox, form.qr.convertToFormat(QImage::Format_Mono));
    } else {
        // The frame keeps the place of a missing picture, so the layout is the same either way.
        // The pen goes back to black because the text below is drawn with it.
        p.setPen(QPen(Qt::gray, pen.mm(0.3)));
        p.drawRect(qrBox);
        p.setPen(Qt::black);
    }

    const int textRight = qrBox.left() - pen.mm(5);
    pen.font(13, true);
    pen.line(v("HospitalName"), Qt::AlignLeft, textRight);
    pen.font(9, false);
    pen.line("ACCREDITATION NO.: " + v("AccreditationNumber"), Qt::AlignLeft, textRight);
    pen.skip(4);
    pen.font(15, true);
    pen.line("BENEFIT ELIGIBILITY FORM", Qt::AlignLeft, textRight);
    pen.font(9, false);
    pen.line("PBEF REFERENCE NO.: " + v("ReferenceNo"), Qt::AlignLeft, textRight);
    pen.line("TRACKING NO.: " + v("TrackingNumber"), Qt::AlignLeft, textRight);
    pen.line("DATE PRINTED: " + v("PrintDate"), Qt::AlignLeft, textRight);
    // The sections below use the full width, so they must start under both the picture and the
    // text beside it, whichever reaches lower.
    pen.below(qrBox.bottom() + pen.mm(2));

    pen.heading("MEMBER");
    pen.items({{"PIN", v("MemberPin")},
               {"NAME", v("MemberName")},
               {"SEX", v("MemberSex")},
               {"DATE OF BIRTH", v("MemberBirthDate")},
               {"MEMBERSHIP CATEGORY", v("MemberCategory")}});
    pen.heading("PATIENT");
    pen.items({{"ADMISSION NO.", v("IdNum")},
               {"NAME", v("PatientName")},
               {"SEX", v("PatientSex")},
               {"DATE OF BIRTH", v("PatientBirthDate")},
               {"DATE ADMITTED", v("AdmissionDate")},
               {"DATE DISCHARGED", v("DischargeDate")}});
    pen.heading("ELIGIBILITY");
    pen.items({{"ELIGIBLE TO AVAIL BENEFITS", v("IsEligible")},
               {"3 OF THE LAST 6 MONTHS' CONTRIBUTIONS", v("With3Over6")},
               {"9 OF THE LAST 12 MONTHS' CONTRIBUTIONS", v("With9Over12")},
               {"REMAINING DAYS", v("RemainingDays")},
               {"FOR OPD HEMODIALYSIS CLAIM", v("IsForOPDHemodialysisClaim")}});

    pen.heading("DOCUMENTS TO SUBMIT");
    const QStringList names = parts(v("DocumentNames"));
    const QStringList values = parts(v("DocumentValues"));
    // Replaces the bold font left by the heading.
    pen.font(9, false);
    // Runs to the longer list, with value(i) giving an empty string past the end of the shorter.
    // Names A and B with the single value x print as "1. A : x" and "2. B".
    for (int i = 0; i < std::max(names.size(), values.size()); ++i) {
        const QString value = values.value(i);
        pen.line(QString::number(i + 1) + ". " + names.value(i) +
                 (value.isEmpty() ? QString() : " : " + value));
    }

    pen.skip(8);
    pen.font(8, false);
    pen.line("PRINTED BY: " + v("PrintedBy"));
    // This is the key the row was selected by, so a printed page can be traced back to its row.
    pen.line("FORM KEY: " + v("PbefId"));
}

}  // namespace host
