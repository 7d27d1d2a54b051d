#include "eclaims/common/clsProgramSettings.h"

#include "eclaims/common/lookup_tables.h"
#include "eclaims/common/globals.h"

namespace eclaims {

namespace {
// A description as a Boolean: "True"/"False" in any case, or a number (nonzero is True).
// Any other text cannot be converted and keeps the default.
bool descriptionFlag(const QString& text) {
    const QString t = text.trimmed();
    if (t.compare("true", Qt::CaseInsensitive) == 0) return true;
    if (t.compare("false", Qt::CaseInsensitive) == 0) return false;
    bool ok = false;
    const double n = t.toDouble(&ok);
    return ok && n != 0;
}
}  // namespace

void clsProgramSettings::LoadProgramSettings() {
    QList<std::pair<QString, bool>> rows;
    for (const ProgramSettingEntry& e : CurrentLookupTables().ProgramSettings())
        rows.append({e.Id, descriptionFlag(e.Description)});
    settings_.replace(std::move(rows));
}

bool clsProgramSettings::IsProgramSettingExists(const QString& Id) const {
    return settings_.find(Id) != nullptr;
}

clsProgramSettings& ProgramSettings() {
    if (!gProgramSettings) gProgramSettings = std::make_shared<clsProgramSettings>();
    return *gProgramSettings;
}

}  // namespace eclaims
