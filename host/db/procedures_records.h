#pragma once
// The stored procedures and functions of the patient, claim-form, confinement and eligibility
// areas of the hospital (one registration function per area; catalog.cpp calls them).

namespace platform::db {
class Connection;
}

namespace host {

// Patient header of the claim form and the age function (procedures_patients.cpp).
void registerPatientProcedures(platform::db::Connection& db);
// Doctors' fee lines and their six savers (procedures_claimforms.cpp).
void registerClaimFormProcedures(platform::db::Connection& db);
// Confinement details and the special-consideration sessions (procedures_confinement.cpp).
void registerConfinementProcedures(platform::db::Connection& db);
// Member, eligibility and final-call saves (procedures_eligibility.cpp).
void registerEligibilityProcedures(platform::db::Connection& db);

}  // namespace host
