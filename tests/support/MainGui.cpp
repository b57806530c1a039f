#include "TestChild.h"

#include <QApplication>
#include <QQuickWindow>
#include <gtest/gtest.h>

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
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    if (const auto child = runTestChild(QCoreApplication::arguments()))
        return *child;
    return RUN_ALL_TESTS();
}
