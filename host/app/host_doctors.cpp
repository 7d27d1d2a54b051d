// The host's doctor look-up and doctor pick list over the doctors' build file.

#include "host/app/host_objects.h"
#include "platform/db/db.h"

namespace host {

namespace {

// The display name is put together in SQL. COALESCE keeps one NULL part from turning the whole
// concatenation NULL, and TRIM drops the blank left by a missing middle name: Cruz, Ana and NULL
// give "Cruz, Ana".
const char* const kDoctorName =
    "TRIM(COALESCE(LastName, '') || ', ' || COALESCE(FirstName, '') || ' ' || "
    "COALESCE(MiddleName, ''))";

}  // namespace

bool Doctor::Search(const QString& code) {
    // Emptied before the query, so a code that is not found leaves no details of the doctor found
    // before.
    code_ = name_ = tin_ = phic_ = QString();
    platform::db::Recordset rs = conn_->OpenClient(
        QString("SELECT DoctorID, %1 AS DoctorName, COALESCE(TaxNumber, '') AS TaxNumber, "
                "COALESCE(PhilHealthNum, '') AS PhilHealthNum FROM BUILD_FILE.tbCoDoctor "
                "WHERE DoctorID = ?")
            .arg(kDoctorName),
        {code.trimmed()});
    if (rs.eof()) return false;
    code_ = rs.text("DoctorID").trimmed();
    name_ = rs.text("DoctorName").trimmed();
    tin_ = rs.text("TaxNumber").trimmed();
    phic_ = rs.text("PhilHealthNum").trimmed();
    return true;
}

// The text is matched as the start of a code or of a last name, and an empty text matches both
// patterns for all non-NULL values. The result is the chosen doctor's code.
QString DoctorList::ShowList(QString& text) {
    QList<QStringList> rows;
    platform::db::Recordset rs =
        conn_->OpenClient(QString("SELECT DoctorID, %1 AS DoctorName FROM BUILD_FILE.tbCoDoctor "
                                  "WHERE DoctorID LIKE ? || '%' OR LastName LIKE ? || '%' "
                                  "ORDER BY LastName, FirstName, DoctorID")
                              .arg(kDoctorName),
                          {text.trimmed(), text.trimmed()});
    for (; !rs.eof(); rs.moveNext())
        rows << QStringList{rs.text("DoctorID").trimmed(), rs.text("DoctorName").trimmed()};
    return pickFromList("Doctors", {"Code", "Doctor's Name"}, rows);
}

}  // namespace host
