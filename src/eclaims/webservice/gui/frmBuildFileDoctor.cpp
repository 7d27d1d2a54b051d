#include "eclaims/webservice/gui/frmBuildFileDoctor.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QStyle>
#include <QVBoxLayout>

#include "eclaims/hospitaldb/claimforms.h"
#include "eclaims/widgets/hint_filter.h"
#include "eclaims/widgets/lookup_window.h"
#include "eclaims/widgets/modControlUtility.h"
#include "eclaims/common/modUtils.h"
#include "eclaims/widgets/window_common.h"
#include "eclaims/webservice/gui/frmDocAccredicationNumberUtility.h"

namespace eclaims {

namespace {

constexpr int kEnter = 13;
constexpr const char* kDateForm = "MM/dd/yyyy";
constexpr const char* kBlankBirthDate = "01/01/1970";

const LookupLayout kDoctorsGrid{"<|<DoctorId|<Accreditation#|<Doctor's Name", {300, 0, 1500, 3900}};

// A birth date that is only the blanks and slashes of a date mask.
bool isBlankDate(const QString& text) {
    QString rest = text;
    rest.remove(QStringLiteral("  "));
    rest.remove(QLatin1Char('/'));
    return rest.isEmpty() || text == QLatin1String("/  /") || text == QLatin1String("/   /") ||
           text == QLatin1String("00/00");
}

// The suffix at the end of the last name, else of the first name; the name that ends in it is
// shortened. Only while the has-suffix flag in force is set.
QString splitSuffix(Person& p) {
    QString suffix = modUtils::SplitNameSuffix(p.LastName, true);
    if (suffix.isEmpty()) suffix = modUtils::SplitNameSuffix(p.FirstName, true);
    return suffix;
}

}  // namespace

QString frmBuildFileDoctor::SearchHint() {
    return QStringLiteral("(Doctor") + QChar(0x60) + QStringLiteral("s Last Name)");
}

frmBuildFileDoctor::frmBuildFileDoctor(QWidget* parent)
    : ModalWindow("frmBuildFileDoctor", "Doctor's Build File", 11400, 7200, parent) {
    namespace mcu = modControlUtility;
    auto* layout = new QVBoxLayout(this);

    auto* searchRow = new QHBoxLayout();
    lblSearch = new QLabel("Search : ", this);
    lblSearch->setObjectName("lblSearch");
    txtSearch = new QLineEdit(this);
    txtSearch->setObjectName("txtSearch");
    lblSearch->setBuddy(txtSearch);
    cmdFetch = Button(QString(), "cmdFetch", this);
    cmdFetch->setIcon(
        QIcon::fromTheme("edit-find", style()->standardIcon(QStyle::SP_BrowserReload)));
    searchRow->addWidget(lblSearch);
    searchRow->addWidget(txtSearch, 1);
    searchRow->addWidget(cmdFetch);
    layout->addLayout(searchRow);

    auto* body = new QHBoxLayout();
    grdDoctorsList = new FlexGrid(this);
    grdDoctorsList->setObjectName("grdDoctorsList");
    PrepareLookupGrid(*grdDoctorsList);
    body->addWidget(grdDoctorsList, 1);

    fraDoctorInfo = new QGroupBox("Doctor's Information", this);
    fraDoctorInfo->setObjectName("fraDoctorInfo");
    auto* info = new QGridLayout(fraDoctorInfo);
    const char* labels[6] = {"Accreditation Code : ", "Last Name : ", "First Name : ",
                             "Middle Name : ",        "Suffix : ",    "TIN : "};
    for (int i = 0; i < 6; ++i) {
        lblDocInfo[i] = new QLabel(labels[i], fraDoctorInfo);
        lblDocInfo[i]->setObjectName(QString("lblDocInfo_%1").arg(i));
        txtDocInfo[i] = new QLineEdit(fraDoctorInfo);
        txtDocInfo[i]->setObjectName(QString("txtDocInfo_%1").arg(i));
        txtDocInfo[i]->setEnabled(false);  // display only, but as readable as an entry
        QPalette readable = txtDocInfo[i]->palette();
        readable.setColor(QPalette::Disabled, QPalette::Text,
                          readable.color(QPalette::Active, QPalette::Text));
        txtDocInfo[i]->setPalette(readable);
        lblDocInfo[i]->setBuddy(txtDocInfo[i]);
        info->addWidget(lblDocInfo[i], i, 0);
        info->addWidget(txtDocInfo[i], i, 1);
    }
    lblDocInfo[6] = new QLabel("Date of Birth : ", fraDoctorInfo);
    lblDocInfo[6]->setObjectName("lblDocInfo_6");
    dtpDocBirthDate = new QDateEdit(QDate(1970, 1, 1), fraDoctorInfo);
    dtpDocBirthDate->setObjectName("dtpDocBirthDate");
    dtpDocBirthDate->setDisplayFormat(kDateForm);
    dtpDocBirthDate->setCalendarPopup(true);
    lblDocInfo[6]->setBuddy(dtpDocBirthDate);
    info->addWidget(lblDocInfo[6], 6, 0);
    info->addWidget(dtpDocBirthDate, 6, 1, Qt::AlignLeft);
    info->setRowStretch(7, 1);
    info->setColumnStretch(1, 1);
    fraDoctorInfo->setMinimumWidth(Twips(4800));
    body->addWidget(fraDoctorInfo);
    layout->addLayout(body, 1);

    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    cmdAction[kSync] = Button("S&ync PhilHealth Record", "cmdAction_2", this);
    cmdAction[kSync]->setEnabled(false);  // until a doctor has been taken from the list
    cmdAction[kClose] = Button("&Close", "cmdAction_1", this);
    buttons->addWidget(cmdAction[kSync]);
    buttons->addWidget(cmdAction[kClose]);
    layout->addLayout(buttons);

    setTabOrder(txtSearch, cmdFetch);
    setTabOrder(cmdFetch, grdDoctorsList);
    setTabOrder(grdDoctorsList, dtpDocBirthDate);
    setTabOrder(dtpDocBirthDate, cmdAction[kSync]);
    setTabOrder(cmdAction[kSync], cmdAction[kClose]);

    // The window's own filter goes first, so it sees the search box's keys after the box's key
    // filter, and its focus after the highlight.
    txtSearch->installEventFilter(this);
    HintFilter::install(txtSearch, SearchHint());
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

void frmBuildFileDoctor::Form_Load() {
    RefreshDoctors();
}

void frmBuildFileDoctor::RefreshDoctors() {
    InitDoctorsGrid();
    LoadDoctors();
}

void frmBuildFileDoctor::InitDoctorsGrid() {
    LayOutLookupGrid(*grdDoctorsList, kDoctorsGrid);
}

void frmBuildFileDoctor::LoadDoctors() {
    doctors_ = modLocalDBData::SearchDoctors(txtSearch->text().trimmed());
    for (DoctorInfo& d : doctors_) {
        const QString suffix = splitSuffix(d.Doctor);
        grdDoctorsList->appendLookupRow(
            {QString(), d.DoctorId, d.PhilHealthNum,
             modUtils::BuildFullName(d.Doctor.FirstName, d.Doctor.MiddleName, d.Doctor.LastName,
                                     suffix)});
    }
}

void frmBuildFileDoctor::grdDoctorsList_DblClick() {
    const int row = grdDoctorsList->Row();
    if (!doctors_.isEmpty() && row >= 1) {
        const QString id = grdDoctorsList->TextMatrix(row, 1);
        for (DoctorInfo& entry : doctors_) {
            if (entry.DoctorId != id) continue;
            const QString suffix = splitSuffix(entry.Doctor);
            current_.DoctorId = entry.DoctorId;
            current_.PhilHealthNum = entry.PhilHealthNum;
            current_.TaxNumber = entry.TaxNumber;
            current_.Doctor.LastName = entry.Doctor.LastName;
            current_.Doctor.FirstName = entry.Doctor.FirstName;
            current_.Doctor.MiddleName = entry.Doctor.MiddleName;
            current_.Doctor.Suffix = suffix;
            current_.Doctor.BirthDate = isBlankDate(entry.Doctor.BirthDate)
                                            ? QString(kBlankBirthDate)
                                            : entry.Doctor.BirthDate;
        }
    }
    showDoctor();
    cmdAction[kSync]->setEnabled(true);
}

void frmBuildFileDoctor::showDoctor() {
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
    const DoctorInfo answered = frmDocAccredicationNumberUtility::Open(current_);
    const QString number = answered.PhilHealthNum;
    if (number.isEmpty()) return;
    txtDocInfo[kAccreditation]->setText(number);
    // The number belongs to the doctor it was asked for: it is stored for that doctor and shown
    // on that doctor's row, wherever the list's current row has moved since. A doctor without
    // an id (none taken yet) has no row to store it in.
    if (current_.DoctorId.isEmpty()) return;
    modLocalDBData::UpdateDoctorPhilHealthNum(current_.DoctorId, number);
    if (const int row = rowOfDoctor(current_.DoctorId)) {
        grdDoctorsList->setTextMatrix(row, 2, number);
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
    HintFilter::of(txtSearch)->showHint();
}

void frmBuildFileDoctor::txtSearch_KeyPress(int& KeyAscii) {
    if (KeyAscii == kEnter) RefreshDoctors();
}

bool frmBuildFileDoctor::eventFilter(QObject* watched, QEvent* event) {
    if (watched != txtSearch) return ModalWindow::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
            if (key->text().size() != 1 && !enter) break;
            int code = enter ? kEnter : key->text().at(0).unicode();
            Guarded([&] { txtSearch_KeyPress(code); });
            break;
        }
        default:
            break;
    }
    return false;
}

void frmBuildFileDoctor::Open() {
    ReleaseOnExit<frmBuildFileDoctor> release;
    instance().ShowModal();
}

}  // namespace eclaims
