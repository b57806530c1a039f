// Two counters of one shop, walked through two programs over one sandbox
// service: each machine has its own data folder, its own cashier and its
// own branch, and both sell the last unit of one stock while neither has a
// connection, in the same second after the same import. Back online, each imports its day: the service holds
// every sale once, the stock levels are what both sales took (the stock sold twice below zero, as the owner
// sees it); after its next pull each machine lists its own sale (a cashier lists the orders of the cashier's
// branch), and the owner's lists and dashboard show both.
//
// The program's controllers are one per process (the order and import
// controllers, the message bar), so the two machines take turns in this
// process, each restarted on its own folder and its own kept session, as
// a till is switched off and on again.

#include "roads/RoadFixture.h"

#include "controllers/DataController.h"
#include "core/format/Format.h"
#include "database/objectbox/ObjectBox.h"
#include "features/orders/pages/OrderListModel.h"
#include "features/stocks/controllers/StockController.h"
#include "features/stocks/widgets/StockTileFeed.h"
#include "models/sales/Order.h"
#include "support/HeldCredentials.h"
#include "support/Waits.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The Deido branch's soap: neither counter's own, both sell its last unit.
const QString kTwoCountersShared = u"20000153"_s;

// A machine at a counter: its data folder, its cashier, the session its
// credential service keeps across restarts, and the codes it sells.
struct TwoCountersTill
{
    QString folder;
    QString username;
    QString password;
    qint64 branch = 0;
    QStringList codes;
    // What the machine's credential service holds between runs (a
    // HeldCredentials answers one run's read).
    QHash<QString, QByteArray> secrets = {};
    QString reference = {};
};

class TwoCountersRoad : public RoadTest
{
protected:
    // The counter's program started on its folder, with the session it kept.
    void startCounter(TwoCountersTill &counter)
    {
        secrets = std::make_shared<HeldCredentials>(counter.secrets);
        running = &counter;
        ASSERT_NO_FATAL_FAILURE(startProgram(
            [&](StartUp::Options &o) {
                o.osCredentialStore = true;
                o.credentialService = secrets;
                o.clock = [this] { return stopped.isValid() ? stopped : QDateTime::currentDateTime(); };
            },
            counter.folder));
    }
    // The program ended; its machine keeps what the credential service holds.
    void stopProgram()
    {
        startUp.reset();
        window = nullptr;
        if (running)
            running->secrets = secrets->held();
        running = nullptr;
    }
    // The morning, online: the cashier signs in at the shop, the shop's
    // data comes onto the machine, and the machine goes Offline.
    void openCounter(TwoCountersTill &counter)
    {
        ASSERT_NO_FATAL_FAILURE(startCounter(counter));
        ASSERT_NO_FATAL_FAILURE(signIn(counter.username, counter.password));
        ASSERT_NO_FATAL_FAILURE(awaitStaff(counter.branch));
        ASSERT_NO_FATAL_FAILURE(importData());
        ASSERT_NO_FATAL_FAILURE(chooseMode(u"Offline"_s));
        WAIT_EQ(startUp->registry().find<DataController>()->mode(), 2);
        stopProgram();
    }
    // The shop at hand with the member's rights in; its stock pages and
    // counter form take the Deido branch besides the member's own, as the
    // branch choice on the stock page says (Deido's shelf serves both).
    void awaitStaff(qint64 branch)
    {
        ShopController *shops = startUp->registry().find<ShopController>();
        WAIT_EQ(shops->currentShop().id, 1);
        WAIT_EQ(shops->currentAdministrator().warehouseId, branch);
        auto *branches = startUp->registry().find<StockController>();
        WAIT_FOR(branches->isChosen(double(branch)));
        if (!branches->isChosen(3))
            branches->toggleBranch(3);
    }
    // The shop's order list opened afresh from the menu: the references of
    // its cards once those awaited are among them.
    QStringList listedReferences(const QStringList &awaited)
    {
        openFromMenu(u"Orders"_s);
        if (testing::Test::HasFatalFailure())
            return {};
        const auto listed = [&] {
            QStringList out;
            if (auto *list = window->findChild<OrderListModel *>(u"ordersModel"_s))
                for (const OrderCard &card : list->cardList())
                    out.append(card.reference);
            return out;
        };
        std::ignore = waits::until(
            [&] {
                const QStringList now = listed();
                return std::all_of(
                    awaited.begin(), awaited.end(), [&](const QString &r) { return now.contains(r); });
            },
            10000);
        return listed();
    }
    std::shared_ptr<HeldCredentials> secrets;
    TwoCountersTill *running = nullptr;
    // The moment the counters' clocks show while it is valid.
    QDateTime stopped;

    // A reference without the till's tag: the moment's parts and the count.
    static QString stemOf(const QString &reference) { return reference.section(u'-', 0, 0); }

