#include "screens/HomeActions.h"
#include "core/messages/MessageService.h"
#include "features/catalogue/controllers/ProductController.h"
#include "platform/media/LinkPreview.h"
#include "screens/NavController.h"

#include "platform/kvstore/KvContainer.h"
#include "platform/kvstore/KvStore.h"
#include "services/BaseService.h"

#include <QDateTime>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The home tabs over `box`, with the process's message bars and link reader.
NavController::Dependencies navUses(KvContainer *box = nullptr)
{
    return {
        .box = box, .messages = MessageService::instance(), .previews = &LinkPreviewFetcher::instance()
    };
}

QStringList keysOf(const QVariantList &entries)
{
    QStringList keys;
    for (const QVariant &e : entries)
        keys << e.value<HomeAction>().key;
    return keys;
}

struct PermissionReset
{
    ~PermissionReset() { HomeActions::setPermissionCheck({}); }
};

} // namespace

TEST(HomeActions, EntriesFollowCreateRightsInSheetOrder)
{
    PermissionReset reset;
    HomeActions actions;
    EXPECT_TRUE(actions.entries().isEmpty()) << "no permission check installed: nothing allowed";

    QStringList asked;
    HomeActions::setPermissionCheck([&](const QString &action, const QString &model) {
        asked << action + u':' + model;
        return model == u"Return" || model == u"Product" || model == u"Batch";
    });
    const QVariantList entries = actions.entries();
    EXPECT_EQ(keysOf(entries), (QStringList { u"New Product"_s, u"New Supply"_s, u"New Return"_s }));
    EXPECT_EQ(asked.size(), 11);
    EXPECT_TRUE(asked.contains(u"create:Batch"_s));
    EXPECT_FALSE(entries.at(0).value<HomeAction>().scan);
    EXPECT_TRUE(entries.at(2).value<HomeAction>().scan);

    HomeActions::setPermissionCheck([](const QString &, const QString &) { return false; });
    EXPECT_TRUE(actions.entries().isEmpty());
}

TEST(HomeActions, RoutesOfTheEntries)
{
    HomeActions actions;
    const struct
    {
        const char *key, *route;
    } table[] = {
        { "New Delivery", "/businesses/7/new_delivery?&shop_id=7" },
        { "New Collection", "/collections/0?&shopId=7" },
        { "New Customer", "/businesses/7/edit_customer/0?&shop_id=7" },
        { "New Supplier", "/businesses/7/edit_supplier/0?&shop_id=7" },
        { "New Expense", "/businesses/7/edit_expense/0?&shop_id=7" },
        { "New Purchase", "/businesses/7/edit_purchase/0?&shop_id=7" },
        { "New Supply", "/businesses/7/new_batch?&shop_id=7" },
        { "New Promotion", "/businesses/7/new_promotion?&shop_id=7" },
        { "New Return", "/businesses/7/new_return?&shop_id=7" },
        { "New Order", "/businesses/7/new_order?&shop_id=7" },
    };
    for (const auto &row : table)
        EXPECT_EQ(actions.routeFor(QString::fromUtf8(row.key), 7, 3), QString::fromUtf8(row.route))
            << row.key;
    EXPECT_TRUE(actions.routeFor(u"New Product"_s, 7, 3).startsWith(u"/products/0?&uid=P-3-7-"_s));
}

TEST(HomeActions, GeneratedReferences)
{
    const QDateTime now(QDate(2024, 3, 5), QTime(9, 7, 4));
    EXPECT_EQ(ProductController::newProductUid(3, 7, 1700000000123456), u"P-3-7-1700000000123456"_s);
    EXPECT_EQ(ProductController::newProductUid(3, 0, 5), u"P-3-shop-5"_s);
    // No leading zeros anywhere.
    EXPECT_EQ(HomeActions::purchaseReference(7, 1700000000123, 0), u"P7-1700000000123-0"_s);
    EXPECT_EQ(HomeActions::supplyReference(7, now, 2), u"B7-2024-3-5-3"_s);
}

