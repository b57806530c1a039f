// Records made through their forms as the demo owner makes them, every field
// the form offers given a value (texts with accents and emoji, a date, a
// choice from each picker): each field is then read three ways, on the page,
// in what the service holds and in what the store holds (after a restart of
// the program too), online and made offline then imported. An edit that
// changes one field keeps the others.

#include "roads/RoadFixture.h"

#include "controllers/DataController.h"
#include "core/format/Format.h"
#include "core/json/JsonDate.h"
#include "database/objectbox/ObjectBox.h"
#include "features/expenses/controllers/ExpenseController.h"
#include "features/purchases/controllers/PurchaseController.h"
#include "features/supplies/controllers/BatchController.h"
#include "models/procurement/Batch.h"
#include "models/procurement/BatchProduct.h"
#include "models/procurement/Expense.h"
#include "models/procurement/Purchase.h"
#include "models/sales/Order.h"
#include "support/QmlHarness.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QWheelEvent>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class RecordsWholeRoad : public RoadTest
{
protected:
    // The owner at the shop, the address book's question denied.
    void openAsOwner()
    {
        ASSERT_NO_FATAL_FAILURE(openShopAsOwner());
        if (waits::until([&] { return find(u"contactsPermissionCancel"_s) != nullptr; }, 3000))
            ASSERT_NO_FATAL_FAILURE(answerContactsQuestion());
    }
    // A check that writes a line into `out` for each value that differs.
    static auto differences(QStringList &out)
    {
        return [&out](const char *what, const QVariant &got, const QVariant &want) {
            if (got != want)
                out.append(u"%1: %2, not %3"_s.arg(QLatin1String(what), got.toString(), want.toString()));
        };
    }
    // A number typed into a stepper's field, then Enter.
    bool typeIntoStepper(const QString &stepper, const QString &text) const
    {
        QQuickItem *s = find(stepper);
        return s && hands().typeInto(shownItemUnder(s, u"stepperField"_s), text, true);
    }
    // A record form's "Save", then "Proceed", pressed with the mouse.
    bool saveWithMouse() { return press(u"Save"_s) && press(u"Proceed"_s); }
    // A day picked on a date field's wheels and its OK.
    bool pickDate(const QString &field, const QDate &day)
    {
        QQuickItem *holder = find(field);
        if (!holder || !QMetaObject::invokeMethod(holder, "openPicker"))
            return false;
        QObject *picker = holder->property("picker").value<QObject *>();
        if (!picker || !waits::until([picker] { return picker->property("opened").toBool(); }, 5000))
            return false;
        QMetaObject::invokeMethod(picker, "moveTo", Q_ARG(QVariant, day.year()), Q_ARG(QVariant, day.month()),
            Q_ARG(QVariant, day.day()));
        QMetaObject::invokeMethod(picker, "accept");
        return waits::until([picker] { return !picker->property("visible").toBool(); }, 5000);
    }
    // The expense form, from the shop's expenses opened from the menu,
    // filled with every field it offers, and saved.
    void fillAndSaveExpense(
        const QString &reference, const QString &description, qint64 amount, const QDate &day)
    {
        ASSERT_NO_FATAL_FAILURE(openFromMenu(u"Expenses"_s));
        ASSERT_TRUE(press(u"Add"_s)) << qPrintable(shownNames());
        WAIT_FOR(find(u"expenseFormPage"_s) != nullptr);
        ASSERT_TRUE(click(u"expenseFormCategory"_s));
        ASSERT_TRUE(pressAtCentre(standingStill([&] { return find(u"expenseFormCategory_2"_s); })));
        ExpenseController *expenses = startUp->registry().find<ExpenseController>();
        WAIT_EQ(expenses->expense().categoryId, 2);
        ASSERT_TRUE(pickDate(u"expenseFormDate"_s, day));
        ASSERT_TRUE(typeInto(u"expenseFormAmount"_s, QString::number(amount), false));
        ASSERT_TRUE(typeText(u"expenseFormReference"_s, reference));
        ASSERT_TRUE(typeText(u"expenseFormDescription"_s, description));
        WAIT_EQ(expenses->expense().description, description);
        ASSERT_TRUE(press(u"Save"_s)) << qPrintable(shownNames());
        ASSERT_TRUE(press(u"Proceed"_s)) << qPrintable(shownNames());
    }
    bool onScreen(QQuickItem *item) const
    {
        const QPointF c = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        return c.y() > 0 && c.y() < window->height() - 8;
    }
    // One turn of the mouse wheel down over the list holding `item`.
    bool turnDown(QQuickItem *item)
    {
        QQuickItem *list = item->parentItem();
        while (list && !list->inherits("QQuickFlickable"))
            list = list->parentItem();
        if (!list)
            return false;
        const QPointF at = list->mapToScene(QPointF(list->width() / 2, list->height() / 2));
        QTest::mouseMove(window, at.toPoint());
        QWheelEvent wheel(at, window->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, -240), Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        static ulong stamp = 1000;
        stamp += 100;
        wheel.setTimestamp(stamp);
        QCoreApplication::sendEvent(window, &wheel);
        return waits::until([list] { return !list->property("moving").toBool(); }, 3000) && hands().settle();
    }
    // An expense's description changed from its card's "Edit" on the list,
    // and saved.
    void editExpenseDescription(const QString &reference, const QString &description)
    {
        ASSERT_NO_FATAL_FAILURE(openFromMenu(u"Expenses"_s));
        ExpenseController *expenses = startUp->registry().find<ExpenseController>();
        WAIT_FOR(heldBy(expenses, reference));
        // Its card unfolded with a press, then its "Edit".
        const auto card = [&]() -> QQuickItem * {
            for (QQuickItem *c : QmlHarness::itemsNamed(window->contentItem(), u"expenseCard"_s))
                if (c->isVisible() && c->property("subtitle").toString().contains(u"#"_s + reference))
                    return c;
            return nullptr;
        };
        const auto edit = [&] { return card() ? shownItemUnder(card(), u"expenseEdit"_s) : nullptr; };
        // Below the fold: the list turned down with the wheel until it shows.
        const auto cardTop = [&] { return card() ? shownItemUnder(card(), u"cardTop"_s) : nullptr; };
        QQuickItem *top = standingStill(cardTop, 2000);
        for (int turn = 0; turn < 12 && !(top && onScreen(top)); ++turn) {
            QQuickItem *any = find(u"expenseCard"_s);
            ASSERT_TRUE(any && turnDown(any));
            top = standingStill(cardTop, 2000);
        }
        ASSERT_TRUE(pressAtCentre(top));
        QQuickItem *button = standingStill(edit);
        ASSERT_TRUE(button != nullptr);
        for (int turn = 0; turn < 6 && !onScreen(button); ++turn) {
            ASSERT_TRUE(turnDown(button));
            button = standingStill(edit);
        }
        ASSERT_TRUE(pressAtCentre(button));
        WAIT_FOR(find(u"expenseFormPage"_s) != nullptr);
        ASSERT_TRUE(typeText(u"expenseFormDescription"_s, description));
        WAIT_EQ(expenses->expense().description, description);
        MessageService::instance()->clear();
        ASSERT_TRUE(press(u"Save"_s)) << qPrintable(shownNames());
        ASSERT_TRUE(press(u"Proceed"_s)) << qPrintable(shownNames());
    }
    // The fields of `after` that differ from `before`, but `edited` and the
    // time of the change: a line for each.
    static QStringList changedBut(const QJsonObject &before, const QJsonObject &after, const QString &edited)
    {
        // A time written back in another form of the same instant is kept.
        const auto same = [](const QJsonValue &a, const QJsonValue &b) {
            if (a == b)
                return true;
            const std::optional<MicroDateTime> x = parseDateTime(a.toString());
            const std::optional<MicroDateTime> y = parseDateTime(b.toString());
            return a.isString() && b.isString() && x && y && *x == *y;
        };
        const auto shown = [](const QJsonValue &v) {
            return QString::fromUtf8(QJsonDocument(QJsonArray { v }).toJson(QJsonDocument::Compact));
        };
        QStringList changed;
        for (const QString &key : before.keys())
            if (key != edited && key != u"updated_at"_s && !same(after[key], before[key]))
                changed.append(u"%1: %2 -> %3"_s.arg(key, shown(before[key]), shown(after[key])));
        return changed;
    }
    // The service holds the expense with the new description and every other
    // field as `before` held it.
    static void expectKeptBut(const QJsonObject &before, const QString &reference, const QString &description)
    {
        const std::optional<QJsonObject> after
            = sandbox->record(u"expenses"_s, u"reference_number"_s, reference);
        ASSERT_TRUE(after.has_value());
        EXPECT_EQ((*after)[u"description"_s].toString(), description);
        const QStringList changed = changedBut(before, *after, u"description"_s);
        EXPECT_TRUE(changed.isEmpty()) << qPrintable(changed.join(u'\n'));
    }
    // Whether the shop's expense list holds this reference.
    static bool heldBy(ExpenseController *expenses, const QString &reference)
    {
        const QList<Expense> rows = expenses->getExpenses(1);
        return std::any_of(
            rows.cbegin(), rows.cend(), [&](const Expense &e) { return e.reference_number == reference; });
    }
    // What the store holds of an expense, read as the program reads it.
    std::optional<Expense> storedExpense(const QString &reference) const
    {
        const std::optional<objectbox::Expense> e = startUp->objectBox()->getExpense(reference);
        if (!e)
            return std::nullopt;
        return Expense::fromObjectBox(*startUp->objectBox()->store, *e);
    }
    // The fields of an expense, as the service holds them and as the store
    // does, set against what was typed: a line for each that differs.
    static QStringList expenseDifferences(const QJsonObject &held, const Expense &stored,
        const QString &reference, const QString &description, qint64 amount, const QDate &day,
        qint64 category)
    {
        QStringList out;
        const auto check = differences(out);
        check("service reference", held[u"reference_number"_s].toString(), reference);
        check("service description", held[u"description"_s].toString(), description);
        check("service amount", SandboxService::decimal(held[u"amount"_s]), double(amount));
        check("service date", held[u"date"_s].toString().left(10), day.toString(Qt::ISODate));
        check("service category", held[u"expense_category_id"_s].toInteger(), category);
        check("service currency", held[u"currency_code"_s].toString(), u"XAF"_s);
        check("store reference", stored.reference_number, reference);
        check("store description", stored.description, description);
        check("store amount", stored.amount, double(amount));
        check("store date", stored.datePassed().date(), day);
        check("store category", stored.categoryId, category);
        check("store id", stored.id.value_or(0), held[u"id"_s].toInteger());
        return out;
    }
};

