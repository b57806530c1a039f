// An offline day, walked through the running program over the sandbox
// service: the owner fills the machine with the shop's data, switches to
// Offline and sells through a day without a connection; back Online, "Import
// data" sends each sale once, with its last figures, and a second import
// after one cut in the middle sends nothing twice.

#include "roads/RoadFixture.h"

#include "controllers/DataController.h"
#include "core/format/Format.h"
#include "database/objectbox/ObjectBox.h"
#include "models/delivery/Customer.h"
#include "support/Frames.h"
#include "support/Waits.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

class OfflineDayRoad : public RoadTest
{
protected:
    OfflineDayRoad()
    {
        // With the connection cut, the home screen a page opened from the
        // menu goes back to asks for the market's pictures the cache does
        // not hold: each failed picture prints its failure and shows its
        // placeholder, as it would on a person's machine without a network.
        warnedHere.push_back({ "ImageWidgetNoEvent.qml", "Error opening", "pictures asked for offline" });
    }
};

TEST_F(OfflineDayRoad, salesMadeWithoutAConnectionReachTheServiceOnceEvenAfterACutImport)
{
    ASSERT_NO_FATAL_FAILURE(openShopAsOwner());
    DataController *hub = startUp->registry().find<DataController>();
    // The morning: the shop's data onto this machine, then Offline.
    ASSERT_NO_FATAL_FAILURE(importData());
    EXPECT_GT(startUp->objectBox()->store->box<objectbox::Stock>().count(), 0u);
    ASSERT_NO_FATAL_FAILURE(chooseMode(u"Offline"_s));
    WAIT_EQ(hub->mode(), 2);

    // The day: no connection at all; five sales, each kept on the machine.
    ASSERT_TRUE(sandbox->fault(u"/"_s, u"cut-before"_s, 0, -1));
    const QList<QStringList> sales { { u"20000011"_s }, { u"20000021"_s, u"20000031"_s }, { u"20000041"_s },
        { u"20000051"_s, u"20000061"_s }, { u"20000071"_s } };
    QStringList references;
    for (const QStringList &codes : sales) {
        MessageService::instance()->clear();
        const QString reference = ringUp(codes, 50000);
        ASSERT_FALSE(reference.isEmpty());
        WAIT_EQ(lastMessage(), offlineSaveMessage());
        references.append(reference);
        EXPECT_TRUE(startUp->objectBox()->getOrder(reference).has_value());
    }
    for (const QString &reference : references)
        EXPECT_EQ(heldCopies(reference), 0) << qPrintable(reference);

    // The evening: the connection back, Online, "Import data".
    ASSERT_TRUE(sandbox->clearFaults());
    ASSERT_NO_FATAL_FAILURE(chooseMode(u"Online"_s));
    WAIT_EQ(hub->mode(), 1);
    ASSERT_NO_FATAL_FAILURE(importData());
    for (const QString &reference : references) {
        EXPECT_EQ(heldCopies(reference), 1) << qPrintable(reference);
        const std::optional<QJsonObject> held = sandbox->record(u"orders"_s, u"reference"_s, reference);
        ASSERT_TRUE(held.has_value());
        const std::optional<objectbox::SaleOrder> stored = startUp->objectBox()->getOrder(reference);
        ASSERT_TRUE(stored.has_value());
        EXPECT_DOUBLE_EQ(SandboxService::decimal((*held)[u"order_total"_s]), stored->orderTotal);
        EXPECT_EQ((*held)[u"id"_s].toInteger(), stored->uid) << "the store holds the server's copy";
    }

    // Two more sales without a connection; the next import's first send is
    // stored by the service but its answer is cut; a second import.
    ASSERT_NO_FATAL_FAILURE(chooseMode(u"Offline"_s));
    ASSERT_TRUE(sandbox->fault(u"/"_s, u"cut-before"_s, 0, -1));
    QStringList later;
    for (const QString &code : { u"20000081"_s, u"20000091"_s }) {
        const QString reference = ringUp({ code }, 50000);
        ASSERT_FALSE(reference.isEmpty());
        WAIT_EQ(lastMessage(), offlineSaveMessage());
        later.append(reference);
    }
    ASSERT_TRUE(sandbox->clearFaults());
    ASSERT_NO_FATAL_FAILURE(chooseMode(u"Online"_s));
    // Two: the client sends once more when a kept-alive connection closes.
    ASSERT_TRUE(sandbox->fault(u"/orders"_s, u"cut-after"_s, 0, 2));
    ASSERT_NO_FATAL_FAILURE(importData());
    ASSERT_NO_FATAL_FAILURE(importData());
    for (const QString &reference : references + later)
        EXPECT_EQ(heldCopies(reference), 1) << qPrintable(reference);
    for (const QString &reference : later) {
        const std::optional<QJsonObject> held = sandbox->record(u"orders"_s, u"reference"_s, reference);
        const std::optional<objectbox::SaleOrder> stored = startUp->objectBox()->getOrder(reference);
        ASSERT_TRUE(held && stored);
        EXPECT_EQ((*held)[u"id"_s].toInteger(), stored->uid) << qPrintable(reference);
    }
}

