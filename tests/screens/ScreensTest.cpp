/*
 * Loads the shell's QML screens and layout parts into a QmlHarness and checks what they show, how
 * they share out the window and where their buttons lead, finding items by object name. The home
 * screen's tests share a fixture that puts the controllers in place before the screen loads; the
 * others build their own harness. A session is faked through override properties on the Shell
 * singleton, whose navigation signal is watched with a spy. The message service and the navigation
 * hooks belong to the whole program, so tests that use them expire their bars and put empty hooks
 * back.
 */
#include "controllers/shop/ShopController.h"
#include "core/i18n/Translator.h"
#include "core/messages/MessageService.h"
#include "core/messages/Navigation.h"
#include "features/listings/controllers/SellController.h"
#include "platform/ProgramServices.h"
#include "platform/media/LinkPreview.h"
#include "screens/HomeActions.h"
#include "screens/NavController.h"
#include "support/BarLook.h"
#include "support/ControllerUses.h"
#include "support/QmlHarness.h"
#include "support/Waits.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QUrl probe(const char *file)
{
    // Probes are plain files under the test directory, made absolute so that the working directory
    // does not matter.
    return QUrl::fromLocalFile(
        QFileInfo(QStringLiteral(QUORVEL_SCREENS_TEST_DIR "/qml/") + QString::fromUtf8(file))
            .absoluteFilePath());
}

// The Shell singleton of the engine, to watch navigation and fake a session.
QObject *shellOf(QmlHarness &h)
{
    // C++ has no id to reach the singleton by, so a small component imports its module and holds
    // it in a property. Component and holder end with this function, while the singleton stays
    // with the engine: the pointer must not be used after the harness is gone. The result is null
    // when the component cannot be created.
    QQmlComponent component(h.engine());
    component.setData(
        "import QtQml\nimport Quorvel.Widgets\nQtObject { property QtObject shell: Shell }", QUrl());
    std::unique_ptr<QObject> probe(component.create());
    return probe ? probe->property("shell").value<QObject *>() : nullptr;
}

QString lastLocation(const QSignalSpy &spy)
{
    // The location is the signal's first argument. With nothing recorded the answer is an empty
    // string, so a navigation that never came fails the comparison instead of reading from an
    // empty list.
    return spy.isEmpty() ? QString() : spy.last().at(0).toString();
}

} // namespace

TEST(ResponsiveLayout, ChoosesByWindowWidthWithoutFallingBack)
{
    QmlHarness h;
    ASSERT_TRUE(h.load(probe("ResponsiveProbe.qml"))) << qPrintable(h.errors());
    // Desktop starts at 1200, tablet at 600, and anything below is a phone. The row of 1199.5
    // shows that the width is not rounded before it is compared: rounded to 1200 it would give
    // desktop.
    const struct
    {
        double width;
        const char *variant;
    } table[] = { { 1200, "desktop" }, { 1440, "desktop" }, { 1199.5, "tablet" }, { 600, "tablet" },
        { 599, "phone" }, { 250, "phone" } };
    for (const auto &row : table) {
        SCOPED_TRACE(row.width);
        h.root()->setProperty("probeWidth", row.width);
        EXPECT_EQ(h.find(u"all"_s)->property("windowClass").toString(), QString::fromUtf8(row.variant));
        EXPECT_NE(h.find(QString::fromUtf8(row.variant) + u"Variant"_s), nullptr);
    }
    const auto current
        = [&](const char *name) { return h.find(QString::fromUtf8(name))->property("current"); };
    // A layout with a single variant stays empty at other widths: 800 is a tablet and 1400 a
    // desktop, so phoneOnly has nothing to show. At 500 below it is filled, and desktopOnly is the
    // empty one.
    for (double w : { 800.0, 1400.0 }) {
        h.root()->setProperty("probeWidth", w);
        EXPECT_TRUE(current("phoneOnly").value<QQuickItem *>() == nullptr) << w;
    }
    h.root()->setProperty("probeWidth", 500.0);
    EXPECT_TRUE(current("desktopOnly").value<QQuickItem *>() == nullptr);
    EXPECT_TRUE(current("phoneOnly").value<QQuickItem *>() != nullptr);
}