// Online, then the program started again over its store.
TEST_F(RecordsWholeRoad, anExpenseKeepsEveryFieldTypedOnThePageTheServiceAndTheStore)
{
    ASSERT_NO_FATAL_FAILURE(openAsOwner());
    const QString reference = u"Réf-É😀-7"_s;
    const QString description = u"Café & thé ☕ pour l'équipe — reçu n°7 🧾"_s;
    const QDate day = QDate::currentDate().addDays(-3);
    MessageService::instance()->clear();
    ASSERT_NO_FATAL_FAILURE(fillAndSaveExpense(reference, description, 12750, day));
    WAIT_EQ(lastMessage(), u"Expense placed"_s);

    std::optional<QJsonObject> held;
    WAIT_FOR((held = sandbox->record(u"expenses"_s, u"reference_number"_s, reference)).has_value());
    qsizetype copies = 0;
    for (const QJsonValue &e : sandbox->records(u"expenses"_s))
        copies += e[u"reference_number"_s].toString() == reference;
    EXPECT_EQ(copies, 1);
    std::optional<Expense> stored;
    WAIT_FOR((stored = storedExpense(reference)).has_value() && stored->id.has_value());
    QStringList wrong = expenseDifferences(*held, *stored, reference, description, 12750, day, 2);
    EXPECT_TRUE(wrong.isEmpty()) << qPrintable(wrong.join(u'\n'));

    // The list's card shows what was typed.
    ASSERT_NO_FATAL_FAILURE(openFromMenu(u"Expenses"_s));
    ExpenseController *expenses = startUp->registry().find<ExpenseController>();
    WAIT_FOR(heldBy(expenses, reference));
    for (const Expense &e : expenses->getExpenses(1))
        if (e.reference_number == reference) {
            EXPECT_EQ(e.description, description);
            EXPECT_EQ(expenses->amountText(e), formatPrice(u"XAF"_s, 12750));
            EXPECT_EQ(e.datePassed().date(), day);
        }

    // Started again: the store still holds it whole.
    startUp.reset();
    ASSERT_NO_FATAL_FAILURE(startProgram());
    stored = storedExpense(reference);
    ASSERT_TRUE(stored.has_value());
    wrong = expenseDifferences(*held, *stored, reference, description, 12750, day, 2);
    EXPECT_TRUE(wrong.isEmpty()) << qPrintable(wrong.join(u'\n'));
}

