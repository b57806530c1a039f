// A return, walked through the running program over the sandbox service: a
// counter sale handed over, then a return of one of its lines written from
// the shop's returns and validated from its page; the service holds the return's
// amount, reason, action and description, and the branch's stock is back up
// by what came back; a line lowered to nothing on the form is not sent.

#include "roads/RoadFixture.h"

#include "core/format/Format.h"
#include "database/objectbox/ObjectBox.h"
#include "features/returns/controllers/ReturnController.h"
#include "models/sales/Return.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonObject>
#include <QQuickItem>

#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class ReturnRoad : public RoadTest
{
protected:
    // The page of the return of that order, from the shop's returns: its
    // tile (which names the order) unfolded, "View".
    void openReturn(const QString &orderReference)
    {
        ASSERT_TRUE(pressHolding(u"Ref: #"_s + orderReference)) << qPrintable(shownNames());
        ASSERT_TRUE(press(u"View"_s)) << qPrintable(shownNames());
        WAIT_EQ(startUp->router()->pageName(), u"ReturnPage"_s);
    }
};

TEST_F(ReturnRoad, aLineHandedOverComesBackAndItsStockWithIt)
{
    ASSERT_NO_FATAL_FAILURE(openShopAsOwner());
    const auto levelOf = [&](const QString &code) {
        const std::optional<QJsonObject> s = sandbox->record(u"stocks"_s, u"code"_s, code);
        return s ? (*s)[u"level"_s].toInteger() : qint64(-1);
    };
    const qint64 before = levelOf(u"20000101"_s);
    MessageService::instance()->clear();
    const QString reference = ringUp({ u"20000101"_s, u"20000111"_s }, 50000);
    ASSERT_FALSE(reference.isEmpty());
    WAIT_EQ(lastMessage(), u"Order placed"_s);
    EXPECT_EQ(levelOf(u"20000101"_s), before - 1);
    OrderController *orders = OrderController::instance();
    WAIT_EQ(orders->order().status, 2);
    const Order sold = orders->order();

    // A return from the shop's returns: "Add", the order picked by its
    // reference, the first line taken back. (The order's card offers
    // "Return" only once an order is shipped; a sale at the counter is
    // returned from this list.)
    MessageService::instance()->clear();
    ASSERT_NO_FATAL_FAILURE(openFromMenu(u"Returns"_s));
    ASSERT_TRUE(press(u"Add"_s)) << qPrintable(shownNames());
    WAIT_FOR(find(u"returnFormPage"_s) != nullptr);
    ASSERT_TRUE(press(u"Tap here to select the order of this return"_s)) << qPrintable(shownNames());
    ASSERT_TRUE(typeAt(u"Search..."_s, reference, true)) << qPrintable(shownNames());
    // The one order of that reference, once the search has narrowed the list.
    const QString choice = u"Ref: #"_s + reference;
    WAIT_FOR(controlsWhere([](const QString &read) { return read.startsWith(u"Ref: #"_s); }).size() == 1
        && control(choice) != nullptr)
        << qPrintable(choice) << " " << qPrintable(shownNames());
    ASSERT_TRUE(press(choice)) << qPrintable(shownNames());
    ReturnController *returns = ReturnController::instance();
    // The line's check box, ticked with the mouse.
    // (A screen reader reads a name without the spaces around it.)
    const QString first = (u"Return "_s + sold.products->at(0).getTitle()).trimmed();
    const QString second = (u"Return "_s + sold.products->at(1).getTitle()).trimmed();
    ASSERT_TRUE(press(first)) << qPrintable(shownNames());
    WAIT_FOR(returns->lineChosen(returns->orderReturn(), 0));
    // The second line ticked too, then lowered to 0 with the arrow key in
    // its quantity: it leaves the return, which the service then receives
    // without it.
    ASSERT_TRUE(press(second)) << qPrintable(shownNames());
    WAIT_FOR(returns->lineChosen(returns->orderReturn(), 1));
    QQuickItem *quantity = nullptr;
    WAIT_FOR((quantity = find(u"returnLineQuantity_1"_s)) != nullptr && inView(quantity));
    ASSERT_TRUE(pressAtCentre(standingStill([&] { return find(u"returnLineQuantity_1"_s); })));
    QTest::keyClick(window, Qt::Key_Down);
    WAIT_FOR(!returns->lineChosen(returns->orderReturn(), 1));
    EXPECT_FALSE(control(second)->property("checked").toBool());
    // The person is told why it went away.
    EXPECT_TRUE(messageShown(
        u"Nothing of %1 comes back: it leaves the return"_s.arg(sold.products->at(1).getTitle())))
        << qPrintable(lastMessage());
    // Its reason and action chosen from their drop-downs, a description
    // given.
    ASSERT_TRUE(press(u"Tap here to select a reason to take"_s)) << qPrintable(shownNames());
    ASSERT_TRUE(press(u"Broken"_s)) << qPrintable(shownNames());
    ASSERT_TRUE(pressHolding(u"Tap here to select"_s)) << qPrintable(shownNames());
    ASSERT_TRUE(press(u"Restock"_s)) << qPrintable(shownNames());
    WAIT_FOR(returns->orderReturn().reasonId > 0 && returns->orderReturn().actionId > 0);
    const qint64 reason = returns->orderReturn().reasonId;
    const qint64 action = returns->orderReturn().actionId;
    const QString description = u"Écran fêlé à l'arrivée 📱"_s;
    ASSERT_TRUE(typeAt(u"Description"_s, description)) << qPrintable(shownNames());
    WAIT_EQ(returns->orderReturn().description, description);
    // Written up a year late: "Date created" set back a year on its wheels
    // and taken with "OK" (opened and taken as its press would, for the
    // reason the line's check box is).
    const QDate written = QDate::currentDate().addYears(-1);
    QQuickItem *createdField = find(u"returnFormCreated"_s);
    ASSERT_NE(createdField, nullptr);
    QMetaObject::invokeMethod(createdField, "openPicker");
    auto *picker = createdField->property("picker").value<QObject *>();
    WAIT_FOR(picker->property("opened").toBool());
    QQuickItem *years = find(u"yearWheel"_s);
    ASSERT_NE(years, nullptr);
    const QVariantList yearsOffered = years->property("model").toList();
    ASSERT_TRUE(yearsOffered.contains(QVariant(written.year())));
    years->setProperty("currentIndex", yearsOffered.indexOf(QVariant(written.year())));
    QMetaObject::invokeMethod(picker, "accept");
    WAIT_FOR(!picker->property("visible").toBool());
    WAIT_EQ(returns->orderReturn().createdDate().dateTime.date(), written);
    const OrderProduct back = sold.products->first();
    ASSERT_TRUE(press(u"Save"_s)) << qPrintable(shownNames());
    ASSERT_TRUE(press(u"Proceed"_s)) << qPrintable(shownNames());
    WAIT_EQ(lastMessage(), u"Return placed"_s);

    // The service: one line, the amount paid for it, not yet back in stock.
    std::optional<QJsonObject> held;
    WAIT_FOR((held = sandbox->record(u"returns"_s, u"order_id"_s, sold.id.value_or(0))).has_value());
    const qint64 returnId = (*held)[u"id"_s].toInteger();
    ASSERT_GT(returnId, 0);
    EXPECT_EQ(returns->orderReturn().id.value_or(0), returnId);
    const QJsonArray lines = (*held)[u"products"_s].toArray();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines.first()[u"order_item_id"_s].toInteger(), back.id);
    EXPECT_EQ(lines.first()[u"quantity"_s].toInteger(), 1);
    EXPECT_DOUBLE_EQ(SandboxService::decimal((*held)[u"total"_s]), back.totalPrice);
    EXPECT_EQ((*held)[u"reason_id"_s].toInteger(), reason);
    EXPECT_EQ((*held)[u"action_id"_s].toInteger(), action);
    EXPECT_EQ((*held)[u"description"_s].toString(), description);
    // Kept as written, in the service and in the service's copy the form holds.
    EXPECT_TRUE((*held)[u"created_at"_s].toString().startsWith(written.toString(Qt::ISODate)))
        << qPrintable((*held)[u"created_at"_s].toString());
    EXPECT_EQ(returns->orderReturn().createdDate().dateTime.date(), written);
    const QString stockCode = back.stock ? back.stock->code : QString();
    const qint64 sold_level = levelOf(stockCode);

    // Validated from its page, reached from the list: the goods are back in
    // the branch.
    ASSERT_NO_FATAL_FAILURE(goBack());
    ASSERT_NO_FATAL_FAILURE(openReturn(reference));
    WAIT_FOR(find(u"returnPageStep"_s) != nullptr);
    EXPECT_EQ(textOf(u"returnPageStep"_s), u"Validate"_s);
    // Its total in the shop's money, as saved; its line by what came back,
    // at the price it was sold for.
    EXPECT_EQ(textOf(u"returnPageTotal"_s), formatPrice(u"XAF"_s, back.totalPrice));
    const auto shown = [&](const QString &text) {
        const std::function<bool(QQuickItem *)> holds = [&](QQuickItem *item) {
            if (!item->isVisible())
                return false;
            if (item->property("text").toString() == text)
                return true;
            const QList<QQuickItem *> children = item->childItems();
            return std::any_of(children.cbegin(), children.cend(), holds);
        };
        return holds(window->contentItem());
    };
    WAIT_FOR(shown(back.getTitle().trimmed())) << qPrintable(shownNames());
    EXPECT_TRUE(shown(u"1 x "_s + formatPrice(u"XAF"_s, back.price)));
    ASSERT_TRUE(press(u"Validate"_s)) << qPrintable(shownNames());
    ASSERT_TRUE(press(u"Validate"_s)) << "confirming: " << qPrintable(shownNames());
    WAIT_EQ(returns->orderReturn().status, 1);
    held = sandbox->record(u"returns"_s, u"id"_s, returnId);
    EXPECT_EQ((*held)[u"status"_s].toInteger(), 1);
    EXPECT_EQ(levelOf(stockCode), sold_level + 1);
    // The store holds the return as validated.
    WAIT_FOR(startUp->objectBox()->getReturn(QString::number(returnId)).has_value());
    const objectbox::Return kept = *startUp->objectBox()->getReturn(QString::number(returnId));
    EXPECT_EQ(kept.status, 1);
    EXPECT_EQ(kept.reasonId, reason);
    EXPECT_EQ(kept.actionId, action);
    EXPECT_EQ(kept.description, description);
    ASSERT_TRUE(kept.createdAt.has_value());
    EXPECT_EQ(kept.createdAt->toLocalTime().date(), written);
    // A return the program did not make reads its line as the service
    // sends it: what came back, at the price it was sold for.
    const std::optional<QJsonObject> older = sandbox->record(u"returns"_s, u"id"_s, 1);
    ASSERT_TRUE(older.has_value());
    const QJsonObject olderLine = (*older)[u"products"_s].toArray().first().toObject();
    const std::optional<QJsonObject> olderProduct
        = sandbox->record(u"products"_s, u"id"_s, olderLine[u"type_id"_s].toInteger());
    ASSERT_TRUE(olderProduct.has_value());
    const std::optional<QJsonObject> olderOrder
        = sandbox->record(u"orders"_s, u"id"_s, (*older)[u"order_id"_s].toInteger());
    ASSERT_TRUE(olderOrder.has_value());
    ASSERT_NO_FATAL_FAILURE(goBack());
    ASSERT_NO_FATAL_FAILURE(openReturn((*olderOrder)[u"reference"_s].toString()));
    WAIT_FOR(shown((*olderProduct)[u"title"_s].toString()));
    EXPECT_TRUE(
        shown(u"1 x "_s + formatPrice(u"XAF"_s, SandboxService::decimal(olderLine[u"total_amount"_s]))));
}

} // namespace
