/*
 * Defines the two window slots, each tied to its window by form name.
 */
#include "eclaims/dataentry/dataentry.h"

namespace eclaims {

WindowSlot<DataEntryInput, NoWindowData> DataEntryWindow("frmDataEntry");
WindowSlot<DataEntrySelectionInput, NoWindowData> DataEntrySelectionWindow("frmCfEntrySelection");

}  // namespace eclaims
