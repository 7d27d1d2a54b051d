#pragma once
// What the operating system gives the module: the component's folder, special folders,
// the per-user settings store, the clock, outside programs and the desktop's opener.
// Every root can be redirected by tests.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>

namespace platform::os {

// ---- folders -------------------------------------------------------------------------
// The component's folder: certificate, DTDs, gateway configuration, Dump, EXPORT, IMPORT.
// Defaults to the folder of the running program.
QString componentFolder();
void setComponentFolder(const QString& folder);  // empty restores the default

enum class SpecialFolder { Documents, Temporary, AppData };
// The folder (created when missing). Tests point a root elsewhere with setSpecialFolder.
QString specialFolder(SpecialFolder which);
void setSpecialFolder(SpecialFolder which, const QString& folder);  // empty restores default

// Joins path pieces with the platform's separator, keeping their case.
QString joinPath(const QString& a, const QString& b);
QString joinPath(std::initializer_list<QString> parts);

// The longest file name, in bytes of its UTF-8 form, that the file systems take.
inline constexpr int kMaxFileNameBytes = 255;
// What a name from data is fitted to by default: room is left for what a writer adds beside
// the name while the file is written (a safe save's ".XXXXXX", the Dump copy's ".part").
inline constexpr int kFileNameBytes = kMaxFileNameBytes - 15;

// A name that comes from data and goes into a file name: path separators, "..", control
// characters and characters not allowed in file names are replaced by '_', and the result is
// fitted as fitFileName does. Never empty.
QString safeFileName(const QString& name, int maxBytes = kFileNameBytes);
// A name made of plain pieces, fitted for a folder: a leading "." becomes '_' (a name from data
// makes no hidden file), and a name longer than maxBytes bytes of UTF-8 is cut on a character
// boundary, before its extension (the text after its last point) when that is short, so that
// the extension stays whole. A caller that adds to the name later (a counter, a temporary
// suffix) passes what is left for the name. Never empty.
QString fitFileName(const QString& name, int maxBytes = kFileNameBytes);
// The longest start of `text` whose UTF-8 form has at most maxBytes bytes, never cutting a
// character (a letter with its accents stays whole).
QString capUtf8(const QString& text, int maxBytes);

// ---- per-user settings store --------------------------------------------------------------
// QSettings of organisation "QUELTA", application "ECLAIMS".
QVariant userSetting(const QString& section, const QString& key, const QVariant& fallback = {});
void setUserSetting(const QString& section, const QString& key, const QVariant& value);
// Tests keep the store in a file of their own.
void setUserSettingsFile(const QString& iniFile);  // empty restores the platform store

// ---- clock --------------------------------------------------------------------------------
QDateTime now();
QDate today();
void setClock(const QDateTime& fixed);  // an invalid QDateTime restores the real clock

// ---- outside programs -------------------------------------------------------------------
// Starts a program with an argument list (never a shell string) and does not wait.
// Returns false when it could not be started.
bool startDetached(const QString& program, const QStringList& args,
                   const QString& workingFolder = {});
// The same, with `input` as the program's whole standard input: a pipe that the program reads
// to its end, so a secret handed over this way never shows in the process list. The input
// must fit a pipe's buffer (a few kilobytes are safe); a larger one is refused.
bool startDetachedWithInput(const QString& program, const QStringList& args,
                            const QString& workingFolder, const QByteArray& input);
struct RunResult {
    bool started = false;
    bool finished = false;  // false on time-out (the process is then killed)
    int exitCode = -1;
    QByteArray output;  // standard output and standard error together
};
RunResult run(const QString& program, const QStringList& args, int timeoutMs);

// Opens a file or an address with the desktop (xdg-open). False when the desktop has no
// program for it (no xdg-open; for a file, no application for its type) or none could be
// started. Tests install an opener that records what was opened.
bool openWithDesktop(const QString& pathOrUrl);
void setDesktopOpener(std::function<bool(const QString&)> opener);  // empty restores default

// Launches recorded by tests in place of real processes (startDetached only).
void setProgramStarter(
    std::function<bool(const QString&, const QStringList&, const QString&)> starter);

}  // namespace platform::os
