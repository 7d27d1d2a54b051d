/*
 * Turns the admissions in the context into claim rows, drawing the variable parts from the passed
 * generator. The small helpers resolve an admission to its patient's person and member, and
 * admissions without a member get no claim data. fillClaimRows, fillEligibilityChecks and
 * fillPatientProblems work from the context alone. fillConfinement reads back the charges and
 * first diagnoses that fillClaimForms inserts, so it has to run after it. Draws are taken in
 * admission order, so adding, dropping or moving one changes the values that follow it.
 */
#include "host/db/sampledata_records.h"

#include <QStringList>
#include <algorithm>
#include <iterator>
#include <map>
#include <set>

#include "host/db/hospital.h"
#include "platform/db/db.h"

namespace host::sample {

namespace {

// Last day of the sample's half year. fillClaimRows counts 30 days back from it, which gives 31
// May: discharges on or after that day stay untransmitted.
const QDate kLastDay(kSampleYear, 6, 30);

// An invalid date gives an empty string, so a patient still admitted gets an empty DISCHARGE
// attribute in the eligibility answer.
QString dashDate(const QDate& d) {
    return d.isValid() ? d.toString("MM-dd-yyyy") : QString("");
}

// Follows two indexes: the admission's patient, then that patient's person. Neither is checked, so
// both must lie within the context's vectors.
const Person& personOf(const Context& ctx, const Admission& a) {
    return ctx.people[size_t(ctx.patients[size_t(a.patient)].person)];
}

// A negative member index marks a patient without cover and gives null, which callers use to skip
// the admission. The pointer leads into ctx.members and lasts only while that vector is unchanged.
const Member* memberOf(const Context& ctx, const Admission& a) {
    const int m = ctx.patients[size_t(a.patient)].member;
    return m < 0 ? nullptr : &ctx.members[size_t(m)];
}

// Out-patients who come in a series of visits are dialysis patients.
std::set<int> dialysisPatients(const Context& ctx) {
    // Counts out-patient visits per patient first, since the threshold of three can be judged only
    // on the full count. In-patient stays add nothing: two visits and one stay do not qualify.
    // fillHemodialysisRegister applies the same threshold, so the two must change together.
    std::map<int, int> visits;
    for (const Admission& a : ctx.admissions)
        if (a.outPatient) ++visits[a.patient];
    std::set<int> out;
    for (const auto& [patient, n] : visits)
        if (n >= 3) out.insert(patient);
    return out;
}

// An admission without a valid discharge time counts as still open.
bool discharged(const Admission& a) {
    return a.discharged.isValid();
}

// The ampersand must be replaced first; done later, it would turn a fresh "&lt;" into "&amp;lt;".
// The argument is a copy, so the caller's string stays as it was.
QString xmlEscape(QString s) {
    return s.replace('&', "&amp;").replace('<', "&lt;").replace('>', "&gt;").replace('"', "&quot;");
}

// Each pair brings its own leading space, so the result can follow a tag name directly. Both
// markers are filled in one call, so a value that itself contains "%2" is not substituted again.
QString attributes(const std::vector<std::pair<const char*, QString>>& values) {
    QString out;
    for (const auto& [k, v] : values) out += QString(" %1=\"%2\"").arg(k, xmlEscape(v));
    return out;
}

// The insurer's eligibility answer for the admission, in the form the service documents it.
QString eligibilityAnswer(const Context& ctx, const Admission& a, const Member& m,
                          const QString& relationship, const QString& tracking, bool hemo,
                          Rng& rng) {
    const Person& p = personOf(ctx, a);
    const Person& mp = ctx.people[size_t(m.person)];
    // This one draw decides ISOK, the remaining days (5 to 45, or 0 when refused), WITH3OVER6 and
    // the request for proof of contribution, so these agree with each other. WITH9OVER12 has a
    // draw of its own and may differ.
    const bool ok = rng.chance(88);
    // Stays null when no member type has the member's code; the three attributes taken from it are
    // then written empty.
    const MemberType* type = nullptr;
    for (const MemberType& t : ctx.memberTypes)
        if (t.code == m.memberType) type = &t;
    QString xml = "<RESPONSE" +
                  attributes({{"ISOK", ok ? "YES" : "NO"},
                              {"ISFOROPDHEMODIALYSISCLAIM", hemo ? "YES" : "NO"},
                              {"TRACKING_NUMBER", tracking},
                              {"REMAINING_DAYS", QString::number(ok ? rng.range(5, 45) : 0)},
                              {"ASOF", dashDate(a.admitted.date())},
                              {"WITH3OVER6", ok ? "YES" : "NO"},
                              {"WITH9OVER12", rng.chance(90) ? "YES" : "NO"}}) +
                  ">";
    // Takes the last eight digits of the tracking number, which are the running count: the third
    // check gives PBEF, the admission date as yyyyMMdd, then 00000003.
    xml += "<REFERENCENO>PBEF" + a.admitted.date().toString("yyyyMMdd") + tracking.right(8) +
           "</REFERENCENO>";
    // An empty relationship means that the patient is the member, written as "M"; the final-call
    // row follows the same rule.
    xml += "<PATIENT" +
           attributes({{"PATIENTIS", relationship.isEmpty() ? "M" : relationship},
                       {"LASTNAME", p.lastName},
                       {"FIRSTNAME", p.firstName},
                       {"MIDDLENAME", p.middleName},
                       {"SUFFIX", p.suffix},
                       {"BIRTHDATE", dashDate(p.birthDate)}}) +
           "/>";
    xml += "<CONFINMENT" +
           attributes({{"ADMITTED", dashDate(a.admitted.date())},
                       {"DISCHARGE", dashDate(a.discharged.date())}}) +
           "/>";
    xml += "<MEMBER" +
           attributes({{"PIN", m.memberNumber},
                       {"MEMBERSHIPTYPE", type ? type->typeCode : QString("")},
                       {"LASTNAME", mp.lastName},
                       {"FIRSTNAME", mp.firstName},
                       {"MIDDLENAME", mp.middleName},
                       {"SUFFIX", mp.suffix},
                       {"BIRTHDATE", dashDate(mp.birthDate)},
                       {"MEMBER_CATEGORY_ID", type ? type->code : QString("")},
                       {"MEMBER_CATEGORY_DESC", type ? type->description : QString("")}}) +
           "/>";
    // The name stays empty when no employer has the member's number, and the EMPLOYER element is
    // written all the same.
    QString employerName;
    for (const Employer& e : ctx.employers)
        if (e.pen == m.employerNum) employerName = e.name;
    xml += "<EMPLOYER" + attributes({{"PEN", m.employerNum}, {"NAME", employerName}}) + "/>";
    // The element is written even with nothing in it. A refused check asks for proof of
    // contribution; a dependant may, on a separate draw, also be asked for proof of relationship,
    // so both can appear.
    xml += "<DOCUMENTS>";
    if (!ok)
        xml += "<DOCUMENT" +
               attributes({{"CODE", "POC"},
                           {"NAME", "PROOF OF CONTRIBUTION FOR 3 OF THE LAST 6 MONTHS"}}) +
               ">REQUIRED</DOCUMENT>";
    if (!relationship.isEmpty() && rng.chance(30))
        xml += "<DOCUMENT" +
               attributes({{"CODE", "PRD"}, {"NAME", "PROOF OF RELATIONSHIP TO THE MEMBER"}}) +
               ">REQUIRED</DOCUMENT>";
    xml += "</DOCUMENTS></RESPONSE>";
    return xml;
}

}  // namespace

// Every covered admission has the claims module's row. Discharged admissions of the first
// five months are transmitted in weekly batches per member type; most have their consent.
void fillClaimRows(Context& ctx, Rng& rng) {
    std::map<std::pair<QString, int>, int> batches;  // (member type, week) -> transmittal
    // Moves on only when a new batch opens, so transmittal numbers run without gaps in the order
    // the batches are first met.
    int nextTransmittal = 260001;
    for (const Admission& a : ctx.admissions) {
        const Member* m = memberOf(ctx, a);
        if (!m) continue;
        const Person& p = personOf(ctx, a);
        // Both stay null variants for an admission that is not transmitted, as opposed to an empty
        // string.
        QVariant transmittal, transDate;
        if (discharged(a) && a.discharged.date() < kLastDay.addDays(-30) && rng.chance(70)) {
            const QDate sent = a.discharged.date().addDays(rng.range(2, 9));
            // Weeks are counted from 1 January, starting at zero: a claim sent on 10 January is 9
            // days in, and 9 / 7 gives week 1.
            const int week = int(QDate(kSampleYear, 1, 1).daysTo(sent) / 7);
            // Inserts only when this member type and week have no batch yet, and otherwise returns
            // the existing entry. The first pair gets 260001, a second claim of that pair gets
            // 260001 again, and the next new pair gets 260002.
            auto [it, added] = batches.try_emplace({m->memberType, week}, nextTransmittal);
            if (added) ++nextTransmittal;
            transmittal = QString::number(it->second);
            // A batch goes out on the Monday of its week.
            transDate = dateValue(QDate(kSampleYear, 1, 1).addDays(week * 7));
        }
        // Without a consent these seven stay null. With one, the fields that do not apply are set
        // to empty strings below, so the two cases remain distinct in the table.
        QVariant emergency, signedOn, relCode, relDesc, reasonCode, reasonDesc, thumb;
        if (discharged(a) && rng.chance(80)) {
            emergency = rng.chance(20) ? "Y" : "N";
            signedOn = dateValue(a.admitted.date());
            thumb = QString("");
            relCode = relDesc = reasonCode = reasonDesc = QString("");
            if (rng.chance(25)) {
                // Signed by a representative because the patient could not.
                relCode = rng.pick<QString>({"S", "C", "P", "O"});
                // Only the relationship "O" carries a description; the other codes leave it empty.
                relDesc = relCode == "O" ? QString("NEIGHBOR") : QString("");
                reasonCode = "I";
                reasonDesc = "PATIENT IS UNCONSCIOUS";
                if (rng.chance(30)) thumb = "R";
            } else if (rng.chance(10)) {
                // Reached only when no representative signed, so it applies to 10 percent of the
                // remaining 75, about 7 or 8 consents in 100.
                thumb = "P";
            }
        }
        ctx.db.Execute(
            "INSERT INTO MEDICARE.tbMedPatient (IdNum, HospNum, LastName, FirstName, "
            "MiddleName, AdmDate, DcrDate, MemberType, TransmittalNum, TransDate, IsEmergency, "
            "AprDateSigned, AprRelCode, AprRelDesc, AprReasonCode, AprReasonDesc, "
            "AprThumbmarkedBy) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {a.idNum, a.hospNum, escapeQuote(p.lastName), escapeQuote(p.firstName),
             escapeQuote(p.middleName), dateValue(a.admitted), dateValue(a.discharged),
             m->memberType, transmittal, transDate, emergency, signedOn, relCode, relDesc,
             reasonCode, reasonDesc, thumb});
    }
}

