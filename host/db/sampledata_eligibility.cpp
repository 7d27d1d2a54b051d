/*
 * Fills the ZIP-code table from the sample's places and the dialysis register from the context's
 * out-patient visits, without drawing a random number.
 */
#include "host/db/sampledata_eligibility.h"

#include <map>
#include <set>

#include "platform/db/db.h"

namespace host::sample {

void fillPlaces(Context& ctx, Rng&) {
    std::set<QString> done;
    for (const Place& p : samplePlaces()) {
        // Places that share a ZIP code yield one row, the first.
        if (!done.insert(p.zipCode).second) continue;
        ctx.db.Execute(
            "INSERT INTO PATIENT_DATA.tbZipCode (ZipCode, Town, Province, Region) "
            "VALUES (?, ?, ?, ?)",
            {p.zipCode, p.town, p.province, p.region});
    }
}

void fillHemodialysisRegister(Context& ctx, Rng&) {
    std::map<int, int> visits;
    for (const Admission& a : ctx.admissions)
        if (a.outPatient) ++visits[a.patient];
    int next = 1;
    for (const Admission& a : ctx.admissions) {
        // The test needs finished counts, hence the two passes; qualifying visits are numbered
        // HD000001, HD000002 and on.
        if (!a.outPatient || visits[a.patient] < 3) continue;
        ctx.db.Execute("INSERT INTO hemodialysis.tbHemoMaster (HemoNum, IDNum) VALUES (?, ?)",
                       {QString("HD%1").arg(next++, 6, 10, QChar('0')), a.idNum});
    }
}

}  // namespace host::sample
