// The lists that later areas of the hospital extend: its stored procedures and the steps
// of its sample data. (Schema scripts need no list: every file under schema/ runs, in
// file-name order.) Lists rather than self-registration, because a static library drops
// objects that nothing references.

#include "host/db/procedures.h"
#include "host/db/procedures_cf4.h"
#include "host/db/procedures_claimdoc.h"
#include "host/db/procedures_records.h"
#include "host/db/procedures_soa.h"
#include "host/db/procedures_transmission.h"
#include "host/db/sampledata.h"
#include "host/db/sampledata_cf4.h"
#include "host/db/sampledata_claimdoc.h"
#include "host/db/sampledata_eligibility.h"
#include "host/db/sampledata_packages.h"
#include "host/db/sampledata_records.h"
#include "host/db/sampledata_settings.h"
#include "host/db/sampledata_soa.h"
#include "host/db/sampledata_transmission.h"
#include "host/db/sampledata_unsent.h"
#include "host/db/sampledata_zbenefit.h"

namespace host {

void registerProcedures(platform::db::Connection& db) {
    registerMemberProcedures(db);
    registerPatientProcedures(db);
    registerClaimFormProcedures(db);
    registerConfinementProcedures(db);
    registerEligibilityProcedures(db);
    registerTransmissionProcedures(db);
    registerClaimDocumentProcedures(db);
    registerCf4Procedures(db);
    registerSoaProcedures(db);
}

namespace sample {

const std::vector<Step>& steps() {
    static const std::vector<Step> kSteps = {
        {"member types", fillMemberTypes},
        {"employers", fillEmployers},
        {"doctors", fillDoctors},
        {"families", fillFamilies},
        {"admissions", fillAdmissions},
        {"users", fillUsers},
        {"claims settings", fillClaimsSettings},
        {"claim rows", fillClaimRows},
        {"eligibility checks", fillEligibilityChecks},
        {"claim forms", fillClaimForms},
        {"packages", fillPackages},
        {"confinement", fillConfinement},
        {"patient problems", fillPatientProblems},
        {"document types", fillDocumentTypes},
        {"transmissions", fillTransmissions},
        {"claim statuses", fillClaimStatuses},
        {"supporting documents", fillSupportingDocuments},
        {"patient documents", fillPatientDocuments},
        {"document series", fillDocumentSeries},
        {"maternity records", fillMaternityRecords},
        {"z-benefit claims", fillZBenefitClaims},
        {"cf4 records", fillCf4Records},
        {"soa records", fillSoaRecords},
        {"unsent batches", fillUnsentBatches},
        {"places", fillPlaces},
        {"hemodialysis register", fillHemodialysisRegister},
    };
    return kSteps;
}

}  // namespace sample
}  // namespace host
