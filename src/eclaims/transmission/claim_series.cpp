#include "eclaims/transmission/claim_series.h"

#include "eclaims/common/clsProgramSettings.h"
#include "eclaims/hospitaldb/patientfiles.h"
#include "eclaims/hospitaldb/supportingdocs.h"
#include "eclaims/hospitaldb/transmissions.h"
#include "eclaims/hospitaldb/userlog.h"
#include "eclaims/transmission/transmission.h"

namespace eclaims {

namespace db = modLocalDBData;

int StoreClaimSeries(const ElectronicReceipt& receipt, const UploadedClaimsMap& map,
                     const QStringList& admissions,
                     const std::function<void(int index, const QString& series)>& stored) {
    if (map.Mapping.isEmpty() || map.Mapping[0].ClaimNumber.isEmpty()) return 0;
    int count = 0;
    for (const UploadedClaimMapping& mapping : map.Mapping) {
        for (int i = 0; i < admissions.size(); ++i) {
            const QString& claim = admissions[i];
            if (!ClaimNumberNames(mapping.ClaimNumber, claim)) continue;
            if (!db::GetClaimSeriesOfAdmission(claim).isEmpty()) continue;
            if (!db::SaveTransmittedClaim(
                    claim, receipt.HospitalTransmittalNo, receipt.TransmissionControlNumber,
                    receipt.TransmissionDate, receipt.TransmissionTime, receipt.ReceiptTicketNumber,
                    mapping.ClaimSeriesLhio, receipt.xml))
                continue;
            db::MarkDocumentsSubmitted(claim, false);
            ++count;
            if (stored) stored(i, mapping.ClaimSeriesLhio);
            if (ProgramSettings().IsProgramSettingExists(DocumentDumpSwitch))
                modUtils::DeleteDumpFiles(claim);
            db::SaveUserLog(db::kLogSubmission, claim + " : TRANSMISSION");
        }
    }
    return count;
}

}  // namespace eclaims
