/*
 * Generates a maternity record and its prenatal visits for admissions that have a last menstrual
 * period on file. The admissions come from a query on the database, not from the Context, so the
 * confinement and patient rows must already have been written through the same connection. For
 * each one, a few facts are drawn or computed first (pregnancies, sex of the child, kind of
 * delivery, time, weeks), and the many columns are then derived from them so that they agree with
 * each other.
 */
#include "host/db/sampledata_claimdoc.h"

#include <QStringList>

#include "platform/db/db.h"

namespace host::sample {

// The Context supplies just the connection here. Without matching confinement rows the loop does
// not run and nothing is written.
void fillMaternityRecords(Context& ctx, Rng& rng) {
    // COALESCE makes a NULL period count as empty, so both are left out. The ORDER BY matters for
    // repeatable data: each row uses up random numbers, so another row order would give the
    // admissions different values.
    platform::db::Recordset rs = ctx.db.OpenClient(
        "SELECT c.IdNum AS IdNum, c.LMPPackage AS LMP, p.AdmDate AS AdmDate "
        "FROM MEDICARE.tbMedConfinementInfo c JOIN MEDICARE.tbMedPatient p ON p.IdNum = c.IdNum "
        "WHERE COALESCE(c.LMPPackage, '') <> '' ORDER BY c.IdNum");
    for (; !rs.eof(); rs.moveNext()) {
        const QString idNum = rs.text("IdNum");
        // The period is stored as text with the month first, such as "03/05/2024"; text in another
        // form gives an invalid date.
        const QDate lmp = QDate::fromString(rs.text("LMP"), "MM/dd/yyyy");
        const QDateTime admitted = platform::db::toDateTime(rs.value("AdmDate"));
        // Skipping comes before the first draw, so a row without usable dates does not shift the
        // values of those after it.
        if (!lmp.isValid() || !admitted.isValid()) continue;
        const int gravida = rng.range(1, 4);
        const bool boy = rng.chance(50);
        const bool caesarean = rng.chance(20);
        // One to ten hours after admission. This can pass midnight (20:00 plus 300 minutes is
        // 01:00 the next day), so the columns below take the delivery date from here and not from
        // the admission.
        const QDateTime delivered = admitted.addSecs(60 * rng.range(60, 600));
        // Completed weeks, with the remainder dropped: 275 days give 39.
        const int weeks = int(lmp.daysTo(delivered.date()) / 7);
        // The draws inside the list happen in the order written, so moving an entry that calls rng
        // changes the data. With gravida 2 the history before delivery reads G2P1, and the index
        // after it G2P2 (2-0-0-2), because this birth then counts. The due date is 280 days, or 40
        // weeks, after the period. caesarean also decides the course, the manner and the wound
        // care entries, which have to tell the same story.
        const std::initializer_list<std::pair<const char*, QVariant>> values = {
            {"IdNum", idNum},
            {"ChiefComplaint", "LABOR PAINS"},
            {"BriefHistory", QString("G%1P%2, %3 WEEKS AGE OF GESTATION, IN LABOR")
                                 .arg(gravida)
                                 .arg(gravida - 1)
                                 .arg(weeks)},
            {"CourseWard", caesarean ? "DELIVERED BY CAESAREAN SECTION, UNREMARKABLE RECOVERY"
                                     : "DELIVERED, UNREMARKABLE POSTPARTUM COURSE"},
            {"PertinentFindings", "CEPHALIC PRESENTATION, CERVIX FULLY DILATED"},
            {"BP", QString("%1/%2").arg(rng.range(100, 130)).arg(rng.range(60, 85))},
            {"CR", QString::number(rng.range(70, 95))},
            {"RR", QString::number(rng.range(16, 22))},
            {"Temp", QString("36.%1").arg(rng.range(4, 9))},
            {"HEENT", "ESSENTIALLY NORMAL"},
            {"ChestLungs", "CLEAR BREATH SOUNDS"},
            {"CVS", "NORMAL RATE, REGULAR RHYTHM"},
            {"Abdomen", "GRAVID UTERUS"},
            {"GUIE", "CERVIX FULLY DILATED"},
            {"SkinExtremities", "PINKISH"},
            {"NeuroExam", "CONSCIOUS, COHERENT"},
            {"PrenatalConsultation", dateValue(lmp.addDays(60))},
            {"MCPOrientation", "Y"},
            {"ExpectedDeliveryDate", dateValue(lmp.addDays(280))},
            {"VitalSigns", "Y"},
            {"PregnancyLowRisk", rng.chance(85) ? "Y" : "N"},
            {"MenarcheAge", QString::number(rng.range(11, 15))},
            {"ObstetricG", QString::number(gravida)},
            {"ObstetricP", QString::number(gravida - 1)},
            {"Obstetric_T", QString::number(gravida - 1)},
            {"Obstetric_P", "0"},
            {"Obstetric_A", "0"},
            {"Obstetric_L", QString::number(gravida - 1)},
            {"MultiplePregnancy", "N"},
            {"OvarianCyst", "N"},
            {"MyomaUteri", "N"},
            {"PlacentaPrevia", "N"},
            {"Miscarriages", "N"},
            {"StillBirth", "N"},
            {"PreEclampsia", "N"},
            {"Eclampsia", "N"},
            {"PrematureContraction", "N"},
            {"Hypertension", "N"},
            {"HeartDisease", "N"},
            {"Diabetes", "N"},
            {"ThyroidDisaster", "N"},
            {"Obesity", "N"},
            {"Asthma", rng.chance(10) ? "Y" : "N"},
            {"Epilepsy", "N"},
            {"RenalDisease", "N"},
            {"BleedingDisorders", "N"},
            {"PreviousCS", "N"},
            {"UterineMyomectomy", "N"},
            {"DeliveryDate", dateValue(delivered.date())},
            {"DeliveryTime", delivered.toString("hh:mm AP")},
            {"DeliveryObstetricIndex", QString("G%1P%2 (%2-0-0-%2)").arg(gravida).arg(gravida)},
            {"DeliveryAOGLMPx", QString::number(weeks)},
            {"DeliveryManner", caesarean ? "CS" : "NSD"},
            {"DeliveryPresentation", "CEPHALIC"},
            {"DeliveryFetalOutcome", "ALIVE"},
            {"DeliverySex", boy ? "M" : "F"},
            {"DeliveryBirthWeight", QString::number(rng.range(2600, 3800))},
            {"DeliveryAPGARScore", QString("%1,%2").arg(rng.range(7, 8)).arg(rng.range(8, 9))},
            {"DeliveryPostpartum", "Y"},
            {"PerinealWoundCare", caesarean ? "N" : "Y"},
            {"PerinealRemarks", caesarean ? "" : "WOUND CLEAN AND DRY"},
            {"MaternalComplications", "N"},
            {"MaternalRemarks", ""},
            {"BreastFeeding", "Y"},
            {"BreastFeedingRemarks", "EXCLUSIVE BREASTFEEDING ADVISED"},
            {"FamilyPlanning", "Y"},
            {"FamilyPlanningRemarks", "COUNSELED"},
            {"PlanningService", rng.chance(40) ? "Y" : "N"},
            {"PlanningServiceRemarks", ""},
            {"SurgicalSterilization", "N"},
            {"SterilizationRemarks", ""},
            {"FollowupSchedule", "Y"},
            {"FollowupScheduleRemarks", "ON " + delivered.date().addDays(7).toString("MM/dd/yyyy")},
        };
        QStringList columns, marks;
        platform::db::Params params;
        // Builds columns, marks and parameters side by side from the one list, so a column is
        // added or removed in a single place and cannot drift from its value.
        for (const auto& [k, v] : values) {
            columns << k;
            marks << "?";
            params << v;
        }
        ctx.db.Execute(QString("INSERT INTO MEDICARE.tbMedMaternityRecord (%1) VALUES (%2)")
                           .arg(columns.join(", "), marks.join(", ")),
                       params);

        // Monthly visits from the first consultation; now and then one was noted without its
        // date.
        const int visits = rng.range(2, 5);
        for (int v = 1; v <= visits; ++v) {
            // The first visit is on day 60, the same as the PrenatalConsultation date above, so
            // change both together. The fifth and latest possible one falls on day 180.
            const QDate day = lmp.addDays(60 + 30 * (v - 1));
            // The chance is drawn for the third visit alone, as the test on v comes first; an
            // admission with two visits makes no such draw. The weeks are computed from day even
            // when the date is left empty: the third visit, on day 120, still shows 17.
            ctx.db.Execute(
                "INSERT INTO MEDICARE.tbMedPrenatalVisits (IdNum, VisitNo, VisitDate, AOGWeeks, "
                "Weight, CardiacRate, RespiratoryRate, BloodPressure, Temperature) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                {idNum, v, v == 3 && rng.chance(30) ? QVariant() : dateValue(day),
                 QString::number(lmp.daysTo(day) / 7), QString::number(rng.range(50, 70)),
                 QString::number(rng.range(70, 95)), QString::number(rng.range(16, 22)),
                 QString("%1/%2").arg(rng.range(100, 130)).arg(rng.range(60, 85)),
                 QString("36.%1").arg(rng.range(4, 9))});
        }
    }
}

}  // namespace host::sample