    static qint64 levelOf(const QString &code)
    {
        const std::optional<QJsonObject> stock = sandbox->record(u"stocks"_s, u"code"_s, code);
        return stock ? (*stock)[u"level"_s].toInteger() : std::numeric_limits<qint64>::min();
    }
    // The owner sells all but one unit of a stock through the service, so
    // that the counters meet its last.
    static bool leaveLastUnit(const QString &token, const QString &code)
    {
        const std::optional<QJsonObject> stock = sandbox->record(u"stocks"_s, u"code"_s, code);
        const std::optional<QJsonObject> product
            = stock ? sandbox->record(u"products"_s, u"id"_s, (*stock)[u"stockable_id"_s]) : std::nullopt;
        if (!stock || !product)
            return false;
        const qint64 quantity = (*stock)[u"level"_s].toInteger() - 1;
        const double price = SandboxService::decimal((*product)[u"price"_s]);
        const double total = quantity * price;
        const QJsonObject line { { u"stock_id"_s, (*stock)[u"id"_s] }, { u"type"_s, u"product"_s },
            { u"type_id"_s, (*product)[u"id"_s] }, { u"quantity"_s, quantity }, { u"price"_s, price },
            { u"total_price"_s, total } };
        int status = 0;
        sandbox->post(token, u"/orders"_s,
            { { u"reference"_s, u"OWNER-"_s + code }, { u"shop_id"_s, 1 },
                { u"warehouse_id"_s, (*stock)[u"warehouse_id"_s] }, { u"payment_method"_s, u"CASH"_s },
                { u"currency_code"_s, u"XAF"_s }, { u"products"_s, QJsonArray { line } },
                { u"total"_s, total }, { u"order_total"_s, total }, { u"cash_received"_s, total } },
            &status);
        return (status == 200 || status == 201) && levelOf(code) == 1;
    }
};

