#include "eclaims/dataentry/dataentry.h"

namespace eclaims {

WindowSlot<DataEntryInput, NoWindowData> DataEntryWindow("frmDataEntry");

}  // namespace eclaims
