#include "eclaims/common/shown_address.h"

namespace eclaims {

QString AddressWithoutAccount(const QString& address) {
    // Taken apart by hand rather than through QUrl, so that an address QUrl would refuse or
    // re-encode is still shown as written, less its account.
    qsizetype start = address.indexOf(QStringLiteral("://"));
    if (start >= 0)
        start += 3;
    else if (address.startsWith(QStringLiteral("//")))
        start = 2;
    else
        start = 0;
    qsizetype end = address.size();
    for (QChar c : {QChar('/'), QChar('?'), QChar('#'), QChar('\\')}) {
        const qsizetype at = address.indexOf(c, start);
        if (at >= 0 && at < end) end = at;
    }
    // The host follows the last "@" of the authority: a password may hold "@" itself.
    const qsizetype at = end > start ? address.lastIndexOf(QChar('@'), end - 1) : -1;
    if (at < start) return address;
    QString shown = address;
    shown.remove(start, at + 1 - start);
    return shown;
}

}  // namespace eclaims
