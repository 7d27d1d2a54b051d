/*
 * Writes the clinical-record rows that go with claims of admissions generated by earlier steps.
 * fillCf4Records walks the admissions in the Context, picks the discharged in-patients covered by
 * a member, and inserts the header, enlistment, ward actions and medicines itself. It then hands
 * the case number, transaction number and PINs to fillClinical, which writes the section tables
 * through insertRow. Each value that varies by chance comes from the one Rng passed in, so the
 * order and number of draws are part of the result: an added draw changes what this step generates
 * after it. The people, members, patients and admissions must be in the Context beforehand.
 */
#include "host/db/sampledata_cf4.h"

#include <QStringList>

#include "platform/db/db.h"

namespace host::sample {

namespace {

// Counts the admission that gets just a header, so 4 means three with data and one without. The
// first of them is the full one.
constexpr int kAdmissionsWithCf4 = 4;

// The fields are plain text as stored in the medicine rows. unitPrice is text too: it is bound as
// written and parsed to a number just to compute the row's total.
struct Medicine {
    const char* drugCode;
    const char* genericName;
    const char* genericCode;
    const char* route;
    const char* frequency;
    const char* unitPrice;
};

// Keep at least four entries: an admission takes up to four consecutive ones, wrapping round at
// the end, and with a shorter list the same medicine would appear twice in one admission.
const std::vector<Medicine> kMedicines = {
    {"PARAC500TAB", "PARACETAMOL", "PARAC", "ORAL", "EVERY 4 HOURS", "2.50"},
    {"CEFTR1GVIAL", "CEFTRIAXONE", "CEFTR", "INTRAVENOUS", "EVERY 12 HOURS", "180.00"},
    {"AMOXI500CAP", "AMOXICILLIN", "AMOXI", "ORAL", "EVERY 8 HOURS", "6.75"},
    {"OMEPR40VIAL", "OMEPRAZOLE", "OMEPR", "INTRAVENOUS", "ONCE A DAY", "95.00"},
    {"SALBU2NEB", "SALBUTAMOL", "SALBU", "INHALATION", "EVERY 6 HOURS", "25.00"},
};

// Order matters: rows take these texts from the front, but the last row of a stay takes the last
// text whatever its position. A discharge entry must therefore stay at the end.
const std::vector<const char*> kActions = {
    "ADMITTED, VITAL SIGNS TAKEN, IV FLUIDS STARTED",
    "SEEN AND EXAMINED, MEDICATIONS CONTINUED",
    "LABORATORY RESULTS REVIEWED, ANTIBIOTICS STARTED",
    "IMPROVED, FOR DISCHARGE, HOME MEDICATIONS GIVEN",
};

// Gives a day as text with a midnight time, for example "2024-03-05 00:00:00". An invalid date
// would give just the time part, so callers pass valid dates; dateValue is the one that handles
// unknown dates.
QString storedDay(const QDate& d) {
    return d.toString("yyyy-MM-dd") + " 00:00:00";
}

using Columns = QList<QPair<QString, QVariant>>;

// One row of a CF4 section table; the admission and the line number come first.
void insertRow(platform::db::Connection& db, const QString& table, const QString& idNum, int lineNo,
               const Columns& values) {
    // Column names, marks and parameters grow together, one entry of each per value, so the nth
    // mark belongs to the nth column. Two values give "IdNum, LineNo, A, B" and "?, ?, ?, ?".
    QStringList cols = {"IdNum", "LineNo"}, marks = {"?", "?"};
    platform::db::Params params = {idNum, lineNo};
    for (const auto& [c, v] : values) {
        cols << c;
        marks << "?";
        params << v;
    }
    // The values are bound, but the table suffix and the column names become part of the
    // statement's text, so they must be fixed names from this code and not data. Passing the three
    // strings to one arg call fills the places in a single pass, so a percent sign in one of them
    // is not taken for another place.
    db.Execute(QString("INSERT INTO MEDICARE.tbMedCf4%1 (%2) VALUES (%3)")
                   .arg(table, cols.join(", "), marks.join(", ")),
               params);
}

// The two closing columns shared by most section tables. with appends them by default, so a list
// that already holds them must not go through with: the column would be named twice in the INSERT.
const Columns kReport = {{"reportStatus", "U"}, {"deficiencyRemarks", ""}};

// Takes its first list by value and extends the copy, so a constant list such as vitals can be
// passed to it more than once.
Columns with(Columns values, const Columns& more = kReport) {
    values += more;
    return values;
}

// The profiles, consultations and laboratory results of an admission. The first admission has
// two profiles, three consultations and three results, with repeated rows where the document
// keeps the last; the others one of each. Every value passes the document's checks.
void fillClinical(platform::db::Connection& db, Rng& rng, const QString& idNum,
                  const QString& caseNo, const QString& transNo, const QString& pin,
                  const QString& memberPin, const QDate& admitted, bool full) {
    // Derived once from the admission day; the laboratory rows use the same day for the test and
    // for when it was added.
    const QString day = storedDay(admitted);
    const QString year = admitted.toString("yyyy");
    const int profiles = full ? 2 : 1, soaps = full ? 3 : 1, labs = full ? 3 : 1;
    for (int i = 1; i <= profiles; ++i)
        insertRow(db, "Profile", idNum, i,
                  with({{"HciTransNo", transNo},
                        {"HciCaseNo", caseNo},
                        {"PatientPin", pin},
                        {"PatientType", "MM"},
                        {"MemPin", memberPin},
                        {"ProfDate", storedDay(admitted.addDays(i - 1))},
                        {"Remarks", ""},
                        {"EffYear", year},
                        {"ProfileATC", "ATC" + rng.digits(6)}}));
    insertRow(db, "OtherInfo", idNum, 1,
              with({{"PatientPob", "CALAMBA, LAGUNA"},
                    {"PatientAge", QString::number(rng.range(18, 70))},
                    {"PatientOccupation", "NONE"},
                    {"PatientEducation", "COLLEGE"},
                    {"PatientReligion", "CATHOLIC"},
                    {"PatientMotherMnln", "REYES"},
                    {"PatientMotherMnmi", "L"},
                    {"PatientMotherFn", "ROSA"},
                    {"PatientMotherBday", "1950-03-02 00:00:00"},
                    {"PatientFatherLn", "DELA CRUZ"},
                    {"PatientFatherMi", "S"},
                    {"PatientFatherFn", "JUAN JR"},
                    {"PatientFatherBday", "1948-08-19 00:00:00"}}));
    // Code 006 is in both lists, so the MedHistSpecific row below names a disease that has a
    // MedHist row whether full is set or not. Keep the two in step when changing the codes.
    const QStringList diseases = full ? QStringList{"001", "006", "011"} : QStringList{"006"};
    for (int i = 0; i < diseases.size(); ++i)
        insertRow(db, "MedHist", idNum, i + 1, with({{"MdiseaseCode", diseases[i]}}));
    insertRow(db, "MedHistSpecific", idNum, 1,
              with({{"MdiseaseCode", "006"}, {"SpecificDesc", "ASTHMA SINCE CHILDHOOD"}}));
    insertRow(db, "SurgHist", idNum, 1,
              with({{"SurgDesc", "APPENDECTOMY"}, {"SurgDate", "2015-06-20 00:00:00"}}));
    // The code must match that of the FamHistSpecific row that follows, which describes the same
    // disease.
    insertRow(db, "FamHist", idNum, 1, with({{"MdiseaseCode", "002"}}));
    insertRow(db, "FamHistSpecific", idNum, 1,
              with({{"MdiseaseCode", "002"}, {"SpecificDesc", "HYPERTENSION, FATHER"}}));
    insertRow(db, "SocHist", idNum, 1,
              with({{"IsSmoker", "N"},
                    {"NoCigpk", "0"},
                    {"IsAdrinker", "N"},
                    {"NoBottles", "0"},
                    {"IllDrugUser", "N"}}));
    insertRow(db, "Immunization", idNum, 1,
              with({{"ChildImmcode", "BCG"},
                    {"YoungwImmcode", ""},
                    {"PregwImmcode", ""},
                    {"ElderlyImmcode", ""},
                    {"OtherImm", ""}}));
    // The date column gets an empty QVariant rather than an empty string, since it has no date to
    // give; the other unanswered columns are text and stay "".
    insertRow(db, "MensHist", idNum, 1,
              with({{"MenarchePeriod", "12"},
                    {"LastMensPeriod", QVariant()},
                    {"PeriodDuration", ""},
                    {"MensInterval", ""},
                    {"PadsPerDay", ""},
                    {"OnsetSexIc", ""},
                    {"BirthCtrlMethod", ""},
                    {"IsMenopause", "N"},
                    {"MenopauseAge", ""}}));
    insertRow(db, "PregHist", idNum, 1,
              with({{"PregCnt", "0"},
                    {"DeliveryCnt", "0"},
                    {"DeliveryTyp", ""},
                    {"FullTermCnt", "0"},
                    {"PrematureCnt", "0"},
                    {"AbortionCnt", "0"},
                    {"LivChildrenCnt", "0"},
                    {"WPregIndhyp", "N"},
                    {"WFamPlan", "N"}}));
    // Drawn once and written to both tables below, so the profile and the consultation show the
    // same measurements. The two pressure ranges do not meet (lowest systolic 100, highest
    // diastolic 90), so a reading cannot come out reversed. A braced list is evaluated from left
    // to right, which keeps the draws in a fixed order.
    const Columns vitals = {{"Systolic", QString::number(rng.range(100, 140))},
                            {"Diastolic", QString::number(rng.range(60, 90))},
                            {"Hr", QString::number(rng.range(60, 100))},
                            {"RR", QString::number(rng.range(14, 22))},
                            {"Temp", "37.2"},
                            {"Height", QString::number(rng.range(150, 180))},
                            {"Weight", QString::number(rng.range(45, 90))},
                            {"Vision", ""},
                            {"length", ""},
                            {"HeadCirc", ""}};
    insertRow(db, "ProfilePePert", idNum, 1, with(vitals));
    insertRow(db, "SoapPePert", idNum, 1, with(vitals));
    insertRow(db, "BloodType", idNum, 1, with({{"BloodType", "O"}, {"BloodRh", "+"}}));
    insertRow(db, "GenSurvey", idNum, 1,
              with({{"GenSurveyId", "1"}, {"GenSurveyRem", "AWAKE, COHERENT"}}));
    // Both tables get the same rows. In a full admission the second row differs from the first in
    // its line number and in skinId, 2 instead of 1.
    for (const char* table : {"ProfilePeMisc", "SoapPeMisc"})
        for (int i = 1; i <= (full ? 2 : 1); ++i)
            insertRow(db, table, idNum, i,
                      with({{"skinId", QString::number(i)},
                            {"heentId", "11"},
                            {"chestId", "12"},
                            {"heartId", "13"},
                            {"abdomenId", "14"},
                            {"NeuroId", "15"},
                            {"rectalId", ""},
                            {"guId", "17"}}));
    const Columns remarks = {{"SkinRem", "NO RASHES"},  {"HeentRem", "ANICTERIC SCLERAE"},
                             {"ChestRem", "CLEAR"},     {"HeartRem", "REGULAR RHYTHM"},
                             {"AbdomenRem", "SOFT"},    {"NeuroRem", "INTACT"},
                             {"RectalRem", "DEFERRED"}, {"GuRem", "DEFERRED"}};
    insertRow(db, "ProfilePeSpecific", idNum, 1, with(remarks));
    insertRow(db, "SoapPeSpecific", idNum, 1, with(remarks));
    insertRow(db, "Diagnostic", idNum, 1,
              with({{"DiagnosticId", "1"}, {"OthRemarks", "CBC, URINALYSIS"}}));
    // The management code is the line number as text, so the order of this list also decides which
    // code goes with which remark.
    const QStringList managements =
        full ? QStringList{"ORAL FLUIDS", "IV FLUIDS, ANTIBIOTICS"} : QStringList{"ORAL FLUIDS"};
    for (int i = 0; i < managements.size(); ++i)
        insertRow(db, "Management", idNum, i + 1,
                  with({{"ManagementId", QString::number(i + 1)}, {"OthRemarks", managements[i]}}));
    insertRow(db, "Advice", idNum, 1, with({{"Remarks", "RETURN AFTER ONE WEEK"}}));
    // The yes/no columns are filled with "N" in a loop and the measurements that belong to
    // questions 19 to 22 are added as blanks. The names are written out because two of them, those
    // of questions 5 and 17, do not end in "_Yn".
    Columns answers;
    for (const char* q :
         {"Qid1_Yn",  "Qid2_Yn",  "Qid3_Yn",  "Qid4_Yn",  "Qid5_Ynx",    "Qid6_Yn",
          "Qid7_Yn",  "Qid8_Yn",  "Qid9_Yn",  "Qid10_Yn", "Qid11_Yn",    "Qid12_Yn",
          "Qid13_Yn", "Qid14_Yn", "Qid15_Yn", "Qid16_Yn", "Qid17_Abcde", "Qid18_Yn",
          "Qid19_Yn", "Qid20_Yn", "Qid21_Yn", "Qid22_Yn", "Qid23_Yn",    "Qid24_Yn"})
        answers.append(qMakePair(QString(q), QVariant("N")));
    answers += {{"Qid19_Fbsmg", ""},     {"Qid19_Fbsmmol", ""},    {"Qid19_Fbsdate", ""},
                {"Qid20_Choleval", ""},  {"Qid20_Choledate", ""},  {"Qid21_Ketonval", ""},
                {"Qid21_Ketondate", ""}, {"Qid22_Proteinval", ""}, {"Qid22_Proteindate", ""}};
    insertRow(db, "NcdAnswers", idNum, 1, with(answers));

    // Dated like the profiles, one day apart from the admission day on, so a full admission has
    // consultations on days 0, 1 and 2.
    for (int i = 1; i <= soaps; ++i)
        insertRow(db, "Soap", idNum, i,
                  with({{"HciCaseNo", caseNo},
                        {"HciTransNo", transNo},
                        {"PatientPin", pin},
                        {"PatientType", "MM"},
                        {"MemPin", memberPin},
                        {"SoapDate", storedDay(admitted.addDays(i - 1))},
                        {"EffYear", year},
                        {"SoapATC", "ATC" + rng.digits(6)}}));
    insertRow(db, "Subjective", idNum, 1,
              with({{"ChiefComplaint", "FEVER"},
                    {"IllnessHistory", "THREE DAYS OF FEVER AND COUGH"},
                    {"OtherComplaint", "COUGH"},
                    {"SignsSymptoms", "X;38"},
                    {"PainSite", "CHEST"}}));
    // J18.9 is the last code of the full list and the single code of the short one, so the last
    // row has the same diagnosis in both cases.
    const QStringList icds = full ? QStringList{"A09", "R50.9", "J18.9"} : QStringList{"J18.9"};
    for (int i = 0; i < icds.size(); ++i)
        insertRow(db, "Icds", idNum, i + 1, with({{"IcdCode", icds[i]}}));

    // Passed without with, so these rows name no report columns; the individual test rows further
    // down carry them instead.
    for (int i = 1; i <= labs; ++i)
        insertRow(db, "LabResult", idNum, i,
                  {{"HciCaseNo", caseNo},
                   {"PatientPin", pin},
                   {"PatientType", "MM"},
                   {"MemPin", memberPin},
                   {"EffYear", year}});
    // The columns that each test table has in common, placed before and after its own results.
    // closing includes the report columns, so the joined list goes straight to insertRow.
    const Columns leading = {{"HciTransNo", transNo}, {"ReferralFacility", ""}, {"LabDate", day}};
    const Columns closing = {{"DateAdded", day},       {"IsApplicable", "Y"},
                             {"Module", "CF4"},        {"DiagnosticLabFee", "350.00"},
                             {"CoPay", "0.00"},        {"reportStatus", "U"},
                             {"deficiencyRemarks", ""}};
    // results may be empty, as for PapsSmear, which leaves a row of the common columns alone. It
    // must not repeat a name from leading or closing, because an INSERT may name a column once.
    auto test = [&](const char* table, int lineNo, const Columns& results) {
        insertRow(db, table, idNum, lineNo, leading + results + closing);
    };
    test("Cbc", 1, {{"Hematocrit", "0.40"}, {"HemoglobinG", "13.5"}, {"Platelet", "250"}});
    test("Urinalysis", 1, {{"Color", "YELLOW"}, {"Appearance", "CLEAR"}, {"PusCells", "0-2"}});
    test("ChestXray", 1, {{"Findings", "1"}, {"RemarksFindings", "CLEAR LUNG FIELDS"}});
    test("Sputum", 1, {{"DataCollection", "1"}, {"Findings", "N"}});
    test("LipidProfile", 1, {{"Ldl", "100"}, {"Hdl", "50"}, {"Total", "180"}});
    test("Fbs", 1, {{"GlucoseMg", "90"}, {"GlucoseMmol", "5.0"}});
    // A second reading for the full admission, so its table has two lines. The units agree in both
    // rows at about 18 mg/dL to 1 mmol/L: 90 gives 5.0 and 101 gives 5.6.
    if (full) test("Fbs", 2, {{"GlucoseMg", "101"}, {"GlucoseMmol", "5.6"}});
    test("Ecg", 1, {{"Findings", "NORMAL SINUS RHYTHM"}});
    test("Fecalysis", 1, {{"Color", "BROWN"}, {"Consistency", "FORMED"}});
    test("PapsSmear", 1, {});
    test("Ogtt", 1, {{"ExamFastingMg", "90"}, {"ExamFastingMmol", "5.0"}});
}

}  // namespace

// Takes candidates in the order of ctx.admissions, so which admissions get records depends on what
// the earlier steps generated. If fewer than four qualify, the loop just ends with fewer, and then
// no admission is left with a bare header.
void fillCf4Records(Context& ctx, Rng& rng) {
    int written = 0;
    for (const Admission& a : ctx.admissions) {
        if (written == kAdmissionsWithCf4) break;
        // Besides choosing finished in-patient stays, this guards the code below: the discharge
        // date is used for the length of the stay and a.patient as an index, where -1 would be out
        // of range.
        if (a.outPatient || !a.discharged.isValid() || a.patient < 0) continue;
        const Patient& patient = ctx.patients[size_t(a.patient)];
        // -1 marks a patient who is not covered, and the enlistment cannot be written without a
        // member.
        if (patient.member < 0) continue;
        const Member& member = ctx.members[size_t(patient.member)];
        // The two person indexes are used unchecked, so the step that made the patient and the
        // member must have set them. For a patient who is the member, both may lead to the same
        // person.
        const Person& pp = ctx.people[size_t(patient.person)];
        const Person& mp = ctx.people[size_t(member.person)];
        // Counted after the filters, so written is the position among the chosen admissions, from
        // 1. It also decides which one is full, which one stops at the header and where the
        // medicine list starts.
        ++written;

        // The transmittal number is "T", the year and month of admission and five drawn digits: an
        // admission in March 2024 gives "T2403" and the digits.
        ctx.db.Execute(
            "INSERT INTO MEDICARE.tbMedCf4Header (IdNum, EmrId, HciTransmittalNumber) "
            "VALUES (?, ?, ?)",
            {a.idNum, "EMR-" + a.idNum, "T" + a.admitted.toString("yyMM") + rng.digits(5)});
        // The last one shows an admission whose CF4 data are not entered yet.
        if (written == kAdmissionsWithCf4) break;

        // Both numbers are built once and repeated in the enlistment, the ward actions, the
        // medicines and the clinical sections, which is what ties those rows together. Building
        // transNo again would draw new digits and break the match.
        const QString caseNo = a.admitted.toString("yyyy") + a.idNum;
        const QString transNo = a.admitted.toString("yyyyMM") + rng.digits(4);
        const QDate admitted = a.admitted.date();
        // A patient without a number of their own is entered under the member's.
        const QString pin = pp.pin.isEmpty() ? member.memberNumber : pp.pin;
        // LineNo is the literal 1, so the second bound value belongs to EClaimID; the values must
        // follow the column order. Names have their apostrophes replaced by escapeQuote, and a
        // suffix joins the first name, "JUAN" and "JR" becoming "JUAN JR". An empty relationship
        // means the patient is the member and gives type "MM" and dependent type "M"; a child
        // gives "DD" and "C".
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

        // A same-day discharge counts as one day, so there are at least two rows and the first and
        // last texts both appear. The number of texts is the upper limit: 2 days give three rows,
        // 10 days give four.
        const int days = qMax(1, int(admitted.daysTo(a.discharged.date())));
        const int actions = qMin(int(kActions.size()), days + 1);
        for (int i = 0; i < actions; ++i) {
            // Rows fall on successive days from admission, except the last, which moves to the
            // final day. A 10-day stay has actions on days 0, 1, 2 and 10. Since the rows number
            // at most days + 1, no two share a day.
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
            // Starting at written gives each admission a different first medicine, and the
            // remainder wraps round the list. The third admission with four medicines takes
            // entries 3, 4, 0 and 1.
            const Medicine& m = kMedicines[size_t((i + written) % int(kMedicines.size()))];
            const int quantity = rng.range(1, 12);
            const double price = QString(m.unitPrice).toDouble();
            // The total is the parsed price times the quantity, written with two decimals: 12
            // capsules at 6.75 give "81.00". The codes and amounts that are the same for each
            // medicine are literals in the statement, so they have no bound value.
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

        // Comes last, so its draws follow those of the enlistment and medicines. The final
        // argument asks for the repeated rows and is true for the first chosen admission alone.
        fillClinical(ctx.db, rng, a.idNum, caseNo, transNo, pin, member.memberNumber, admitted,
                     written == 1);
    }
}

}  // namespace host::sample
