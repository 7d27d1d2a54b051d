#pragma once
// The special-consideration sessions of one admission (procedure name and session date), for
// the claim document writers. Sessions are at 1 to GetCount(); element 0 is left empty.
//
// Unlike the other database procedures it shows nothing: an error of the load is raised to
// the caller as ProceduresError, with the source "Procedures".

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <stdexcept>

namespace eclaims {

class ProceduresError : public std::runtime_error {
  public:
    explicit ProceduresError(const QString& description)
        : std::runtime_error(description.toStdString()) {}
    QString Description() const { return QString::fromStdString(what()); }
    QString Source() const { return "Procedures"; }
};

class clsProcedures {
  public:
    // Reads the sessions of the admission set by SetIdNum, replacing the lists. True when at
    // least one session was read; without sessions the lists hold element 0 only and the
    // count keeps its last value. A failed load leaves no lists (any index fails).
    bool LoadProcedures();
    // The number of sessions of the last load that found any.
    qint16 GetCount() const { return Count_; }
    void SetIdNum(const QString& IdNum) { IdNum_ = IdNum; }
    // Throw std::out_of_range outside 0 to the loaded size, and before the first load.
    QString GetProcedureName(qint16 Index) const;
    QDateTime GetSessionDate(qint16 Index) const;

  private:
    QString IdNum_;
    qint16 Count_ = 0;
    std::optional<QStringList> names_;
    std::optional<QList<QDateTime>> dates_;
};

}  // namespace eclaims
