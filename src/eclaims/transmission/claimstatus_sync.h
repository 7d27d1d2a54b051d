#pragma once
// The claim-status synchronising program, a separate program in the component's folder that
// brings the insurer's claim statuses and counts up to date. It is started and not waited for.
//
// Its arguments travel as a list, so a value holding a blank stays one argument. A password is
// never among them, where every local user could read it in the process list: it is the
// program's standard input, written whole before the start (and never to a log or a message).
//
// Both starts go through StartClaimStatusSync: at start-up with the hospital code, the claim
// count storage address and the storage user, the storage password on standard input; from the
// dashboard with the hospital code, the user's employee code and the period's first and last
// day ("MM/dd/yyyy"), the payload password on standard input.

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

namespace eclaims {

inline constexpr const char* kClaimStatusSyncProgram = "Quelta.ClaimStatus.Synchronize.Console.exe";

// The program's path in the component's folder.
QString ClaimStatusSyncProgramPath();

// Starts the program with the arguments, the password on its standard input. Throws
// AutomationError (file not found, with the program's path, never the password) when it cannot
// be started.
void StartClaimStatusSync(const QStringList& arguments, const QString& password);

// The dashboard's start for a period: the hospital code, the user's employee code and the
// period's first and last day written "MM/dd/yyyy" (a first day after the last is passed as it
// is), the settings' payload password on standard input. Throws as StartClaimStatusSync.
void StartPeriodClaimStatusSync(const QString& hospitalCode, const QString& employeeCode,
                                const QDate& startDate, const QDate& endDate,
                                const QString& payloadPassword);

// Tests observe the start in place of a real process: program path, arguments, password.
using ClaimStatusSyncStarter =
    std::function<bool(const QString&, const QStringList&, const QString&)>;
void setClaimStatusSyncStarter(ClaimStatusSyncStarter starter);  // empty restores the real one

}  // namespace eclaims
