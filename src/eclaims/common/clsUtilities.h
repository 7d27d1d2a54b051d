#pragma once
// Named utility values of the utility table (name-suffix list, version, CF4 rule date,
// document size limit).

#include <QString>

#include "eclaims/common/keyed_list.h"

namespace eclaims {

class clsUtilities {
  public:
    // Loads the utility table; a failed or empty read leaves what was loaded before.
    void LoadUtilities();
    // The value of the utility type (exact text); "" when it is not loaded.
    QString Value(const QString& pType) const;

  private:
    KeyedList<QString> values_;
};

// The shared instance, created on first use.
clsUtilities& Utilities();

// Name suffixes separated by ";", in the order they are tried.
inline constexpr const char* SuffixesUtility = "SUFFIXES";
// The highest component version that has started against the database.
inline constexpr const char* VersionUtility = "VERSION";
// A month/day/year date used by the CF4 document.
inline constexpr const char* Cf4RuleDateUtility = "CF42020-057";
// Size limit of one uploaded supporting document, in megabytes.
inline constexpr const char* DocumentSizeLimitUtility = "DOCUMENTSIZELIMIT";

}  // namespace eclaims