// Made with no connection, then imported: the service holds it once, whole.
TEST_F(RecordsWholeRoad, anExpenseMadeOfflineReachesTheServiceWholeOnce)
{
    ASSERT_NO_FATAL_FAILURE(openAsOwner());
    ASSERT_NO_FATAL_FAILURE(importData());
    ASSERT_NO_FATAL_FAILURE(chooseMode(u"Offline"_s));
    ASSERT_TRUE(sandbox->fault(u"/"_s, u"cut-before"_s, 0, -1));
    const QString reference = u"Hors-ligne-Ü🚚"_s;
    const QString description = u"Livraison à Bonabéri 🚚, pourboire compris"_s;
    const QDate day = QDate::currentDate().addDays(-1);
    MessageService::instance()->clear();
    ASSERT_NO_FATAL_FAILURE(fillAndSaveExpense(reference, description, 4250, day));
    WAIT_EQ(lastMessage(), u"Connection error. Saved locally."_s);
    EXPECT_FALSE(sandbox->record(u"expenses"_s, u"reference_number"_s, reference).has_value());

    ASSERT_TRUE(sandbox->clearFaults());
    ASSERT_NO_FATAL_FAILURE(chooseMode(u"Online"_s));
    ASSERT_NO_FATAL_FAILURE(importData());
    const std::optional<QJsonObject> held = sandbox->record(u"expenses"_s, u"reference_number"_s, reference);
    ASSERT_TRUE(held.has_value());
    qsizetype copies = 0;
    for (const QJsonValue &e : sandbox->records(u"expenses"_s))
        copies += e[u"reference_number"_s].toString() == reference;
    EXPECT_EQ(copies, 1);
    const std::optional<Expense> stored = storedExpense(reference);
    ASSERT_TRUE(stored.has_value());
    const QStringList wrong = expenseDifferences(*held, *stored, reference, description, 4250, day, 2);
    EXPECT_TRUE(wrong.isEmpty()) << qPrintable(wrong.join(u'\n'));
}