// The customers and suppliers the import brought: each stored with the count
// and the sum of its orders or purchases on the service (which the orders and
// purchases carrying them do not bring), and a customer's card read from the
// store while Offline shows that sum.
TEST_F(OfflineDayRoad, thePartnersImportedShowTheSumsOfTheirRecordsOnTheService)
{
    ASSERT_NO_FATAL_FAILURE(openShopAsOwner());
    ASSERT_NO_FATAL_FAILURE(importData());
    const auto purchases
        = SandboxService::tally(sandbox->records(u"purchases"_s), u"supplier_id"_s, u"total_amount"_s);
    qint64 supplying = 0;
    for (const QJsonValue &supplier : sandbox->records(u"suppliers"_s)) {
        const qint64 id = supplier[u"id"_s].toInteger();
        const std::optional<objectbox::Supplier> stored
            = startUp->objectBox()->getSupplier(QString::number(id));
        ASSERT_TRUE(stored.has_value()) << id;
        const auto [count, sum] = purchases.value(id);
        EXPECT_EQ(stored->purchasesCount, count) << id;
        EXPECT_DOUBLE_EQ(stored->purchasesSum, sum) << id;
        supplying += count > 0;
    }
    EXPECT_GT(supplying, 0) << "the shop's suppliers have purchases";

    const auto onService
        = SandboxService::tally(sandbox->records(u"orders"_s), u"customer_id"_s, u"order_total"_s);
    const QJsonArray customers = sandbox->records(u"customers"_s);
    ASSERT_FALSE(customers.isEmpty());
    const QString currency = startUp->registry().find<ShopController>()->currentShop().currencyCode;
    QStringList shownSums, sumsOfSome;
    for (const QJsonValue &customer : customers) {
        const qint64 id = customer[u"id"_s].toInteger();
        const std::optional<objectbox::Customer> stored
            = startUp->objectBox()->getCustomer(QString::number(id));
        ASSERT_TRUE(stored.has_value()) << id;
        const auto [count, sum] = onService.value(id);
        EXPECT_EQ(stored->ordersCount, count) << id;
        EXPECT_DOUBLE_EQ(stored->ordersSum, sum) << id;
        shownSums.append(formatPrice(currency, sum));
        if (count > 0)
            sumsOfSome.append(shownSums.constLast());
    }
    ASSERT_FALSE(sumsOfSome.isEmpty()) << "the shop's customers have orders";

    ASSERT_NO_FATAL_FAILURE(chooseMode(u"Offline"_s));
    ASSERT_TRUE(sandbox->fault(u"/"_s, u"cut-before"_s, 0, -1));
    ASSERT_NO_FATAL_FAILURE(openFromMenu(u"Customers"_s));
    // Each card's first line is the sum, its second the date.
    const auto shown = [this] {
        QStringList sums;
        for (const QString &text : shownTextsUnder(window->contentItem(), u"customerCardSum"_s))
            sums.append(text.section(u'\n', 0, 0));
        return sums;
    };
    WAIT_FOR(!shown().isEmpty());
    const QStringList sums = shown();
    for (const QString &sum : sums)
        EXPECT_TRUE(shownSums.contains(sum))
            << qPrintable(sum) << " among " << qPrintable(shownSums.join(u", "));
    EXPECT_TRUE(std::any_of(sums.cbegin(), sums.cend(), [&](const QString &sum) {
        return sumsOfSome.contains(sum);
    })) << qPrintable(sums.join(u", "));
}

