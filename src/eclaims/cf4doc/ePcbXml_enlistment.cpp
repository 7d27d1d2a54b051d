// The enlistment section: one ENLISTMENT per enlistment row of the admission, the member's and
// the patient's names each cut by their own has-suffix flag.

#include "eclaims/cf4doc/cf4doc.h"
#include "eclaims/common/globals.h"
#include "eclaims/hospitaldb/members.h"

namespace eclaims {

using namespace docgen;

namespace {

const Fields kClaim = {
    {"pEClaimId", "EClaimID"},
    {"pEClaimsTransmittalId", "EClaimTransmittalID", Rule::HospitalCode},
    {"pHciCaseNo", "HciCaseNo", Rule::CaseNumber},
    {"pHciTransNo", "HciTransNo", Rule::CaseNumber},
    {"pEffYear", "EffYear", Rule::Text, Required("Enlistment Eff Year", 4)},
    {"pEnlistStat", "EnlistStat", Rule::Text, Required("Enlistment Status", 1)},
    {"pEnlistDate", "EnlistDate", Rule::Date, Required("Enlistment Date", 10)},
    {"pPackageType", "PackageType", Rule::Text, Required("Enlistment Package Type", 1)},
    {"pMemPin", "MemPin"},
};

// Written in member mode.
const Fields kMember = {
    {"pMemFname", "MemFname", Rule::Name},
    {"pMemMname", "MemMname"},
    {"pMemLname", "MemLname", Rule::Name},
    {"pMemExtname", "MemFname", Rule::Suffix, {}, "MemLname"},
    {"pMemDob", "MemDob", Rule::Date},
    {"pMemCat", "MemCat"},
    {"pMemNcat", "MemNcat"},
    {"pPatientPin", "PatientPin", Rule::Text, {"Patient PIN", 12, true, true, true}},
};

// Written in patient mode.
const Fields kPatient = {
    {"pPatientFname", "PatientFname", Rule::Name, Required("Patient FName", 100)},
    {"pPatientMname", "PatientMname", Rule::Text, MaxLength("Patient MName", 100)},
    {"pPatientLname", "PatientLname", Rule::Name, Required("Patient LName", 100)},
    {"pPatientExtname", "PatientFname", Rule::Suffix, MaxLength("Patient ExtName", 100),
     "PatientLname"},
    {"pPatientType", "PatientType", Rule::Text, Required("Patient Type", 2)},
    {"pPatientSex", "PatientSex", Rule::Text, Required("Patient Sex", 1)},
    {"pPatientContactno", "PatientContactno", Rule::Text, Required("Patient Contact No.", 15)},
    {"pPatientDob", "PatientDob", Rule::Date, Required("Patient Date of Birth", 10)},
    {"pPatientAddbrgy", "PatientAddbrgy"},
    {"pPatientAddmun", "PatientAddmun"},
    {"pPatientAddprov", "PatientAddprov"},
    {"pPatientAddreg", "PatientAddreg"},
    {"pPatientAddzipcode", "PatientAddzipcode"},
    {"pCivilStatus", "CivilStatus", Rule::Text, Required("Patient Civil Status", 1)},
    {"pWithConsent", "WithConsent", Rule::Text, Required("Patient With Consent", 1)},
    {"pWithLoa", "WithLoa", Rule::Text, Required("Patient With Loa", 1)},
    {"pWithDisability", "WithDisability", Rule::Text, Required("Patient With Disability", 1)},
    {"pDependentType", "DependentType", Rule::Text, Required("Patient Dependent Type", 1)},
    // Written as the procedure delivers it, not as a date.
    {"pTransDate", "transDate", Rule::Text, Required("Enlistment Transaction Date", 10)},
    {"pCreatedBy", "CreatedBy", Rule::Text, Required("Enlistment Created By", 30)},
    {"pReportStatus", "reportStatus", Rule::Text, Required("Enlistment Report Status", 1)},
    {"pDeficiencyRemarks", "deficiencyRemarks"},
    {"pAvailFreeService", "AvailFreeService", Rule::Text,
     Required("Enlistment Avail Free Service", 1)},
};

}  // namespace

void ePcbXml::WriteEnlistments(platform::xml::Element list) {
    platform::db::Recordset rows = Section(QStringLiteral("ENLISTMENT"));
    for (; !rows.eof(); rows.moveNext()) {
        platform::xml::Element row = list.appendChild(QStringLiteral("ENLISTMENT"));
        WriteFields(row, rows, kClaim, GenerationError_);

        gMemberHasSuffix = modLocalDBData::HasNameSuffix(idNum_, false);
        gSuffixForPatient = false;
        WriteFields(row, rows, kMember, GenerationError_);

        // The profile's other information, written later in the build, relies on the patient
        // mode and both flags left set here.
        gPatientHasSuffix = modLocalDBData::HasNameSuffix(idNum_, true);
        gSuffixForPatient = true;
        WriteFields(row, rows, kPatient, GenerationError_);
    }
    // Without an enlistment row the flags would still be another admission's: the parents'
    // names of this admission are cut by this patient's flag all the same.
    if (list.children().empty()) {
        gPatientHasSuffix = modLocalDBData::HasNameSuffix(idNum_, true);
        gSuffixForPatient = true;
    }
}

}  // namespace eclaims
