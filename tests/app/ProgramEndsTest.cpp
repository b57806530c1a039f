#include "support/TempDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>
#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

// The real program, started as a person starts it, on a data folder of the
// test's own: a start that cannot have its data folder must end, with its
// exit code, instead of standing without a window for ever.
namespace {

// Generous: a start under a loaded machine still ends long before this.
constexpr int kEndsWithinMs = 30000;

class ProgramEndsTest : public TempDir
{
protected:
    static QString program()
    {
        return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(QUORVEL_PROGRAM));
    }

    // The program's environment with its folders under `home`; its server is
    // a port nobody listens on.
    static QProcessEnvironment environment(const QString &home)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        QDir(home).mkpath(QStringLiteral("run"));
        QFile::setPermissions(QDir(home).filePath(QStringLiteral("run")),
            QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        env.insert(QStringLiteral("HOME"), home);
        env.insert(QStringLiteral("XDG_DATA_HOME"), QDir(home).filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), QDir(home).filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), QDir(home).filePath(QStringLiteral("cache")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), QDir(home).filePath(QStringLiteral("run")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QUORVEL_CONFIG"), QDir(home).filePath(QStringLiteral("none.json")));
        env.insert(QStringLiteral("QUORVEL_API_URL"), QStringLiteral("http://127.0.0.1:9/api"));
        env.insert(QStringLiteral("QUORVEL_REMOTE_CONFIG_URL"), QStringLiteral("http://127.0.0.1:9/config"));
        return env;
    }

    static QString dataFolder(const QString &home)
    {
        return QDir(home).filePath(QStringLiteral("data/Quorvel/Quorvel"));
    }

    static void start(QProcess &process, const QString &home)
    {
        process.setProcessEnvironment(environment(home));
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(program(), {});
        ASSERT_TRUE(process.waitForStarted()) << process.errorString().toStdString();
    }
};

TEST_F(ProgramEndsTest, SecondStartOnOneDataFolderEndsWithItsExitCode)
{
    QProcess first;
    start(first, path());
    // The first holds the folder once its lock file is there.
    const QString lock = QDir(dataFolder(path())).filePath(QStringLiteral("quorvel.lock"));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return QFile::exists(lock) || first.state() == QProcess::NotRunning; }, kEndsWithinMs));
    ASSERT_EQ(first.state(), QProcess::Running) << first.readAll().toStdString();

    const qint64 holder = first.processId();
    QProcess second;
    start(second, path());
    const bool ended = second.waitForFinished(kEndsWithinMs);
    const QByteArray said = second.readAll();
    if (!ended)
        second.kill(), second.waitForFinished();
    first.kill();
    first.waitForFinished();
    ASSERT_TRUE(ended) << "the second start never ended";
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 1);
    EXPECT_TRUE(said.contains("already running on this data folder (process " + QByteArray::number(holder)))
        << said.toStdString();
}

TEST_F(ProgramEndsTest, StartOnAFullDiskEndsAndSaysSo)
{
#ifdef Q_OS_LINUX
    // A small file system of the test's own, filled to the last byte. Making
    // one needs root; elsewhere the case cannot be set up and is skipped.
    if (::geteuid() != 0)
        GTEST_SKIP() << "mounting a small file system needs root";
    const QString home = filePath(QStringLiteral("full"));
    ASSERT_TRUE(QDir().mkpath(home));
    if (QProcess::execute(QStringLiteral("mount"),
            { QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                QStringLiteral("size=64k,mode=0700"), QStringLiteral("tmpfs"), home })
        != 0)
        GTEST_SKIP() << "no small file system can be mounted here";
    struct Unmount
    {
        QString at;
        ~Unmount() { QProcess::execute(QStringLiteral("umount"), { QStringLiteral("-l"), at }); }
    } unmount { home };
    ASSERT_TRUE(QDir().mkpath(dataFolder(home)));
    ASSERT_TRUE(QDir().mkpath(QDir(home).filePath(QStringLiteral("run"))));
    {
        QFile filler(QDir(home).filePath(QStringLiteral("filler")));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size() && filler.flush()) { }
    }

    QProcess started;
    start(started, home);
    const bool ended = started.waitForFinished(kEndsWithinMs);
    const QByteArray said = started.readAll();
    if (!ended)
        started.kill(), started.waitForFinished();
    ASSERT_TRUE(ended) << "a start on a full disk never ended";
    EXPECT_EQ(started.exitCode(), 1);
    EXPECT_TRUE(said.contains("cannot be written")) << said.toStdString();
    EXPECT_FALSE(said.contains("process 0")) << said.toStdString();
