/*
 * Runs the GoogleTest cases under a QCoreApplication, unless the arguments make runTestChild give
 * an exit code, which ends the process before any case.
 */
#include "TestChild.h"
#include "platform/ProgramServices.h"
#include "support/CaseReset.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    ProgramServices::handTo(&app, harnessServices());
    if (const auto child = runTestChild(QCoreApplication::arguments()))
        return *child;
    testing::UnitTest::GetInstance()->listeners().Append(new CaseReset);
    return RUN_ALL_TESTS();
}
