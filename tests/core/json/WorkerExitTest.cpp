// Work the program hands to its workers and the end of the program: what is
// still running when the application object goes is finished while the rest
// of the program (the JSON reader's tables among it) is still there.

#include "core/Worker.h"
#include "core/json/JsonDoc.h"
#include "support/TestChild.h"

#include <QProcess>
#include <QtConcurrent/QtConcurrentRun>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>

namespace {

std::atomic<bool> g_parsed { false };

// Runs as the application object goes, after the workers' own routine:
// routines run in the reverse order they were added, and this one is added
// before the pool exists.
void sayWhetherTheWorkIsDone()
{
    std::printf(g_parsed ? "parsed before the end\n" : "still parsing at the end\n");
    std::fflush(stdout);
}

} // namespace

// Starts a long decode on the workers (on a thread that has read no JSON
// yet) and ends at once.
QUORVEL_TEST_CHILD(parseAtExit)
{
    qAddPostRoutine(sayWhetherTheWorkIsDone);
    QThreadPool *pool = workerPool();
    (void)JsonDoc::parse("[1]");
    QByteArray text = "[";
    for (int i = 0; i < 20000; ++i)
        text += R"({"id":1,"title":"Boutique","shops":[{"id":2}]},)";
    text += "{}]";
    (void)QtConcurrent::run(pool, [text] {
        for (int round = 0; round < 40; ++round)
            (void)JsonDoc::parse(text);
        g_parsed = true;
    });
    return 0;
}

TEST(WorkerExit, WorkStillRunningWhenTheProgramEndsFinishesBeforeItsStaticsGo)
{
    QProcess child;
    startTestChild(child, QStringLiteral("parseAtExit"));
    ASSERT_TRUE(child.waitForFinished(120000));
    const QByteArray out = child.readAllStandardOutput();
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << child.readAllStandardError().toStdString();
    EXPECT_EQ(child.exitCode(), 0);
    EXPECT_TRUE(out.contains("parsed before the end")) << out.toStdString();
}
