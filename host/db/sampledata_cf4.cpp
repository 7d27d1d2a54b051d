#include "host/db/sampledata_cf4.h"

#include <QStringList>

#include "platform/db/db.h"

namespace host::sample {

namespace {

constexpr int kAdmissionsWithCf4 = 4;

struct Medicine {
    const char* drugCode;
    const char* genericName;
    const char* genericCode;
    const char* route;
    const char* frequency;
    const char* unitPrice;
};

const std::vector<Medicine> kMedicines = {
    {"PARAC500TAB", "PARACETAMOL", "PARAC", "ORAL", "EVERY 4 HOURS", "2.50"},
    {"CEFTR1GVIAL", "CEFTRIAXONE", "CEFTR", "INTRAVENOUS", "EVERY 12 HOURS", "180.00"},
    {"AMOXI500CAP", "AMOXICILLIN", "AMOXI", "ORAL", "EVERY 8 HOURS", "6.75"},
    {"OMEPR40VIAL", "OMEPRAZOLE", "OMEPR", "INTRAVENOUS", "ONCE A DAY", "95.00"},
    {"SALBU2NEB", "SALBUTAMOL", "SALBU", "INHALATION", "EVERY 6 HOURS", "25.00"},
};

const std::vector<const char*> kActions = {
    "ADMITTED, VITAL SIGNS TAKEN, IV FLUIDS STARTED",
    "SEEN AND EXAMINED, MEDICATIONS CONTINUED",
    "LABORATORY RESULTS REVIEWED, ANTIBIOTICS STARTED",
    "IMPROVED, FOR DISCHARGE, HOME MEDICATIONS GIVEN",
};

QString storedDay(const QDate& d) {
    return d.toString("yyyy-MM-dd") + " 00:00:00";
}

}  // namespace

void fillCf4Records(Context& ctx, Rng& rng) {
    int written = 0;
    for (const Admission& a : ctx.admissions) {
        if (written == kAdmissionsWithCf4) break;
        if (a.outPatient || !a.discharged.isValid() || a.patient < 0) continue;
        const Patient& patient = ctx.patients[size_t(a.patient)];
        if (patient.member < 0) continue;
        const Member& member = ctx.members[size_t(patient.member)];
        const Person& pp = ctx.people[size_t(patient.person)];
        const Person& mp = ctx.people[size_t(member.person)];
        ++written;

        ctx.db.Execute(
            "INSERT INTO MEDICARE.tbMedCf4Header (IdNum, EmrId, HciTransmittalNumber) "
            "VALUES (?, ?, ?)",
            {a.idNum, "EMR-" + a.idNum, "T" + a.admitted.toString("yyMM") + rng.digits(5)});
        // The last one shows an admission whose CF4 data are not entered yet.
        if (written == kAdmissionsWithCf4) break;

        const QString caseNo = a.admitted.toString("yyyy") + a.idNum;
        const QString transNo = a.admitted.toString("yyyyMM") + rng.digits(4);
        const QDate admitted = a.admitted.date();
        const QString pin = pp.pin.isEmpty() ? member.memberNumber : pp.pin;
        ctx.db.Execute(
            "INSERT INTO MEDICARE.tbMedCf4Enlistment (IdNum, LineNo, EClaimID, "
            "EClaimTransmittalID, HciCaseNo, HciTransNo, EffYear, EnlistStat, EnlistDate, "
            "PackageType, MemPin, MemFname, MemMname, MemLname, MemDob, MemCat, MemNcat, "
            "PatientPin, PatientFname, PatientMname, PatientLname, PatientType, PatientSex, "
            "PatientContactno, PatientDob, PatientAddbrgy, PatientAddmun, PatientAddprov, "
            "PatientAddreg, PatientAddzipcode, CivilStatus, WithConsent, WithLoa, "
            "WithDisability, DependentType, transDate, CreatedBy, reportStatus, "
            "deficiencyRemarks, AvailFreeService) VALUES (?, 1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
            "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {a.idNum,
             "ECL" + a.idNum,
             a.admitted.toString("yyyyMMdd") + rng.digits(3),
             caseNo,
             transNo,
             admitted.toString("yyyy"),
             "1",
             storedDay(admitted),
             "A",
             member.memberNumber,
             escapeQuote(mp.firstName + (mp.suffix.isEmpty() ? "" : " " + mp.suffix)),
             escapeQuote(mp.middleName),
             escapeQuote(mp.lastName),
             dateValue(mp.birthDate),
             member.memberType,
             "",
             pin,
             escapeQuote(pp.firstName + (pp.suffix.isEmpty() ? "" : " " + pp.suffix)),
             escapeQuote(pp.middleName),
             escapeQuote(pp.lastName),
             patient.relationship.isEmpty() ? "MM" : "DD",
             pp.sex,
             "09" + rng.digits(9),
             dateValue(pp.birthDate),
             pp.address.barangay,
             pp.address.place.town,
             pp.address.place.province,
             pp.address.place.region,
             pp.address.place.zipCode,
             rng.pick(std::vector<QString>{"S", "M", "W"}),
             "Y",
             "N",
             "N",
             patient.relationship.isEmpty() ? "M" : patient.relationship,
             admitted.toString("yyyy-MM-dd"),
             "ADMIN",
             "U",
             "",
             "N"});

        const int days = qMax(1, int(admitted.daysTo(a.discharged.date())));
        const int actions = qMin(int(kActions.size()), days + 1);
        for (int i = 0; i < actions; ++i) {
            const int day = i == actions - 1 ? days : i;
            ctx.db.Execute(
                "INSERT INTO MEDICARE.tbMedCf4CourseWard (IdNum, LineNo, HciCaseNo, HciTransNo, "
                "DateAction, DoctorsAction, reportStatus, deficiencyRemarks) "
                "VALUES (?, ?, ?, ?, ?, ?, 'U', '')",
                {a.idNum, i + 1, caseNo, transNo, storedDay(admitted.addDays(day)),
                 QString(i == actions - 1 ? kActions.back() : kActions[size_t(i)])});
        }

        const int medicines = rng.range(2, 4);
        for (int i = 0; i < medicines; ++i) {
            const Medicine& m = kMedicines[size_t((i + written) % int(kMedicines.size()))];
            const int quantity = rng.range(1, 12);
            const double price = QString(m.unitPrice).toDouble();
            ctx.db.Execute(
                "INSERT INTO MEDICARE.tbMedCf4Medicine (IdNum, LineNo, HciCaseNo, HciTransNo, "
                "DrugCode, GenericName, GenericCode, SaltCode, StrengthCode, FormCode, UnitCode, "
                "PackageCode, Route, Quantity, ActualUnitPrice, CoPayment, TotalAmtPrice, "
                "InstructionQuantity, InstructionStrength, InstructionFrequency, PrescPhysician, "
                "IsApplicable, DateAdded, Module, reportStatus, deficiencyRemarks) VALUES "
                "(?, ?, ?, ?, ?, ?, ?, '00000', '00000', '00000', '00000', '00000', ?, ?, ?, "
                "'0.00', ?, '1', '', ?, '', 'Y', ?, 'CF4', 'U', '')",
                {a.idNum, i + 1, caseNo, transNo, QString(m.drugCode), QString(m.genericName),
                 QString(m.genericCode), QString(m.route), QString::number(quantity),
                 QString(m.unitPrice), QString::number(price * quantity, 'f', 2),
                 QString(m.frequency), storedDay(admitted)});
        }
    }
}

}  // namespace host::sample
