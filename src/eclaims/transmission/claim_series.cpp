#include "eclaims/transmission/claim_series.h"

#include <QHash>
#include <QSet>
#include <optional>

#include "eclaims/common/clsProgramSettings.h"
#include "eclaims/hospitaldb/patientfiles.h"
#include "eclaims/hospitaldb/save_chain.h"
#include "eclaims/hospitaldb/supportingdocs.h"
#include "eclaims/hospitaldb/transmissions.h"
#include "eclaims/hospitaldb/userlog.h"
#include "eclaims/transmission/transmission.h"

namespace eclaims {

namespace db = modLocalDBData;

namespace {

QString transmissionLine(const QString& claim) {
    return claim + " : TRANSMISSION";
}

// The claim's stored series, read inside the claim's write transaction; nothing when the read
// failed (shown), so that a claim is never stored on the strength of a failed read.
std::optional<QString> storedSeries(const QString& claim) {
    db::SaveChain read;  // a failed read breaks it
    const QString series = db::GetClaimSeriesOfAdmission(claim);
    if (!read.Commit()) return std::nullopt;
    return series;
}

// Whether the claim's "TRANSMISSION" line is missing: the last row the step writes for a claim,
// so a claim with its series but without the line was left half stored by a step that was
// interrupted before this one stored claims whole. The log is read once per run, and only
// for a claim found missing there is it asked again under the write lock.
class TransmissionLines {
  public:
    bool missing(const QString& claim) {
        if (!lines_) lines_ = db::GetUserLogDescriptions(db::kLogSubmission);
        return !lines_->contains(transmissionLine(claim)) &&
               !db::HasUserLog(db::kLogSubmission, transmissionLine(claim));
    }
    void add(const QString& claim) {
        if (lines_) lines_->insert(transmissionLine(claim));
    }

  private:
    std::optional<QSet<QString>> lines_;
};

enum class Outcome { Skipped, Stored, Completed };

// One claim's rows in one write transaction: the series check and the insert under the same
// lock, so that two workstations never both store it; then the documents' mark and the log
// line. A failing mark or log line is shown and what succeeded is kept.
Outcome storeClaim(const ElectronicReceipt& receipt, const UploadedClaimMapping& mapping,
                   const QString& claim, TransmissionLines& lines) {
    Outcome outcome = Outcome::Skipped;
    const bool kept = db::StoreTogether([&] {
        const std::optional<QString> series = storedSeries(claim);
        if (!series) return false;
        if (!series->isEmpty()) {
            // Stored already. Left half stored (same series, no log line): its documents'
            // mark and its log line are what remains to be done.
            if (*series != mapping.ClaimSeriesLhio.trimmed().toUpper()) return false;
            db::SaveChain read;  // a failed read breaks it: nothing is written twice on it
            const bool missing = lines.missing(claim);
            if (!read.Commit() || !missing) return false;
            outcome = Outcome::Completed;
        } else {
            if (!db::SaveTransmittedClaim(
                    claim, receipt.HospitalTransmittalNo, receipt.TransmissionControlNumber,
                    receipt.TransmissionDate, receipt.TransmissionTime, receipt.ReceiptTicketNumber,
                    mapping.ClaimSeriesLhio, receipt.xml))
                return false;
            outcome = Outcome::Stored;
        }
        db::MarkDocumentsSubmitted(claim, false);
        db::SaveUserLog(db::kLogSubmission, transmissionLine(claim));
        return true;
    });
    if (!kept) return Outcome::Skipped;
    lines.add(claim);
    return outcome;
}

}  // namespace

int StoreClaimSeries(const ElectronicReceipt& receipt, const UploadedClaimsMap& map,
                     const QStringList& admissions,
                     const std::function<void(int index, const QString& series)>& stored) {
    if (map.Mapping.isEmpty() || map.Mapping[0].ClaimNumber.isEmpty()) return 0;
    // The rows of each admission number, in row order: a mapping names the rows whose admission
    // number its claim number carries from its fifth character on.
    QHash<QString, QList<int>> rowsOf;
    rowsOf.reserve(admissions.size());
    for (int i = 0; i < admissions.size(); ++i) rowsOf[admissions[i]].append(i);
    const bool dumps = ProgramSettings().IsProgramSettingExists(DocumentDumpSwitch);
    TransmissionLines lines;
    int count = 0;
    for (const UploadedClaimMapping& mapping : map.Mapping) {
        if (mapping.ClaimNumber.size() < 5) continue;
        const auto rows = rowsOf.constFind(mapping.ClaimNumber.mid(4));
        if (rows == rowsOf.constEnd()) continue;
        for (const int i : *rows) {
            const QString& claim = admissions[i];
            const Outcome outcome = storeClaim(receipt, mapping, claim, lines);
            if (outcome == Outcome::Skipped) continue;
            if (outcome == Outcome::Stored) {
                ++count;
                if (stored) stored(i, mapping.ClaimSeriesLhio);
            }
            if (dumps) modUtils::DeleteDumpFiles(claim);
        }
    }
    return count;
}

}  // namespace eclaims
