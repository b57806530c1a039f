#include "app/CommandLine.h"
#include "support/TempDir.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

using Action = CommandLine::Action;
using Stage = CommandLine::Stage;

CommandLine parsed(QStringList arguments, Stage stage = Stage::QtOptionsTaken, bool plainHttp = false)
{
    arguments.prepend(QStringLiteral("quorvel"));
    return CommandLine::parse(arguments, stage,
        { QStringLiteral("1.2.3 (commit 0123456789ab)"), [plainHttp] { return plainHttp; } });
}

class CommandLineTest : public TempDir
{
};

TEST_F(CommandLineTest, HelpAndVersionAnswerWhateverElseIsSaid)
{
    for (const QStringList &arguments : { QStringList { QStringLiteral("--help") }, { QStringLiteral("-h") },
             { QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("--help") },
             { QStringLiteral("--api-url"), QStringLiteral("ftp://x"), QStringLiteral("--help") } }) {
        const CommandLine line = parsed(arguments, Stage::QtOptionsLeft);
        SCOPED_TRACE(arguments.join(u' ').toStdString());
        ASSERT_EQ(line.action, Action::Help);
        EXPECT_TRUE(line.text.contains(u"--api-url <address>")) << line.text.toStdString();
        EXPECT_TRUE(line.text.contains(u"--data-folder <folder>"));
        EXPECT_TRUE(line.text.contains(u"--version"));
        EXPECT_TRUE(line.text.contains(u"quorvel-demo"));
        // The check's own option is not for people.
        EXPECT_FALSE(line.text.contains(u"first-frame"));
        EXPECT_EQ(line.report(), 0);
    }
    for (const char *option : { "--version", "-v" }) {
        const CommandLine line = parsed({ QString::fromLatin1(option) }, Stage::QtOptionsLeft);
        ASSERT_EQ(line.action, Action::Version) << option;
        EXPECT_EQ(line.text, u"Quorvel 1.2.3 (commit 0123456789ab)\n");
    }
}

TEST_F(CommandLineTest, NoArgumentsRunAsEver)
{
    for (const Stage stage : { Stage::QtOptionsLeft, Stage::QtOptionsTaken }) {
        const CommandLine line = parsed({}, stage);
        EXPECT_EQ(line.action, Action::Run);
        EXPECT_TRUE(line.apiUrl.isEmpty());
        EXPECT_TRUE(line.dataFolder.isEmpty());
        EXPECT_FALSE(line.exitOnFirstFrame);
    }
}

// Before Qt has taken its own options out, they are let through, and none of
// them reads as a short option of ours ("-platformtheme" holds an "h").
TEST_F(CommandLineTest, QtsOwnOptionsPassUntilTheApplicationTookThem)
{
    const QStringList qt { QStringLiteral("-platformtheme"), QStringLiteral("gtk3"),
        QStringLiteral("-reverse"), QStringLiteral("-platform"), QStringLiteral("offscreen") };
    EXPECT_EQ(parsed(qt, Stage::QtOptionsLeft).action, Action::Run);
    const CommandLine after = parsed(qt, Stage::QtOptionsTaken);
    EXPECT_EQ(after.action, Action::Error);
    EXPECT_EQ(after.report(), 2);
    const struct
    {
        QStringList arguments;
        const char *says;
    } wrong[] = {
        { { QStringLiteral("--bogus") }, "Unknown option 'bogus'" },
        { { QStringLiteral("shop.json") }, "Unexpected argument \"shop.json\"" },
        { { QStringLiteral("--api-url") }, "Missing value after '--api-url'" },
    };
    // Before the application object is made too: without a display, making
    // it would abort the program instead of saying what was wrong.
    for (const auto &w : wrong)
        for (const Stage stage : { Stage::QtOptionsLeft, Stage::QtOptionsTaken }) {
            const CommandLine line = parsed(w.arguments, stage);
            EXPECT_EQ(line.action, Action::Error) << w.says;
            EXPECT_TRUE(line.text.contains(QLatin1String(w.says))) << line.text.toStdString();
        }
    // A Qt option's value is its own, not a stray word.
    EXPECT_EQ(
        parsed({ QStringLiteral("-qwindowgeometry"), QStringLiteral("640x480"), QStringLiteral("--platform"),
                   QStringLiteral("offscreen"), QStringLiteral("-qmljsdebugger=port:3768") },
            Stage::QtOptionsLeft)
            .action,
        Action::Run);
    EXPECT_EQ(parsed({ QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("foo") },
                  Stage::QtOptionsLeft)
                  .action,
        Action::Error);
    // A missing value is an error of ours even beside one of Qt's options.
    EXPECT_EQ(
        parsed({ QStringLiteral("-reverse"), QStringLiteral("--data-folder") }, Stage::QtOptionsLeft).action,
        Action::Error);
}