TEST_F(TwoCountersRoad, twoCountersSellingTheLastUnitOfflineEachReachTheServiceOnceAndTheOwnerSeesBoth)
{
    // The owner, through the service: Daniel, who has an account, takes
    // the second counter at Bonapriso as a cashier; the shared stock is
    // down to its last unit.
    const QString owner = sandbox->signIn(u"owner"_s, u"demo-owner"_s);
    ASSERT_FALSE(owner.isEmpty());
    int status = 0;
    sandbox->post(owner, u"/administrators"_s,
        { { u"shop_id"_s, 1 }, { u"user_id"_s, 4 }, { u"warehouse_id"_s, 2 }, { u"username"_s, u"buyer"_s },
            { u"user_roles_names"_s, QJsonArray { u"cashier"_s } } },
        &status);
    ASSERT_TRUE(status == 200 || status == 201) << status;
    ASSERT_TRUE(leaveLastUnit(owner, kTwoCountersShared));

    TwoCountersTill akwa { u"akwa"_s, u"cashier"_s, u"demo-cashier"_s, 1,
        { u"20000111"_s, u"20000121"_s, kTwoCountersShared } };
    TwoCountersTill bonapriso { u"bonapriso"_s, u"buyer"_s, u"demo-buyer"_s, 2,
        { u"20000132"_s, u"20000142"_s, kTwoCountersShared } };
    QHash<QString, qint64> levelsBefore;
    for (const TwoCountersTill *counter : { &akwa, &bonapriso })
        for (const QString &code : counter->codes)
            levelsBefore.insert(code, levelOf(code));
    ASSERT_EQ(levelsBefore.value(kTwoCountersShared), 1);

    // The morning: both machines fill up and go Offline.
    ASSERT_NO_FATAL_FAILURE(openCounter(akwa));
    ASSERT_NO_FATAL_FAILURE(openCounter(bonapriso));

    // The day, without a connection: each counter rings up its three lines,
    // the last soap among them, both in one second; each sale stays on its
    // machine.
    ASSERT_TRUE(sandbox->fault(u"/"_s, u"cut-before"_s, 0, -1));
    stopped = QDateTime::currentDateTime();
    for (TwoCountersTill *counter : { &akwa, &bonapriso }) {
        ASSERT_NO_FATAL_FAILURE(startCounter(*counter));
        WAIT_EQ(startUp->registry().find<DataController>()->mode(), 2);
        MessageService::instance()->clear();
        // The till restarted without a connection knows its cashier's rights.
        ASSERT_NO_FATAL_FAILURE(awaitStaff(counter->branch));
        counter->reference = ringUp(counter->codes, 50000);
        ASSERT_FALSE(counter->reference.isEmpty())
            << qPrintable(counter->folder) << " at " << qPrintable(startUp->router()->location());
        WAIT_EQ(lastMessage(), offlineSaveMessage());
        EXPECT_TRUE(startUp->objectBox()->getOrder(counter->reference).has_value());
        stopProgram();
    }
    stopped = {};
    // The same moment and the same count, yet two references.
    EXPECT_EQ(stemOf(akwa.reference), stemOf(bonapriso.reference));
    EXPECT_NE(akwa.reference, bonapriso.reference);

    // The evening: the connection back; each machine Online, "Import data".
    ASSERT_TRUE(sandbox->clearFaults());
    for (TwoCountersTill *counter : { &akwa, &bonapriso }) {
        ASSERT_NO_FATAL_FAILURE(startCounter(*counter));
        ASSERT_NO_FATAL_FAILURE(awaitStaff(counter->branch));
        ASSERT_NO_FATAL_FAILURE(chooseMode(u"Online"_s));
        WAIT_EQ(startUp->registry().find<DataController>()->mode(), 1);
        ASSERT_NO_FATAL_FAILURE(importData());
        stopProgram();
    }

    // The service: each sale once, with its three lines and its total; the
    // stock levels are what both sales took, the soap sold twice at -1.
    for (const TwoCountersTill *counter : { &akwa, &bonapriso }) {
        EXPECT_EQ(heldCopies(counter->reference), 1) << qPrintable(counter->reference);
        const std::optional<QJsonObject> held
            = sandbox->record(u"orders"_s, u"reference"_s, counter->reference);
        ASSERT_TRUE(held.has_value());
        const QJsonArray lines = (*held)[u"products"_s].toArray();
        EXPECT_EQ(lines.size(), 3);
        double sum = 0;
        for (const QJsonValue &line : lines) {
            EXPECT_EQ(line[u"quantity"_s].toInteger(), 1);
            sum += SandboxService::decimal(line[u"total_price"_s]);
        }
        EXPECT_GT(sum, 0);
        EXPECT_DOUBLE_EQ(SandboxService::decimal((*held)[u"order_total"_s]), sum);
        EXPECT_EQ((*held)[u"status"_s].toInteger(), 2) << "cash that covers the sale pays it";
        EXPECT_EQ((*held)[u"warehouse_id"_s].toInteger(), counter->branch);
    }
    for (auto code = levelsBefore.cbegin(); code != levelsBefore.cend(); ++code)
        EXPECT_EQ(levelOf(code.key()), code.key() == kTwoCountersShared ? -1 : code.value() - 1)
            << qPrintable(code.key());

    // Each machine, at its next pull: its own sale on its order list (a
    // cashier's list holds the orders of the cashier's branch alone).
    for (TwoCountersTill *counter : { &bonapriso, &akwa }) {
        ASSERT_NO_FATAL_FAILURE(startCounter(*counter));
        WAIT_EQ(startUp->registry().find<DataController>()->mode(), 1);
        ASSERT_NO_FATAL_FAILURE(awaitStaff(counter->branch));
        const TwoCountersTill &other = counter == &akwa ? bonapriso : akwa;
        const QStringList listed = listedReferences({ counter->reference });
        EXPECT_TRUE(listed.contains(counter->reference)) << qPrintable(counter->folder);
        EXPECT_FALSE(listed.contains(other.reference)) << qPrintable(counter->folder);
        stopProgram();
    }

    // The owner's machine: both sales on the order list, and today's sales
    // on the dashboard as the service counts them, both sales in.
    ASSERT_NO_FATAL_FAILURE(openShopAsOwner(u"owner"_s));
    ASSERT_NO_FATAL_FAILURE(awaitStaff(1));
    const QStringList listed = listedReferences({ akwa.reference, bonapriso.reference });
    EXPECT_TRUE(listed.contains(akwa.reference));
    EXPECT_TRUE(listed.contains(bonapriso.reference));
    const QString today = formatPrice(u"XAF"_s, heldTodaySales());
    EXPECT_EQ(todayOrdersCard(today), today);

    // Its stock list shows the soap as it stands: -1, out.
    const std::optional<QJsonObject> soap = sandbox->record(u"stocks"_s, u"code"_s, kTwoCountersShared);
    ASSERT_TRUE(soap.has_value());
    ASSERT_NO_FATAL_FAILURE(openFromMenu(u"Stocks"_s));
    WAIT_FOR(find(u"stocksSearch"_s) != nullptr);
    ASSERT_TRUE(typeInto(u"stocksSearch"_s, kTwoCountersShared, true));
    const QString tile = u"stockTile_%1"_s.arg((*soap)[u"id"_s].toInteger());
    WAIT_FOR(find(tile) != nullptr);
    const auto *feed = find(tile)->property("feed").value<StockTileFeed *>();
    ASSERT_NE(feed, nullptr);
    WAIT_EQ(feed->level(), -1.0);
    EXPECT_EQ(feed->levelState(), u"OUT"_s);
}

} // namespace
