// What the frame and the section writers of the claim document share: reading the main row,
// adding elements and attributes in writing order, and the section lists.

#include "eclaims/claimdoc/eClaimsXml.h"

#include "eclaims/common/clsProgramSettings.h"
#include "eclaims/common/globals.h"
#include "eclaims/common/modUtils.h"
#include "eclaims/hospitaldb/clsProcedures.h"
#include "eclaims/hospitaldb/modLocalDBData.h"
#include "platform/os/datetime.h"

namespace eclaims {

// Constructor and destructor are defined here, where clsProcedures is a complete type, which the
// owning pointer sessions_ needs to delete its object.
eClaimsXml::eClaimsXml() = default;
eClaimsXml::~eClaimsXml() = default;

QVariant eClaimsXml::Raw(const QString& column) const {
    return main_.value(column);
}

QString eClaimsXml::Col(const QString& column) const {
    return modUtils::NullToString(Raw(column), true);
}

// A readable date becomes month, day, year, so 5 March 2024 gives "03-05-2024". NULL gives an
// empty string and unreadable text is returned unchanged; nothing throws for a bad value, unlike
// DashDateFromText.
QString eClaimsXml::DashDate(const QVariant& value) {
    if (value.isNull()) return QString();
    const QString text = value.toString();
    const QDate day = platform::os::parseDate(text);
    return day.isValid() ? day.toString("MM-dd-yyyy") : text;
}

QString eClaimsXml::TextOf(const QVariant& value, const QString& column) {
    // A NULL has no text form: the conversion fails as a type mismatch would.
    if (value.isNull()) throw ClaimWriterError(QString("Invalid use of Null (%1)").arg(column));
    return value.toString();
}

QString eClaimsXml::DashDateFromText(const QVariant& value, const QString& column) {
    return modUtils::FormatDashDate(TextOf(value, column));
}

// Children are appended, so the order of the calls is the order in the document.
platform::xml::Element eClaimsXml::AddElement(platform::xml::Element parent, const QString& name) {
    return parent.appendChild(name);
}

void eClaimsXml::SetAttribute(platform::xml::Element element, const QString& name,
                              const QString& value) {
    element.setAttribute(name, value);
}

bool eClaimsXml::StandAlone() {
    return ProgramSettings().IsProgramSettingExists(StandAloneSwitch);
}

platform::db::Recordset eClaimsXml::OpenList(const QString& listNo, const QString& thirdKey) {
    const QString procedure = StandAlone() ? "MEDICARE..MedicRep_PatientXML_Multiple_StandAlone"
                                           : "MEDICARE..MedicRep_PatientXML_Multiple";
    platform::db::Params params{idNum_, listNo};
    // The third key is sent only when it is not null. OpenSection("8", "17") sends three
    // parameters; an empty but non-null key is still sent.
    if (!thirdKey.isNull()) params << thirdKey;
    return modLocalDBData::Db().CallProcedure(procedure, params);
}

// Replaces the shared section recordset, so a caller still looping over it would lose its place.
// The statement text, such as "8 17", is set before the call and so names the list even when
// opening it fails.
void eClaimsXml::OpenSection(const QString& listNo, const QString& thirdKey) {
    sectionStatement_ = QString("%1 %2").arg(listNo, thirdKey);
    section_ = OpenList(listNo, thirdKey);
}

}  // namespace eclaims