TEST_F(CommandLineTest, TheServicesAddressIsCheckedBeforeTheRun)
{
    const struct
    {
        const char *value;
        bool plainHttp;
        const char *says; // nullptr: taken
    } cases[] = {
        { "https://shop.example.com/api", false, nullptr },
        { "http://127.0.0.1:8080/api", true, nullptr },
        { "http://127.0.0.1:8080/api", false, "allow_http" },
        { "ftp://shop.example.com/api", false, "not an https address" },
        { "shop.example.com", false, "not an address" },
        { "https:///api", false, "not an address" },
        { "", false, "not an address" },
        { "https://owner:secret@shop.example.com/api", false, "user name or password" },
        { "https://shop.example.com/api?x=1", false, "?query or #fragment" },
    };
    for (const auto &c : cases) {
        const CommandLine line = parsed(
            { QStringLiteral("--api-url"), QString::fromLatin1(c.value) }, Stage::QtOptionsLeft, c.plainHttp);
        SCOPED_TRACE(c.value);
        if (!c.says) {
            EXPECT_EQ(line.action, Action::Run) << line.text.toStdString();
            EXPECT_EQ(line.apiUrl, QUrl(QString::fromLatin1(c.value)));
            continue;
        }
        EXPECT_EQ(line.action, Action::Error);
        EXPECT_TRUE(line.text.contains(QLatin1String(c.says))) << line.text.toStdString();
        // A secret on the command line is never repeated back.
        EXPECT_FALSE(line.text.contains(u"secret"));
    }
}

TEST_F(CommandLineTest, TheDataFolderIsOneThatCanBeUsed)
{
    QFile file(filePath(QStringLiteral("a-file")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ASSERT_TRUE(dir().mkpath(QStringLiteral("locked")));
    QFile::setPermissions(filePath(QStringLiteral("locked")), QFile::ReadOwner | QFile::ExeOwner);
    const struct
    {
        QString value;
        const char *says; // nullptr: taken
    } cases[] = {
        { path(), nullptr },
        { filePath(QStringLiteral("new/shop")), nullptr },
        { filePath(QStringLiteral("new/../other/./shop")), nullptr },
        { filePath(QStringLiteral("a-file")), "is not a folder" },
        { filePath(QStringLiteral("a-file/shop")), "cannot be made" },
        { QString(), "empty" },
    };
    for (const auto &c : cases) {
        const CommandLine line = parsed({ QStringLiteral("--data-folder=") + c.value });
        SCOPED_TRACE(c.value.toStdString());
        if (!c.says) {
            EXPECT_EQ(line.action, Action::Run) << line.text.toStdString();
            EXPECT_EQ(line.dataFolder, QDir::cleanPath(c.value));
            continue;
        }
        EXPECT_EQ(line.action, Action::Error);
        EXPECT_TRUE(line.text.contains(QLatin1String(c.says))) << line.text.toStdString();
    }
    // Root writes anywhere: the unwritable folder is a case for others only.
    if (QFileInfo(filePath(QStringLiteral("locked"))).isWritable())
        GTEST_SKIP() << "this user writes into a read-only folder";
    EXPECT_EQ(parsed({ QStringLiteral("--data-folder"), filePath(QStringLiteral("locked")) }).action,
        Action::Error);
    EXPECT_EQ(parsed({ QStringLiteral("--data-folder"), filePath(QStringLiteral("locked/shop")) }).action,
        Action::Error);
}

TEST_F(CommandLineTest, ARelativeDataFolderIsTakenFromTheWorkingFolder)
{
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(path()));
    const CommandLine line = parsed({ QStringLiteral("--data-folder"), QStringLiteral("shop") });
    QDir::setCurrent(before);
    EXPECT_EQ(line.action, Action::Run);
    EXPECT_EQ(line.dataFolder, QDir(QDir(path()).canonicalPath()).filePath(QStringLiteral("shop")));
}

} // namespace