// Most covered admissions had their eligibility checked when they came in; discharged ones
// often with a final call, some of which are also kept in the final-call table.
void fillEligibilityChecks(Context& ctx, Rng& rng) {
    // Worked out once before the loop, because it takes a pass over the whole admission list.
    const std::set<int> dialysis = dialysisPatients(ctx);
    // Runs across all checks rather than per day, so two admissions on one date still get
    // different tracking numbers.
    int nextTracking = 1;
    for (const Admission& a : ctx.admissions) {
        const Member* m = memberOf(ctx, a);
        // The draw is made only for covered admissions, and an admission gets at most one check
        // row.
        if (!m || !rng.chance(75)) continue;
        const Patient& pt = ctx.patients[size_t(a.patient)];
        const Person& p = personOf(ctx, a);
        const Person& mp = ctx.people[size_t(m->person)];
        // Both parts are needed: an in-patient stay of a dialysis patient is not a dialysis claim.
        const bool hemo = a.outPatient && dialysis.count(a.patient) > 0;
        // A final call requires a discharge, since the row is then dated with the discharge time
        // instead of the admission time.
        const bool final = discharged(a) && rng.chance(55);
        // Six digits of admission date and eight of running number, 14 in all; eligibilityAnswer
        // relies on the last eight being the number.
        const QString tracking = a.admitted.date().toString("yyMMdd") +
                                 QString::number(nextTracking++).rightJustified(8, '0');
        const QString answer = eligibilityAnswer(ctx, a, *m, pt.relationship, tracking, hemo, rng);
        // The outcome is drawn inside eligibilityAnswer, so it is read back from the text to keep
        // the column and the stored answer in step. A name cannot cause a false match, because
        // quotes within values are escaped. Changing how attributes are written would break this
        // test.
        const QString isOk = answer.contains("ISOK=\"YES\"") ? "YES" : "NO";
        // The suffix flags are 1 when a suffix exists, while the middle-name flags are 1 when the
        // middle name is missing.
        ctx.db.Execute(
            "INSERT INTO MEDICARE.tbMedMemberEligibility (IdNum, MemberNumber, IsEligible, "
            "TrackingNumber, IsFinal, UserID, TransDate, Response, PatientHasSuffix, "
            "MemberHasSuffix, PatientMNameUseNA, MemberMNameUseNA, isHemoClaim, PPCode) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {a.idNum, m->memberNumber, isOk, tracking, final ? "1" : "0", kSampleEmployeeCode,
             dateValue(final ? a.discharged : a.admitted), escapeQuote(answer),
             p.suffix.isEmpty() ? 0 : 1, mp.suffix.isEmpty() ? 0 : 1,
             p.middleName.isEmpty() ? 1 : 0, mp.middleName.isEmpty() ? 1 : 0, hemo ? "Y" : "N",
             QVariant()});
        // Taken together, 75, 55 and 40 percent leave about 16 of 100 covered, discharged
        // admissions with a final-call row.
        if (final && rng.chance(40)) {
            // Repeats patient, member and answer in full instead of pointing to the check row.
            // Values are bound without escapeQuote, and birth dates use slashes where the answer
            // uses dashes.
            ctx.db.Execute(
                QString("INSERT INTO MEDICARE.tbMedEClaimsFinalCall (IdNum, PatientPin, "
                        "PatientLastName, PatientFirstName, PatientMiddleName, "
                        "PatientMNameUseNA, PatientSex, PatientBirthDate, PatientIs, MemPin, "
                        "MemberLastName, MemberFirstName, MemberMiddleName, MemberMNameUseNA, "
                        "MemberSex, MemberBirthDate, MemberHouseStreet, MemberBarangay, "
                        "MemberZipCode, MemberType, EmployerPen, EmployerName, EmployerAddress, "
                        "Response, TransDate) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                        "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {a.idNum,
                 p.pin,
                 p.lastName,
                 p.firstName,
                 p.middleName,
                 0,
                 p.sex,
                 p.birthDate.toString("MM/dd/yyyy"),
                 pt.relationship.isEmpty() ? "M" : pt.relationship,
                 m->memberNumber,
                 mp.lastName,
                 mp.firstName,
                 mp.middleName,
                 0,
                 mp.sex,
                 mp.birthDate.toString("MM/dd/yyyy"),
                 mp.address.houseStreet,
                 mp.address.barangay,
                 mp.address.place.zipCode,
                 m->memberType,
                 m->employerNum,
                 QString(""),
                 QString(""),
                 answer,
                 dateValue(a.discharged)});
        }
    }
}

