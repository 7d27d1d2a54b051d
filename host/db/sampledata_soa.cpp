/*
 * Fills the statement-of-account and CF5 tables for the first admissions in the context that
 * qualify, combining fixed lists with random draws. The list is walked once, and the rows of a
 * chosen admission are tied together by its admission number and line numbers that start at 1.
 * Admissions and doctors must be in the context beforehand: without admissions nothing is written,
 * and without doctors the professionals are left out. CF5 rows follow for the first chosen
 * admission only.
 */
#include "host/db/sampledata_soa.h"

#include "platform/db/db.h"

namespace host::sample {

namespace {

constexpr int kAdmissionsWithSoa = 2;

struct Item {
    const char* code;
    const char* category;  // as the billing stores it: any case
    const char* description;
    const char* unit;
    const char* price;
};

const std::vector<Item> kItems = {
    {"RB-WARD", "RoomAndBoard", "WARD ROOM, PER DAY", "per day", "1200.00"},
    {"PARAC500", "drugsandmedicine", "Paracetamol 500mg tablet", "TABLET", "2.50"},
    {"CEFTR1G", "DRUGSANDMEDICINE", "Ceftriaxone 1g vial", "vial", "180.00"},
    {"CBC", "LaboratoryAndDiagnostic", "Complete blood count", "per test", "350.00"},
    {"XRAY-CH", "laboratoryanddiagnostic", "Chest X-ray PA", "PER EXAM", "600.00"},
    {"OR-MINOR", "OperatingRoomFees", "Minor operating room", "per use", "2500.00"},
    {"SYR5", "MedicalSupplies", "Disposable syringe 5ml", "PIECE", "12.00"},
    {"IVSET", "medicalsupplies", "IV infusion set", "ml bottle", "95.50"},
    {"O2", "Others", "Oxygen", "PER HOUR", "75.00"},
    {"AMBU", "ambulance", "Ambulance conduction", "per trip", "1500.00"},
};

// Upper-case spellings of six charge categories, one summary line each. The items spell theirs in
// mixed case, so matching the two needs a comparison that ignores case; the ambulance item has no
// line here.
const char* const kCategories[] = {
    "ROOMANDBOARD",      "DRUGSANDMEDICINE", "LABORATORYANDDIAGNOSTIC",
    "OPERATINGROOMFEES", "MEDICALSUPPLIES",  "OTHERS"};

// Fixed notation with two decimals, so 1250 becomes "1250.00" and a discount that was not drawn
// becomes "0.00", not an empty text.
QString money(double value) {
    return QString::number(value, 'f', 2);
}

}  // namespace

void fillSoaRecords(Context& ctx, Rng& rng) {
    int written = 0;
    for (const Admission& a : ctx.admissions) {
        if (written == kAdmissionsWithSoa) break;
        // These admissions are passed over without being counted, so fewer statements result when
        // too few admissions qualify.
        if (a.outPatient || !a.discharged.isValid() || a.patient < 0) continue;
        // Counted before the rows are written, so it is 1 during the first admission; the choice
        // of doctors and the CF5 step rely on that.
        ++written;
        const QString& id = a.idNum;

        int line = 0;
        for (const char* category : kCategories)
            ctx.db.Execute(
                "INSERT INTO MEDICARE.tbMedEsoaSummaryOfFee (IdNum, LineNo, Category, "
                "ActualCharges, SeniorCitizenDiscount, PWDDiscount, PCSO, DSWD, DOHMAP, HMO) "
                "VALUES (?, ?, ?, ?, ?, '0.00', ?, '0.00', '0.00', ?)",
                {id, ++line, QString(category), money(rng.range(500, 40000)),
                 money(rng.range(0, 800)), money(rng.chance(30) ? rng.range(100, 3000) : 0),
                 money(rng.chance(40) ? rng.range(100, 5000) : 0)});
        ctx.db.Execute(
            "INSERT INTO MEDICARE.tbMedEsoaFundSource (IdNum, LineNo, Description, amount) "
            "VALUES (?, 1, 'CHARITY FUND', ?), (?, 2, 'mayor''s office assistance', ?)",
            {id, money(rng.range(100, 2000)), id, money(rng.range(100, 2000))});
        ctx.db.Execute(
            "INSERT INTO MEDICARE.tbMedEsoaAmount (IdNum, LineNo, Kind, amount) VALUES "
            "(?, 1, 'HCIPHILHEALTH', ?), (?, 2, 'HCIBALANCE', ?), (?, 3, 'PFPHILHEALTH', ?), "
            "(?, 4, 'PFBALANCE', ?)",
            {id, money(rng.range(8000, 20000)), id, money(rng.range(0, 9000)), id,
             money(rng.range(2000, 8000)), id, money(rng.range(0, 3000))});

        for (int i = 0; i < 3 && i < int(ctx.doctors.size()); ++i) {
            // Each admission starts one doctor further on: with five doctors the first gets
            // indexes 1, 2, 3 and the second 2, 3, 4. The loop also stops at the number of
            // doctors, so no index repeats within a statement and an empty list never reaches the
            // modulo.
            const Doctor& d = ctx.doctors[size_t((i + written) % int(ctx.doctors.size()))];
            ctx.db.Execute(
                "INSERT INTO MEDICARE.tbMedEsoaProfessional (IdNum, LineNo, PAN, FirstName, "
                "MiddleName, LastName, SuffixName, ActualCharges, SeniorCitizenDiscount, "
                "PWDDiscount, PCSO, DSWD, DOHMAP, HMO) "
                "VALUES (?, ?, ?, ?, ?, ?, NULL, ?, '0.00', '0.00', '0.00', '0.00', '0.00', ?)",
                {id, i + 1, d.philHealthNum, d.firstName, d.middleName, d.lastName,
                 money(rng.range(3000, 15000)), money(rng.chance(30) ? rng.range(500, 2000) : 0)});
        }

        const QDate admitted = a.admitted.date();
        // A same-day discharge gives 0 days and is raised to 1.
        const int days = qMax(1, int(admitted.daysTo(a.discharged.date())));
        const int items = rng.range(150, 250);
        for (int i = 0; i < items; ++i) {
            const Item& item = rng.pick(kItems);
            const int quantity = rng.range(1, 6);
            const QDateTime when(admitted.addDays(rng.range(0, days)),
                                 QTime(rng.range(0, 23), rng.range(0, 59)));
            // The total is the listed price times the quantity: 95.50 times 3 is stored as 286.50.
            ctx.db.Execute(
                "INSERT INTO MEDICARE.tbMedEsoaItem (IdNum, LineNo, transDate, ESOA_ITEM_CODE, "
                "ESOA_CATEGORY, ESOA_DESCRIPTION, UnitOfMeasure, Charges, Quantity, TotalAmount) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                {id, i + 1, when.toString("yyyy-MM-dd HH:mm:ss"), QString(item.code),
                 QString(item.category), QString(item.description), QString(item.unit),
                 QString(item.price), QString::number(quantity),
                 money(QString(item.price).toDouble() * quantity)});
        }

        // The first one was billed under two DRG claims, both of the admission's claim (the
        // claim document numbers it "CLM-" and the admission number).
        if (written != 1) continue;
        ctx.db.Execute(
            "INSERT INTO MEDICARE.tbMedCf5DrgClaim (IdNum, LineNo, ClaimNumber, PrimaryCode, "
            "NewBornAdmWeight, Remarks) VALUES (?, 1, ?, 'J18.9', NULL, 'pneumonia'), "
            "(?, 2, ?, 'E86', NULL, 'dehydration')",
            {id, "CLM-" + id, id, "CLM-" + id});
        // Secondary diagnoses and the procedure carry the admission number and a line but no claim
        // number, so they belong to the admission and not to one of its two DRG claims.
        ctx.db.Execute(
            "INSERT INTO MEDICARE.tbMedCf5SecondaryDiag (IdNum, LineNo, SecondaryCode, Remarks) "
            "VALUES (?, 1, 'E86', 'moderate'), (?, 2, 'I10', '')",
            {id, id});
        ctx.db.Execute(
            "INSERT INTO MEDICARE.tbMedCf5Procedure (IdNum, LineNo, RvsCode, Laterality, Ext1, "
            "Ext2, Remarks) VALUES (?, 1, '71010', 'N', '', '', 'chest x-ray')",
            {id});
    }
}

}  // namespace host::sample
