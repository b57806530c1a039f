// The demo seed: one shop with three branches and its month of trade, a
// second shop for a buyer's two-shop basket, staff with roles and a buyer.
// The same seed gives the same records each time (a fixed random seed), so
// the roads can name them.

#include "Fields.h"
#include "Service.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QPasswordDigestor>
#include <QRandomGenerator>

namespace sandbox {

namespace {

QJsonObject account(
    State &state, qint64 id, const QString &name, const QString &username, const QString &password)
{
    QByteArray salt(16, Qt::Uninitialized);
    for (char &c : salt)
        c = char(QRandomGenerator::system()->bounded(256));
    const QByteArray hash
        = QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt, 10000, 32);
    QJsonObject user { { QStringLiteral("id"), id }, { QStringLiteral("name"), name },
        { QStringLiteral("username"), username },
        { QStringLiteral("email"), username + QStringLiteral("@demo.test") },
        { QStringLiteral("phone"), QStringLiteral("6770000%1").arg(id, 2, 10, QLatin1Char('0')) },
        { QStringLiteral("currency_code"), QStringLiteral("XAF") }, { QStringLiteral("city_id"), 1 },
        { QStringLiteral("password_salt"), QString::fromLatin1(salt.toHex()) },
        { QStringLiteral("password_hash"), QString::fromLatin1(hash.toHex()) } };
    state.put(QStringLiteral("users"), user);
    return QJsonObject { { QStringLiteral("name"), name }, { QStringLiteral("username"), username },
        { QStringLiteral("password"), password } };
}

QJsonArray photosOf(const QString &base, qint64 id)
{
    const QString url = QStringLiteral("%1/media/product-%2.png").arg(base).arg(id);
    return QJsonArray { QJsonObject { { QStringLiteral("id"), id },
        { QStringLiteral("name"), QStringLiteral("product-%1.png").arg(id) }, { QStringLiteral("url"), url },
        { QStringLiteral("thumbnail"), url }, { QStringLiteral("url300"), url },
        { QStringLiteral("type"), QStringLiteral("photo") } } };
}

} // namespace

