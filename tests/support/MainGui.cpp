#include "TestChild.h"
#include "platform/ProgramServices.h"
#include "support/CaseReset.h"

#include <QApplication>
#include <QQuickWindow>
#include <gtest/gtest.h>

#include <cstdio>

namespace {

QtMessageHandler qtHandler = nullptr;

// A fatal message (a scene graph that cannot start, say) also tells which
// scene graph was asked for and what the environment said of it.
void explainFatal(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr,
            "scene graph asked for: \"%s\"; QT_QUICK_BACKEND=\"%s\" QMLSCENE_DEVICE=\"%s\" DISPLAY=\"%s\"\n",
            qPrintable(QQuickWindow::sceneGraphBackend()), qgetenv("QT_QUICK_BACKEND").constData(),
            qgetenv("QMLSCENE_DEVICE").constData(), qgetenv("DISPLAY").constData());
    }
    qtHandler(type, context, message);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Views draw with the software scene graph: an OpenGL context offscreen
    // comes from the driver's own threads, and making one fails now and then
    // (under load, on some machines every other time), which aborts the test.
    // Our views use no shaders. Set through the API, it holds whatever
    // QT_QUICK_BACKEND or QMLSCENE_DEVICE the environment carries.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    qtHandler = qInstallMessageHandler(explainFatal);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    // Qt Quick picks its scene graph once, on first use, and without a lock.
    // A picture read on a loader thread uses it too: had a view's pictures
    // started before its window, the window could find the choice half made
    // and fall back to OpenGL. A window made here makes it first.
    {
        QQuickWindow first;
    }
    ProgramServices::handTo(&app, harnessServices());
    if (const auto child = runTestChild(QCoreApplication::arguments()))
        return *child;
    testing::UnitTest::GetInstance()->listeners().Append(new CaseReset);
    return RUN_ALL_TESTS();
}