TEST(RouteView, FrameFollowsWindowSizeAndOrientation)
{
    // Columns need a window wider than it is high: 1000 by 800 gets two, while 800 by 1000 and the
    // square 900 by 900 keep the single page. At 1300 by 700 there is room for three.
    const struct
    {
        int w, h;
        const char *frame;
    } table[] = { { 390, 844, "page" }, { 1000, 800, "two" }, { 800, 1000, "page" }, { 900, 900, "page" },
        { 1300, 700, "three" } };
    // The three-column frame's side column lists the known shops.
    ShopController shops { shopUses() };
    ShopController::setInstance(&shops);
    for (const auto &row : table) {
        SCOPED_TRACE(row.frame);
        QmlHarness h;
        auto services = std::make_shared<ProgramServices>();
        services->put(&shops);
        // The services are handed over before load, so the controllers are there when the page is
        // built.
        ProgramServices::handTo(h.engine(), services);
        ASSERT_TRUE(h.load(probe("RouteProbe.qml"), {}, QSize(row.w, row.h))) << qPrintable(h.errors());
        EXPECT_EQ(h.root()->property("frameKind").toString(), QString::fromUtf8(row.frame));
        EXPECT_NE(h.find(u"probePage"_s), nullptr);
        QObject *profile = h.find(u"profileColumn"_s);
        // The frame is compared as a std::string because == on two char pointers would compare
        // addresses.
        EXPECT_EQ(profile != nullptr, std::string(row.frame) != "page");
        if (profile) {
            // Signed out: the guest profile.
            EXPECT_TRUE(profile->property("url").toString().endsWith(u"GuestProfilePage.qml"_s));
            auto *page = qobject_cast<QQuickItem *>(h.find(u"routePage"_s));
            // The profile is placed inside its column, so the column's width is read from its
            // parent.
            auto *column = qobject_cast<QQuickItem *>(profile->parent());
            ASSERT_TRUE(page && column);
            // With two columns the page is twice as wide as the profile column; with three it is
            // two and a half times as wide, a ratio of 5 to 2.
            EXPECT_NEAR(page->width() / column->width(), std::string(row.frame) == "two" ? 2.0 : 2.5, 0.01);
        }
        EXPECT_EQ(h.find(u"shopColumn"_s) != nullptr, std::string(row.frame) == "three");
    }
}

// Home screen with its three controllers, each set both as the class's instance and as a service
// of the engine. A test starts signed out with the screen loaded, and changes the session through
// shell.
class HomeScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ShopController::setInstance(&shops);
        SellController::setInstance(&sells);
        NavController::setInstance(&nav);
        auto services = std::make_shared<ProgramServices>();
        services->put(&shops);
        services->put(&sells);
        services->put(&nav);
        ProgramServices::handTo(h.engine(), services);
        ASSERT_TRUE(h.load(QmlHarness::module(u"Screens/HomeScreen.qml"_s))) << qPrintable(h.errors());
        // Reached only when the load succeeded. A failed ASSERT returns from SetUp with shell
        // still null, which is why TearDown tests it.
        shell = shellOf(h);
        ASSERT_NE(shell, nullptr);
    }
    void TearDown() override
    {
        // The permission check is set through a static function and outlives the fixture, so one
        // test's rights would otherwise carry over to the next.
        HomeActions::setPermissionCheck({});
        SellController::setInstance(nullptr);
        if (!shell)
            return;
        shell->setProperty("signedInOverride", false);
        shell->setProperty("shopAccountOverride", false);
    }

    // The profile tab shows a shop account the shop's home, which works on
    // the current shop.
    ShopController shops { shopUses() };
    // The market tab's landing shows the home sections, which read the listings.
    SellController sells { sellUses() };
    // The tabs' state, as start-up makes it.
    NavController nav { { .messages = MessageService::instance(),
        .previews = &LinkPreviewFetcher::instance() } };
    // Declared after the controllers because members are destroyed in reverse order: the engine
    // and its items go while the controllers they use still exist.
    QmlHarness h;
    // Not owned here; null until SetUp has found it.
    QObject *shell = nullptr;
};

