#pragma once
// The records of the insurer's web-service answers. Every field is a text unless it is a nested
// record or a list; a new record has every text "" and every list empty. Lists are indexed from
// 0 and hold at most kMaxListElements (records/list_cap.h) elements.

#include <QList>
#include <QString>

#include "eclaims/records/person_records.h"
#include "eclaims/records/service_credentials.h"

namespace eclaims {

// ---- eligibility, accreditation and searches -----------------------------------------------

struct EligibilityDocument {
    QString Code;
    QString Name;
    QString Value;
    bool operator==(const EligibilityDocument&) const = default;
};

struct EligibilityDocuments {
    QList<EligibilityDocument> Document;
    bool operator==(const EligibilityDocuments&) const = default;
};

struct EligibilityResult {
    QString isOk;
    QString isForOPDHemodialysisClaim;
    QString trackingNumber;
    QString ReferenceNo;  // reference number of the eligibility form
    QString remainingDays;
    QString With3Over6;
    QString With9Over12;
    QString IsNhts;
    QString AsOf;
    PatientInfo Patient;
    MemberInfo Member;
    EmployerInfo Employer;
    EligibilityDocuments Documents;
    QString xml;  // the answer's raw XML
    bool operator==(const EligibilityResult&) const = default;
};

struct DoctorAccreditationResult {
    QString IsAccredited;
    DoctorInfo Doctor;  // only PhilHealthNum is filled
    ConfinementDates Confinement;
    QString AccreditationStart;
    QString AccreditationEnd;
    QString Value;
    bool operator==(const DoctorAccreditationResult&) const = default;
};

struct EmployerSearchResult {
    QString AsOf;
    QList<EmployerInfo> Employer;
    bool operator==(const EmployerSearchResult&) const = default;
};

struct HospitalInfo {
    QString AccreCode;  // the hospital's accreditation number
    QString PMCCNo;
    QString HospitalName;
    bool operator==(const HospitalInfo&) const = default;
};

struct HospitalSearchResult {
    QList<HospitalInfo> Hospital;
    bool operator==(const HospitalSearchResult&) const = default;
};

struct CaseRateAmount {
    QString PrimaryHCIFee;
    QString PrimaryProfFee;
    QString PrimaryCaseRate;
    QString SecondaryHCIFee;
    QString SecondaryProfFee;
    QString SecondaryCaseRate;
    QString CheckFacilityH1;
    QString CheckFacilityH2;
    QString CheckFacilityH3;
    QString CheckFacilityASC;
    QString CheckFacilityPCF;
    QString CheckFacilityMAT;
    QString CheckFacilityFSDC;
    bool operator==(const CaseRateAmount&) const = default;
};

struct CaseRateInfo {
    QString caseRateCode;
    QString CaseRateDescription;
    QString ItemCode;
    QString ItemDescription;
    QString EffectivityDate;
    QString EffectivityEndDate;
    QList<CaseRateAmount> amount;
    bool operator==(const CaseRateInfo&) const = default;
};

struct CaseRateSearchResult {
    QList<CaseRateInfo> CaseRates;
    bool operator==(const CaseRateSearchResult&) const = default;
};

// ---- receipts, claim map, claim status and vouchers --------------------------------------

struct ReceiptRemark {
    QString ErrCode;
    QString ErrDescription;
    bool operator==(const ReceiptRemark&) const = default;
};

struct ElectronicReceipt {
    ServiceCredentials Credentials;  // as the service echoes them
    QString HospitalTransmittalNo;
    QString TotalClaims;
    QString TransmissionControlNumber;
    QString TransmissionDate;
    QString TransmissionTime;
    QString ReceiptTicketNumber;
    QList<ReceiptRemark> Remarks;
    QString xml;  // the raw receipt XML
    bool operator==(const ElectronicReceipt&) const = default;
};

struct UploadedClaimMapping {
    QString ClaimNumber;  // the hospital's claim number
    Person Patient;       // names and suffix
    ConfinementDates Confinement;
    QString ClaimSeriesLhio;  // the claim series number the insurer assigned
    bool operator==(const UploadedClaimMapping&) const = default;
};

struct UploadedClaimsMap {
    QString ReceiptTicketNumber;
    QString HospitalCode;
    QString HospitalTransmittalNo;
    QString TotalClaims;
    QString ReceivedDate;
    QList<UploadedClaimMapping> Mapping;
    bool operator==(const UploadedClaimsMap&) const = default;
};

struct ClaimProcessStep {
    QString ProcessStage;
    QString ProcessDate;
    bool operator==(const ClaimProcessStep&) const = default;
};

struct ClaimRequirement {
    QString Requirement;
    bool operator==(const ClaimRequirement&) const = default;
};

struct ClaimDeficiency {
    QString Deficiency;
    QList<ClaimRequirement> Requirements;
    bool operator==(const ClaimDeficiency&) const = default;
};

struct ClaimDenialReason {
    QString Reason;
    bool operator==(const ClaimDenialReason&) const = default;
};

struct ClaimPaymentPayee {
    QString voucherNo;
    QString VoucherDate;
    QString CheckNo;
    QString CheckDate;
    QString CheckAmount;
    QString ClaimAmount;
    QString ClaimPayeeName;
    bool operator==(const ClaimPaymentPayee&) const = default;
};

struct ClaimPayment {
    QString TotalClaimAmountPaid;
    QList<ClaimPaymentPayee> Payee;
    bool operator==(const ClaimPayment&) const = default;
};

// One payee's charges on one claim of a voucher.
struct VoucherClaimCharge {
    QString PayeeType;
    QString PayeeCode;
    QString PayeeName;
    QString RMBD;
    QString DRUGS;
    QString XRAY;
    QString OPRM;
    QString SPFee;
    QString GPFee;
    QString SURFee;
    QString ANESFee;
    QString GrossAmount;
    QString TaxAmount;
    QString NetAmount;
    bool operator==(const VoucherClaimCharge&) const = default;
};

// One claim of a status or voucher answer. Status answers fill Status and, by status, Trail,
// Deficiencies, DenialReasons or Payment; voucher answers fill Charges and IsAdjustment.
struct ClaimInfo {
    QString ClaimSeriesLhio;
    QString Pin;
    PatientInfo Patient;  // Patient.Patient names and suffix, Patient.Confinement
    QString ClaimDateReceived;
    QString ClaimDateRefile;
    QString Status;
    QList<ClaimProcessStep> Trail;
    QList<ClaimDeficiency> Deficiencies;
    QList<ClaimDenialReason> DenialReasons;
    QList<VoucherClaimCharge> Charges;
    ClaimPayment Payment;
    QString IsAdjustment;
    bool operator==(const ClaimInfo&) const = default;
};

struct ClaimStatusResult {
    QString AsOf;
    QString AsOfTime;
    QList<ClaimInfo> Claim;
    bool operator==(const ClaimStatusResult&) const = default;
};

// One payee's totals on a voucher: the charge texts, then the cheque.
struct VoucherPayeeSummary {
    QString PayeeType;
    QString PayeeCode;
    QString PayeeName;
    QString RMBD;
    QString DRUGS;
    QString XRAY;
    QString OPRM;
    QString SPFee;
    QString GPFee;
    QString SURFee;
    QString ANESFee;
    QString GrossAmount;
    QString TaxAmount;
    QString NetAmount;
    QString CheckNo;
    QString CheckDate;
    bool operator==(const VoucherPayeeSummary&) const = default;
};

struct VoucherSummary {
    QString TotalAmount;
    QString NumberOfClaims;
    QList<VoucherPayeeSummary> Payee;
    bool operator==(const VoucherSummary&) const = default;
};

struct VoucherDetails {
    QString voucherNo;
    QString VoucherDate;
    QList<ClaimInfo> Claim;
    VoucherSummary Summary;
    bool operator==(const VoucherDetails&) const = default;
};

}  // namespace eclaims