// An expense the service has, its description changed on its card's
// "Edit": the service keeps its other fields.
TEST_F(RecordsWholeRoad, anExpenseEditedKeepsTheFieldsNotChanged)
{
    ASSERT_NO_FATAL_FAILURE(openAsOwner());
    const std::optional<QJsonObject> before
        = sandbox->record(u"expenses"_s, u"reference_number"_s, u"EXP-001"_s);
    ASSERT_TRUE(before.has_value());
    const QString description = u"Taxi pour Deido, aller-retour 🚕"_s;
    ASSERT_NO_FATAL_FAILURE(editExpenseDescription(u"EXP-001"_s, description));
    WAIT_EQ(lastMessage(), u"Expense placed"_s);
    ASSERT_NO_FATAL_FAILURE(expectKeptBut(*before, u"EXP-001"_s, description));
}

// The same edit with no connection, then imported: the service gets the
// change, and keeps the rest.
TEST_F(RecordsWholeRoad, anExpenseEditedOfflineReachesTheServiceWithItsChangeOnly)
{
    ASSERT_NO_FATAL_FAILURE(openAsOwner());
    ASSERT_NO_FATAL_FAILURE(importData());
    const std::optional<QJsonObject> before
        = sandbox->record(u"expenses"_s, u"reference_number"_s, u"EXP-001"_s);
    ASSERT_TRUE(before.has_value());
    ASSERT_NO_FATAL_FAILURE(chooseMode(u"Offline"_s));
    ASSERT_TRUE(sandbox->fault(u"/"_s, u"cut-before"_s, 0, -1));
    const QString description = u"Transport annulé, remboursé à Ngozi 💸"_s;
    ASSERT_NO_FATAL_FAILURE(editExpenseDescription(u"EXP-001"_s, description));
    WAIT_EQ(lastMessage(), u"Connection error. Saved locally."_s);
    ASSERT_TRUE(sandbox->clearFaults());
    ASSERT_NO_FATAL_FAILURE(chooseMode(u"Online"_s));
    ASSERT_NO_FATAL_FAILURE(importData());
    ASSERT_NO_FATAL_FAILURE(expectKeptBut(*before, u"EXP-001"_s, description));
}

