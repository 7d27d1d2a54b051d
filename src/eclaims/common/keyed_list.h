#pragma once
// The in-memory table behind the switch, rights and utility classes: keys and values in
// parallel, looked up by exact, case-sensitive key, the first equal key winning. Before the
// first load with rows there is no table, and every look-up answers as for a missing key.

#include <QList>
#include <QString>
#include <optional>
#include <utility>

namespace eclaims {

template <class V>
class KeyedList {
  public:
    // Replaces the table by the rows given; an empty row list leaves it as it was.
    void replace(QList<std::pair<QString, V>> rows) {
        if (rows.isEmpty()) return;
        rows_ = std::move(rows);
    }
    const V* find(const QString& key) const {
        if (!rows_) return nullptr;
        for (const auto& [k, v] : *rows_)
            if (k.compare(key, Qt::CaseSensitive) == 0) return &v;
        return nullptr;
    }
    bool loaded() const { return rows_.has_value(); }
    int size() const { return rows_ ? int(rows_->size()) : 0; }

  private:
    std::optional<QList<std::pair<QString, V>>> rows_;
};

}  // namespace eclaims
