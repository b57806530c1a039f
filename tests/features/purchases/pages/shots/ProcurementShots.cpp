/*
 * Builds sample purchases and supply batches for the purchase screens to show. Opening the shots
 * creates one shared world for a shop, then turns each table row into a purchase and, for two of
 * the statuses, derives a batch from that purchase. Both kinds go into the hub's object store and
 * its data, while the first of each also becomes its controller's current record. Ids, dates and
 * references come from the row number, so the content is the same on each run.
 */
#include "features/purchases/pages/shots/ProcurementShots.h"

#include "core/messages/MessageService.h"
#include "features/orders/pages/shots/ShotHub.h"
#include "features/purchases/controllers/PurchaseController.h"
#include "features/supplies/controllers/BatchController.h"
#include "models/catalogue/Product.h"
#include "models/procurement/BatchProduct.h"
#include "models/procurement/PurchaseProduct.h"
#include "models/procurement/Supplier.h"
#include "models/procurement/Warehouse.h"
#include "support/ShotWorld.h"

#include <QQmlEngine>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

using ProcurementShotWorld = ShotWorld<ShotHub, PurchaseController, BatchController>;

void registerProcurementShots()
{
    registerShots<ProcurementShots>("QuorvelProcurementShots", "ProcurementShots");
}
// Runs the registration during static initialisation, before main() when linked into the
// executable, so no other code has to call it.
Q_CONSTRUCTOR_FUNCTION(registerProcurementShots)

// Who the shop buys from, what, and how far each purchase went.
struct PurchaseShot
{
    const char *supplier;
    const char *item;
    qint64 quantity;
    double price;
    qint64 status;
};

// Row order matters: the position feeds ids, dates and references, and the first row becomes the
// current purchase. Inserting a row shifts those values for the rows after it. A repeated supplier
// name still gets a separate supplier id per row.
constexpr PurchaseShot purchaseShots[] = {
    { "Grain Co", "Rice 25 kg", 10, 14500, 0 },
    { "Huilerie du Wouri", "Palm oil 5 l", 24, 4200, 1 },
    { "Brasseries du Littoral", "Water 1.5 l, 12 pack", 40, 2600, 2 },
    { "Savonnerie Akwa", "Soap bar", 120, 350, 1 },
    { "Grain Co", "Maize flour 10 kg", 15, 6200, -1 },
    { "Sucrerie du Sud", "Sugar 1 kg", 60, 900, 4 },
};

// Each row goes three days further back from a fixed day, and days moves the result forward. For n
// = 2 and days = 3 the offset is 3 - 6 = -3, giving 2024-05-09 09:00:00.
QString procurementShotDate(int n, int days = 0)
{
    return QDateTime(QDate(2024, 5, 12), QTime(9, 0))
        .addDays(days - 3 * n)
        .toString(u"yyyy-MM-dd HH:mm:ss"_s);
}

Purchase purchaseShot(int n, const PurchaseShot &s, const Shop &shop)
{
    Purchase p;
    p.id = 7100 + n;
    p.reference = u"P"_s + QString::number(shop.id) + u"-171549"_s + QString::number(n);
    p.shopId = shop.id;
    p.shop = shop;
    p.currencyCode = shop.currencyCode;
    p.status = s.status;
    p.purchaseDate = Json(procurementShotDate(n));
    p.deliveryDate = Json(procurementShotDate(n, 2));
    Supplier supplier;
    supplier.id = 40 + n;
    supplier.name = QString::fromUtf8(s.supplier);
    supplier.phone = u"+2376990000"_s + QString::number(n);
    p.supplier = supplier;
    p.supplierId = supplier.id;
    // A catalogue product, as supplies receive only those.
    Product item;
    item.id = 300 + n;
    item.title = QString::fromUtf8(s.item);
    item.sku = u"SKU-"_s + QString::number(100 + n);
    PurchaseProduct line;
    line.id = 9100 + n;
    line.type = u"product"_s;
    line.typeId = item.id;
    line.product = item;
    line.uid = p.reference + u"-0"_s;
    line.productName = item.title;
    line.productSku = item.sku;
    line.quantity = s.quantity;
    line.unitPrice = s.price;
    line.totalAmount = s.price * double(s.quantity);
    p.products = QList<PurchaseProduct> { line };
    // With a single line, both totals equal that line's amount: 10 at 14500 gives 145000.
    p.total = line.totalAmount;
    p.totalAmount = line.totalAmount;
    return p;
}