// A purchase at the back office's desk, its details given but its
// delivery date (not known yet), saved with the mouse straight after the
// description is typed: the store holds the service's copy, the date left
// open as none.
TEST_F(RecordsWholeRoad, aPurchaseKeepsEveryDetailTyped)
{
    ASSERT_NO_FATAL_FAILURE(openAsOwner());
    PurchaseController *purchases = PurchaseController::instance();
    ASSERT_NO_FATAL_FAILURE(openFromMenu(u"Purchases"_s));
    window->resize(1440, 900);
    ASSERT_TRUE(press(u"Add"_s)) << qPrintable(shownNames());
    WAIT_FOR(find(u"purchaseFormPage"_s) != nullptr);
    const QString supplier = sandbox->record(u"suppliers"_s, u"id"_s, 1)->value(u"name"_s).toString();
    ASSERT_TRUE(pressHolding(u"Tap here to select an existing supplier"_s)) << qPrintable(shownNames());
    ASSERT_TRUE(press(supplier)) << qPrintable(shownNames());
    WAIT_FOR(purchases->purchase().supplierId > 0);
    const qint64 supplierId = purchases->purchase().supplierId;
    ASSERT_TRUE(press(u"Add item"_s)) << qPrintable(shownNames());
    // The demo shop's butter, by its row's name and price.
    ASSERT_TRUE(pressHolding(u"Butter 250 g  "_s)) << qPrintable(shownNames());
    WAIT_EQ(purchases->linesOf(purchases->purchase()).size(), qsizetype(1));
    ASSERT_TRUE(closeSheet());
    ASSERT_TRUE(typeIntoStepper(u"purchaseLinePrice_0"_s, u"700"_s));
    ASSERT_TRUE(typeIntoStepper(u"purchaseLineQuantity_0"_s, u"3"_s));
    WAIT_EQ(purchases->purchase().totalAmount, 2100.0);

    const QDate bought = QDate::currentDate().addDays(-5);
    ASSERT_TRUE(pickDate(u"purchaseFormPurchaseDate"_s, bought));
    const QString reference = u"ACH-Ç😀-9"_s;
    const QString description = u"Sacs de café d'Éséka ☕, livrés à Akwa"_s;
    ASSERT_TRUE(typeText(u"purchaseFormReference"_s, reference));
    ASSERT_TRUE(typeText(u"purchaseFormDescription"_s, description));
    MessageService::instance()->clear();
    ASSERT_TRUE(saveWithMouse());
    WAIT_EQ(lastMessage(), u"Purchase saved"_s);

    std::optional<QJsonObject> held;
    WAIT_FOR((held = sandbox->record(u"purchases"_s, u"reference"_s, reference)).has_value());
    const std::optional<objectbox::Purchase> entity = startUp->objectBox()->getPurchase(reference);
    ASSERT_TRUE(entity.has_value());
    const Purchase stored = Purchase::fromObjectBox(*startUp->objectBox()->store, *entity);
    QStringList wrong;
    const auto check = differences(wrong);
    check("service description", (*held)[u"description"_s].toString(), description);
    check("service purchase date", (*held)[u"purchase_date"_s].toString().left(10),
        bought.toString(Qt::ISODate));
    check("service supplier", (*held)[u"supplier_id"_s].toInteger(), supplierId);
    check("service total", SandboxService::decimal((*held)[u"total_amount"_s]), 2100.0);
    check("store description", stored.description, description);
    check("store purchase date", stored.createdDate().date(), bought);
    check("store id", stored.id.value_or(0), (*held)[u"id"_s].toInteger());
    check("store delivery date", stored.deliveryDate.isNull(), true);
    check("store supplier", stored.supplierId, supplierId);
    check("page description", purchases->purchase().description, description);
    EXPECT_TRUE(wrong.isEmpty()) << qPrintable(wrong.join(u'\n'));
}

