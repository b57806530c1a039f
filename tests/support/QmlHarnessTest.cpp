#include "support/QmlHarness.h"
#include "support/Frames.h"
#include "support/Waits.h"

#include <QFileInfo>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <gtest/gtest.h>

#include <memory>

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

// A drawer of a page the window does not own (as a view or a loader makes
// pages) is found by what it holds: a press waits for its slide to end, and
// the window's popups list it.
TEST(QmlHarness, APageDrawerSlidingInIsNotYetEntered)
{
    QmlHarness harness;
    ASSERT_TRUE(harness.load(probe())) << harness.errors().toStdString();
    QQmlComponent component(harness.engine());
    component.setData("import QtQuick\nimport QtQuick.Controls\n"
                      "Item { Drawer { objectName: \"probeDrawer\"; width: 300; height: 600\n"
                      "  Button { objectName: \"drawerButton\"; text: \"In\" } } }",
        QUrl(QStringLiteral("qrc:/probe/DrawerPage.qml")));
    std::unique_ptr<QObject> page(component.create());
    ASSERT_NE(page, nullptr) << component.errorString().toStdString();
    auto *pageItem = qobject_cast<QQuickItem *>(page.get());
    pageItem->setParentItem(harness.window()->contentItem());
    QObject *drawer = page->findChild<QObject *>(QStringLiteral("probeDrawer"));
    ASSERT_NE(drawer, nullptr);
    ASSERT_TRUE(harness.window()->findChildren<QObject *>(QStringLiteral("probeDrawer")).isEmpty());

    QMetaObject::invokeMethod(drawer, "open");
    QQuickItem *button = nullptr;
    WAIT_FOR((button = harness.item(QStringLiteral("drawerButton"))) != nullptr && button->isVisible());
    ASSERT_FALSE(drawer->property("opened").toBool());
    EXPECT_FALSE(popupEntered(button)) << "the drawer still slides in";
    EXPECT_TRUE(shownPopups(harness.window()).contains(drawer));
    WAIT_FOR(popupEntered(harness.item(QStringLiteral("drawerButton"))));
    EXPECT_TRUE(drawer->property("opened").toBool());
}

} // namespace
