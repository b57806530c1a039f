// A scene of tools/screens played as the tool plays it: its replies on the
// fake server, its person signed in, its routes opened in the window.

#include "scene/Scene.h"
#include "controllers/AuthController.h"
#include "controllers/ContactController.h"
#include "controllers/shop/ShopController.h"
#include "support/ProgramWindow.h"
#include "utils/Router.h"

#include <QFile>
#include <QImage>
#include <QQuickItem>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString kShopScene = QStringLiteral(QUORVEL_SCENES_DIR "/shop.json");
const QString kBuyerScene = QStringLiteral(QUORVEL_SCENES_DIR "/buyer.json");

// Whether a shown text of the window reads `text`.
bool showsText(QQuickItem *item, const QString &text)
{
    if (!item || !item->isVisible())
        return false;
    if (item->inherits("QQuickText") && item->property("text").toString() == text)
        return true;
    const QList<QQuickItem *> children = item->childItems();
    return std::any_of(children.cbegin(), children.cend(), [&](QQuickItem *c) { return showsText(c, text); });
}

class SceneTest : public ProgramWindowTest
{
};

TEST_F(SceneTest, TheShopSceneSignsItsOwnerInAndItsCustomersReachTheWindow)
{
    QString error;
    const std::optional<Scene> scene = Scene::load(kShopScene, &error);
    ASSERT_TRUE(scene) << error.toStdString();
    ASSERT_FALSE(scene->shots.isEmpty());
    scene->script(server);
    ASSERT_NO_FATAL_FAILURE(startProgram(390, 844));
    scene->signIn(server);
    EXPECT_TRUE(AuthController::instance()->isLogged());
    EXPECT_EQ(ShopController::instance()->currentShop().id, scene->shop.id);
    // The address book is open: no page asks for it.
    EXPECT_FALSE(ContactController::instance()->contacts().isEmpty());

    startUp->router()->offAll(scene->shots.constFirst().route);
    WAIT_FOR(find(u"customersList"_s) && find(u"customersList"_s)->property("count").toInt() == 8);
    WAIT_FOR(showsText(window->contentItem(), u"Ngo Bassa Mireille"_s));
    // Pictures come from the scene's files, at the fake server's address.
    const auto pictureAsked = [this] {
        const QList<FakeRequest> asked = server.requests();
        return std::any_of(asked.cbegin(), asked.cend(),
            [](const FakeRequest &r) { return r.path == u"/pictures/avatar.png"_s; });
    };
    WAIT_FOR(pictureAsked());
}

// The buyer's map picker draws the tiles the scene draws for it, each place
// its own picture.
TEST_F(SceneTest, TheBuyerSceneDrawsTheTilesItsMapAsksFor)
{
    QString error;
    const std::optional<Scene> scene = Scene::load(kBuyerScene, &error);
    ASSERT_TRUE(scene) << error.toStdString();
    EXPECT_TRUE(scene->mapTiles);
    scene->script(server);
    ASSERT_NO_FATAL_FAILURE(startProgram(390, 844));
    scene->signIn(server);
    startUp->router()->offAll(u"/search-map"_s);
    WAIT_FOR(find(u"mapView"_s) && find(u"mapView"_s)->property("loadedTiles").toInt() >= 4
        && find(u"mapView"_s)->property("pendingTiles").toInt() == 0);
    EXPECT_EQ(find(u"mapView"_s)->property("failedTiles").toInt(), 0);

    const QImage tile = QImage::fromData(drawnTile(16, 35000, 31000), "PNG");
    EXPECT_EQ(tile.size(), QSize(256, 256));
    EXPECT_NE(drawnTile(16, 35000, 31000), drawnTile(16, 35001, 31000));
    EXPECT_EQ(drawnTile(16, 35000, 31000), drawnTile(16, 35000, 31000)) << "drawn the same every time";
}

// The import scene shows a run on its way: its shot is taken a while after
// the page opened, while the orders' reply is held back.
TEST_F(SceneTest, TheImportSceneHoldsTheOrdersAndGrabsTheRunOnItsWay)
{
    QString error;
    const std::optional<Scene> scene = Scene::load(QStringLiteral(QUORVEL_SCENES_DIR "/import.json"), &error);
    ASSERT_TRUE(scene) << error.toStdString();
    ASSERT_EQ(scene->shots.size(), 1);
    EXPECT_GT(scene->shots.constFirst().grabMs, 0);
    for (const SceneReply &r : scene->replies)
        EXPECT_EQ(r.delayMs > 0, r.path == u"/api/orders"_s) << r.path.toStdString();
}

TEST_F(SceneTest, AFaultySceneIsRefusedSayingWhy)
{
    const struct
    {
        const char *text, *says;
    } cases[] = {
        { "[1]", "not a JSON object" },
        { "{\"session\":{\"as\":\"guest\"}}", "\"owner\" or \"buyer\"" },
        { "{\"session\":{\"as\":\"owner\",\"user\":{\"id\":7}}}", "needs a shop" },
        { "{\"replies\":{\"GET api\":{}}}", "is not \"METHOD /path\"" },
        { "{\"routes\":[\"profile\"]}", "does not start with" },
        { "{\"files\":{\"/a.png\":\"missing.png\"}}", "file" },
        { "{\"replies\":{\"GET /api/a\":{}},\"delays\":{\"GET /api/b\":100}}", "names no reply" },
    };
    QString failures;
    for (const auto &c : cases) {
        const QString file = filePath(u"scene.json"_s);
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(c.text);
        out.close();
        QString error;
        const std::optional<Scene> scene = Scene::load(file, &error);
        if (scene || !error.contains(QString::fromUtf8(c.says)))
            failures += QString::fromUtf8(c.text) + u" -> "_s + error + u'\n';
    }
    EXPECT_TRUE(failures.isEmpty()) << failures.toStdString();
}

} // namespace
