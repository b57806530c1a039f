// The home sections as the running program wires them: start-up's listing
// controller, providers and store, over the fake server.

#include "app/StartUp.h"
#include "controllers/SellController.h"
#include "support/FakeServer.h"
#include "support/TempDir.h"
#include "support/Waits.h"

#include <QCoro/QCoroTask>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlEngineExtensionPlugin>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(QuorvelPlugin)

using namespace Qt::StringLiterals;

namespace {

QByteArray popularPage(QList<int> ids, int currentPage)
{
    QByteArray data;
    for (const int id : ids)
        data += (data.isEmpty() ? "" : ",")
            + u"{\"id\": %1, \"type\": \"product\", \"type_id\": %1, \"price\": 1000,"
               "\"shop\": {\"id\": 4, \"currency_code\": \"XAF\"},"
               "\"sellable\": {\"id\": %1, \"title\": \"Pagne %1\", \"price\": 1000}}"_s.arg(id).toUtf8();
    return "{\"data\": [" + data + "], \"meta\": {\"current_page\": " + QByteArray::number(currentPage)
        + ", \"per_page\": 9, \"to\": 9, \"total\": 40}}";
}

class HomeSectionsProgramTest : public TempDir
{
protected:
    void SetUp() override
    {
        TempDir::SetUp();
        QQuickStyle::setStyle(u"Material"_s);
        ASSERT_TRUE(server.isListening());
    }

    StartUp::Options options()
    {
        StartUp::Options o;
        o.dataFolder = path();
        o.osCredentialStore = false;
        CloudSettings s;
        s.apiUrl = server.url(u"/api"_s);
        s.remoteConfigUrl = server.url(u"/config"_s);
        s.allowPlainHttp = true; // the fake server speaks plain http on loopback
        o.settings = s;
        o.showWindow = true;
        return o;
    }
    QList<FakeRequest> popularAsked() const
    {
        QList<FakeRequest> out;
        for (const FakeRequest &r : server.requests())
            if (r.path == u"/api/v1/sells"_s && r.queryValue(u"section"_s) == u"popular"_s)
                out.append(r);
        return out;
    }

    FakeServer server;
};

// One GET for the section, the next page for its see-all dialog, and the
// listings staying with the program's listing controller once it closes.
TEST_F(HomeSectionsProgramTest, ThePopularSectionLoadsThroughTheProgramsControllerAndItsDialogPagesOn)
{
    server.on("GET", u"/api/v1/sells"_s, FakeReply::json(popularPage({ 1, 2 }, 1)));
    server.on("GET", u"/api/v1/sells"_s, FakeReply::json(popularPage({ 3 }, 2)));
    server.on("POST", u"/api/views"_s, FakeReply::json("{}"));
    StartUp startUp(options());
    ASSERT_TRUE(QCoro::waitFor(startUp.run()));
    auto *window = qobject_cast<QQuickWindow *>(startUp.engine()->rootObjects().value(0));
    ASSERT_NE(window, nullptr);
    window->resize(390, 844);
    SellController *sells = SellController::instance();
    ASSERT_NE(sells, nullptr);

    QQmlComponent component(startUp.engine(), QUrl(u"qrc:/Quorvel/widgets/PopularWidget.qml"_s));
    // The window owns the section, as it owns the pages it shows.
    auto *section = qobject_cast<QQuickItem *>(
        component.createWithInitialProperties({ { u"grid"_s, true } }, startUp.engine()->rootContext()));
    ASSERT_NE(section, nullptr) << qPrintable(component.errorString());
    section->setParent(window->contentItem());
    section->setParentItem(window->contentItem());
    section->setSize(QSizeF(390, 600));
    section->setZ(1000);

    WAIT_EQ(sells->popular().size(), 2);
    ASSERT_EQ(popularAsked().size(), 1);
    EXPECT_EQ(popularAsked()[0].queryValue(u"per_page"_s), u"9");
    EXPECT_EQ(popularAsked()[0].queryValue(u"page"_s), u"1");
    WAIT_EQ(section->property("page").toDouble(), 2.0);

    auto *caption = section->findChild<QQuickItem *>(u"gridContainerCaption"_s);
    ASSERT_NE(caption, nullptr);
    QTest::mouseClick(window, Qt::LeftButton, {}, caption->mapToScene(QPointF(4, 4)).toPoint());
    WAIT_EQ(popularAsked().size(), 2);
    EXPECT_EQ(popularAsked()[1].queryValue(u"page"_s), u"2");
    EXPECT_EQ(popularAsked()[1].queryValue(u"per_page"_s), u"9");
    WAIT_EQ(sells->popular().size(), 3);

    QObject *dialog = section->findChild<QObject *>(u"seeAllDialog"_s);
    ASSERT_NE(dialog, nullptr);
    WAIT_FOR(dialog->property("opened").toBool());
    QMetaObject::invokeMethod(dialog, "close");
    WAIT_FOR(!dialog->property("visible").toBool());
    EXPECT_EQ(sells->popular().size(), 3);
    EXPECT_EQ(sells->popular().last().id, 3);
    EXPECT_EQ(popularAsked().size(), 2);
}

} // namespace
