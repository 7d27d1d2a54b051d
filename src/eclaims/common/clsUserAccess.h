#pragma once
// The current user's rights: access ids "1" to "8", each with an allowed flag.

#include <QString>

#include "eclaims/common/keyed_list.h"

namespace eclaims {

class clsUserAccess {
  public:
    // Loads the rights of the user; a failed or empty read leaves what was loaded before.
    void LoadSettings(const QString& userID);
    // The allowed flag of the access id (exact text); False when it is not loaded.
    bool CanAccess(const QString& AccessID) const;

  private:
    KeyedList<bool> access_;
};

// The shared instance, created on first use.
clsUserAccess& UserAccessRights();

inline constexpr const char* EligibilityCheckRight = "1";
inline constexpr const char* DocumentUploadRight = "2";
inline constexpr const char* ClaimSubmissionRight = "3";
inline constexpr const char* ClaimsInquiryRight = "4";
inline constexpr const char* VoucherDetailsRight = "5";
inline constexpr const char* FinalEligibilityCallRight = "6";
inline constexpr const char* XmlPreviewRight = "7";
inline constexpr const char* PatientEditRight = "8";

struct NamedRight {
    const char* name;
    const char* id;
};

inline constexpr NamedRight kAllRights[] = {
    {"EligibilityCheckRight", EligibilityCheckRight},
    {"DocumentUploadRight", DocumentUploadRight},
    {"ClaimSubmissionRight", ClaimSubmissionRight},
    {"ClaimsInquiryRight", ClaimsInquiryRight},
    {"VoucherDetailsRight", VoucherDetailsRight},
    {"FinalEligibilityCallRight", FinalEligibilityCallRight},
    {"XmlPreviewRight", XmlPreviewRight},
    {"PatientEditRight", PatientEditRight},
};

}  // namespace eclaims