TEST_F(HomeScreenTest, TabsBadgesAndTapsReachTheNavController)
{
    EXPECT_EQ(h.find(u"tabLabel0"_s)->property("text").toString(), u"Market"_s);
    EXPECT_EQ(h.find(u"tabLabel1"_s)->property("text").toString(), u"Wishes"_s);
    EXPECT_EQ(h.find(u"tabLabel2"_s)->property("text").toString(), u"Chat"_s);
    EXPECT_EQ(h.find(u"tabLabel3"_s)->property("text").toString(), u"Profile"_s);

    // At 0 the badge is hidden though its text is still "0". 9 is the last count written out, and
    // from 10 on the text is "9+".
    const struct
    {
        int count;
        bool visible;
        const char *text;
    } table[] = { { 0, false, "0" }, { 9, true, "9" }, { 10, true, "9+" }, { 25, true, "9+" } };
    for (const auto &row : table) {
        SCOPED_TRACE(row.count);
        // Both counts are set because badge2 and badge3 are put through the same table.
        h.root()->setProperty("chatUnread", row.count);
        h.root()->setProperty("notificationUnread", row.count);
        for (const char *badge : { "badge2", "badge3" }) {
            QObject *b = h.find(QString::fromUtf8(badge));
            EXPECT_EQ(b->property("visible").toBool(), row.visible);
            EXPECT_EQ(b->property("text").toString(), QString::fromUtf8(row.text));
        }
    }
    // The last row left both counts at 25, and the first tab still shows no badge.
    EXPECT_FALSE(h.find(u"badge0"_s)->property("visible").toBool());

    ASSERT_TRUE(h.click(u"tab2"_s));
    // The tap has to reach both the controller's index and the page view, or the bar and the page
    // would disagree.
    EXPECT_EQ(NavController::instance()->tabIndex(), 2);
    EXPECT_EQ(h.find(u"homePages"_s)->property("currentIndex").toInt(), 2);
}

TEST_F(HomeScreenTest, CentreButtonByBarAndSession)
{
    // The signal is named by a string because the shell is known here as a plain QObject. The
    // signature must match the declared one, or the spy records nothing.
    QSignalSpy nav(shell, SIGNAL(navigationRequested(QString, int)));

    // Hidden bar: the press only shows the bar again.
    NavController::instance()->toggleVisibility();
    ASSERT_TRUE(h.click(u"centreButton"_s));
    EXPECT_TRUE(NavController::instance()->isBottomBarVisible());
    EXPECT_TRUE(nav.isEmpty());

    // The bar is back, so this second press acts: signed out, it leads to the phone screen.
    ASSERT_TRUE(h.click(u"centreButton"_s));
    EXPECT_EQ(lastLocation(nav), u"/phonescreen?source=product&leading=1"_s);

    shell->setProperty("signedInOverride", true);
    ASSERT_TRUE(h.click(u"centreButton"_s));
    // Signed in without a shop account, the button goes straight to a product page and the action
    // sheet stays closed.
    EXPECT_EQ(lastLocation(nav), u"/products/0"_s);
    EXPECT_FALSE(h.find(u"actionSheet"_s)->property("visible").toBool());
}

