#pragma once
// The module's shell object: the per-user settings store (section "ECLAIMS" of the store of
// application "QUELTA") where the window state is remembered between uses.

#include <QString>

namespace eclaims {

// The per-user value that remembers the view the user last switched to.
inline constexpr const char* kFormStateSection = "ECLAIMS";
inline constexpr const char* kFormStateKey = "FormState";
inline constexpr const char* kFormStateServices = "SERVICES";
inline constexpr const char* kFormStateDashboard = "DASHBOARD";

class ScriptShell {
  public:
    // A value of the module's section; "" when it was never written.
    QString RegRead(const QString& key) const;
    void RegWrite(const QString& key, const QString& value);

    QString FormState() const { return RegRead(kFormStateKey); }
    void SetFormState(const QString& value) { RegWrite(kFormStateKey, value); }
};

}  // namespace eclaims