// A customer added on an offline day: after the import the service holds
// it once, with the values typed.
TEST_F(OfflineDayRoad, aCustomerAddedOfflineReachesTheServiceOnce)
{
    ASSERT_NO_FATAL_FAILURE(openShopAsOwner());
    ASSERT_NO_FATAL_FAILURE(importData());
    ASSERT_NO_FATAL_FAILURE(chooseMode(u"Offline"_s));
    ASSERT_TRUE(sandbox->fault(u"/"_s, u"cut-before"_s, 0, -1));
    const qint64 customers = sandbox->records(u"customers"_s).size();

    // The shop's customers from the menu, "Add": the form. The address
    // book is asked for once: the owner declines.
    ASSERT_NO_FATAL_FAILURE(openFromMenu(u"Customers"_s));
    ASSERT_TRUE(press(u"Add"_s)) << qPrintable(shownNames());
    ASSERT_NO_FATAL_FAILURE(denyIfAsked(2000));
    ASSERT_TRUE(typeText(fieldBroughtUp(u"Customer name"_s), u"Nadia Offline"_s)) << qPrintable(shownNames());
    ASSERT_TRUE(typeText(fieldBroughtUp(u"Customer phone"_s), u"699654321"_s));
    MessageService::instance()->clear();
    ASSERT_TRUE(press(u"Save"_s)) << qPrintable(shownNames());
    WAIT_EQ(lastMessage(), u"No internet connection. The customer was saved on this machine."_s);

    ASSERT_TRUE(sandbox->clearFaults());
    ASSERT_NO_FATAL_FAILURE(chooseMode(u"Online"_s));
    ASSERT_NO_FATAL_FAILURE(importData());
    qsizetype added = 0;
    for (const QJsonValue &c : sandbox->records(u"customers"_s))
        if (c[u"name"_s].toString() == u"Nadia Offline"_s) {
            ++added;
            EXPECT_EQ(c[u"phone"_s].toString(), u"699654321"_s);
        }
    EXPECT_EQ(added, 1);
    EXPECT_EQ(sandbox->records(u"customers"_s).size(), customers + 1);
}

// A customer the service has, edited on an offline day: after the import
// the service holds the number typed last.
TEST_F(OfflineDayRoad, aCustomerEditedOfflineReachesTheServiceWithItsLastValues)
{
    ASSERT_NO_FATAL_FAILURE(openShopAsOwner());
    ASSERT_NO_FATAL_FAILURE(importData());
    ASSERT_NO_FATAL_FAILURE(chooseMode(u"Offline"_s));
    ASSERT_TRUE(sandbox->fault(u"/"_s, u"cut-before"_s, 0, -1));

    // From its card in the shop's list (read from the store while
    // Offline): "Edit", and a new phone number.
    const std::optional<objectbox::Customer> entity = startUp->objectBox()->getCustomer(u"5"_s);
    ASSERT_TRUE(entity.has_value());
    const Customer card = Customer::fromObjectBox(*startUp->objectBox()->store, *entity);
    ASSERT_NO_FATAL_FAILURE(openFromMenu(u"Customers"_s));
    ASSERT_TRUE(editFromItsCard(u"customers"_s, u"customer"_s, card.name)) << qPrintable(shownNames());
    QQuickItem *phone = nullptr;
    WAIT_FOR((phone = fieldBroughtUp(u"Customer phone"_s)) != nullptr
        && !phone->property("text").toString().isEmpty());
    ASSERT_TRUE(typeText(phone, u"699123456"_s));
    MessageService::instance()->clear();
    ASSERT_TRUE(press(u"Save"_s)) << qPrintable(shownNames());
    WAIT_EQ(lastMessage(), u"No internet connection. The customer was saved on this machine."_s);

    ASSERT_TRUE(sandbox->clearFaults());
    ASSERT_NO_FATAL_FAILURE(chooseMode(u"Online"_s));
    ASSERT_NO_FATAL_FAILURE(importData());
    const std::optional<QJsonObject> edited = sandbox->record(u"customers"_s, u"id"_s, card.id);
    ASSERT_TRUE(edited.has_value());
    EXPECT_EQ((*edited)[u"phone"_s].toString(), u"699123456"_s);
    qsizetype copies = 0;
    for (const QJsonValue &c : sandbox->records(u"customers"_s))
        copies += c[u"phone"_s].toString() == u"699123456"_s;
    EXPECT_EQ(copies, 1);
}

} // namespace