TEST_F(HomeScreenTest, ActionSheetListsOnlyAllowedEntries)
{
    shell->setProperty("signedInOverride", true);
    shell->setProperty("shopAccountOverride", true);

    // No rights: the sheet shows its title and no entries.
    ASSERT_TRUE(h.click(u"centreButton"_s));
    QObject *sheet = h.find(u"actionSheet"_s);
    WAIT_FOR(sheet->property("visible").toBool());
    EXPECT_EQ(h.find(u"sheetTitle"_s)->property("text").toString(), u"Select action"_s);
    EXPECT_EQ(h.find(u"action_New Product"_s), nullptr);
    QMetaObject::invokeMethod(sheet, "close");
    // The sheet has to be gone before the centre button is pressed a second time.
    WAIT_FOR(!sheet->property("visible").toBool());

    // Create is allowed on each model but Product. The check changes between two openings of the
    // same sheet, so the second opening has to show the new rights and not the entries of the
    // first.
    HomeActions::setPermissionCheck([](const QString &action, const QString &model) {
        return action == u"create" && model != u"Product";
    });
    ASSERT_TRUE(h.click(u"centreButton"_s));
    // Clicks land where the entries are only once the sheet has slid in.
    WAIT_FOR(sheet->property("opened").toBool());
    EXPECT_EQ(h.find(u"action_New Product"_s), nullptr);
    ASSERT_NE(h.find(u"action_New Return"_s), nullptr);
    EXPECT_TRUE(h.find(u"scan_New Return"_s)->property("visible").toBool());
    EXPECT_EQ(h.find(u"scan_New Customer"_s), nullptr) << "a row without a scan makes no scanner";

    QSignalSpy nav(shell, SIGNAL(navigationRequested(QString, int)));
    ASSERT_TRUE(h.click(u"action_New Customer"_s));
    // The location is read without a wait, so the entry has to ask for navigation within the click
    // itself. The sheet may take longer to close, and that is waited for.
    EXPECT_EQ(lastLocation(nav), u"/businesses/0/edit_customer/0?&shop_id=0"_s);
    WAIT_FOR(!sheet->property("visible").toBool());
}

// The message bar shown: each bar has a place at the top and at the
// bottom, one of them shown.
QQuickItem *shownBar(QQuickWindow *window)
{
    // isVisible is false for an item inside a hidden parent as well, so a bar in a place that is
    // not shown does not count. Null means that no bar is on screen, which callers wait for after
    // expiring one.
    for (QQuickItem *b : QmlHarness::itemsNamed(window->contentItem(), u"messageBar"_s))
        if (b->isVisible())
            return b;
    return nullptr;
}

