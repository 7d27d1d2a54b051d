// What the frame and the section writers of the claim document share: reading the main row,
// adding elements and attributes in writing order, and the section lists.

#include "eclaims/claimdoc/eClaimsXml.h"

#include "eclaims/common/clsProgramSettings.h"
#include "eclaims/common/globals.h"
#include "eclaims/common/modUtils.h"
#include "eclaims/hospitaldb/clsProcedures.h"
#include "eclaims/hospitaldb/modLocalDBData.h"

namespace eclaims {

eClaimsXml::eClaimsXml() = default;
eClaimsXml::~eClaimsXml() = default;

QVariant eClaimsXml::Raw(const QString& column) const {
    return main_.value(column);
}

QString eClaimsXml::Col(const QString& column) const {
    return modUtils::NullToString(Raw(column), true);
}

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
    if (!thirdKey.isNull()) params << thirdKey;
    return modLocalDBData::Db().CallProcedure(procedure, params);
}

void eClaimsXml::OpenSection(const QString& listNo, const QString& thirdKey) {
    sectionStatement_ = QString("%1 %2").arg(listNo, thirdKey);
    section_ = OpenList(listNo, thirdKey);
}

}  // namespace eclaims
