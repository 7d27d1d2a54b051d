#pragma once
// The rules of the eligibility call that need no widget: the answer as the response box shows
// it with the reasons the printed form reads, the comparison of the answer with the boxes,
// and the description of the window's user-action log lines.

#include <QString>

#include "eclaims/eligibility/eligibility_request.h"
#include "eclaims/records/ws_records.h"

namespace eclaims {

// The answer as text, with the reasons the printed form reads. shown is False when the answer
// carries no eligibility flag: the response box and Print then keep their state.
struct FormattedResponse {
    bool shown = false;
    QString text;
    QString ReasonValues = "undefined";
    QString ReasonNames = "N/A";
};

// memberCategory: the hospital's description of the answer's member type.
FormattedResponse FormatResponse(const EligibilityResult& result, const QString& memberCategory);

// The fields where the answer and the boxes differ, as the discrepancy box lists them; "" when
// they agree (names compared exactly, birth dates as "mm/dd/yyyy").
QString DiscrepancyText(const EligibilityResult& result, const EligibilityBoxes& boxes);

// What the log line of an action records of the window: the boxes as they stand, the Final
// option, and the whole response text (printing only).
struct LogSnapshot {
    QString IdNumber;
    EligibilityBoxes boxes;
    bool finalCall = false;
    QString responseText;
};

// The description of the action's log line, apostrophes stored as backticks. The patient's
// items go with the call and the two patient actions, the member's with the call and the save,
// the response text with the print; any other action records the admission alone.
QString LogDescription(const QString& action, const LogSnapshot& snapshot);

}  // namespace eclaims
