/*
 * Copies one admission's claim data into a late-bound host object, member by member, and then
 * calls that object's SaveDataNew. HandOverClaimData drives it: it looks up the patient, member
 * and employer records, sets the header fields, writes the diagnosis rows and the charges, and
 * lets HandOverDoctors fill the doctor collections before the save. The writes land in the same
 * medicare object, and the relationship is worked out from values read back from it, so the order
 * of the calls matters. Collections are filled by item number: an item that exists is overwritten,
 * a missing one is added.
 */
#include "eclaims/dataentry/claim_handover.h"

#include "eclaims/common/globals.h"
#include "eclaims/common/late_bound.h"
#include "eclaims/common/modUtils.h"
#include "eclaims/common/value_text.h"
#include "eclaims/dataentry/charges.h"
#include "eclaims/dataentry/diagnosis_lines.h"
#include "eclaims/dataentry/doctor_fees.h"
#include "eclaims/hospitaldb/members.h"
#include "eclaims/hospitaldb/patients.h"

namespace eclaims::dataentry {

namespace {

using late::Call;
using late::Get;
using late::Item;
using late::Let;

// A row shorter than the grid reads as empty cells instead of failing. Only the upper end is
// checked, so column must not be negative.
QString Cell(const QStringList& row, int column) {
    return column < row.size() ? row[column] : QString();
}

// An invalid date-time gives a lone blank, since both halves format to empty text.
QString DateAndTime(const QDateTime& when) {
    return when.date().toString("MM/dd/yyyy") + " " + when.time().toString("HH:mm:ss");
}

// How the date member of an item already in the host's collection is set.
enum class DateRule { Physician, Surgeon, Anesthesiologist };

// One host collection and the grid rows that feed it. The fallback serves only items being added,
// the rule only items that already exist.
struct DoctorSlots {
    const char* collection;
    std::vector<int> rows;  // the grid row of slot 1, 2 ...
    QDate fallback;         // the date given to add when the row holds none
    DateRule rule;
};

// Row numbers count from 1 and follow the grid's groups of five, so a category recurs every five
// rows: surgeons stand in rows 2, 7, 12 and 17, and DoctorCategory gives 2 for each of them. A row
// of another category listed here would hand its doctor over under the wrong heading.
const DoctorSlots kDoctorSlots[] = {
    {"Doctors.Physician", {1, 6}, QDate(1900, 1, 1), DateRule::Physician},
    // The zero date of the host's date type.
    {"Doctors.Surgeon", {2, 7, 12, 17}, QDate(1899, 12, 30), DateRule::Surgeon},
    {"Doctors.Anesthesiologist", {4, 9, 14, 19}, QDate(1899, 12, 30), DateRule::Anesthesiologist},
};

// The count passes through text; a value that does not read as a whole number becomes 0, and the
// callers then add items instead of overwriting them.
int CountOf(const LateBoundPtr& medicare, const QString& collection) {
    return ValueText(Get(medicare, collection + ".count")).toInt();
}

// Walks the slots of each collection and pairs slot n with host item n. The fee row supplies the
// code, services, dates and amounts, while the name, TIN and PHIC number come from the doctor
// object after its search.
void HandOverDoctors(const LateBoundPtr& medicare, IHostDoctor& doctor,
                     const QList<QStringList>& rows) {
    for (const DoctorSlots& s : kDoctorSlots) {
        // Read once, before anything is added, so it separates the items that stood there at the
        // start from those this loop adds. With a count of 1, physician slot 1 overwrites item 1
        // and slot 2 is added. Items numbered beyond the last slot are not touched.
        const int count = CountOf(medicare, s.collection);
        for (int n = 1; n <= int(s.rows.size()); ++n) {
            const int r = s.rows[size_t(n - 1)];
            // r counts from 1 and the list from 0. A grid with too few rows gives an empty row, so
            // the slot is still handed over, with empty texts and zero amounts.
            const QStringList row = r - 1 < rows.size() ? rows[r - 1] : QStringList();
            // The doctor object is read whatever the search answers.
            doctor.Search(Cell(row, kDocCode).trimmed());
            // The code goes to the host as it stands in the cell; only the search takes it
            // trimmed.
            const QString code = Cell(row, kDocCode);
            const QString services = Cell(row, kDocServices);
            const QString performed = Cell(row, kDocDatePerformed);
            const QDateTime performedDate = modUtils::ParseDateText(performed);
            const double actual = FeeAmount(Cell(row, kDocActual));
            const double philHealth = FeeAmount(Cell(row, kDocPhilHealth));
            const double patient = FeeAmount(Cell(row, kDocPatient));
            if (n > count) {
                // The arguments are positional, so their order is part of the call. An empty or
                // unreadable date performed is replaced by the collection's fallback date.
                QVariantList args{n,
                                  doctor.DoctorName(),
                                  code,
                                  services,
                                  performedDate.isValid() ? performedDate.date() : s.fallback,
                                  actual,
                                  philHealth,
                                  patient,
                                  doctor.TinNumber(),
                                  doctor.PHICNumber()};
                Call(medicare, QString(s.collection) + ".add", args);
                continue;
            }
            // From here the item exists already, and its members are set one at a time under their
            // own names.
            const LateBoundPtr item = Item(medicare, s.collection, n);
            Let(item, "DocName", doctor.DoctorName());
            Let(item, "DocCode", code);
            Let(item, "ServicePerformed", services);
            switch (s.rule) {
                case DateRule::Physician:
                    if (!services.isEmpty() && services[0].isDigit() && performedDate.isValid())
                        Let(item, "DatePeformed", performedDate.date());
                    break;
                case DateRule::Surgeon:
                    // An empty cell leaves the date the item already holds. A filled one is passed
                    // on as text, not as a parsed date.
                    if (!performed.isEmpty()) Let(item, "DatePerformed", performed);
                    break;
                case DateRule::Anesthesiologist:
                    // Unlike the surgeon's, this date is written every time, so an empty cell
                    // overwrites whatever the item held.
                    Let(item, "DatePerformed",
                        performed.isEmpty() ? QString("01/01/1900") : performed);
                    break;
            }
            Let(item, "ActualPf", actual);
            Let(item, "MedicarePF", philHealth);
            Let(item, "PatientPf", patient);
            Let(item, "TinNumber", doctor.TinNumber());
            Let(item, "PHICNumber", doctor.PHICNumber());
        }
    }
}

}  // namespace

// The test is for capital letters only. "34" stays the text "34", while "12D" becomes the integer
// 0, so the variant's type differs between the two.
QVariant AgeToHandOver(const QString& age) {
    if (age.contains('M') || age.contains('D')) return 0;
    return age;
}

bool HandOverClaimData(const LateBoundPtr& medicare, IHostDoctor& doctor, const ClaimEntry& entry) {
    const PatientInfo patient = modLocalDBData::GetForm1PatientInfo(entry.idNum);
    const QString memberNumber = modLocalDBData::GetMemberNumberOfAdmission(entry.idNum);
    const MemberInfo member = modLocalDBData::GetMemberInfo(memberNumber);

    // This and member.MemberNumber have to be set before relationShip, whose lookup reads both
    // back from the host's object.
    Let(medicare, "idNum", entry.idNum);
    Let(medicare, "HospNum", entry.HospNum);
    // The blank stands also when there is no suffix.
    Let(medicare, "LastName", entry.patInfo[2] + " " + entry.patInfo[3]);
    Let(medicare, "FirstName", entry.patInfo[0]);
    Let(medicare, "MiddleName", entry.patInfo[1]);
    Let(medicare, "member.MemberNumber", memberNumber);
    Let(medicare, "AdmissionDate", DateAndTime(entry.admitted));
    Let(medicare, "DischargedDate", DateAndTime(entry.discharged));
    // The relation of the admission and member that the host's object now holds.
    Let(medicare, "relationShip",
        modLocalDBData::GetRelationship(ValueText(Get(medicare, "idNum")),
                                        ValueText(Get(medicare, "member.MemberNumber"))));
    // These three are fixed values, taken from neither the window nor the database.
    Let(medicare, "Condition", "D");
    Let(medicare, "CaseType", "O");
    Let(medicare, "PTB", "0");
    Let(medicare, "Sex", patient.Patient.Sex);
    Let(medicare, "Age", AgeToHandOver(modLocalDBData::GetAge(patient.Patient.BirthDate, true)));
    Let(medicare, "user.PostUser.userID", requireHost(gQueltaUser).EmployeeCode());
    Let(medicare, "HouseStreet", patient.Patient.Address.HouseStreet);
    Let(medicare, "Barangay", patient.Patient.Address.Barangay);
    Let(medicare, "ZipCode", patient.Patient.Address.ZipCode);
    Let(medicare, "Diagnosis.AdmissionDiagnosis", entry.admissionDiagnosis.trimmed());
    Let(medicare, "member.memberType", member.MemberType);
    Let(medicare, "member.LastName", member.Member.LastName);
    Let(medicare, "member.FirstName", member.Member.FirstName);
    Let(medicare, "member.MiddleName", member.Member.MiddleName);
    Let(medicare, "member.HouseStreet", member.Member.Address.HouseStreet);
    Let(medicare, "member.Barangay", member.Member.Address.Barangay);
    Let(medicare, "member.ZipCode", member.Member.Address.ZipCode);
    Let(medicare, "member.BirthDate", member.Member.BirthDate);
    // Looked up by the number in the member's record; the number handed over below is the one in
    // the employer record that the lookup returned.
    const EmployerInfo employer = modLocalDBData::GetEmployer(member.Employer.PEN);
    Let(medicare, "member.Employer.EmployerNumber", employer.PEN);
    Let(medicare, "member.Employer.EmployerName", employer.Name);
    Let(medicare, "member.Employer.Address", employer.Address);

    // Every row of the grid, filled or not, into the item of its number.
    for (int i = 1; i <= entry.diagnosisRows.size(); ++i) {
        const QStringList& row = entry.diagnosisRows[i - 1];
        // The count is asked again for each row because the adds in this loop change it. Starting
        // from an empty collection, row 1 is added as item 1, and row 2 is then compared with the
        // new count.
        if (i > CountOf(medicare, "Diagnosis.FinalDiagnosis")) {
            QVariantList args{i, Cell(row, kDiagText)};
            Call(medicare, "Diagnosis.FinalDiagnosis.add", args);
        } else {
            Let(Item(medicare, "Diagnosis.FinalDiagnosis", i), "DiagText", Cell(row, kDiagText));
        }
        // Runs for added and existing items alike, since add takes only the number and the text.
        // The item must exist by now.
        Let(Item(medicare, "Diagnosis.FinalDiagnosis", i), "IcdCode", Cell(row, kDiagIcd));
    }

    // A missing or short co-pay row gives 0 for the amounts it lacks.
    const double hciActual = FeeAmount(Cell(entry.hciCoPay, kPayActual));
    const double hciBenefit = FeeAmount(Cell(entry.hciCoPay, kPayBenefit));
    const double hciLeft = FeeAmount(Cell(entry.hciCoPay, kPayLeft));
    const struct {
        const char* group;
        double roomAndBoard;
    } charges[] = {{"Actual", hciActual}, {"Medicare", hciBenefit}, {"Patient", hciLeft}};
    for (const auto& c : charges) {
        // The group name is joined to each member name, as in Charges.Claim.ActualRoomAndBoard.
        // The institution's whole amount goes under RoomAndBoard and the other four members are
        // set to 0, which clears anything they held.
        const QString claim = QString("Charges.Claim.") + c.group;
        Let(medicare, claim + "RoomAndBoard", c.roomAndBoard);
        for (const char* rest : {"Drugs", "Others", "OR", "OutsideCharges"})
            Let(medicare, claim + rest, 0);
    }

    HandOverDoctors(medicare, doctor, entry.doctorRows);

    // Comes last, once every member and collection item above has been set.
    return ValueBoolean(Call(medicare, "SaveDataNew")).value_or(false);
}

}  // namespace eclaims::dataentry