// A supply of a validated purchase, every detail given: its arrival date,
// reference and description, its line's branch, expiry date and quantity.
TEST_F(RecordsWholeRoad, aSupplyKeepsEveryDetailAndItsLinesBranchAndExpiry)
{
    ASSERT_NO_FATAL_FAILURE(openAsOwner());
    BatchController *batches = BatchController::instance();
    ASSERT_NO_FATAL_FAILURE(openFromMenu(u"Supplies"_s));
    window->resize(1440, 900);
    ASSERT_TRUE(press(u"Add"_s)) << qPrintable(shownNames());
    WAIT_FOR(find(u"batchFormPage"_s) != nullptr);
    ASSERT_TRUE(pressAtCentre(standingStill([&] { return find(u"batchFormPurchase"_s); })));
    // The validated purchase, by its reference.
    const auto validated = [&]() -> QQuickItem * {
        for (int i = 0; find(u"batchPurchase_"_s + QString::number(i)); ++i)
            if (textOf(u"batchPurchase_"_s + QString::number(i)).contains(u"#PU00002"_s))
                return find(u"batchPurchase_"_s + QString::number(i));
        return nullptr;
    };
    ASSERT_TRUE(pressAtCentre(standingStill(validated)));
    WAIT_EQ(batches->batch().purchaseId, 2);
    if (batches->linesOf(batches->batch()).isEmpty()) {
        ASSERT_TRUE(pressAtCentre(standingStill([&] { return find(u"batchFormAddItem"_s); })));
        ASSERT_TRUE(pressAtCentre(standingStill([&] { return find(u"batchPurchaseLine_0"_s); })));
    }
    WAIT_FOR(batches->linesOf(batches->batch()).size() >= 1);
    QTest::keyClick(window, Qt::Key_Escape);
    settle();
    ASSERT_TRUE(pressAtCentre(standingStill([&] { return find(u"batchLineBranch_0"_s); })));
    ASSERT_TRUE(pressAtCentre(standingStill([&] { return find(u"batchBranch_1"_s); })));
    const BatchProduct chosen = batches->lineAt(batches->batch(), 0);
    const qint64 branch = chosen.warehouseId;
    ASSERT_GT(branch, 0);
    const QDate expiry = QDate::currentDate().addDays(200);
    ASSERT_TRUE(pickDate(u"batchLineExpiry_0"_s, expiry));
    ASSERT_TRUE(typeIntoStepper(u"batchLineQuantity_0"_s, u"7"_s));
    WAIT_EQ(batches->lineAt(batches->batch(), 0).quantity, 7);
    const QDate arrived = QDate::currentDate().addDays(-1);
    ASSERT_TRUE(pickDate(u"batchFormArrival"_s, arrived));
    const QString reference = u"LIV-Ñ📦-3"_s;
    const QString description = u"Arrivé abîmé 📦, carton n°3 ouvert"_s;
    ASSERT_TRUE(typeText(u"batchFormReference"_s, reference));
    ASSERT_TRUE(typeText(u"batchFormDescription"_s, description));
    MessageService::instance()->clear();
    ASSERT_TRUE(saveWithMouse());

    std::optional<QJsonObject> held;
    WAIT_FOR((held = sandbox->record(u"batches"_s, u"reference"_s, reference)).has_value());
    WAIT_FOR(batches->batch().id.has_value());
    const std::optional<objectbox::Batch> entity = startUp->objectBox()->getBatch(reference);
    ASSERT_TRUE(entity.has_value());
    const Batch stored = Batch::fromObjectBox(*startUp->objectBox()->store, *entity);
    const QJsonObject line = (*held)[u"products"_s].toArray().first().toObject();
    QStringList wrong;
    const auto check = differences(wrong);
    check("service description", (*held)[u"description"_s].toString(), description);
    check("service arrival", (*held)[u"arrival_date"_s].toString().left(10), arrived.toString(Qt::ISODate));
    check("service line branch", line[u"warehouse_id"_s].toInteger(), branch);
    check(
        "service line expiry", line[u"expiration_date"_s].toString().left(10), expiry.toString(Qt::ISODate));
    check("service line quantity", line[u"quantity"_s].toInteger(), 7);
    check("store id", stored.id.value_or(0), (*held)[u"id"_s].toInteger());
    check("store description", stored.description, description);
    check("store arrival", stored.arrivalAtDate().date(), arrived);
    if (stored.products && !stored.products->isEmpty()) {
        const BatchProduct &kept = stored.products->first();
        check("store line branch", kept.warehouseId, branch);
        check("store line expiry", kept.expiration().date(), expiry);
        check("store line quantity", kept.quantity, 7);
    } else {
        wrong.append(u"the store holds no line"_s);
    }
    check("page description", batches->batch().description, description);
    EXPECT_TRUE(wrong.isEmpty()) << qPrintable(wrong.join(u'\n'));
}

