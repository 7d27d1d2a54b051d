/*
 * Lets the user search the local database for doctors, pick one from a list and obtain an
 * accreditation number for that doctor. LoadDoctors fills doctors_ and the grid together; a double
 * click finds the entry again by its id and copies it into current_, which showDoctor spreads over
 * the detail boxes. The boxes write back into current_ through their change signals, so a value
 * set in a box also reaches the record handed on later. Sync passes current_ to the number window
 * and carries the answer to the box, the database, the grid row and doctors_.
 */
#include "eclaims/webservice/gui/frmBuildFileDoctor.h"

#include <QEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QStyle>

#include "eclaims/common/modUtils.h"
#include "eclaims/hospitaldb/claimforms.h"
#include "eclaims/webservice/gui/person_number_window.h"
#include "eclaims/widgets/hint_filter.h"
#include "eclaims/widgets/lookup_window.h"
#include "eclaims/widgets/modControlUtility.h"
#include "eclaims/widgets/window_common.h"
#include "ui_frmBuildFileDoctor.h"

namespace eclaims {

namespace {

constexpr int kEnter = 13;
constexpr const char* kDateForm = "MM/dd/yyyy";
constexpr const char* kBlankBirthDate = "01/01/1970";

// The column order is relied on elsewhere: column 1 is the doctor's id, hidden by its width of 0
// and read back to identify a row, and column 2 is the number that sync overwrites.
const LookupLayout kDoctorsGrid{"<|<DoctorId|<Accreditation#|<Doctor's Name", {300, 0, 1500, 3900}};

// A birth date that is only the blanks and slashes of a date mask.
bool isBlankDate(const QString& text) {
    QString rest = text;
    // Blanks go in pairs, so "  /  /    " shrinks to "//" and then to nothing, while "/   /" with
    // its three blanks would leave one over and needs its own comparison below. An empty text
    // counts as blank too.
    rest.remove(QStringLiteral("  "));
    rest.remove(QLatin1Char('/'));
    return rest.isEmpty() || text == QLatin1String("/  /") || text == QLatin1String("/   /") ||
           text == QLatin1String("00/00");
}

// The suffix at the end of the last name, else of the first name; the name that ends in it is
// shortened. Only while the has-suffix flag in force is set.
QString splitSuffix(Person& p) {
    // The last name has precedence: the first name is tried, and possibly shortened, only when the
    // last name gave no suffix.
    QString suffix = modUtils::SplitNameSuffix(p.LastName, true);
    if (suffix.isEmpty()) suffix = modUtils::SplitNameSuffix(p.FirstName, true);
    return suffix;
}

}  // namespace

QString frmBuildFileDoctor::SearchHint() {
    return QStringLiteral("(Doctor") + QChar(0x60) + QStringLiteral("s Last Name)");
}

frmBuildFileDoctor::frmBuildFileDoctor(QWidget* parent)
    : ModalWindow("frmBuildFileDoctor", "Doctor's Build File", 11400, 7200, parent),
      ui(std::make_unique<Ui::frmBuildFileDoctor>()) {
    namespace mcu = modControlUtility;
    // Has to come first, because the widget pointers copied below are set by this call.
    ui->setupUi(this);
    lblSearch = ui->lblSearch;
    txtSearch = ui->txtSearch;
    cmdFetch = ui->cmdFetch;
    cmdFetch->setIcon(
        QIcon::fromTheme("edit-find", style()->standardIcon(QStyle::SP_BrowserReload)));
    grdDoctorsList = ui->grdDoctorsList;
    PrepareLookupGrid(*grdDoctorsList);
    fraDoctorInfo = ui->fraDoctorInfo;
    lblDocInfo = {ui->lblDocInfo_0, ui->lblDocInfo_1, ui->lblDocInfo_2, ui->lblDocInfo_3,
                  ui->lblDocInfo_4, ui->lblDocInfo_5, ui->lblDocInfo_6};
    txtDocInfo = {ui->txtDocInfo_0, ui->txtDocInfo_1, ui->txtDocInfo_2,
                  ui->txtDocInfo_3, ui->txtDocInfo_4, ui->txtDocInfo_5};
    // The detail boxes are display only, but as readable as an entry.
    for (QLineEdit* box : txtDocInfo) {
        QPalette readable = box->palette();
        readable.setColor(QPalette::Disabled, QPalette::Text,
                          readable.color(QPalette::Active, QPalette::Text));
        box->setPalette(readable);
    }
    dtpDocBirthDate = ui->dtpDocBirthDate;
    // There is no button 0; Sync stays disabled until a doctor has been taken from the list.
    cmdAction = {nullptr, ui->cmdAction_1, ui->cmdAction_2};

    // The window's own filter goes first, so it sees the search box's keys after the box's key
    // filter, and its focus after the highlight.
    txtSearch->installEventFilter(this);
    HintFilter::install(txtSearch, SearchHint());
    // Qt runs the filter installed last first, so a key passes here, then through the hint filter,
    // then through the window's own eventFilter.
    mcu::FieldBehaviour::install(txtSearch, {.mode = mcu::kAnyKeys, .toUpper = true});

    // The detail boxes and the picker are the current doctor as shown.
    auto copyInto = [this](int box, QString DoctorInfo::*field) {
        connect(txtDocInfo[box], &QLineEdit::textChanged, this,
                [this, field](const QString& t) { current_.*field = t; });
    };
    auto copyIntoPerson = [this](int box, QString Person::*field) {
        connect(txtDocInfo[box], &QLineEdit::textChanged, this,
                [this, field](const QString& t) { current_.Doctor.*field = t; });
    };
    copyInto(kAccreditation, &DoctorInfo::PhilHealthNum);
    copyIntoPerson(kLastName, &Person::LastName);
    copyIntoPerson(kFirstName, &Person::FirstName);
    copyIntoPerson(kMiddleName, &Person::MiddleName);
    copyIntoPerson(kSuffix, &Person::Suffix);
    copyInto(kTin, &DoctorInfo::TaxNumber);
    connect(dtpDocBirthDate, &QDateEdit::dateChanged, this,
            [this](const QDate& d) { current_.Doctor.BirthDate = d.toString(kDateForm); });

    connectGuarded(cmdFetch, this, &frmBuildFileDoctor::cmdFetch_Click);
    connectGuarded(grdDoctorsList, &QTableWidget::cellDoubleClicked, this,
                   &frmBuildFileDoctor::grdDoctorsList_DblClick);
    for (int i : {int(kClose), int(kSync)})
        connectGuarded(cmdAction[i], this, &frmBuildFileDoctor::cmdAction_Click, i);
}

// Defined here because destroying the unique_ptr needs the complete Ui class, which the generated
// header supplies.
frmBuildFileDoctor::~frmBuildFileDoctor() = default;

void frmBuildFileDoctor::Form_Load() {
    RefreshDoctors();
}

void frmBuildFileDoctor::RefreshDoctors() {
    // The layout comes before loading because LoadDoctors only appends rows. Neither step touches
    // current_, so a doctor already taken stays in the detail boxes after a new search.
    InitDoctorsGrid();
    LoadDoctors();
}

void frmBuildFileDoctor::InitDoctorsGrid() {
    LayOutLookupGrid(*grdDoctorsList, kDoctorsGrid);
}

void frmBuildFileDoctor::LoadDoctors() {
    doctors_ = modLocalDBData::SearchDoctors(txtSearch->text().trimmed());
    for (DoctorInfo& d : doctors_) {
        // Kept as a statement of its own: it shortens the name inside doctors_, and C++ does not
        // fix the order in which the arguments of BuildFullName would be evaluated.
        const QString suffix = splitSuffix(d.Doctor);
        grdDoctorsList->appendLookupRow(
            {QString(), d.DoctorId, d.PhilHealthNum,
             modUtils::BuildFullName(d.Doctor.FirstName, d.Doctor.MiddleName, d.Doctor.LastName,
                                     suffix)});
    }
}

void frmBuildFileDoctor::grdDoctorsList_DblClick() {
    const int row = grdDoctorsList->Row();
    // Row 0 is the heading, so a double click there takes no doctor and the current one is shown
    // again.
    if (!doctors_.isEmpty() && row >= 1) {
        const QString id = grdDoctorsList->TextMatrix(row, 1);
        for (DoctorInfo& entry : doctors_) {
            // The entry is matched by id, not by row position. The loop runs to its end, so if an
            // id occurred twice the last entry would win.
            if (entry.DoctorId != id) continue;
            const QString suffix = splitSuffix(entry.Doctor);
            current_.DoctorId = entry.DoctorId;
            current_.PhilHealthNum = entry.PhilHealthNum;
            current_.TaxNumber = entry.TaxNumber;
            current_.Doctor.LastName = entry.Doctor.LastName;
            current_.Doctor.FirstName = entry.Doctor.FirstName;
            current_.Doctor.MiddleName = entry.Doctor.MiddleName;
            current_.Doctor.Suffix = suffix;
            // showDoctor moves the picker only for a date it can parse, so a blank one is replaced
            // by a real date; otherwise the picker could keep the date of the doctor shown before.
            current_.Doctor.BirthDate = isBlankDate(entry.Doctor.BirthDate)
                                            ? QString(kBlankBirthDate)
                                            : entry.Doctor.BirthDate;
        }
    }
    showDoctor();
    cmdAction[kSync]->setEnabled(true);
}

void frmBuildFileDoctor::showDoctor() {
    // Works from a copy because each setText below can fire a signal that assigns to current_
    // while its values are still being read.
    const DoctorInfo shown = current_;
    txtDocInfo[kAccreditation]->setText(shown.PhilHealthNum);
    txtDocInfo[kLastName]->setText(shown.Doctor.LastName);
    txtDocInfo[kFirstName]->setText(shown.Doctor.FirstName);
    txtDocInfo[kMiddleName]->setText(shown.Doctor.MiddleName);
    txtDocInfo[kSuffix]->setText(shown.Doctor.Suffix);
    txtDocInfo[kTin]->setText(shown.TaxNumber);
    const QDateTime born = modUtils::ParseDateText(shown.Doctor.BirthDate);
    if (born.isValid()) dtpDocBirthDate->setDate(born.date());
}

int frmBuildFileDoctor::rowOfDoctor(const QString& doctorId) const {
    // Looks at rows 1 to Rows() - 2, so with 5 rows at 1, 2 and 3; the last row is left out. The
    // heading's 0 is free to mean "not found".
    for (int r = 1; r < grdDoctorsList->Rows() - 1; ++r)
        if (grdDoctorsList->TextMatrix(r, 1) == doctorId) return r;
    return 0;
}

void frmBuildFileDoctor::cmdAction_Click(int Index) {
    if (Index == kSync) {
        sync();
    } else if (Index == kClose) {
        close();
    }
}

void frmBuildFileDoctor::sync() {
    const DoctorInfo answered = PersonNumberWindow::OpenDoctorPan(current_);
    const QString number = answered.PhilHealthNum;
    // An empty number means there is no answer to keep, so box, database and list stay as they
    // are.
    if (number.isEmpty()) return;
    // The box's change signal also puts the number into current_.
    txtDocInfo[kAccreditation]->setText(number);
    // The number belongs to the doctor it was asked for: it is stored for that doctor and shown
    // on that doctor's row, wherever the list's current row has moved since. A doctor without
    // an id (none taken yet) has no row to store it in.
    if (current_.DoctorId.isEmpty()) return;
    modLocalDBData::UpdateDoctorPhilHealthNum(current_.DoctorId, number);
    // The row can be missing when the list was searched anew after the doctor was taken; the
    // database already has the number by then.
    if (const int row = rowOfDoctor(current_.DoctorId)) {
        grdDoctorsList->setTextMatrix(row, 2, number);
        // Keeps the loaded list in step, so that a later double click on the row shows the new
        // number without another search.
        for (DoctorInfo& d : doctors_)
            if (d.DoctorId == current_.DoctorId) d.PhilHealthNum = number;
    }
}

void frmBuildFileDoctor::cmdFetch_Click() {
    RefreshDoctors();
}

bool frmBuildFileDoctor::isShowingSearchHint() const {
    const HintFilter* hint = HintFilter::of(txtSearch);
    return hint && hint->showsHint();
}

void frmBuildFileDoctor::ShowSearchHint() {
    // Relies on the hint filter that the constructor installed on the search box.
    HintFilter::of(txtSearch)->showHint();
}

void frmBuildFileDoctor::txtSearch_KeyPress(int& KeyAscii) {
    if (KeyAscii == kEnter) RefreshDoctors();
}

bool frmBuildFileDoctor::eventFilter(QObject* watched, QEvent* event) {
    if (watched != txtSearch) return ModalWindow::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::KeyPress: {
            int code = modControlUtility::KeyAsciiOf(*static_cast<QKeyEvent*>(event));
            // Code 0 stands for a key without a character and is skipped. The handler runs inside
            // Guarded because Qt does not support exceptions passing through its event delivery.
            if (code != 0) Guarded([&] { txtSearch_KeyPress(code); });
            break;
        }
        default:
            break;
    }
    // The event is only observed, so the search box still receives the key.
    return false;
}

void frmBuildFileDoctor::Open() {
    // Declared before the window is shown, so its destructor runs after ShowModal has returned, or
    // when an exception leaves it.
    ReleaseOnExit<frmBuildFileDoctor> release;
    instance().ShowModal();
}

}  // namespace eclaims
