#pragma once
// The row of one printed eligibility form: the 24 values the printed-form table keeps (the
// user who printed it is added by the saver), built from the answer and the request as sent.
// The member's name, birth date and type and the confinement dates are the answer's; the
// member's sex and the patient's name, sex and birth date are the request's.

#include <QDateTime>
#include <QString>
#include <QStringList>

#include "eclaims/records/EligibilityRequest.h"
#include "eclaims/records/ws_records.h"

namespace eclaims {

// What the form takes beside the answer and the request.
struct PrintedFormInput {
    QString key;  // the form's key (PbefKey)
    QString IdNumber;
    QDateTime printedAt;
    QString HospitalName;
    QString AccreditationNumber;
    QString memberCategory;  // the hospital's description of the answer's member type
    QString ReasonNames = "N/A";
    QString ReasonValues = "undefined";
};

// values: the 24 values in the table's order, key first. When a date to be printed is not a
// date, values is empty and error says which one.
struct PrintedForm {
    QStringList values;
    QString error;
};

inline constexpr int kPrintedFormValues = 24;

// A new key of a printed form: a GUID without its braces, 36 characters.
QString PbefKey();

PrintedForm PrintedFormValues(const EligibilityResult& result, const EligibilityRequest& request,
                              const PrintedFormInput& input);

}  // namespace eclaims
