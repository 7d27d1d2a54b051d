// A stored answer with an element of tens of thousands of attributes is refused at once, with
// the reason, and reads as the empty record.
#include <gtest/gtest.h>

#include "eclaims/records/stored_responses.h"

namespace tr = eclaims::modXmlTranslator;

namespace {

QString withAttributes(const char* root, int count) {
    QString out = QStringLiteral("<%1").arg(QLatin1String(root));
    for (int i = 0; i < count; ++i) out += QStringLiteral(" a%1=\"\"").arg(i);
    return out + QStringLiteral("/>");
}

TEST(StoredAnswers, AnElementWithTensOfThousandsOfAttributesIsRefused) {
    QString error;
    const QString receipt = withAttributes("eRECEIPT", 40000);
    const eclaims::ElectronicReceipt r = tr::TranslateReceiptXml(receipt, &error);
    EXPECT_TRUE(error.startsWith("The stored receipt is refused")) << error.toStdString();
    EXPECT_TRUE(error.contains("\"eRECEIPT\" carries more than 256 attributes"))
        << error.toStdString();
    EXPECT_EQ(r.ReceiptTicketNumber, "");

    error.clear();
    const eclaims::EligibilityResult e =
        tr::TranslateEligibilityXml(withAttributes("RESPONSE", 40000), &error);
    EXPECT_TRUE(error.contains("is refused")) << error.toStdString();
    EXPECT_TRUE(error.contains("\"RESPONSE\" carries more than 256 attributes"))
        << error.toStdString();
    EXPECT_EQ(e.isOk, "");
}

}  // namespace
