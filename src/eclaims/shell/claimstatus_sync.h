#pragma once
// The claim-status synchronising program, a separate program in the component's folder that
// brings the insurer's claim statuses and counts up to date. It is started and not waited for.
//
// Its arguments travel as a list, so a value holding a blank stays one argument. The password
// it needs never goes on its command line, where every user of the machine could read it: it
// is written as one line to the program's standard input, which only the program reads.

#include <QString>
#include <QStringList>
#include <functional>

namespace eclaims {

inline constexpr const char* kClaimStatusSyncProgram = "Quelta.ClaimStatus.Synchronize.Console.exe";

// The program's path in the component's folder.
QString ClaimStatusSyncProgramPath();

// Starts the program with the arguments and the password on its standard input. Throws
// AutomationError (file not found, with the program's path) when it cannot be started.
void StartClaimStatusSync(const QStringList& arguments, const QString& password);

// Tests observe the start in place of a real process: program path, arguments, password.
using ClaimStatusSyncStarter =
    std::function<bool(const QString&, const QStringList&, const QString&)>;
void setClaimStatusSyncStarter(ClaimStatusSyncStarter starter);  // empty restores the real one

}  // namespace eclaims