QJsonArray seedDemo(State &state)
{
    const QString base = QStringLiteral("@base@");
    state.clear();
    QRandomGenerator random(20240501);
    QJsonArray accounts;
    accounts.append(account(
        state, 1, QStringLiteral("Amina Owner"), QStringLiteral("owner"), QStringLiteral("demo-owner")));
    accounts.append(account(state, 2, QStringLiteral("Bruno Cashier"), QStringLiteral("cashier"),
        QStringLiteral("demo-cashier")));
    accounts.append(account(state, 3, QStringLiteral("Chantal Stock"), QStringLiteral("stockkeeper"),
        QStringLiteral("demo-stock")));
    accounts.append(account(
        state, 4, QStringLiteral("Daniel Buyer"), QStringLiteral("buyer"), QStringLiteral("demo-buyer")));
    account(
        state, 5, QStringLiteral("Esther Corner"), QStringLiteral("corner"), QStringLiteral("demo-corner"));
    for (QJsonValueRef a : accounts) {
        QJsonObject o = a.toObject();
        o.insert(QStringLiteral("role"), o.value(QStringLiteral("username")));
        a = o;
    }

    const auto shop = [&](qint64 id, const QString &title, qint64 owner, qint64 city) {
        state.put(QStringLiteral("shops"),
            QJsonObject { { QStringLiteral("id"), id }, { QStringLiteral("title"), title },
                { QStringLiteral("slug"), title.toLower().replace(u' ', u'-') },
                { QStringLiteral("currency_code"), QStringLiteral("XAF") },
                { QStringLiteral("user_id"), owner }, { QStringLiteral("city_id"), city },
                { QStringLiteral("phone"), QStringLiteral("699000%1").arg(id) },
                { QStringLiteral("address"), QStringLiteral("Rue %1, Douala").arg(id * 7) },
                { QStringLiteral("status"), 1 }, { QStringLiteral("verified"), 1 },
                { QStringLiteral("warehouses_count"), id == 1 ? 3 : 1 },
                { QStringLiteral("image"), QStringLiteral("%1/media/shop-%2.png").arg(base).arg(id) } });
    };
    shop(1, QStringLiteral("Demo Market"), 1, 1);
    shop(2, QStringLiteral("Corner Store"), 5, 2);
    const QStringList branches { QStringLiteral("Akwa"), QStringLiteral("Bonapriso"),
        QStringLiteral("Deido") };
    for (int b = 0; b < 3; ++b)
        state.put(QStringLiteral("warehouses"),
            QJsonObject { { QStringLiteral("id"), b + 1 }, { QStringLiteral("name"), branches[b] },
                { QStringLiteral("code"), QStringLiteral("B%1").arg(b + 1) },
                { QStringLiteral("shop_id"), 1 }, { QStringLiteral("city_id"), 1 },
                { QStringLiteral("status"), 1 } });
    state.put(QStringLiteral("warehouses"),
        QJsonObject { { QStringLiteral("id"), 4 }, { QStringLiteral("name"), QStringLiteral("Corner") },
            { QStringLiteral("code"), QStringLiteral("C1") }, { QStringLiteral("shop_id"), 2 },
            { QStringLiteral("city_id"), 2 }, { QStringLiteral("status"), 1 } });

    // Roles and staff: a cashier sells at the first branch, a stock keeper
    // keeps the stock and sees the catalogue.
    const QList<QPair<QString, QString>> roles { { QStringLiteral("shop_admin"),
                                                     QStringLiteral("Administrator") },
        { QStringLiteral("cashier"), QStringLiteral("Cashier") },
        { QStringLiteral("stock_keeper"), QStringLiteral("Stock keeper") } };
    for (int i = 0; i < roles.size(); ++i)
        state.put(QStringLiteral("roles"),
            QJsonObject { { QStringLiteral("id"), i + 1 }, { QStringLiteral("name"), roles[i].first },
                { QStringLiteral("display_name"), roles[i].second }, { QStringLiteral("status"), 1 } });
    const auto staff = [&](qint64 id, qint64 user, const QString &username, const QString &role,
                           qint64 branch, const QStringList &rights) {
        QJsonObject u = *state.find(QStringLiteral("users"), user);
        state.put(QStringLiteral("administrators"),
            QJsonObject { { QStringLiteral("id"), id }, { QStringLiteral("user_id"), user },
                { QStringLiteral("shop_id"), 1 }, { QStringLiteral("warehouse_id"), branch },
                { QStringLiteral("username"), username }, { QStringLiteral("status"), 1 },
                { QStringLiteral("user_roles_names"), QJsonArray::fromStringList({ role }) },
                { QStringLiteral("permissions"), QJsonArray::fromStringList(rights) },
                { QStringLiteral("user"), u } });
    };
    staff(1, 1, QStringLiteral("owner"), QStringLiteral("shop_admin"), 1, { QStringLiteral("manage-all") });
    staff(2, 2, QStringLiteral("cashier"), QStringLiteral("cashier"), 1,
        { QStringLiteral("create-Order"), QStringLiteral("read-Order"), QStringLiteral("edit-Order"),
            QStringLiteral("read-Customer"), QStringLiteral("create-Customer"), QStringLiteral("read-Stock"),
            QStringLiteral("read-Product"), QStringLiteral("read-Warehouse") });
    staff(3, 3, QStringLiteral("stockkeeper"), QStringLiteral("stock_keeper"), 2,
        { QStringLiteral("read-Stock"), QStringLiteral("edit-Stock"), QStringLiteral("read-Product"),
            QStringLiteral("read-Warehouse"), QStringLiteral("read-Supplier") });

    const QStringList cats { QStringLiteral("Food"), QStringLiteral("Drinks"), QStringLiteral("Home"),
        QStringLiteral("Beauty") };
    for (int i = 0; i < cats.size(); ++i)
        state.put(QStringLiteral("categories"),
            QJsonObject { { QStringLiteral("id"), i + 1 }, { QStringLiteral("name"), cats[i] },
                { QStringLiteral("title"), cats[i] }, { QStringLiteral("type"), QStringLiteral("category") },
                { QStringLiteral("status"), 1 } });

    const QStringList names { QStringLiteral("Rice 5 kg"), QStringLiteral("Palm oil 1 L"),
        QStringLiteral("Sugar 1 kg"), QStringLiteral("Tomato paste"), QStringLiteral("Sardines"),
        QStringLiteral("Spaghetti"), QStringLiteral("Milk powder"), QStringLiteral("Coffee"),
        QStringLiteral("Tea"), QStringLiteral("Cocoa"), QStringLiteral("Mineral water"),
        QStringLiteral("Orange juice"), QStringLiteral("Soda"), QStringLiteral("Malt drink"),
        QStringLiteral("Soap"), QStringLiteral("Detergent"), QStringLiteral("Toothpaste"),
        QStringLiteral("Shampoo"), QStringLiteral("Body lotion"), QStringLiteral("Candles"),
        QStringLiteral("Matches"), QStringLiteral("Torch"), QStringLiteral("Batteries"),
        QStringLiteral("Bucket"), QStringLiteral("Broom"), QStringLiteral("Plates"), QStringLiteral("Cups"),
        QStringLiteral("Cooking pot"), QStringLiteral("Knife"), QStringLiteral("Salt"),
        QStringLiteral("Pepper"), QStringLiteral("Maggi cubes"), QStringLiteral("Flour 1 kg"),
        QStringLiteral("Beans 1 kg"), QStringLiteral("Peanuts"), QStringLiteral("Biscuits"),
        QStringLiteral("Bread"), QStringLiteral("Eggs (tray)"), QStringLiteral("Yoghurt"),
        QStringLiteral("Butter") };
    qint64 stockId = 0;
    const auto product = [&](qint64 id, qint64 shopId, const QString &title, double price,
                             const QList<qint64> &inBranches) {
        state.put(QStringLiteral("products"),
            QJsonObject { { QStringLiteral("id"), id }, { QStringLiteral("title"), title },
                { QStringLiteral("description"), title + QStringLiteral(", sold by the piece.") },
                { QStringLiteral("sku"), QStringLiteral("SKU-%1").arg(id, 3, 10, QLatin1Char('0')) },
                { QStringLiteral("price"), price }, { QStringLiteral("cost_price"), std::floor(price * 0.7) },
                { QStringLiteral("currency_code"), QStringLiteral("XAF") },
                { QStringLiteral("shop_id"), shopId }, { QStringLiteral("user_id"), shopId == 1 ? 1 : 5 },
                { QStringLiteral("status"), 1 }, { QStringLiteral("quantity"), 1 },
                { QStringLiteral("cod"), 1 }, { QStringLiteral("max_cod"), 10 },
                { QStringLiteral("photos"), photosOf(base, id) },
                { QStringLiteral("category"), *state.find(QStringLiteral("categories"), 1 + id % 4) } });
        for (qint64 branch : inBranches) {
            ++stockId;
            const qint64 level = 20 + random.bounded(60);
            state.put(QStringLiteral("stocks"),
                QJsonObject { { QStringLiteral("id"), stockId },
                    { QStringLiteral("stockable_type"), QStringLiteral("product") },
                    { QStringLiteral("stockable_id"), id }, { QStringLiteral("shop_id"), shopId },
                    { QStringLiteral("warehouse_id"), branch }, { QStringLiteral("level"), level },
                    { QStringLiteral("stock_in"), level }, { QStringLiteral("alert_level"), 5 },
                    { QStringLiteral("min_level"), 1 }, { QStringLiteral("max_level"), 200 },
                    { QStringLiteral("sku"), QStringLiteral("SKU-%1").arg(id, 3, 10, QLatin1Char('0')) },
                    // The code on the label: the product and the branch.
                    { QStringLiteral("code"),
                        QStringLiteral("2000%1%2").arg(id, 3, 10, QLatin1Char('0')).arg(branch) },
                    { QStringLiteral("unit_cost"), std::floor(price * 0.7) },
                    { QStringLiteral("status"), 1 } });
        }
        state.put(QStringLiteral("sells"),
            QJsonObject { { QStringLiteral("id"), id }, { QStringLiteral("type"), QStringLiteral("product") },
                { QStringLiteral("type_id"), id }, { QStringLiteral("shop_id"), shopId },
                { QStringLiteral("price"), price },
                { QStringLiteral("currency_code"), QStringLiteral("XAF") }, { QStringLiteral("status"), 1 },
                { QStringLiteral("stock"), 50 }, { QStringLiteral("description"), title } });
    };
    for (int i = 0; i < names.size(); ++i)
        product(i + 1, 1, names[i], 100.0 * (5 + random.bounded(60)), { 1, 2, 3 });
    const QStringList corner { QStringLiteral("Phone charger"), QStringLiteral("Earphones"),
        QStringLiteral("Phone case"), QStringLiteral("USB cable"), QStringLiteral("Power bank") };
    for (int i = 0; i < corner.size(); ++i)
        product(41 + i, 2, corner[i], 500.0 * (2 + i), { 4 });
    // The listings embed what they offer, and the shop.
    for (auto s = state.kind(QStringLiteral("sells")).begin(); s != state.kind(QStringLiteral("sells")).end();
         ++s) {
        QJsonObject p
            = *state.find(QStringLiteral("products"), readWhole(s->value(QStringLiteral("type_id"))));
        s->insert(QStringLiteral("sellable"), p);
        s->insert(QStringLiteral("shop"),
            *state.find(QStringLiteral("shops"), readWhole(s->value(QStringLiteral("shop_id")))));
    }

    const QStringList first { QStringLiteral("Ama"), QStringLiteral("Kofi"), QStringLiteral("Ngozi"),
        QStringLiteral("Paul"), QStringLiteral("Grace"), QStringLiteral("Ibrahim") };
    const QStringList last { QStringLiteral("Mensah"), QStringLiteral("Eto'o"), QStringLiteral("Fotso"),
        QStringLiteral("Njoya"), QStringLiteral("Abena") };
    for (int i = 0; i < 30; ++i)
        state.put(QStringLiteral("customers"),
            QJsonObject { { QStringLiteral("id"), i + 1 },
                { QStringLiteral("name"), first[i % 6] + u' ' + last[i % 5] },
                { QStringLiteral("phone"), QStringLiteral("6771%1").arg(i + 1, 5, 10, QLatin1Char('0')) },
                { QStringLiteral("address"), branches[i % 3] }, { QStringLiteral("shop_id"), 1 },
                // Customers who bought (2); the last four still prospects (1).
                { QStringLiteral("status"), i < 26 ? 2 : 1 },
                { QStringLiteral("type"), QStringLiteral("customer") },
                { QStringLiteral("created_at"), QStringLiteral("2026-11-01 09:00:00") },
                { QStringLiteral("updated_at"), QStringLiteral("2026-11-01 09:00:00") } });
    const QStringList suppliers { QStringLiteral("Sodeco Wholesale"), QStringLiteral("Littoral Drinks"),
        QStringLiteral("Home & Co"), QStringLiteral("Beauty Import"), QStringLiteral("Farm Direct") };
    for (int i = 0; i < suppliers.size(); ++i)
        state.put(QStringLiteral("suppliers"),
            QJsonObject { { QStringLiteral("id"), i + 1 }, { QStringLiteral("name"), suppliers[i] },
                { QStringLiteral("phone"), QStringLiteral("6990%1").arg(i + 1, 5, 10, QLatin1Char('0')) },
                { QStringLiteral("shop_id"), 1 }, { QStringLiteral("status"), 1 },
                { QStringLiteral("created_at"), QStringLiteral("2026-11-01 09:00:00") },
                { QStringLiteral("updated_at"), QStringLiteral("2026-11-01 09:00:00") } });

    // 200 orders over the last 30 days, paid in cash at a branch.
    const QDateTime today = QDateTime::currentDateTime();
    for (int i = 0; i < 200; ++i) {
        const qint64 branch = 1 + random.bounded(3);
        QJsonArray lines;
        double total = 0;
        const int count = 1 + random.bounded(3);
        for (int l = 0; l < count; ++l) {
            const qint64 productId = 1 + random.bounded(40);
            const QJsonObject p = *state.find(QStringLiteral("products"), productId);
            const qint64 q = 1 + random.bounded(3);
            const double price = readDecimal(p.value(QStringLiteral("price")));
            total += q * price;
            lines.append(
                QJsonObject { { QStringLiteral("id"), state.nextId(QStringLiteral("order_products")) },
                    { QStringLiteral("product_id"), productId },
                    { QStringLiteral("type"), QStringLiteral("product") },
                    { QStringLiteral("type_id"), productId }, { QStringLiteral("quantity"), q },
                    { QStringLiteral("price"), price }, { QStringLiteral("total_price"), q * price },
                    { QStringLiteral("warehouse_id"), branch }, { QStringLiteral("shop_id"), 1 },
                    { QStringLiteral("status"), 1 }, { QStringLiteral("order_id"), i + 1 } });
        }
        const QString when = today.addSecs(-qint64(random.bounded(30 * 24 * 3600)))
                                 .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        const double cash = std::ceil(total / 1000) * 1000;
        state.put(QStringLiteral("orders"),
            QJsonObject { { QStringLiteral("id"), i + 1 },
                { QStringLiteral("reference"), QStringLiteral("D%1").arg(i + 1, 5, 10, QLatin1Char('0')) },
                { QStringLiteral("shop_id"), 1 }, { QStringLiteral("warehouse_id"), branch },
                { QStringLiteral("customer_id"), 1 + random.bounded(30) },
                { QStringLiteral("currency_code"), QStringLiteral("XAF") }, { QStringLiteral("status"), 6 },
                { QStringLiteral("payment_method"), QStringLiteral("CASH") },
                { QStringLiteral("payment_completed"), 1 }, { QStringLiteral("products"), lines },
                { QStringLiteral("total"), total }, { QStringLiteral("order_total"), total },
                { QStringLiteral("cash_received"), cash }, { QStringLiteral("cash_returned"), cash - total },
                { QStringLiteral("created_at"), when }, { QStringLiteral("updated_at"), when },
                { QStringLiteral("stock_taken"), true }, { QStringLiteral("paid_cash"), true },
                { QStringLiteral("creator_id"), 1 } });
        state.put(QStringLiteral("payments"),
            QJsonObject { { QStringLiteral("amount"), total },
                { QStringLiteral("operator"), QStringLiteral("CASH") },
                { QStringLiteral("currency_code"), QStringLiteral("XAF") },
                { QStringLiteral("payable_id"), i + 1 },
                { QStringLiteral("payable_type"), QStringLiteral("App\\Models\\Order") },
                { QStringLiteral("status"), 2 }, { QStringLiteral("created_at"), when },
                { QStringLiteral("user_id"), 1 } });
    }

    state.put(QStringLiteral("promotions"),
        QJsonObject { { QStringLiteral("id"), 1 },
            { QStringLiteral("title"), QStringLiteral("Back to school") }, { QStringLiteral("shop_id"), 1 },
            { QStringLiteral("reduction"), 10 },
            { QStringLiteral("reduction_type"), QStringLiteral("percentage") },
            { QStringLiteral("start_date"), today.addDays(-3).toString(Qt::ISODate) },
            { QStringLiteral("end_date"), today.addDays(10).toString(Qt::ISODate) },
            { QStringLiteral("status"), 1 } });
    state.put(QStringLiteral("promotions"),
        QJsonObject { { QStringLiteral("id"), 2 },
            { QStringLiteral("title"), QStringLiteral("Friday flash sale") },
            { QStringLiteral("shop_id"), 1 }, { QStringLiteral("reduction"), 500 },
            { QStringLiteral("reduction_type"), QStringLiteral("amount") }, { QStringLiteral("flash"), 1 },
            { QStringLiteral("start_date"), today.toString(Qt::ISODate) },
            { QStringLiteral("end_date"), today.addDays(1).toString(Qt::ISODate) },
            { QStringLiteral("status"), 1 } });
    for (int i = 0; i < 3; ++i)
        state.put(QStringLiteral("conversations"),
            QJsonObject { { QStringLiteral("id"), i + 1 }, { QStringLiteral("shop_id"), 1 },
                { QStringLiteral("user_id"), 4 },
                { QStringLiteral("messages"),
                    QJsonArray { QJsonObject { { QStringLiteral("from"), 4 },
                        { QStringLiteral("text"),
                            QStringLiteral("Is the %1 still available?").arg(names[i]) } } } } });

    const QStringList cities { QStringLiteral("Douala"), QStringLiteral("Yaounde"),
        QStringLiteral("Bafoussam") };
    for (int i = 0; i < cities.size(); ++i)
        state.put(QStringLiteral("cities"),
            QJsonObject { { QStringLiteral("id"), i + 1 }, { QStringLiteral("name"), cities[i] },
                { QStringLiteral("country_id"), 1 }, { QStringLiteral("home_deliveries"), 1 },
                { QStringLiteral("status"), 1 } });
    const QList<QPair<QString, QString>> methods { { QStringLiteral("CASH"), QStringLiteral("Cash") },
        { QStringLiteral("MTNMOMO"), QStringLiteral("MTN Mobile Money") },
        { QStringLiteral("ORANGEMONEY"), QStringLiteral("Orange Money") } };
    for (int i = 0; i < methods.size(); ++i)
        state.put(QStringLiteral("payment_methods"),
            QJsonObject { { QStringLiteral("id"), i + 1 }, { QStringLiteral("code"), methods[i].first },
                { QStringLiteral("name"), methods[i].second }, { QStringLiteral("title"), methods[i].second },
                { QStringLiteral("description"), methods[i].second },
                { QStringLiteral("image"),
                    QStringLiteral("%1/media/pay-%2.png").arg(base, methods[i].first.toLower()) },
                { QStringLiteral("status"), 1 } });
    state.put(QStringLiteral("printers"),
        QJsonObject { { QStringLiteral("id"), 1 }, { QStringLiteral("code"), QStringLiteral("order_pos") },
            { QStringLiteral("name"), QStringLiteral("Counter") },
            { QStringLiteral("type"), QStringLiteral("POS") } });
    state.extra().insert(QStringLiteral("accounts"), accounts);
    return accounts;
}

} // namespace sandbox