// A counter sale dated back to yesterday afternoon, with a delivery fee, a
// discount and the cash received: the service and the store hold the day
// and the minute picked, and each amount typed.
TEST_F(RecordsWholeRoad, aCounterSaleKeepsItsDateFeeDiscountAndCash)
{
    ASSERT_NO_FATAL_FAILURE(openAsOwner());
    OrderController *orders = OrderController::instance();
    ASSERT_NO_FATAL_FAILURE(openFromMenu(u"Orders"_s));
    ASSERT_TRUE(press(u"Add"_s)) << qPrintable(shownNames());
    WAIT_FOR(find(u"searchField"_s) != nullptr);
    const QString reference = orders->order().reference;
    ASSERT_TRUE(typeInto(u"searchField"_s, u"20000101"_s, true));
    WAIT_EQ(orders->order().products.value_or(QList<OrderProduct>()).size(), 1);
    ASSERT_TRUE(press(u"Order details"_s)) << qPrintable(shownNames());
    WAIT_FOR(find(u"receivedField"_s) != nullptr && find(u"dateField"_s) != nullptr);

    // The date's day, then its time on the wheels that follow.
    const QDateTime sold(QDate::currentDate().addDays(-1), QTime(14, 35));
    ASSERT_TRUE(pickDate(u"dateField"_s, sold.date()));
    QObject *clock = find(u"dateField"_s)->property("timePicker").value<QObject *>();
    WAIT_FOR(clock->property("opened").toBool());
    find(u"hourWheel"_s)->setProperty("currentIndex", sold.time().hour());
    find(u"minuteWheel"_s)->setProperty("currentIndex", sold.time().minute());
    QMetaObject::invokeMethod(clock, "accept");
    WAIT_FOR(!clock->property("visible").toBool());
    ASSERT_TRUE(typeInto(u"deliveryField"_s, u"1500"_s, false));
    ASSERT_TRUE(typeInto(u"discountField"_s, u"500"_s, false));
    ASSERT_TRUE(typeInto(u"receivedField"_s, u"50000"_s, false));
    WAIT_EQ(orders->order().cashReceived, 50000.0);
    const double total = orders->order().orderTotal;
    MessageService::instance()->clear();
    ASSERT_TRUE(closeSheet());
    ASSERT_TRUE(press(u"Save"_s)) << qPrintable(shownNames());
    ASSERT_TRUE(press(u"Proceed"_s)) << qPrintable(shownNames());
    WAIT_EQ(lastMessage(), u"Order placed"_s);

    std::optional<QJsonObject> held;
    WAIT_FOR((held = sandbox->record(u"orders"_s, u"reference"_s, reference)).has_value());
    WAIT_FOR(startUp->objectBox()->getOrder(reference).has_value()
        && startUp->objectBox()->getOrder(reference)->uid == (*held)[u"id"_s].toInteger());
    const Order stored
        = Order::fromObjectBox(*startUp->objectBox()->store, *startUp->objectBox()->getOrder(reference));
    QStringList wrong;
    const auto check = differences(wrong);
    check("service made", (*held)[u"created_at"_s].toString().left(16).replace(u'T', u' '),
        sold.toString(u"yyyy-MM-dd HH:mm"_s));
    check("service fee", SandboxService::decimal((*held)[u"transport"_s]), 1500.0);
    check("service discount", SandboxService::decimal((*held)[u"reduction"_s]), 500.0);
    check("service cash", SandboxService::decimal((*held)[u"cash_received"_s]), 50000.0);
    check("service total", SandboxService::decimal((*held)[u"order_total"_s]), total);
    check("store made", stored.createdDate().dateTime.toString(u"yyyy-MM-dd HH:mm"_s),
        sold.toString(u"yyyy-MM-dd HH:mm"_s));
    check("store fee", stored.transport, 1500.0);
    check("store discount", stored.reduction, 500.0);
    check("store cash", stored.cashReceived, 50000.0);
    check("store total", stored.orderTotal, total);
    check("page made", orders->order().createdDate().dateTime.toString(u"yyyy-MM-dd HH:mm"_s),
        sold.toString(u"yyyy-MM-dd HH:mm"_s));
    EXPECT_TRUE(wrong.isEmpty()) << qPrintable(wrong.join(u'\n'));
}