TEST(MessageOverlay, BarsAndLoaderOnTheMainWindow)
{
    QmlHarness h;
    ASSERT_TRUE(h.load(QmlHarness::module(u"Main.qml"_s))) << qPrintable(h.errors());
    MessageService *messages = MessageService::instance();

    messages->showError(u"Server message, shown as it is"_s);
    WAIT_FOR(h.find(u"messageBarTitle"_s) != nullptr);
    EXPECT_EQ(h.find(u"messageBarTitle"_s)->property("text").toString(), u"Error"_s);
    EXPECT_EQ(h.find(u"messageBarText"_s)->property("text").toString(), u"Server message, shown as it is"_s);
    // A bar is expired by its id, not by its row, so the id is read from row 0 first. This leaves
    // the screen free for the bars below.
    messages->expire(messages->data(messages->index(0), MessageService::IdRole).toInt());

    // Each kind of bar in its own colour, its text readable on it: dark,
    // as white on these reads at 3.2:1 (red), 2.6:1 (blue) and 2.8:1 (green).
    h.window()->show();
    const struct
    {
        std::function<void()> show;
        QColor colour;
    } kinds[] = {
        { [messages] { messages->showError(u"Read me"_s); }, QColor(u"#FF5252"_s) },
        { [messages] { messages->showInfo(u"Read me"_s); }, QColor(u"#03A9F4"_s) },
        { [messages] { messages->showSuccess(u"Read me"_s, MessageService::Top); }, QColor(u"#4CAF50"_s) },
    };
    for (const auto &kind : kinds) {
        kind.show();
        // The bar is looked up again at each call, since the item can appear or go between two
        // polls of a wait.
        const auto bar = [&] { return shownBar(h.window()); };
        WAIT_FOR(bar() != nullptr);
        const auto look = [&] { return barLook(h.window(), bar()); };
        // The colour is polled because a bar can be visible before it has its final look. The text
        // colour is then read once.
        WAIT_EQ(look().background.name(), kind.colour.name());
        EXPECT_EQ(look().text.name(), u"#212121"_s) << qPrintable(kind.colour.name());
        messages->expire(messages->data(messages->index(0), MessageService::IdRole).toInt());
        // The old bar must be gone before the next kind is shown, or shownBar could return it and
        // its colour would be measured instead.
        WAIT_FOR(bar() == nullptr);
    }

    QObject *barrier = h.find(u"loaderBarrier"_s);
    ASSERT_NE(barrier, nullptr);
    LoaderHandle locked = messages->showLoader(false);
    EXPECT_TRUE(barrier->property("visible").toBool());
    // A loader without a title hides the title item.
    EXPECT_FALSE(h.find(u"loaderTitle"_s)->property("visible").toBool());
    QTest::mouseClick(h.window(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(locked.isOpen()) << "a tap does not close a non-dismissible loader";
    EXPECT_TRUE(locked.close());
    EXPECT_FALSE(barrier->property("visible").toBool());

    LoaderHandle open = messages->showLoader(true, u" "_s);
    EXPECT_TRUE(h.find(u"loaderTitle"_s)->property("visible").toBool()) << "a title of spaces still shows";
    // A tap on the barrier, away from the spinner.
    QTest::mouseClick(h.window(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_FALSE(open.isOpen());
    // close tells whether it closed anything: true for the locked loader above, which was still
    // open, and false here, as the tap had already closed this one.
    EXPECT_FALSE(open.close());
}

// A bar at the window's foot stands clear of the buttons there (a form's
// Save and Delete bar, a sheet's button), at a phone's and a desktop's width.
TEST(MessageOverlay, FootBarsLeaveTheButtonsUnderThemToBePressed)
{
    QmlHarness h;
    ASSERT_TRUE(h.load(QmlHarness::module(u"Main.qml"_s))) << qPrintable(h.errors());
    h.window()->show();
    QQmlComponent actions(h.engine());
    actions.setData(R"(import QtQuick
import QtQuick.Controls
Row {
    anchors.bottom: parent.bottom
    anchors.horizontalCenter: parent.horizontalCenter
    Button { objectName: "formDelete"; text: "Delete"; width: 180 }
    Button { objectName: "formSave"; text: "Save"; width: 180 }
})",
        QUrl());
    // Creation is split in two so that the row has its parent before its bindings run: the anchors
    // refer to parent, which would be null if the row were completed first. setParent gives the
    // content item ownership, and setParentItem places the row in the scene.
    QQuickItem *row = qobject_cast<QQuickItem *>(actions.beginCreate(h.engine()->rootContext()));
    ASSERT_NE(row, nullptr) << qPrintable(actions.errorString());
    row->setParent(h.window()->contentItem());
    row->setParentItem(h.window()->contentItem());
    actions.completeCreate();
    MessageService *messages = MessageService::instance();
    // A failed wait leaves no bar behind for the window's teardown.
    const auto expireAll = qScopeGuard([messages] {
        while (messages->rowCount() > 0)
            messages->expire(messages->data(messages->index(0), MessageService::IdRole).toInt());
    });
    for (const int width : { 390, 1024 }) {
        h.window()->resize(width, 800);
        messages->showSuccess(u"Order saved, with a message long enough to need a second line of its bar"_s);
        const auto bar = [&] { return shownBar(h.window()); };
        WAIT_FOR(bar() != nullptr);
        // Bar and buttons have different parents, so both rectangles are turned into scene
        // coordinates before they are compared.
        const auto rect
            = [](QQuickItem *i) { return i->mapRectToScene(QRectF(0, 0, i->width(), i->height())); };
        for (const QString &name : { u"formDelete"_s, u"formSave"_s }) {
            QQuickItem *button = row->findChild<QQuickItem *>(name);
            ASSERT_NE(button, nullptr);
            // bar() is tested first because rect would read through a null pointer when no bar is
            // shown. The wait gives the bar time to move into place.
            WAIT_FOR(bar() && !rect(bar()).intersects(rect(button))) << qPrintable(name) << " at " << width;
        }
        ASSERT_NE(bar(), nullptr);
        // Without this a bar moved to the top would also pass the overlap check. In a window 800
        // high, its lower edge must lie below 480.
        EXPECT_GT(rect(bar()).bottom(), h.window()->height() * 0.6) << "the bar stays near the foot";
        messages->expire(messages->data(messages->index(0), MessageService::IdRole).toInt());
        WAIT_FOR(bar() == nullptr);
    }
}

TEST(ErrorScreen, ReloadButtonOnlyWithAnActionAndContentReplacesText)
{
    QmlHarness h;
    ASSERT_TRUE(h.load(QmlHarness::module(u"Screens/ErrorScreen.qml"_s))) << qPrintable(h.errors());
    EXPECT_EQ(h.find(u"errorHeading"_s)->property("text").toString(), u"Not found"_s);
    EXPECT_FALSE(h.find(u"reloadButton"_s)->property("visible").toBool());

    // The probe gives the screen an action that counts its calls in reloads; loaded on its own
    // above, the screen has none and hides the button.
    QmlHarness withReload;
    ASSERT_TRUE(withReload.load(probe("ErrorProbe.qml"))) << qPrintable(withReload.errors());
    EXPECT_TRUE(withReload.find(u"reloadButton"_s)->property("visible").toBool());
    ASSERT_TRUE(withReload.click(u"reloadButton"_s));
    EXPECT_EQ(withReload.root()->property("reloads").toInt(), 1);
    // The content is switched on after the screen has loaded, so the button and the message have
    // to give way at run time, not just at creation.
    withReload.root()->setProperty("withContent", true);
    EXPECT_FALSE(withReload.find(u"reloadButton"_s)->property("visible").toBool());
    EXPECT_FALSE(withReload.item(u"errorMessage"_s)->isVisible());
    EXPECT_NE(withReload.find(u"customContent"_s), nullptr);
}

TEST(Onboarding, LastPageShowsOnlyGetStarted)
{
    QmlHarness h;
    ASSERT_TRUE(h.load(QmlHarness::module(u"Screens/OnboardingScreen.qml"_s))) << qPrintable(h.errors());
    EXPECT_TRUE(h.find(u"nextButton"_s)->property("visible").toBool());
    EXPECT_FALSE(h.find(u"getStartedBar"_s)->property("visible").toBool());
    // Index 2 is the last page. The screen's currentPage follows the page view, so it is waited
    // for before the buttons are read.
    h.find(u"onboardingPages"_s)->setProperty("currentIndex", 2);
    WAIT_EQ(h.root()->property("currentPage").toInt(), 2);
    EXPECT_FALSE(h.find(u"nextButton"_s)->property("visible").toBool());
    EXPECT_FALSE(h.find(u"englishButton"_s)->property("visible").toBool());
    EXPECT_TRUE(h.find(u"getStartedBar"_s)->property("visible").toBool());
    // Skip stays available on the last page, and the second exit below relies on that.
    EXPECT_TRUE(h.find(u"skipButton"_s)->property("visible").toBool());

    // Both exits run the session's loginOrHome: nobody is signed in, so the
    // consent screen opens over the introduction.
    QStringList routes;
    // Each hook puts its own word before the location, so the list tells a pushed route from a
    // replaced one: "to /privacyscreen" is a push. The width hook answers 390, a phone.
    Navigation::install({ [&](const QString &l) { routes.append(u"to "_s + l); },
        [&](const QString &l) { routes.append(u"off "_s + l); },
        [&](const QString &l) { routes.append(u"offAll "_s + l); }, [&] { routes.append(u"back"_s); },
        [] { return 390; } });
    ASSERT_TRUE(h.click(u"getStartedButton"_s));
    WAIT_EQ(routes, QStringList { u"to /privacyscreen"_s });
    ASSERT_TRUE(h.click(u"skipButton"_s));
    // The second exit leads to the same route as the first, so it is the count going from 1 to 2
    // that shows it ran.
    WAIT_EQ(routes.size(), 2);
    EXPECT_EQ(routes.last(), u"to /privacyscreen"_s);
    // The hooks refer to routes, a local, so they are replaced before it goes out of scope.
    Navigation::install({});
}

TEST_F(HomeScreenTest, LanguageSwitchRetranslatesTabsButNotProfile)
{
    Translator translator;
    // The keys are the English texts themselves, so en_US can have an empty table: a text without
    // an entry is shown as it is.
    translator.setTables({ { u"en_US"_s, {} },
        { u"fr_FR"_s,
            { { u"Market"_s, u"March\u00e9"_s }, { u"Wishes"_s, u"Souhaits"_s },
                { u"Chat"_s, u"Discussion"_s }, { u"Profile"_s, u"Profil"_s } } } });
    translator.setLanguage(u"fr_FR"_s);
    QCoreApplication::installTranslator(&translator);
    // Installing a translator does not by itself update QML text; retranslate makes the engine
    // evaluate its translated bindings again.
    h.engine()->retranslate();
    EXPECT_EQ(h.find(u"tabLabel0"_s)->property("text").toString(), u"March\u00e9"_s);
    EXPECT_EQ(h.find(u"tabLabel1"_s)->property("text").toString(), u"Souhaits"_s);
    EXPECT_EQ(h.find(u"tabLabel2"_s)->property("text").toString(), u"Discussion"_s);
    // The table has "Profil" for this key and the label still reads "Profile": this tab's text
    // does not follow the language.
    EXPECT_EQ(h.find(u"tabLabel3"_s)->property("text").toString(), u"Profile"_s);
    QCoreApplication::removeTranslator(&translator);
    // With the translator removed, a second pass brings the English label back, so the switch
    // works in both directions.
    h.engine()->retranslate();
    EXPECT_EQ(h.find(u"tabLabel0"_s)->property("text").toString(), u"Market"_s);
}

TEST(GroupRouteView, ColumnsByWindow)
{
    const auto widthOf = [](QmlHarness &h, const char *name) {
        QQuickItem *item = h.item(QString::fromUtf8(name));
        // A missing item gives -1 rather than a crash, and -1 fits none of the widths or ratios
        // expected below.
        return item ? item->width() : -1.0;
    };
    {
        QmlHarness h;
        ASSERT_TRUE(h.load(probe("GroupProbe.qml"), {}, QSize(1000, 800))) << qPrintable(h.errors());
        // At 1000 by 800 the page is twice as wide as the groups column, and there is no carts
        // column yet.
        EXPECT_NEAR(widthOf(h, "routePage") / widthOf(h, "groupsColumn"), 2.0, 0.01);
        EXPECT_EQ(h.find(u"cartsColumn"_s), nullptr);
    }
    {
        QmlHarness h;
        ASSERT_TRUE(h.load(probe("GroupProbe.qml"), {}, QSize(800, 1000))) << qPrintable(h.errors());
        EXPECT_EQ(h.find(u"groupsColumn"_s), nullptr) << "portrait: the page alone";
    }
    {
        QmlHarness h;
        ASSERT_TRUE(h.load(probe("GroupProbe.qml"), {}, QSize(1440, 900))) << qPrintable(h.errors());
        // Of the 1440 wide, 100 are set aside and the rest is split in tenths: 1340 / 10 = 134.
        // The groups column is then 268 wide, the page 536 and the carts column 402.
        const double unit = (1440.0 - 100) / 10;
        EXPECT_NEAR(widthOf(h, "groupsColumn"), 2 * unit, 0.01);
        EXPECT_NEAR(widthOf(h, "routePage"), 4 * unit, 0.01);
        EXPECT_NEAR(widthOf(h, "cartsColumn"), 3 * unit, 0.01);
    }
}

TEST(HomePage, TheSearchForEveryoneAndThePillOnlySignedInOnPhones)
{
    // The search button shows in each row. The pill needs both a session and a phone's width: it
    // shows at 390 signed in, but not at 390 signed out nor at 800 signed in.
    const struct
    {
        bool signedIn;
        int width;
        bool search, pill;
    } table[] = { { false, 390, true, false }, { true, 390, true, true }, { true, 800, true, false } };
    for (const auto &row : table) {
        SCOPED_TRACE(row.width);
        QmlHarness h;
        // The shell is fetched before the page loads, so the page is created with the session
        // already set. It is the same singleton the page sees because both use this harness's
        // engine.
        QObject *shell = shellOf(h);
        ASSERT_NE(shell, nullptr);
        shell->setProperty("signedInOverride", row.signedIn);
        ASSERT_TRUE(h.load(QmlHarness::module(u"Pages/HomePage.qml"_s), {}, QSize(row.width, 844)))
            << qPrintable(h.errors());
        EXPECT_EQ(h.item(u"searchButton"_s)->isVisible(), row.search);
        EXPECT_EQ(h.item(u"yourWishesButton"_s)->isVisible(), row.pill);
        // The override is taken back at the end of each row, before its harness goes.
        shell->setProperty("signedInOverride", false);
    }
}