// Discharged covered admissions have claim form 2 filled: charges, one to three diagnoses and
// their doctors (an attending physician; a surgeon and an anesthesiologist when operated on).
void fillClaimForms(Context& ctx, Rng& rng) {
    // One diagnosis that can be drawn. An empty rvs marks it as not operated on; the loop tests
    // its first character, so the field must be "" and not null.
    struct Dx {
        const char* icd;
        const char* text;
        const char* rvs;  // the operation, when the diagnosis is operated on
        const char* operation;
    };
    static const std::vector<Dx> kDiagnoses = {
        {"J18.9", "PNEUMONIA, UNSPECIFIED ORGANISM", "", ""},
        {"A09", "ACUTE GASTROENTERITIS", "", ""},
        {"A91", "DENGUE HEMORRHAGIC FEVER", "", ""},
        {"I10", "ESSENTIAL (PRIMARY) HYPERTENSION", "", ""},
        {"E11.9", "TYPE 2 DIABETES MELLITUS WITHOUT COMPLICATIONS", "", ""},
        {"N18.5", "CHRONIC KIDNEY DISEASE, STAGE 5", "90935", "HEMODIALYSIS"},
        {"K35.8", "ACUTE APPENDICITIS", "44950", "APPENDECTOMY"},
        {"K80.2", "CALCULUS OF GALLBLADDER WITHOUT CHOLECYSTITIS", "47562",
         "LAPAROSCOPIC CHOLECYSTECTOMY"},
        {"O80", "ENCOUNTER FOR FULL-TERM UNCOMPLICATED DELIVERY", "59400", "NORMAL DELIVERY"},
        {"N39.0", "URINARY TRACT INFECTION, SITE NOT SPECIFIED", "", ""},
        {"S52.5", "FRACTURE OF LOWER END OF RADIUS", "25600", "CLOSED REDUCTION"},
        {"H25.9", "SENILE CATARACT, UNSPECIFIED", "66984", "CATARACT EXTRACTION WITH IOL"},
    };
    // Splits the active doctors by whether they have an accreditation number; inactive ones land
    // in neither list. The pointers lead into ctx.doctors, which must not change while they are in
    // use.
    std::vector<const Doctor*> accredited, others;
    for (const Doctor& d : ctx.doctors) {
        if (!d.active) continue;
        (d.philHealthNum.isEmpty() ? others : accredited).push_back(&d);
    }
    for (const Admission& a : ctx.admissions) {
        if (!memberOf(ctx, a) || !discharged(a) || !rng.chance(80)) continue;
        const int lines = rng.range(1, 3);
        bool operated = false;
        // Keeps the code of the first operated line, not of the first line: J18.9, K35.8, O80
        // gives 44950. It goes to FirstICDRvs, from which fillPackages tells surgical from medical
        // cases.
        QString firstOperation;
        for (int i = 1; i <= lines; ++i) {
            const Dx& dx = rng.pick(kDiagnoses);
            const bool op = dx.rvs[0] != '\0';
            if (op && firstOperation.isEmpty()) firstOperation = dx.rvs;
            operated = operated || op;
            // The operation is dated on the admission day for out-patients and a day later for
            // in-patients. Only the cataract and the radius fracture, matched by the start of
            // their codes, get a side.
            ctx.db.Execute(
                "INSERT INTO MEDICARE.tbMedDiagnosis (IdNum, DiagID, Diagnosis, ICDCode, "
                "RelatedOperation, RVSCode, DateOfOperation, Laterality) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                {a.idNum, i, dx.text, dx.icd, dx.operation, dx.rvs,
                 op ? a.admitted.date().addDays(a.outPatient ? 0 : 1).toString("MM/dd/yyyy")
                    : QString(""),
                 QString(dx.icd).startsWith("H25") || QString(dx.icd).startsWith("S52")
                     ? rng.pick<QString>({"L", "R"})
                     : QString("")});
        }
        // Out-patient charges run from 2,600 to 6,000 and in-patient charges from 9,000 to 90,000.
        const double actual = a.outPatient ? rng.range(26, 60) * 100.0 : rng.range(90, 900) * 100.0;
        // The cap keeps the benefit from exceeding the charge: 90,000 with a draw of 150 gives
        // 15,000, while 4,000 with the same draw gives 4,000 and leaves nothing to pay. The
        // professional fee below is capped the same way.
        const double benefit = std::min(actual, rng.range(26, 190) * 100.0);
        const double pfActual = rng.range(5, 60) * 500.0;
        const double pfBenefit = std::min(pfActual, rng.range(3, 30) * 500.0);
        // Can be true only when the benefit leaves a remainder. The doctors' side has no such
        // draw: any remainder there sets the code.
        const bool memberPays = actual - benefit > 0 && rng.chance(60);
        // PackageId goes in empty; fillPackages fills it later.
        ctx.db.Execute(
            "INSERT INTO MEDICARE.tbMedActual (IdNum, HospNum, ActualRoomBoard, MedRoomBoard, "
            "HciDiscount, ActualPfFee, BenefitPfFee, PfDiscount, DrugsOutside, LabOutside, "
            "FirstICDRvs, SecondIcdRvs, PaidBy, DocPaidBy, PackageId, PackageIdSecondary, "
            "ComputedDate, UserID) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {a.idNum, a.hospNum, actual, benefit, rng.chance(20) ? actual * 0.2 : 0.0, pfActual,
             pfBenefit, 0.0, rng.chance(15) ? rng.range(1, 20) * 100.0 : 0.0,
             rng.chance(10) ? rng.range(1, 10) * 250.0 : 0.0, firstOperation, QString(""),
             memberPays ? "MBC" : "ABC", pfActual > pfBenefit ? "MBC" : "ABC", QString(""),
             QString(""), dateValue(a.discharged), kSampleEmployeeCode});

        // Most attending physicians are accredited; now and then one is not (yet).
        auto pick = [&](bool mostlyAccredited) {
            // The condition groups as (draw or no others) before the choice, so an empty list of
            // others falls back to the accredited doctors.
            const auto& pool =
                (mostlyAccredited && rng.chance(90)) || others.empty() ? accredited : others;
            // The accredited list must hold at least one doctor: with an empty pool the upper
            // bound would be -1 and the index invalid.
            return pool[size_t(rng.range(0, int(pool.size()) - 1))];
        };
        // One doctor row before it is stored; kind selects the fee rule and the date below, and
        // row goes into DocCount.
        struct Line {
            const char* kind;
            const Doctor* doctor;
            const char* service;
            int row;
        };
        // Each line keeps the entry grid's row it was entered on: the first row of its
        // category (physician 1, surgeon 2, anesthesiologist 4).
        std::vector<Line> doctors = {{"P", pick(true), "ATTENDING PHYSICIAN", 1}};
        // An operated out-patient keeps just the attending physician. The doctors are drawn
        // separately, so one person may appear in two roles.
        if (operated && !a.outPatient) {
            doctors.push_back({"S", pick(true), "SURGEON", 2});
            doctors.push_back({"A", pick(true), "ANESTHESIOLOGIST", 4});
        }
        for (const Line& l : doctors) {
            // The attending physician's fee and share repeat the amounts of the charges row, so
            // the two tables agree on them.
            const double fee = l.kind[0] == 'P' ? pfActual : rng.range(4, 30) * 500.0;
            // For the other doctors the insurer's share is 40 percent: a fee of 10,000 splits into
            // 4,000 and 6,000. Share and patient part add up to the fee.
            const double share = std::min(fee, l.kind[0] == 'P' ? pfBenefit : fee * 0.4);
            ctx.db.Execute(
                "INSERT INTO MEDICARE.tbMedDoctors (IdNum, DocCode, DoctorType, "
                "ServicePerformed, DatePerformed, ActualPf, MedicarePF, PatientPf, DocCount) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                {a.idNum, l.doctor->doctorId, l.kind, l.service,
                 dateValue(l.kind[0] == 'P' ? a.discharged.date() : a.admitted.date()), fee, share,
                 fee - share, l.row});
        }
    }
}

