#pragma once
// The claim data entry subsystem's public face: the typed opener of the claim data entry
// window and the rules its sections follow (diagnosis lines, confinement codes, date lists,
// consent codes), in the core headers beside this one.

#include <QString>

#include "eclaims/common/window_registry.h"

namespace eclaims {

struct DataEntryInput {
    QString HospNum;
    QString idNum;
};
// "Claim Data Entry" of one admission, modal; nothing is read back.
extern WindowSlot<DataEntryInput, NoWindowData> DataEntryWindow;

struct DataEntrySelectionInput {
    QString HospNum;
    QString idNum;
    QString PatientName;
};
// "Data Entry Selection", the choice between the claim-form 2 data entry and the host's CF4
// entry of one admission; shown modeless, nothing is read back.
extern WindowSlot<DataEntrySelectionInput, NoWindowData> DataEntrySelectionWindow;

}  // namespace eclaims
