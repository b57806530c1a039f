#include "TestChild.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Views draw with the software scene graph: an OpenGL context offscreen
    // comes from the driver's own threads, and under a full machine's load
    // making one can fail and abort the test. Our views use no shaders.
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    if (const auto child = runTestChild(QCoreApplication::arguments()))
        return *child;
    return RUN_ALL_TESTS();
}