// The confinement details of the admissions with claim form 2: dialysis sessions for the
// dialysis patients, chemotherapy now and then, the maternity and newborn packages for
// deliveries. Two admissions carry the details of an older entry program that left the
// columns it did not know NULL.
void fillConfinement(Context& ctx, Rng& rng) {
    const std::set<int> dialysis = dialysisPatients(ctx);
    // Leads from the IdNum read from the database back to the admission. The lookup below uses
    // at(), which throws for an unknown number, so each charges row must belong to an admission in
    // the context.
    std::map<QString, const Admission*> byIdNum;
    for (const Admission& a : ctx.admissions) byIdNum[a.idNum] = &a;
    // The DiagID test sits in the join condition, not in a WHERE clause, so a charges row without
    // a first diagnosis still comes back, with an empty code.
    platform::db::Recordset rs = ctx.db.OpenClient(
        "SELECT DISTINCT a.IdNum AS IdNum, COALESCE(d.ICDCode, '') AS ICDCode "
        "FROM MEDICARE.tbMedActual a LEFT JOIN MEDICARE.tbMedDiagnosis d "
        "ON d.IdNum = a.IdNum AND d.DiagID = 1 ORDER BY a.IdNum");
    // Read from the database so that the final UPDATE also covers columns this function does not
    // name.
    const QStringList allColumns = ctx.db.Columns("MEDICARE", "tbMedConfinementInfo");
    int legacy = 0;
    for (; !rs.eof(); rs.moveNext()) {
        const Admission& a = *byIdNum.at(rs.text("IdNum"));
        const QString icd = rs.text("ICDCode");
        const bool hemo = a.outPatient && dialysis.count(a.patient) > 0;
        const bool chemo = !hemo && rng.chance(4);
        // Only the first diagnosis counts; O80 on a later line does not make the admission a
        // delivery.
        const bool delivery = icd == "O80";
        // Lists n dates, oldest first, that end on the admission day, each followed by a
        // semicolon. Three sessions 3 days apart for an admission on 10 March give 4, 7 and 10
        // March.
        auto sessions = [&](int n, int everyDays) {
            QString out;
            for (int i = 0; i < n; ++i)
                out += a.admitted.date().addDays(-everyDays * (n - 1 - i)).toString("MM-dd-yyyy") +
                       ";";
            return out;
        };
        const bool referred = rng.chance(10);
        // Limits the older form to two rows, and keeps dialysis and deliveries out because it has
        // no place for their dates. Once two exist, the chance is no longer drawn.
        if (legacy < 2 && !hemo && !delivery && rng.chance(10)) {
            ++legacy;
            ctx.db.Execute(
                "INSERT INTO MEDICARE.tbMedConfinementInfo (IdNum, isPatientReferred, "
                "patientDisposition, accomodationType, IsHemoProcedure, IsChemoProcedure) "
                "VALUES (?, '0', 'I', ?, 0, 0)",
                {a.idNum, rng.chance(50) ? "P" : "N"});
            // Skips the UPDATE at the end of the loop, which would otherwise overwrite the NULLs
            // this row is meant to keep.
            continue;
        }
        // Matched to values by position, so an entry added, removed or moved here needs the same
        // change there. The names go into the SQL as spelled, odd spellings included.
        QStringList columns = {"IdNum",
                               "isPatientReferred",
                               "NameOfReferralHCI",
                               "ReferralAddress",
                               "ReferralReason",
                               "patientDisposition",
                               "accomodationType",
                               "IsHemoProcedure",
                               "IsPDProcedure",
                               "IsRLINACProcedure",
                               "IsRCOBALTProcedure",
                               "IsBTProcedure",
                               "IsBrachyProcedure",
                               "IsChemoProcedure",
                               "IsSDProcedure",
                               "HemoProcedureDates",
                               "ChemoProcedureDates",
                               "BTProcedureDates",
                               "MCPPackageFirst",
                               "MCPPackageSecond",
                               "MCPPackageThird",
                               "MCPPackageFourth",
                               "LMPPackage",
                               "NewbornCarePackge",
                               "ENewbornCareIDON",
                               "ENewbornCareEStSC",
                               "ENewbornCareTCC",
                               "ENewbornCareEP",
                               "ENewbornCareWotN",
                               "ENewbornCareVkA",
                               "ENewbornCareBCGV",
                               "ENewbornCareNsoMBfEBFI",
                               "ENewbornCareHepaB",
                               "tbDotsPackge",
                               "NTPCardNo",
                               "ZBPCode",
                               "pReferredIHCPAccreCode"};
        const bool transfusion = !hemo && rng.chance(5);
        const QString care = delivery ? "1" : "0";
        // Puts the period 275 days before admission. The four prenatal dates at 60, 120, 180 and
        // 240 days then fall before the admission, the last by 35 days. For other admissions these
        // columns stay empty, which matters because the maternity records are made for rows that
        // hold a period.
        const QDate lmp = a.admitted.date().addDays(-275);
        const platform::db::Params values = {
            a.idNum,
            referred ? "1" : "0",
            referred ? QString("H91000321;LAGUNA PROVINCIAL HOSPITAL") : QString(""),
            referred ? QString("BRGY. POBLACION, STA. CRUZ, LAGUNA") : QString(""),
            referred ? QString("FOR FURTHER MANAGEMENT") : QString(""),
            rng.chance(92) ? "I" : rng.pick<QString>({"R", "H", "A", "T"}),
            rng.chance(35) ? "P" : "N",
            hemo ? 1 : 0,
            0,
            0,
            0,
            transfusion ? 1 : 0,
            0,
            chemo ? 1 : 0,
            0,
            hemo ? sessions(rng.range(2, 4), 3) : QString(""),
            chemo ? sessions(rng.range(1, 3), 21) : QString(""),
            transfusion ? sessions(1, 1) : QString(""),
            delivery ? lmp.addDays(60).toString("MM/dd/yyyy") : QString(""),
            delivery ? lmp.addDays(120).toString("MM/dd/yyyy") : QString(""),
            delivery ? lmp.addDays(180).toString("MM/dd/yyyy") : QString(""),
            delivery ? lmp.addDays(240).toString("MM/dd/yyyy") : QString(""),
            delivery ? lmp.toString("MM/dd/yyyy") : QString(""),
            delivery ? "ENH" : "",
            care,
            care,
            care,
            care,
            care,
            care,
            care,
            care,
            care,
            QString(""),
            QString(""),
            QString(""),
            referred ? QString("H91000321;LAGUNA PROVINCIAL HOSPITAL") : QString("")};
        // One marker per column name; the count of values is not checked here, so it must equal
        // the count of names.
        QStringList marks;
        for (int i = 0; i < columns.size(); ++i) marks << "?";
        ctx.db.Execute(QString("INSERT INTO MEDICARE.tbMedConfinementInfo (%1) VALUES (%2)")
                           .arg(columns.join(", "), marks.join(", ")),
                       values);
        // The columns not named above are filled as the entry window leaves them: empty.
        QStringList empties;
        // The comparison is case-sensitive. A name above that differs in case from the database's
        // would be taken as not named, and its value blanked by the UPDATE.
        for (const QString& c : allColumns)
            if (!columns.contains(c)) empties << c + " = ''";
        // Needs at least one column left over, because an empty SET list is not valid SQL.
        ctx.db.Execute(QString("UPDATE MEDICARE.tbMedConfinementInfo SET %1 WHERE IdNum = ?")
                           .arg(empties.join(", ")),
                       {a.idNum});
    }
}