// A customer's and a supplier's phone changed on their forms, opened from
// their cards on their lists: the service keeps every other field as it
// held it.
TEST_F(RecordsWholeRoad, aPartnerEditedKeepsTheFieldsNotChanged)
{
    ASSERT_NO_FATAL_FAILURE(openAsOwner());
    const struct
    {
        const char *kind, *prefix, *entry;
        qint64 id;
        const char *phone;
    } partners[] = {
        { "customers", "customer", "Customers", 5, "699100200" },
        { "suppliers", "supplier", "Suppliers", 1, "699300400" },
    };
    for (const auto &p : partners) {
        SCOPED_TRACE(p.kind);
        const QString kind = QString::fromLatin1(p.kind);
        const QString prefix = QString::fromLatin1(p.prefix);
        const std::optional<QJsonObject> before = sandbox->record(kind, u"id"_s, p.id);
        ASSERT_TRUE(before.has_value());
        ASSERT_NO_FATAL_FAILURE(openFromMenu(QString::fromLatin1(p.entry)));
        ASSERT_TRUE(editFromItsCard(kind, prefix, (*before)[u"name"_s].toString()))
            << qPrintable(shownNames());
        const QString phoneField = prefix + u"Field_phone"_s;
        WAIT_FOR(find(phoneField) != nullptr && !textOf(prefix + u"Field_name"_s).isEmpty());
        ASSERT_TRUE(typeInto(phoneField, QString::fromLatin1(p.phone), false));
        MessageService::instance()->clear();
        ASSERT_TRUE(pressAtCentre(standingStill([&] { return find(prefix + u"FormSave"_s); })));
        std::optional<QJsonObject> after;
        WAIT_FOR((after = sandbox->record(kind, u"id"_s, p.id)).has_value()
            && (*after)[u"phone"_s].toString() == QString::fromLatin1(p.phone));
        const QStringList changed = changedBut(*before, *after, u"phone"_s);
        EXPECT_TRUE(changed.isEmpty()) << qPrintable(changed.join(u'\n'));
    }
}

// Supplies the service holds, brought onto the machine by an import, are
// not sent back by the next: nothing of the shop waits, so nothing is
// written (they went again, refused for goods already received, or taken
// over the service's newer copy).
TEST_F(RecordsWholeRoad, anImportSendsNothingBackOfWhatTheLastOneBrought)
{
    ASSERT_NO_FATAL_FAILURE(openAsOwner());
    ASSERT_NO_FATAL_FAILURE(importData());
    EXPECT_GT(startUp->objectBox()->store->box<objectbox::Batch>().count(), 0u);
    sandbox->forgetRefusals();
    const qsizetype before = sandbox->written();
    ASSERT_NO_FATAL_FAILURE(importData());
    EXPECT_TRUE(sandbox->refusals().isEmpty()) << qPrintable(sandbox->refusals().join(u'\n'));
    EXPECT_EQ(sandbox->written(), before);
}

} // namespace
