#pragma once
// The confinement details of claim form 2 (referral, disposition, accommodation, the
// special-consideration procedures with their session dates, and the benefit packages), read
// and saved as one record, and the problems recorded for an admission.

#include <QList>
#include <QString>

namespace eclaims {

struct ConfinementInfo {
    QString IdNum;               // set by the caller before saving; the reader leaves it empty
    QString isPatientReferred;   // "1" or "0"
    QString patientDisposition;  // "I", "R", "H", "A", "E" or "T"
    QString accomodationType;    // "P" or "N"
    bool IsHemoProcedure = false;
    bool IsPDProcedure = false;
    bool IsRLINACProcedure = false;
    bool IsRCOBALTProcedure = false;
    bool IsBTProcedure = false;
    bool IsBrachyProcedure = false;
    bool IsChemoProcedure = false;
    bool IsSDProcedure = false;
    bool SpareProcedureFlag = false;  // no column; travels as False
    // Session dates of the procedures above, each "mm-dd-yyyy;".
    QString HemoProcedureDates;
    QString PDProcedureDates;
    QString RLINACProcedureDates;
    QString RCOBALTProcedureDates;
    QString BTProcedureDates;
    QString BrachyProcedureDates;
    QString ChemoProcedureDates;
    QString SDProcedureDates;
    QString SpareProcedureDates;  // no column; travels empty
    QString MCPPackageFirst;
    QString MCPPackageSecond;
    QString MCPPackageThird;
    QString MCPPackageFourth;
    QString tbDotsPackge;  // "I", "M" or ""
    QString NTPCardNo;
    QString NewbornCarePackge;  // [E|A][N|B][H|C]
    QString ENewbornCareIDON;   // each essential newborn care item "1" or "0"
    QString ENewbornCareEStSC;
    QString ENewbornCareTCC;
    QString ENewbornCareEP;
    QString ENewbornCareWotN;
    QString ENewbornCareVkA;
    QString ENewbornCareBCGV;
    QString ENewbornCareNsoMBfEBFI;
    QString ENewbornCareHepaB;
    QString NameOfReferralHCI;
    QString ReferralAddress;
    QString ReferralReason;
    QString ZBPCode;
    QString ABPackageDayZero;
    QString ABPackageDayThree;
    QString ABPackageDaySeven;
    QString ABPackageRIG;
    QString ABPackageOthers;
    QString LMPPackage;
    QString LaboratoryNumber;
    QString NCPFilterCardNo;
    QString CataractPreAuth;
    QString LeftEyeIOLStickerNumber;
    QString LeftEyeIOLExpiryDate;
    QString RightEyeIOLStickerNumber;
    QString RightEyeIOLExpiryDate;
    QString pReferredIHCPAccreCode;
    bool operator==(const ConfinementInfo&) const = default;
};

struct PatientProblem {
    QString IdNum;
    QString PPCode;
    QString ProblemDescription;
    QString StartDate;
    QString EndDate;
    bool operator==(const PatientProblem&) const = default;
};

namespace modLocalDBData {

// The admission's confinement details; an empty record when there are none. A column the
// hospital left NULL reads as its empty value, so the record can be saved back whole.
ConfinementInfo GetConfinementInfo(const QString& IdNum);
void SaveConfinementInfo(const ConfinementInfo& Info);

// The problems recorded for the admission, with their descriptions ("" for a code the build
// file does not know).
QList<PatientProblem> GetPatientProblems(const QString& IdNum);

}  // namespace modLocalDBData
}  // namespace eclaims
