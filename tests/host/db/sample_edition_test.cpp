#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "host/db/hospital.h"
#include "host/db/sample_edition.h"
#include "support/support.h"

TEST(SampleEdition, AnOlderSampleIsMovedAsideWholeAndACurrentOneKept) {
    testsupport::TempDir tmp;
    const QString data = tmp.file("hospital");
    host::createSampleHospital(data);
    EXPECT_EQ(host::setAsideOutdatedSample(data), "") << "a sample of this build stays";
    ASSERT_TRUE(host::hospitalExists(data));

    testsupport::writeFile(QDir(data).filePath("sample-edition"), "older");
    const QString said = host::setAsideOutdatedSample(data);
    EXPECT_TRUE(said.contains(".old-")) << said.toStdString();
    EXPECT_FALSE(host::hospitalExists(data));
    const QStringList aside = QDir(tmp.path()).entryList({"hospital.old-*"}, QDir::Dirs);
    ASSERT_EQ(aside.size(), 1);
    EXPECT_TRUE(host::hospitalExists(QDir(tmp.path()).filePath(aside.first())))
        << "nothing of the old sample is deleted";

    host::createSampleHospital(data);
    EXPECT_EQ(host::setAsideOutdatedSample(data), "");
}
