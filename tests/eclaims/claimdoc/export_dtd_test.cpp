// The plain export document's DTD repeats the claim document's: every declaration the two share
// is the same, so that one cannot drift from the other. They differ only in the claim's last
// attribute and in the documents element.

#include <gtest/gtest.h>

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QStringList>

#include "support/support.h"

namespace {

// The declarations of a DTD by kind and name ("ELEMENT CLAIM", "ATTLIST CLAIM"), each with its
// white space folded; comments are left out.
QMap<QString, QString> declarations(const QString& file) {
    QFile f(testsupport::sourcePath("resources/dtd/" + file));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
    QString text = QString::fromUtf8(f.readAll());
    text.remove(QRegularExpression("<!--.*?-->", QRegularExpression::DotMatchesEverythingOption));
    QMap<QString, QString> found;
    static const QRegularExpression decl(R"(<!(ELEMENT|ATTLIST)\s+(\S+)((?:[^>"]|"[^"]*")*)>)");
    for (auto it = decl.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        const QString key = m.captured(1) + " " + m.captured(2);
        EXPECT_FALSE(found.contains(key)) << file.toStdString() << ": " << key.toStdString();
        found[key] = m.captured(3).simplified();
    }
    return found;
}

TEST(ExportDtd, SharesEveryDeclarationOfTheClaimDocumentButTheClaimsEndAndItsDocuments) {
    const QMap<QString, QString> claim = declarations("eClaims.dtd");
    const QMap<QString, QString> exported = declarations("eClaimsExport.dtd");
    ASSERT_GT(claim.size(), 20);

    QStringList onlyClaim, onlyExport;
    for (auto it = claim.cbegin(); it != claim.cend(); ++it) {
        if (!exported.contains(it.key())) {
            onlyClaim << it.key();
        } else if (it.key() != "ELEMENT CLAIM" && it.key() != "ATTLIST CLAIM") {
            EXPECT_EQ(exported[it.key()], it.value()) << it.key().toStdString();
        }
    }
    for (auto it = exported.cbegin(); it != exported.cend(); ++it)
        if (!claim.contains(it.key())) onlyExport << it.key();
    EXPECT_EQ(onlyClaim, (QStringList{"ELEMENT DOCUMENTS"}));
    EXPECT_EQ(onlyExport, (QStringList{"ATTLIST OFFLINEDOCUMENT", "ELEMENT OFFLINEDOCUMENT",
                                       "ELEMENT OFFLINEDOCUMENTS"}));

    // The claim: the same attributes with the series number last, the stored files in place of
    // the documents list.
    EXPECT_EQ(exported["ATTLIST CLAIM"],
              claim["ATTLIST CLAIM"] + " pClaimSeriesLhio CDATA #REQUIRED");
    QString claimContent = claim["ELEMENT CLAIM"];
    EXPECT_EQ(exported["ELEMENT CLAIM"], claimContent.replace("DOCUMENTS)", "OFFLINEDOCUMENTS)"));
}

}  // namespace