// Needs a purchase with an id and at least one product, since both are read without a check;
// purchaseShot() sets them.
Batch batchShot(int n, const Purchase &purchase, const Shop &shop)
{
    Batch b;
    b.id = 6100 + n;
    b.reference = u"B"_s + QString::number(shop.id) + u"-2024-5-"_s + QString::number(12 - n) + u"-1"_s;
    b.shopId = shop.id;
    b.shop = shop;
    // Cycles through 0 to 3 by row number, independently of the purchase's own status.
    b.status = n % 4;
    b.purchase = purchase;
    b.purchaseId = *purchase.id;
    b.supplier = purchase.supplier;
    b.supplierId = purchase.supplierId;
    b.createdAt = Json(procurementShotDate(n, 3));
    b.arrivalDate = Json(procurementShotDate(n, 3));
    Warehouse branch;
    branch.id = 5;
    branch.name = u"Akwa store"_s;
    branch.code = u"AKW"_s;
    BatchProduct line;
    line.type = purchase.products->first().type;
    line.typeId = purchase.products->first().typeId;
    line.product = purchase.products->first().product;
    line.purchaseItem = purchase.products->first();
    line.purchaseItemId = purchase.products->first().id;
    line.quantity = purchase.products->first().quantity;
    line.totalAmount = purchase.products->first().totalAmount;
    line.warehouse = branch;
    line.warehouseId = 5;
    // Expiry falls quickly with the row number to vary the dates: n = 1 lands 97 days after 12
    // May, while n = 2 lands on 6 May, before that batch's arrival on 9 May.
    line.expirationDate = Json(procurementShotDate(n, 200 - 100 * n));
    line.quantityLeft = line.quantity;
    b.products = QList<BatchProduct> { line };
    b.totalAmount = line.totalAmount;
    return b;
}

} // namespace

ProcurementShots::~ProcurementShots() = default;

void ProcurementShots::open(double shopId, const QString &title)
{
    // A reference to the shared holder, so the assignment below fills it for later callers. Once
    // filled, further calls return early and keep the first shop, even if given another id or
    // title.
    auto &world = ProcurementShotWorld::held();
    if (world)
        return;
    const Shop shop = shotShop(shopId, title);
    world = std::make_unique<ProcurementShotWorld>(shop);
    ShotHub &hub = world->hub;
    int n = 0;
    for (const PurchaseShot &s : purchaseShots) {
        const Purchase p = purchaseShot(n, s, shop);
        world->get<PurchaseController>()->list().traits().store(*hub.objects, p);
        hub.data->add(p, false);
        if (n == 0)
            world->get<PurchaseController>()->setPurchase(p);
        if (p.status == PurchaseStatus::Validated || p.status == PurchaseStatus::Delivered) {
            const Batch b = batchShot(n, p, shop);
            world->get<BatchController>()->list().traits().store(*hub.objects, b);
            hub.data->add(b, false);
            // Rows without a batch are skipped, so the row number can't identify the first one; an
            // unset id on the current batch does.
            if (!world->get<BatchController>()->batch().id)
                world->get<BatchController>()->setBatch(b);
        }
        // Advances for rows without a batch too, which keeps ids paired: purchase 7103 goes with
        // batch 6103.
        ++n;
    }
}

#include "moc_ProcurementShots.cpp"
