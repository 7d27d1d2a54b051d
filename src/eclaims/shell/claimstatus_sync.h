#pragma once
// The claim-status synchronising program, a separate program in the component's folder that
// brings the insurer's claim statuses and counts up to date. It is started and not waited for.
//
// Its arguments travel as a list, so a value holding a blank stays one argument. The program
// takes the storage password as its last argument; that is its interface, so the password
// is passed there and nowhere else (never to a log or a message).

#include <QString>
#include <QStringList>
#include <functional>

namespace eclaims {

inline constexpr const char* kClaimStatusSyncProgram = "Quelta.ClaimStatus.Synchronize.Console.exe";

// The program's path in the component's folder.
QString ClaimStatusSyncProgramPath();

// Starts the program with the arguments followed by the password. Throws AutomationError
// (file not found, with the program's path, never the password) when it cannot be started.
void StartClaimStatusSync(const QStringList& arguments, const QString& password);

// Tests observe the start in place of a real process: program path, arguments, password.
using ClaimStatusSyncStarter =
    std::function<bool(const QString&, const QStringList&, const QString&)>;
void setClaimStatusSyncStarter(ClaimStatusSyncStarter starter);  // empty restores the real one

}  // namespace eclaims
