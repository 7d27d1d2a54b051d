#pragma once
// The running component's version. The utility row "VERSION" records the highest version
// that has started against a hospital database, and the user log stamps every row with it.

#include <QString>

namespace eclaims {

inline constexpr int kVersionMajor = 8;
inline constexpr int kVersionMinor = 5;
inline constexpr int kVersionRevision = 313;

// Major, minor and revision in decimal, joined with no separator: 8.5.313 gives "85313".
inline QString VersionNumberText() {
    return QString::number(kVersionMajor) + QString::number(kVersionMinor) +
           QString::number(kVersionRevision);
}

// "v." then major, minor and revision joined by points: "v.8.5.313".
inline QString VersionLogText() {
    return QStringLiteral("v.%1.%2.%3").arg(kVersionMajor).arg(kVersionMinor).arg(kVersionRevision);
}

}  // namespace eclaims
