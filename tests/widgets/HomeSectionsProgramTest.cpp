// The home sections as the running program wires them: start-up's listing
// controller, providers and store, over the fake server.

#include "app/StartUp.h"
#include "core/json/Json.h"
#include "features/listings/controllers/SellController.h"
#include "support/FakeServer.h"
#include "support/ProgramOptions.h"
#include "support/TempDir.h"
#include "support/Waits.h"
#include "utils/Links.h"

#include <QCoro/QCoroTask>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Builds one page of listings as the server would send it. Every %1 takes the same id, so
// popularPage({ 3 }, 2) holds one product titled "Pagne 3" with current_page 2. The other meta
// values are fixed and do not follow the number of ids: a total of 40 at 9 per page tells the
// program that more pages follow.
QByteArray popularPage(QList<int> ids, int currentPage)
{
    QByteArray data;
    for (const int id : ids)
        data += (data.isEmpty() ? "" : ",")
            + u"{\"id\": %1, \"type\": \"product\", \"type_id\": %1, \"price\": 1000,"
              "\"shop\": {\"id\": 4, \"currency_code\": \"XAF\"},"
              "\"sellable\": {\"id\": %1, \"title\": \"Pagne %1\", \"price\": 1000}}"_s.arg(id)
                  .toUtf8();
    return "{\"data\": [" + data + "], \"meta\": {\"current_page\": " + QByteArray::number(currentPage)
        + ", \"per_page\": 9, \"to\": 9, \"total\": 40}}";
}

// Runs the whole program against a fake server and a temporary folder. Tests register their
// replies first, then call start(), then place() the component they examine.
class HomeSectionsProgramTest : public TempDir
{
protected:
    void SetUp() override
    {
        // The folder has to exist before options() reads its path. The style is set ahead of
        // start-up because Qt Quick Controls takes it up when its QML is first loaded. A failed
        // assertion here keeps the test body from running.
        TempDir::SetUp();
        QQuickStyle::setStyle(u"Material"_s);
        ASSERT_TRUE(server.isListening());
    }
    void TearDown() override
    {
        // The program closes its store before its folder goes.
        startUp.reset();
        TempDir::TearDown();
    }

    StartUp::Options options() const { return programOptions(path(), server); }
    // Runs start-up and shows its window at phone size.
    void start()
    {
        startUp = std::make_unique<StartUp>(options());
        // Runs an event loop until start-up's task has finished, so the lines below can count on
        // its engine having loaded.
        ASSERT_TRUE(QCoro::waitFor(startUp->run()));
        // value(0) gives null for an empty list, so a main page that failed to load ends in the
        // assertion below. That assertion leaves only start(), which is why callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        window = qobject_cast<QQuickWindow *>(startUp->engine()->rootObjects().value(0));
        ASSERT_NE(window, nullptr);
        window->resize(390, 844);
    }
    // A component of the program made in start-up's engine and laid over the
    // window, which owns it as it owns the pages it shows.
    QQuickItem *place(const QString &file, const QVariantMap &properties = {})
    {
        QQmlComponent component(startUp->engine(), QUrl(u"qrc:/Quorvel/"_s + file));
        auto *made = qobject_cast<QQuickItem *>(
            component.createWithInitialProperties(properties, startUp->engine()->rootContext()));
        if (!made) {
            // ASSERT macros return void and cannot be used in a function with a result, so the
            // failure is recorded here and the caller checks for null.
            ADD_FAILURE() << qPrintable(component.errorString());
            return nullptr;
        }
        // Two parents with different jobs: the QObject parent owns and deletes the item, while the
        // parent item gets it drawn and lets it receive clicks.
        made->setParent(window->contentItem());
        made->setParentItem(window->contentItem());
        made->setSize(QSizeF(390, 600));
        // High enough to lie over the program's own pages, which would otherwise take the clicks
        // meant for this item.
        made->setZ(1000);
        return made;
    }
    // Picks the popular section's requests out of everything asked so far, since start-up and
    // other sections use the server too. The result is a copy, so call it again to see later
    // requests.
    QList<FakeRequest> popularAsked() const
    {
        QList<FakeRequest> out;
        for (const FakeRequest &r : server.requests())
            if (r.path == u"/api/v1/sells"_s && r.queryValue(u"section"_s) == u"popular"_s)
                out.append(r);
        return out;
    }

    FakeServer server;
    std::unique_ptr<StartUp> startUp;
    // Not owned here: it is the first root object of start-up's engine, and null until start() has
    // found it.
    QQuickWindow *window = nullptr;
};

