#pragma once
// Brings the hospital database up to what the module needs, at every start: the utility
// table with its seed rows and the recorded version, the file-table column of the supporting
// documents, and the time column of the stored receipts. Every batch is idempotent, and a
// failing batch is shown and does not stop the next one.

#include <QString>
#include <functional>

#include "platform/db/db.h"

namespace eclaims::modLocalDBNewFields {

// The utility table, its four seed rows and the raise of the recorded version.
void CreateUtilityTable();
// The TableName column of the supporting documents.
void AddSupportingDocumentsTableName();
// The TransDate column of the upload receipts and of the acknowledged claims.
void AddReceiptTransDate();

// Runs one batch on the host's connection; a failure is shown in a critical message box and
// the call returns normally.
void ExecuteSql(const QString& Sql, const platform::db::Params& params = {});
// A batch whose statement depends on what the catalogue or a row says.
void ExecuteSql(const std::function<void(platform::db::Connection&)>& batch);

// The seed value of each utility type, in the order the rows are seeded.
struct UtilitySeed {
    const char* type;
    const char* value;
};
inline constexpr UtilitySeed kUtilitySeeds[] = {
    {"SUFFIXES", "JRA;JR.;SR.;JR;SR;VII;VI;V;IV;III;II;I"},
    {"CF42020-057", "10/01/2021"},
    {"DOCUMENTSIZELIMIT", "2"},
    {"VERSION", "85"},
};

}  // namespace eclaims::modLocalDBNewFields
