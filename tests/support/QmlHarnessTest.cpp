#include "support/QmlHarness.h"

#include <QFileInfo>
#include <QQuickItem>
#include <QQuickWindow>
#include <gtest/gtest.h>

namespace {

QUrl probe()
{
    return QUrl::fromLocalFile(
        QFileInfo(QStringLiteral(QUORVEL_SUPPORT_DIR "/qml/HarnessProbe.qml")).absoluteFilePath());
}

TEST(QmlHarness, TypesIntoAFieldAndClicksAButton)
{
    QmlHarness harness;
    ASSERT_TRUE(harness.load(probe())) << harness.errors().toStdString();
    EXPECT_EQ(harness.window()->size(), QSize(390, 844));
    EXPECT_EQ(harness.root()->property("width").toInt(), 390);

    ASSERT_TRUE(harness.type(QStringLiteral("nameField"), QStringLiteral("Ada")));
    EXPECT_EQ(harness.find(QStringLiteral("nameField"))->property("text").toString(), QStringLiteral("Ada"));
    ASSERT_TRUE(harness.click(QStringLiteral("greetButton")));
    EXPECT_EQ(
        harness.find(QStringLiteral("greeting"))->property("text").toString(), QStringLiteral("Hello Ada"));
}

TEST(QmlHarness, RefusesMissingAndDisabledItems)
{
    QmlHarness harness;
    ASSERT_TRUE(harness.load(probe(), {}, QSize(820, 1180)));
    EXPECT_EQ(harness.window()->size(), QSize(820, 1180));
    EXPECT_EQ(harness.find(QStringLiteral("nothingByThisName")), nullptr);
    EXPECT_FALSE(harness.click(QStringLiteral("nothingByThisName")));
    EXPECT_FALSE(harness.click(QStringLiteral("disabledButton")));
    EXPECT_EQ(harness.find(QStringLiteral("greeting"))->property("text").toString(), QString());
}

TEST(QmlHarness, ReportsComponentErrors)
{
    QmlHarness harness;
    EXPECT_FALSE(harness.load(QmlHarness::module(QStringLiteral("no/Such.qml"))));
    EXPECT_FALSE(harness.errors().isEmpty());
    EXPECT_EQ(harness.window(), nullptr);
}

// The test main asks for the software scene graph whatever the environment
// says: an OpenGL context offscreen cannot always be made, and a view test
// that fails to make one aborts before any check.
TEST(QmlHarness, ViewsDrawWithTheSoftwareSceneGraphWhateverTheEnvironmentSays)
{
    QmlHarness harness;
    ASSERT_TRUE(harness.load(probe())) << harness.errors().toStdString();
    EXPECT_EQ(QQuickWindow::sceneGraphBackend(), QStringLiteral("software"));
    ASSERT_NE(harness.window()->rendererInterface(), nullptr);
    EXPECT_EQ(harness.window()->rendererInterface()->graphicsApi(), QSGRendererInterface::Software);
}

} // namespace
