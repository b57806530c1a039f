/*
 * Fills a screenshot world with fixed sample expenses and promotions for one shop, so that pages
 * have data to show. A function run at static initialisation registers the type for QML, and
 * open() then builds the world and puts each record in both the hub's object store and its data.
 * The expenses come from a constant table with fixed dates, while promotion dates are relative to
 * the current time.
 */
#include "features/expenses/pages/shots/ExpenseShots.h"

#include "core/messages/MessageService.h"
#include "features/expenses/controllers/ExpenseController.h"
#include "features/orders/pages/shots/ShotHub.h"
#include "features/promotions/controllers/PromotionController.h"
#include "models/catalogue/Product.h"
#include "models/procurement/Expense.h"
#include "models/procurement/ExpenseCategory.h"
#include "models/shop/Promotion.h"
#include "models/shop/PromotionProduct.h"
#include "support/ShotWorld.h"

#include <QQmlEngine>

#include <memory>

namespace {

using ExpenseShotWorld = ShotWorld<ShotHub, ExpenseController, PromotionController>;

void registerExpenseShots()
{
    registerShots<ExpenseShots>("QuorvelExpenseShots", "ExpenseShots");
}
// Runs during static initialisation, so the registration must not count on a QCoreApplication
// existing yet.
Q_CONSTRUCTOR_FUNCTION(registerExpenseShots)

struct ExpenseShot
{
    const char *category;
    const char *description;
    double amount;
    qint64 status;
};

// Row order matters: the row index sets the ids, the reference number and the date of each
// expense.
constexpr ExpenseShot expenseShots[] = {
    { "Rent", "Shop rent for May", 150000, 1 },
    { "Electricity", "ENEO bill", 32500, 0 },
    { "Transport", "Delivery moto fuel", 8000, 0 },
    { "Salaries", "Cashier, first half", 60000, 1 },
    { "Water", "CDE bill", 7400, -1 },
    { "Packaging", "Paper bags, 500", 12500, 0 },
};

// Steps back two days per row from a fixed day, so row 0 gives 2024-05-12 09:00:00 and row 5 gives
// 2024-05-02 09:00:00.
QString expenseShotDate(int n)
{
    return QDateTime(QDate(2024, 5, 12), QTime(9, 0))
        .addDays(-2 * n)
        .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// n must be 0 to 2, as it indexes names unchecked. For n = 2 this gives id 42, a reduction of 20,
// the flash flag, a start tomorrow, an end in five days and three items with product ids 500 to
// 502.
Promotion promotionShot(int n, const Shop &shop)
{
    static const char *const names[] = { "Back to school", "Mother's day", "Weekend flash sale" };
    Promotion p;
    p.id = 40 + n;
    p.shopId = shop.id;
    p.name = QString::fromUtf8(names[n]);
    p.description = QStringLiteral("Selected items at a reduced price.");
    p.status = n == 1 ? 0 : 1;
    p.reduction = 10 + 5 * n;
    p.reductionType = QStringLiteral("percentage");
    p.isFlash = n == 2;
    const QDateTime now = QDateTime::currentDateTime();
    p.startDate = Json(now.addDays(n - 1).toString(Qt::ISODate));
    p.endDate = Json(now.addDays(n + 3).toString(Qt::ISODate));
    for (int i = 0; i <= n; ++i) {
        PromotionProduct item;
        item.type = QStringLiteral("product");
        item.typeId = 500 + i;
        item.promotionId = p.id;
        item.reduction = p.reduction;
        Product product;
        product.id = 500 + i;
        product.title = QStringLiteral("Article %1").arg(i + 1);
        item.product = product;
        p.items.append(item);
    }
    return p;
}

} // namespace

ExpenseShots::~ExpenseShots() = default;

void ExpenseShots::open(double shopId, const QString &title)
{
    auto &world = ExpenseShotWorld::held();
    // Once a world is held, later calls do nothing, even with a different shop id or title.
    if (world)
        return;
    const Shop shop = shotShop(shopId, title);
    world = std::make_unique<ExpenseShotWorld>(shop);
    ShotHub &hub = world->hub;
    int n = 0;
    for (const ExpenseShot &s : expenseShots) {
        ExpenseCategory category;
        category.id = 20 + n;
        category.name = QString::fromUtf8(s.category);
        category.shopId = shop.id;
        hub.data->add(category, false);
        Expense e;
        e.id = 900 + n;
        // The last digit is the row index, not part of the expense's date: row 3 ends in 20240513
        // but is dated 2024-05-06.
        e.reference_number = QStringLiteral("E%1-2024051%2").arg(shop.id).arg(n);
        e.shopId = shop.id;
        e.currencyCode = shop.currencyCode;
        e.amount = s.amount;
        e.status = s.status;
        e.category = category;
        // Dereferencing is fine here because the id was set at the top of this loop pass.
        e.categoryId = *category.id;
        e.description = QString::fromUtf8(s.description);
        e.date = Json(expenseShotDate(n));
        world->get<ExpenseController>()->list().traits().store(*hub.objects, e);
        hub.data->add(e, false);
        ++n;
    }
    for (int i = 0; i < 3; ++i) {
        const Promotion p = promotionShot(i, shop);
        world->get<PromotionController>()->list().traits().store(*hub.objects, p);
        hub.data->add(p, false);
    }
    // The form shows the first promotion, the promotion page the flash sale.
    world->get<PromotionController>()->edit(promotionShot(0, shop));
}

#include "moc_ExpenseShots.cpp"
