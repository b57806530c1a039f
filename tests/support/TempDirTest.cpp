#include "support/TempDir.h"

#include <QFile>

namespace {

QString firstPath;

// The two cases run in order: the second sees a different, empty folder and
// the first one's folder is gone.
class TempDirFixture : public TempDir
{
};

TEST_F(TempDirFixture, GivesAnEmptyFolder)
{
    EXPECT_TRUE(dir().exists());
    EXPECT_TRUE(dir().isEmpty());
    QFile file(filePath(QStringLiteral("note.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
    firstPath = path();
}

TEST_F(TempDirFixture, EachTestGetsAFreshFolder)
{
    EXPECT_TRUE(dir().isEmpty());
    if (!firstPath.isEmpty()) {
        EXPECT_NE(path(), firstPath);
        EXPECT_FALSE(QDir(firstPath).exists());
    }
}

} // namespace