#else
    GTEST_SKIP() << "the full disk is set up on Linux only";
#endif
}

// --help, --version and a bad value answer on a machine without a display:
// no window system is reached, and the start never waits.
TEST_F(ProgramEndsTest, TheCommandLineAnswersWithoutADisplay)
{
    QProcessEnvironment env = environment(path());
    for (const char *name : { "QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY" })
        env.remove(QString::fromLatin1(name));
    const struct
    {
        QStringList arguments;
        int exitCode;
        const char *says;
    } cases[] = {
        { { QStringLiteral("--help") }, 0, "--data-folder <folder>" },
        { { QStringLiteral("--version") }, 0, "Quorvel " },
        { { QStringLiteral("--version") }, 0, " (commit " },
        { { QStringLiteral("--api-url"), QStringLiteral("ftp://shop.example.com/api") }, 2,
            "not an https address" },
        { { QStringLiteral("--data-folder"), QStringLiteral("/dev/null") }, 2, "is not a folder" },
        { { QStringLiteral("--bogus-flag") }, 2, "Unknown option 'bogus-flag'" },
        { { QStringLiteral("foo") }, 2, "Unexpected argument \"foo\"" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        QProcess run;
        run.setProcessEnvironment(env);
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.start(program(), c.arguments);
        ASSERT_TRUE(run.waitForStarted()) << run.errorString().toStdString();
        const bool ended = run.waitForFinished(kEndsWithinMs);
        if (!ended)
            run.kill(), run.waitForFinished();
        const QByteArray said = run.readAll();
        ASSERT_TRUE(ended) << said.toStdString();
        EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(run.exitCode(), c.exitCode) << said.toStdString();
        EXPECT_TRUE(said.contains(c.says)) << said.toStdString();
    }
}

// A person's console holds what went wrong, not what the program is doing:
// a plain start prints no debug line and no line of no area. The start-up's own area is asked for,
// so that its route line tells how far the start has come.
TEST_F(ProgramEndsTest, APlainStartPrintsNoDebugLines)
{
    QProcessEnvironment env = environment(path());
    env.insert(QStringLiteral("QT_MESSAGE_PATTERN"), QStringLiteral("%{type} %{category}: %{message}"));
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("quorvel.app.debug=true"));
    QProcess run;
    run.setProcessEnvironment(env);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(program(), {});
    ASSERT_TRUE(run.waitForStarted()) << run.errorString().toStdString();
    QByteArray said;
    const bool routed = QTest::qWaitFor(
        [&] {
            said += run.readAll();
            return said.contains("route go") || run.state() == QProcess::NotRunning;
        },
        kEndsWithinMs);
    run.kill();
    run.waitForFinished();
    said += run.readAll();
    ASSERT_TRUE(routed && said.contains("route go")) << said.toStdString();
    QStringList debugLines;
    for (const QByteArray &line : said.split('\n')) {
        // A debug line of any other area, or a line of no area at all (a
        // plain qDebug or qInfo) that only says what the program is doing.
        const bool debug = line.startsWith("debug ") && !line.startsWith("debug quorvel.app:");
        if (debug || line.startsWith("info default:"))
            debugLines << QString::fromUtf8(line);
    }
    EXPECT_TRUE(debugLines.isEmpty()) << debugLines.join(u'\n').toStdString();
}

} // namespace
