/*
 * Loads the main window's QML through the harness and checks that it opens with its title and
 * under the Material style.
 */
#include "support/QmlHarness.h"

#include <QQuickStyle>
#include <QQuickWindow>
#include <gtest/gtest.h>

TEST(AppStarts, MainWindowHasTitleAndMaterialStyle)
{
    QmlHarness harness;
    ASSERT_TRUE(harness.load(QmlHarness::module(QStringLiteral("Main.qml"))))
        << harness.errors().toStdString();
    ASSERT_NE(harness.window(), nullptr);
    EXPECT_EQ(harness.window()->title(), QStringLiteral("Quorvel"));
    EXPECT_EQ(QQuickStyle::name(), QStringLiteral("Material"));
}
