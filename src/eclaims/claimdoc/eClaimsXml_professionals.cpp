// The claim's attending professionals.

#include "eclaims/claimdoc/eClaimsXml.h"
#include "eclaims/common/modUtils.h"

namespace eclaims {

// Adds one PROFESSIONALS element straight under cf2 for each row of list 3, and nothing for an
// empty list. It walks the shared section recordset, so it must not run inside another loop over
// that recordset.
void eClaimsXml::WriteProfessionals(platform::xml::Element cf2) {
    OpenSection("3");
    // Reads section_ at the time of the call, so it follows the loop to the current row.
    const auto text = [this](const QString& column) {
        return modUtils::NullToString(section_.value(column), true);
    };
    for (; !section_.eof(); section_.moveNext()) {
        // The suffix comes from the names as stored, the first name's before the last name's.
        const QString suffix = SuffixValue(section_.value("DoctorFirstName"), "DoctorFirstName",
                                           section_.value("Doctorlastname"), "Doctorlastname");
        platform::xml::Element doctor = AddElement(cf2, "PROFESSIONALS");
        SetAttribute(doctor, "pDoctorAccreCode", text("DoctorAccreCode"));
        // The suffix is taken off the name here because it has its own attribute. A NULL last or
        // first name throws ClaimWriterError.
        SetAttribute(doctor, "pDoctorLastName",
                     NameValue(section_.value("Doctorlastname"), "Doctorlastname"));
        SetAttribute(doctor, "pDoctorFirstName",
                     NameValue(section_.value("DoctorFirstName"), "DoctorFirstName"));
        SetAttribute(doctor, "pDoctorMiddleName", text("DoctorMiddleName"));
        SetAttribute(doctor, "pDoctorSuffix", suffix);
        SetAttribute(doctor, "pWithCoPay", text("WithCoPay"));
        SetAttribute(doctor, "pDoctorCoPay", text("DoctorCoPay"));
        SetAttribute(doctor, "pDoctorSignDate", text("DoctorSignDate"));
    }
    section_ = platform::db::Recordset();
}

}  // namespace eclaims
