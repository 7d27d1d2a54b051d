#include "eclaims/common/clsProgramSettings.h"

#include "eclaims/common/globals.h"
#include "eclaims/common/lookup_tables.h"
#include "eclaims/common/value_text.h"

namespace eclaims {

namespace {
// A description as a Boolean: "True"/"False" in any case, or a number (nonzero is True).
// Any other text cannot be converted and keeps the default.
bool descriptionFlag(const QString& text) {
    return ValueBoolean(text).value_or(false);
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
