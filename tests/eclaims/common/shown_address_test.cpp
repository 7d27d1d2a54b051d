// Addresses as the module shows them: the account of a user part is left out, the rest is kept
// as written.

#include <gtest/gtest.h>

#include "eclaims/common/shown_address.h"
#include "support/support.h"

namespace {

TEST(ShownAddress, TheUserPartIsLeftOutAndTheRestKeptAsWritten) {
    const struct {
        const char* address;
        const char* shown;
    } cases[] = {
        {"http://user:pass@host.example/claims", "http://host.example/claims"},
        {"https://user@10.0.0.1:8443/a?b=c", "https://10.0.0.1:8443/a?b=c"},
        {"http://u:p%40ss@word@host:80", "http://host:80"},  // "@" inside the password
        {"http://user:pass@[::1]:8090/x#y", "http://[::1]:8090/x#y"},
        {"user:pass@host/path", "host/path"},  // no scheme
        {"//user:pass@host/path", "//host/path"},
        {"http://host.example/path@v2?mail=a@b", "http://host.example/path@v2?mail=a@b"},
        {"http://127.0.0.1:9/claims-service", "http://127.0.0.1:9/claims-service"},
        {"http://exa mple^/%zz", "http://exa mple^/%zz"},  // not a valid URL: shown as it is
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(eclaims::AddressWithoutAccount(QString::fromUtf8(c.address)),
                  QString::fromUtf8(c.shown))
            << c.address;
}

}  // namespace
