#include "host/db/sampledata_zbenefit.h"

#include <QStringList>

#include "platform/db/db.h"

namespace host::sample {

void fillZBenefitClaims(Context& ctx, Rng& rng) {
    // Sent claims without a delivery, among those the entry window filled (an older entry
    // program left the code NULL; those rows stay as they are).
    platform::db::Recordset rs = ctx.db.OpenClient(
        "SELECT c.IdNum AS IdNum FROM MEDICARE.tbMedConfinementInfo c "
        "JOIN MEDICARE.tbMedPatient p ON p.IdNum = c.IdNum "
        "WHERE p.TransmittalNum IS NOT NULL AND c.ZBPCode = '' "
        "AND COALESCE(c.LMPPackage, '') = '' ORDER BY c.IdNum");
    QStringList chosen;
    for (; !rs.eof() && chosen.size() < 5; rs.moveNext())
        if (rng.chance(6)) chosen << rs.text("IdNum");
    const std::vector<QString> packages = {"Z0011", "Z0021", "Z0031", "Z0041"};
    for (const QString& idNum : chosen)
        ctx.db.Execute("UPDATE MEDICARE.tbMedConfinementInfo SET ZBPCode = ? WHERE IdNum = ?",
                       {rng.pick(packages), idNum});
}

}  // namespace host::sample