// The problem codes of the build file and the problems the stations recorded for some
// admissions; an admission may have more than one, and a problem may still be open. One
// station recorded a code that the build file does not have.
void fillPatientProblems(Context& ctx, Rng& rng) {
    static const std::pair<const char*, const char*> kProblems[] = {
        {"HD", "HEMODIALYSIS"},    {"CHEMO", "CHEMOTHERAPY"},        {"MCP", "MATERNITY CARE"},
        {"NB", "NEWBORN CARE"},    {"ABT", "ANIMAL BITE TREATMENT"}, {"TB", "TB-DOTS"},
        {"SURG", "SURGICAL CASE"}, {"MED", "MEDICAL CASE"},
    };
    // The codes go into the build file first; the loop below draws from the same array, so its
    // ordinary codes all have a description there.
    for (const auto& [code, description] : kProblems)
        ctx.db.Execute(
            "INSERT INTO BUILD_FILE.tbPatientProblem (PPCode, Description) "
            "VALUES (?, ?)",
            {code, description});
    // Becomes true once the unknown code has been used, which keeps it to a single row.
    bool orphan = false;
    for (const Admission& a : ctx.admissions) {
        if (!memberOf(ctx, a) || !rng.chance(12)) continue;
        const int n = rng.chance(25) ? 2 : 1;
        QDateTime start = a.admitted;
        for (int i = 0; i < n; ++i) {
            QString code = kProblems[rng.range(0, int(std::size(kProblems)) - 1)].first;
            // The first admission with two problems gets the unknown code on its second one. If no
            // admission draws two, the code does not appear.
            if (!orphan && i == 1) {
                code = "ZZ";
                orphan = true;
            }
            // A discharge closes the last problem for certain and an earlier one half the time, so
            // a discharged patient can keep an open problem only when there are two. Without a
            // discharge the end stays invalid.
            const QDateTime end = a.discharged.isValid() && (i == n - 1 || rng.chance(50))
                                      ? a.discharged
                                      : QDateTime();
            ctx.db.Execute(
                "INSERT INTO STATION.tbPatientProblem (IDNum, PPCode, StartDate, EndDate) "
                "VALUES (?, ?, ?, ?)",
                {a.idNum, code, dateValue(start), dateValue(end)});
            // A second problem starts 4 to 30 hours after the first, so the two have different
            // start times.
            start = start.addSecs(3600 * rng.range(4, 30));
        }
    }
}

}  // namespace host::sample
