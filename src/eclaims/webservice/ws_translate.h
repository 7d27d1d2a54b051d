#pragma once
// Translators from the gateway's answer objects to the web-service records. No other code reads
// an answer object.
//
// Every value is the text form of the named member. A list member that is empty (not set) gives
// an empty list; otherwise every element is copied in order. Unless a translator says otherwise
// errors are not caught: a missing member, a nested object that is not there or a list that
// cannot be read raises components::AutomationError, and the caller reports it.

#include "components/progid.h"
#include "eclaims/records/ws_records.h"

namespace eclaims::modObjectToUdt {

using components::ObjectPtr;

// An absent answer shows "The input object is null." and gives an empty record. Every translated
// answer is shown in an information box. The document list is read leniently: when it cannot be
// read it stays empty, and a document member that cannot be read stays "".
EligibilityResult TranslateEligibilityResponse(const ObjectPtr& answer);
DoctorAccreditationResult TranslateDoctorAccreditedResponse(const ObjectPtr& answer);
EmployerSearchResult TranslateEmployersResponse(const ObjectPtr& answer);
HospitalSearchResult TranslateHospitalResponse(const ObjectPtr& answer);
CaseRateSearchResult TranslateCaseRateResponse(const ObjectPtr& answer);
// The `amount` list of one case rate, which must be there.
QList<CaseRateAmount> TranslateCaseRateAmounts(const ObjectPtr& caseRate);

ElectronicReceipt TranslateElectronicReceiptResponse(const ObjectPtr& answer);
UploadedClaimsMap TranslateElectronicConfirmationResponse(const ObjectPtr& answer);
// A claim whose status (compared exactly) has a detail object must carry it.
ClaimStatusResult TranslateClaimStatusResponse(const ObjectPtr& answer);
// These three never raise: a list that cannot be read is empty, a member that cannot be read "".
QList<ClaimProcessStep> TranslateProcessTrail(const ObjectPtr& trail);
QList<ClaimDeficiency> TranslateDeficiencies(const ObjectPtr& deficiencies);
QList<ClaimDenialReason> TranslateDenialReasons(const ObjectPtr& denied);
// The payee list must be there.
ClaimPayment TranslateClaimPayment(const ObjectPtr& payment);
VoucherDetails TranslateVoucherResponse(const ObjectPtr& answer);
// The `Charge` list of one voucher claim, which must be there.
QList<VoucherClaimCharge> TranslateVoucherCharges(const ObjectPtr& claim);

}  // namespace eclaims::modObjectToUdt