// One GET for the section, the next page for its see-all dialog, and the
// listings staying with the program's listing controller once it closes.
TEST_F(HomeSectionsProgramTest, ThePopularSectionLoadsThroughTheProgramsControllerAndItsDialogPagesOn)
{
    // Two replies for the same route are handed out in turn: the first request gets listings 1 and
    // 2, the second gets listing 3. They are registered before start() so that no request finds
    // the server without an answer.
    server.on("GET", u"/api/v1/sells"_s, FakeReply::json(popularPage({ 1, 2 }, 1)));
    server.on("GET", u"/api/v1/sells"_s, FakeReply::json(popularPage({ 3 }, 2)));
    server.on("POST", u"/api/views"_s, FakeReply::json("{}"));
    ASSERT_NO_FATAL_FAILURE(start());
    SellController *sells = SellController::instance();
    ASSERT_NE(sells, nullptr);

    QQuickItem *section = place(u"Tiles/PopularWidget.qml"_s, { { u"grid"_s, true } });
    ASSERT_NE(section, nullptr);

    WAIT_EQ(sells->popular().size(), 2);
    ASSERT_EQ(popularAsked().size(), 1);
    EXPECT_EQ(popularAsked()[0].queryValue(u"per_page"_s), u"9");
    EXPECT_EQ(popularAsked()[0].queryValue(u"page"_s), u"1");
    // The section has moved on to page 2 by itself. Waiting for this before the click matters, as
    // the dialog's request has to ask for page 2 and not page 1 again.
    WAIT_EQ(section->property("page").toDouble(), 2.0);

    auto *caption = section->findChild<QQuickItem *>(u"gridContainerCaption"_s);
    ASSERT_NE(caption, nullptr);
    // mouseClick takes window coordinates, so a point just inside the caption's corner is mapped
    // to the scene first.
    QTest::mouseClick(window, Qt::LeftButton, {}, caption->mapToScene(QPointF(4, 4)).toPoint());
    WAIT_EQ(popularAsked().size(), 2);
    EXPECT_EQ(popularAsked()[1].queryValue(u"page"_s), u"2");
    EXPECT_EQ(popularAsked()[1].queryValue(u"per_page"_s), u"9");
    // The dialog's page is added to the two listings already held, not put in their place: 2 + 1 =
    // 3.
    WAIT_EQ(sells->popular().size(), 3);

    QObject *dialog = section->findChild<QObject *>(u"seeAllDialog"_s);
    ASSERT_NE(dialog, nullptr);
    // Closing starts only once the dialog has fully opened, and the checks below wait until it is
    // gone, so they also catch listings dropped or asked for again on closing.
    WAIT_FOR(dialog->property("opened").toBool());
    QMetaObject::invokeMethod(dialog, "close");
    WAIT_FOR(!dialog->property("visible").toBool());
    EXPECT_EQ(sells->popular().size(), 3);
    EXPECT_EQ(sells->popular().last().id, 3);
    EXPECT_EQ(popularAsked().size(), 2);
}

// The support block as start-up wires it: the support shop asked once,
// its e-mail opened as "mailto:" and the contact counted for that shop, not
// for the current one.
TEST_F(HomeSectionsProgramTest, TheSupportBlockCountsItsContactsForTheSupportShop)
{
    server.on("GET", u"/api/v1/shops/1"_s,
        FakeReply::json(R"({"id":1,"title":"Quorvel","email":"help@quorvel.test"})"));
    server.on("POST", u"/api/views"_s, FakeReply::json("{}"));
    ASSERT_NO_FATAL_FAILURE(start());
    // The platform's opener records what it is handed; the rest stays start-up's.
    QStringList opened;
    // Taken after start(), when start-up's own hooks are in place. Only openExternal is replaced
    // in the copy, so the remaining hooks keep working as wired.
    LinkOpener::Hooks hooks = LinkOpener::hooks();
    hooks.openExternal = [&opened](const QUrl &url) {
        opened << url.toString();
        return true;
    };
    LinkOpener::setHooks(hooks);

    QQuickItem *block = place(u"Widgets/ContactUs.qml"_s);
    ASSERT_NE(block, nullptr);
    WAIT_FOR(block->isVisible());

    auto *email = block->findChild<QQuickItem *>(u"contactEmail"_s);
    ASSERT_NE(email, nullptr);
    QTest::mouseClick(window, Qt::LeftButton, {}, email->mapToScene(QPointF(24, 24)).toPoint());
    QObject *sheet = email->findChild<QObject *>(u"bottomWidgetPlainSheet"_s);
    ASSERT_NE(sheet, nullptr);
    WAIT_FOR(sheet->property("opened").toBool());
    // Searches depth first through the visual children and returns the first match, or null.
    // findChild follows QObject parents instead, and an item shown in the sheet need not have the
    // sheet as its QObject ancestor. The std::function type lets the lambda call itself.
    const std::function<QQuickItem *(QQuickItem *)> entryIn = [&](QQuickItem *under) -> QQuickItem * {
        if (under->objectName() == u"emailEntry"_s)
            return under;
        for (QQuickItem *child : under->childItems())
            if (QQuickItem *found = entryIn(child))
                return found;
        return nullptr;
    };
    QQuickItem *entry = entryIn(sheet->property("contentItem").value<QQuickItem *>());
    ASSERT_NE(entry, nullptr);
    QTest::mouseClick(
        window, Qt::LeftButton, {}, entry->mapToScene(QPointF(entry->width() / 2, 10)).toPoint());
    WAIT_EQ(opened, QStringList { u"mailto:help@quorvel.test"_s });

    QStringList counted;
    for (const FakeRequest &r : server.requests())
        if (r.path == u"/api/views"_s) {
            const Json body = Json::parse(r.body);
            // Joins type and id, so a body with type "email" and id 1 becomes "email 1". Comparing
            // the whole list also rules out a contact counted twice or for another shop.
            counted << body.value(u"type").toText() + u' ' + body.value(u"id").toText();
        }
    EXPECT_EQ(counted, QStringList { u"email 1"_s });
    int asked = 0;
    for (const FakeRequest &r : server.requests())
        asked += r.path == u"/api/v1/shops/1"_s;
    EXPECT_EQ(asked, 1);
}

} // namespace
