/*
 * Holds the loaded feature switches in memory and gives each identifier a named constant, so
 * callers ask by name instead of repeating the text. A load has to come before the first question,
 * since with no table loaded the answer is False for every identifier. The table is a KeyedList,
 * which walks its rows and compares whole texts, so the stored identifier must match character for
 * character. The constants are also gathered with their names in one array, which has to be kept
 * in step by hand.
 */
#pragma once
// Feature switches. A switch is a row of the program-settings table keyed by a fixed
// identifier; the feature is on when the row exists, whatever its description says.

#include <QString>

#include "eclaims/common/keyed_list.h"

namespace eclaims {

// A load replaces the table as a whole and never merges into it. With two switches loaded,
// deleting one row and loading again turns that switch off; deleting both and loading again
// changes nothing, because an empty read is ignored and both stay on.
class clsProgramSettings {
  public:
    // Loads the switch table; a failed or empty read leaves what was loaded before.
    void LoadProgramSettings();
    // True when a loaded identifier equals Id exactly (letter case included).
    bool IsProgramSettingExists(const QString& Id) const;

  private:
    // Keyed by identifier. Finding the key already means the switch is on, so the bool must not be
    // taken for an on/off flag.
    KeyedList<bool> settings_;
};

// The shared instance, created on first use.
clsProgramSettings& ProgramSettings();

// The switches, by the identifiers the table stores (some are not hexadecimal).
inline constexpr const char* OnlineCheckSwitch = "8D885807-6269-4962-8E4F-02EFE59A221D";
// These constants are pointers to literals: compare them as QString, since == between two of them
// compares addresses and not text.
inline constexpr const char* ServiceErrorDialogSwitch = "4FBD6EF8-00E1-4FBA-B126-50BBE92B850D";
inline constexpr const char* ClaimStatusSyncSwitch = "B3A47A17-4BA9-445D-B414-CF4ABB447D69";
inline constexpr const char* DashboardSwitch = "E0E84CCD-E1D9-42B9-9368-E9D705CE495B";
inline constexpr const char* PatientRegistrationSwitch = "55D2A75B-87FF-4259-B30B-55B5C00DCE5C";
inline constexpr const char* StandAloneSwitch = "B0698E7F-7C57-4442-AE04-DF98992E6C8F";
inline constexpr const char* FormsMenuSwitch = "7C76373C-9C82-4BC3-9AB9-4B866DED11ED";
inline constexpr const char* SearchCriteriaSwitch = "AC61BC51-426D-42C1-A311-38FA454ADCDC";
inline constexpr const char* ClaimSummaryUploadSwitch = "1FC86474-B211-4504-B73F-D535ECE522CA";
inline constexpr const char* ImportEClaimsXmlSwitch = "A016E2D5-E09C-47E7-BCD9-4604225D09B9";
inline constexpr const char* SearchHospitalSwitch = "81C131A8-BB6B-4AAD-BA4E-C66C20A505C5";
inline constexpr const char* UnpaidClaimsSwitch = "5DBD26DC-88C3-414E-BF49-F48A8AEE5D3E";
inline constexpr const char* SearchCaseRatesSwitch = "E7C77610-222B-4427-9BCB-B057FF6319CC";
inline constexpr const char* ReturnedToHospitalReportSwitch =
    "1720E576-40E4-4B19-8B56-3236B8BBA876";
inline constexpr const char* PatientProblemSwitch = "52244242-D629-41F8-A42D-0A95E33CDFFC";
inline constexpr const char* EligibilityWithoutAdmissionSwitch =
    "91470D93-00EC-4C3E-AD67-9EAC913DB898";
// A row separate from Cf4VerificationSwitch below. The look-up derives neither from the other, so
// each has to be asked for by itself.
inline constexpr const char* Cf4Switch = "3DE7BD25-0B2A-43C4-84F7-C47AB45B7621";
// Contains H, Y, G, T and X, which are not hexadecimal digits. Keep it as text: parsed as a QUuid
// it would become the null id, as would Cf5Switch with its H, and the two could no longer be told
// apart.
inline constexpr const char* EsoaSwitch = "A0B2AD25-9H2Y-7AB4-45B7-5GT5D5X1C621";
inline constexpr const char* Cf5Switch = "9829HC62-AB5B-18EB-AD0B-91B3B07E45D5";
inline constexpr const char* MatchedDocumentTypeSwitch = "013A36FE-AB5C-43B2-A7B0-2FAD2540205C";
inline constexpr const char* DocumentImportSwitch = "18BC150E-A187-4A4E-995B-252BE52DF941";
inline constexpr const char* DocumentDumpSwitch = "B770297B-B77F-41C2-A6EB-6A5C31A1AA07";
inline constexpr const char* DoctorAccreditationCheckSwitch =
    "4586ACB9-CC9F-40D2-8DBC-6E73F46639E6";
inline constexpr const char* Cf4VerificationSwitch = "D4FC9205-3CDB-4D62-AFE2-5ECFB3BCD146";
// The fourth group, 0BS3, starts with the digit zero. Copy the identifier rather than retyping it,
// since one wrong character makes the switch read as off.
inline constexpr const char* EsoaVerificationSwitch = "6905CE49-8YCV-KLA4-0BS3-LQM15BE84CCD";
inline constexpr const char* PatientFilesBrowseSwitch = "BF552D47-1823-4945-887C-6CF1527F78F1";
inline constexpr const char* RequiredDocumentsCheckSwitch = "829B2D02-2927-4E39-B1D1-D3CF2D239475";
inline constexpr const char* SubmitVerificationSwitch = "61759F4A-ECBE-4B1A-A5D5-A441934B2F2D";
inline constexpr const char* SubmissionCountersSwitch = "CEB01F67-0763-4017-AA6B-2EA765314A2B";
// Independent of OutPatientFilterSwitch: they are two rows, so either, both or neither can be on.
inline constexpr const char* InPatientFilterSwitch = "15792E7B-66BC-4C9D-99B7-856414604968";
inline constexpr const char* OutPatientFilterSwitch = "2AE71542-ADBA-4315-BE5D-C9EC6036CA1D";
inline constexpr const char* ClaimsInquiryPrintSwitch = "E7450ADC-F33A-4C58-8424-7D71007D5074";
inline constexpr const char* DischargeDateFilterSwitch = "8D0292FF-9BD6-41A5-94C8-8E54E0618029";
inline constexpr const char* SubmitDateRangeSwitch = "37463E42-0FB0-4B8D-A501-C7E772481220";
inline constexpr const char* SubmissionUserFilterSwitch = "3B82FE37-5B22-BDDD-0425-72120B89ACED";
inline constexpr const char* RthFromOtherProviderSwitch = "8A12FF1C-E9D2-4BD5-96CB-D4F04D42133D";
// Not hexadecimal either; the group 1L6D is a digit one followed by the letter L.
inline constexpr const char* PfDetailedPrintSwitch = "16BARK4K-U91N-MLB4-1L6D-8VKBXRI0B32C";
inline constexpr const char* StatusReportDumpSwitch = "911125DC-D240-453D-8097-63AEC5DB6D9F";
inline constexpr const char* SaveClaimStatusSwitch = "E298716C-91B3-401B-AE4D-C7EE18EBB074";
inline constexpr const char* PatientFilesByConfinementSwitch =
    "99ECA54B-2F00-4D24-A896-B29F0FC4ABD3";
inline constexpr const char* FinalCallTableSwitch = "7F831F4B-8C93-4CB7-8009-66A942D50342";
inline constexpr const char* CloudDescriptionSwitch = "963C8153-9C26-45CD-9841-B68769A557C3";
inline constexpr const char* NameSuffixDefaultSwitch = "5B4C3155-F573-44DD-818A-09381BA8FF0F";

// Both pointers refer to string literals that live as long as the program, so an entry owns
// nothing and can be copied freely.
struct NamedSwitch {
    // Renaming a constant breaks the id beside it at compile time but not this text, which must be
    // changed by hand.
    const char* name;
    const char* id;
};

// Every switch with its name, in the order above (for listings such as the host's start-up
// printout).
inline constexpr NamedSwitch kAllSwitches[] = {
    {"OnlineCheckSwitch", OnlineCheckSwitch},
    {"ServiceErrorDialogSwitch", ServiceErrorDialogSwitch},
    {"ClaimStatusSyncSwitch", ClaimStatusSyncSwitch},
    {"DashboardSwitch", DashboardSwitch},
    {"PatientRegistrationSwitch", PatientRegistrationSwitch},
    {"StandAloneSwitch", StandAloneSwitch},
    {"FormsMenuSwitch", FormsMenuSwitch},
    {"SearchCriteriaSwitch", SearchCriteriaSwitch},
    {"ClaimSummaryUploadSwitch", ClaimSummaryUploadSwitch},
    {"ImportEClaimsXmlSwitch", ImportEClaimsXmlSwitch},
    {"SearchHospitalSwitch", SearchHospitalSwitch},
    {"UnpaidClaimsSwitch", UnpaidClaimsSwitch},
    {"SearchCaseRatesSwitch", SearchCaseRatesSwitch},
    {"ReturnedToHospitalReportSwitch", ReturnedToHospitalReportSwitch},
    {"PatientProblemSwitch", PatientProblemSwitch},
    {"EligibilityWithoutAdmissionSwitch", EligibilityWithoutAdmissionSwitch},
    {"Cf4Switch", Cf4Switch},
    {"EsoaSwitch", EsoaSwitch},
    {"Cf5Switch", Cf5Switch},
    {"MatchedDocumentTypeSwitch", MatchedDocumentTypeSwitch},
    {"DocumentImportSwitch", DocumentImportSwitch},
    {"DocumentDumpSwitch", DocumentDumpSwitch},
    {"DoctorAccreditationCheckSwitch", DoctorAccreditationCheckSwitch},
    {"Cf4VerificationSwitch", Cf4VerificationSwitch},
    {"EsoaVerificationSwitch", EsoaVerificationSwitch},
    {"PatientFilesBrowseSwitch", PatientFilesBrowseSwitch},
    {"RequiredDocumentsCheckSwitch", RequiredDocumentsCheckSwitch},
    {"SubmitVerificationSwitch", SubmitVerificationSwitch},
    {"SubmissionCountersSwitch", SubmissionCountersSwitch},
    {"InPatientFilterSwitch", InPatientFilterSwitch},
    {"OutPatientFilterSwitch", OutPatientFilterSwitch},
    {"ClaimsInquiryPrintSwitch", ClaimsInquiryPrintSwitch},
    {"DischargeDateFilterSwitch", DischargeDateFilterSwitch},
    {"SubmitDateRangeSwitch", SubmitDateRangeSwitch},
    {"SubmissionUserFilterSwitch", SubmissionUserFilterSwitch},
    {"RthFromOtherProviderSwitch", RthFromOtherProviderSwitch},
    {"PfDetailedPrintSwitch", PfDetailedPrintSwitch},
    {"StatusReportDumpSwitch", StatusReportDumpSwitch},
    {"SaveClaimStatusSwitch", SaveClaimStatusSwitch},
    {"PatientFilesByConfinementSwitch", PatientFilesByConfinementSwitch},
    {"FinalCallTableSwitch", FinalCallTableSwitch},
    {"CloudDescriptionSwitch", CloudDescriptionSwitch},
    {"NameSuffixDefaultSwitch", NameSuffixDefaultSwitch},
};

}  // namespace eclaims
