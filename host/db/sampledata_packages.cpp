/*
 * Adds the fixed package rows, then reads the charges rows back and gives each one a medical,
 * surgical or case type zero package, or none. It needs the charges rows in place, and takes the
 * operation code fillClaimForms stored in FirstICDRvs as the sign of a surgical case.
 */
#include "host/db/sampledata_packages.h"

#include <QStringList>
#include <vector>

#include "platform/db/db.h"

namespace host::sample {

namespace {

struct Package {
    const char* id;
    const char* caseType;
};
const Package kMedical[] = {{"PKG-MED-01", "1"}, {"PKG-MED-02", "1"}};
const Package kSurgical[] = {{"PKG-SUR-01", "2"}, {"PKG-SUR-02", "2"}};
const Package kCaseTypeZero = {"PKG-OTH-00", "0"};

}  // namespace

void fillPackages(Context& ctx, Rng& rng) {
    std::vector<Package> all(std::begin(kMedical), std::end(kMedical));
    all.insert(all.end(), std::begin(kSurgical), std::end(kSurgical));
    all.push_back(kCaseTypeZero);
    for (const Package& p : all)
        ctx.db.Execute("INSERT INTO MEDICARE.tbMedPackage (packageID, CaseType) VALUES (?, ?)",
                       {QString(p.id), QString(p.caseType)});

    // An operation on the charges row makes a surgical package.
    platform::db::Recordset rs = ctx.db.OpenClient(
        "SELECT IdNum, COALESCE(FirstICDRvs, '') AS Rvs FROM MEDICARE.tbMedActual ORDER BY IdNum");
    QStringList ids, packages;
    for (; !rs.eof(); rs.moveNext()) {
        // The draw splits 100 values: 0 to 5 give case type zero, 6 to 95 a package chosen by
        // operation, 96 to 99 leave it empty.
        const int draw = rng.range(0, 99);
        QString package;
        if (draw < 6) {
            package = kCaseTypeZero.id;
        } else if (draw < 96) {
            const bool surgical = !rs.text("Rvs").isEmpty();
            package = surgical ? kSurgical[rng.range(0, 1)].id : kMedical[rng.range(0, 1)].id;
        }  // else: no package
        ids << rs.text("IdNum");
        packages << package;
    }
    // ids and packages run in parallel; the updates start once the recordset has been read
    // through.
    for (qsizetype i = 0; i < ids.size(); ++i)
        ctx.db.Execute("UPDATE MEDICARE.tbMedActual SET PackageId = ? WHERE IdNum = ?",
                       {packages[i], ids[i]});
}

}  // namespace host::sample
