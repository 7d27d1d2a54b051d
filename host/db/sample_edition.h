#pragma once
// The edition of the sample hospital: a fingerprint of its schema scripts, kept beside the
// databases, so that the stand-in host can tell a sample made by an older build.

#include <QString>

namespace host {

// Fingerprint of the schema scripts compiled into this build.
QString currentSampleEdition();
// Writes the current edition into dataFolder.
void markSampleEdition(const QString& dataFolder);
// When dataFolder holds a sample hospital of another edition, moves the whole folder aside
// (to "<folder>.old-<time>", nothing is deleted) and returns a line saying so; "" otherwise.
QString setAsideOutdatedSample(const QString& dataFolder);

}  // namespace host