TEST(NavController, TabsAndBarVisibility)
{
    NavController nav(navUses());
    QSignalSpy changed(&nav, &NavController::changed);
    EXPECT_EQ(nav.tabIndex(), 0);
    EXPECT_TRUE(nav.isBottomBarVisible());

    nav.updateVisibility(NavController::TowardsEnd);
    EXPECT_FALSE(nav.isBottomBarVisible());
    // A tap on a bar item shows the bar again and selects the tab.
    nav.barItemChangedIndex(2);
    EXPECT_TRUE(nav.isBottomBarVisible());
    EXPECT_EQ(nav.tabIndex(), 2);
    nav.changeTabIndex(3);
    EXPECT_EQ(nav.tabIndex(), 3);
    nav.changeTabIndex(7); // out of range: ignored
    EXPECT_EQ(nav.tabIndex(), 3);
    nav.toggleVisibility();
    nav.toggleVisibility();
    EXPECT_TRUE(nav.isBottomBarVisible());
    EXPECT_EQ(changed.count(), 5);
}

// The tab survives a restart: every change is written to "nav"/"tabIndex",
// and the controller that start-up builds reads it back.
TEST(NavController, KeepsTheTabInTheNavContainer)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    KvStore store(dir.path());
    KvContainer *box = store.open(u"nav"_s);
    ASSERT_NE(box, nullptr);
    {
        NavController nav(navUses(box));
        nav.barItemChangedIndex(2);
        EXPECT_EQ(box->read(u"tabIndex"_s), "2");
        nav.changeTabIndex(1);
        EXPECT_EQ(box->read(u"tabIndex"_s), "1");
        nav.setTabIndex(3);
        EXPECT_EQ(box->read(u"tabIndex"_s), "3");
    }

    // A controller made again over the container opens on the kept tab.
    EXPECT_EQ(NavController(navUses(box)).tabIndex(), 3);

    // What is not a tab opens on the first one.
    for (const QByteArray stored : { "7", "-1", "\"2\"", "1.0" }) {
        SCOPED_TRACE(stored.constData());
        ASSERT_TRUE(box->write(u"tabIndex"_s, stored));
        EXPECT_EQ(NavController(navUses(box)).tabIndex(), 0);
    }
}

// The chat tab clears the application's badge; other tabs leave it.
TEST(NavController, TheChatTabClearsTheBadge)
{
    NavController nav(navUses());
    nav.setBadgeCount(4);
    nav.changeTabIndex(1);
    EXPECT_EQ(nav.badgeCount(), 4);
    nav.changeTabIndex(2);
    EXPECT_EQ(nav.badgeCount(), 0);
}

// Links of the service itself (its web host, its short links, the short-link
// service's domain anywhere in the text) are no products of another site.
TEST(NavController, TellsTheServicesOwnLinks)
{
    NavController nav(NavController::Dependencies { .messages = MessageService::instance(),
        .previews = &LinkPreviewFetcher::instance(),
        .webHost = u"quorvel.com"_s,
        .shortLinkDomain = u"https://quorvel.page.link"_s });
    const struct
    {
        const char *link;
        bool own;
    } cases[] = {
        { "https://quorvel.com/products/3", true },
        { "https://quorvel.page.link/abc", true },
        { "https://other.page.link/abc", true },
        { "https://shop.example/item?next=page.link", true },
        { "https://shop.example/item/3", false },
    };
    for (const auto &c : cases)
        EXPECT_EQ(nav.isOwnLink(QString::fromLatin1(c.link)), c.own) << c.link;
}

// The draft a preview makes: the user's id and currency, the page's texts,
// and its picture (with the video) as the one photo.
TEST(NavController, ADraftTakesThePreview)
{
    User user;
    user.id = 7;
    user.currencyCode = u"XAF"_s;
    const Product draft = NavController::draftFrom(u"https://shop.example/i"_s, u"Lamp"_s, std::nullopt,
        u"https://shop.example/l.jpg"_s, u"https://shop.example/l.mp4"_s, user, 1234);
    EXPECT_EQ(draft.uid.value_or(QString()), u"P-7-1234"_s);
    EXPECT_EQ(draft.title, u"Lamp"_s);
    EXPECT_EQ(draft.description, QString());
    EXPECT_EQ(draft.currencyCode, u"XAF"_s);
    ASSERT_TRUE(draft.photos.has_value());
    ASSERT_EQ(draft.photos->size(), 1);
    EXPECT_EQ(draft.photos->at(0).url.value_or(QString()), u"https://shop.example/l.jpg"_s);
    EXPECT_EQ(draft.photos->at(0).videoUrl, u"https://shop.example/l.mp4"_s);
    EXPECT_EQ(draft.photos->at(0).description, u"Lamp"_s);
    const Product bare
        = NavController::draftFrom(u"x"_s, std::nullopt, std::nullopt, std::nullopt, std::nullopt, user, 1);
    EXPECT_FALSE(bare.photos.has_value());
}
