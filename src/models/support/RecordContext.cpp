/*
 * Answers what the record rules ask about session, shop, forms and configuration through virtual
 * methods, whose bodies here give zero, empty, none or false, the commission default aside. Rules
 * reach them through current(), which returns the installed context or, with none installed, the
 * built-in object. can() and ownsShop() are not virtual: they build on the virtual answers, so an
 * override changes their result but not their logic.
 */
#include "models/support/RecordContext.h"

#include "models/procurement/Warehouse.h"
#include "models/sales/PaymentMethod.h"
#include "models/shop/Shop.h"

#include <algorithm>
#include <atomic>

namespace {

const RecordContext builtInContext;
// Borrowed pointer: a context must outlive both its installation and any reference that current()
// handed out.
std::atomic<const RecordContext *> installedContext { nullptr };

} // namespace

RecordContext::~RecordContext() = default;

double RecordContext::builtInRemoteDouble(const QString &key)
{
    if (key == u"product_commission")
        return 5.0;
    return 0.0;
}

double RecordContext::remoteDouble(const QString &key) const
{
    return builtInRemoteDouble(key);
}

bool RecordContext::isSignedIn() const
{
    return false;
}

qint64 RecordContext::signedInUserId() const
{
    return 0;
}

QList<Shop> RecordContext::signedInUserShops() const
{
    return {};
}

std::optional<qint64> RecordContext::currentShopId() const
{
    return std::nullopt;
}

std::optional<qint64> RecordContext::currentAdministratorShopId() const
{
    return std::nullopt;
}

QList<AdministratorGrant> RecordContext::administrators() const
{
    return {};
}

QList<Shop> RecordContext::cachedShops() const
{
    return {};
}

QList<PaymentMethod> RecordContext::paymentMethods() const
{
    return {};
}

qint64 RecordContext::currentStaffWarehouseId() const
{
    return 0;
}

Nullable<Warehouse> RecordContext::currentStaffWarehouse() const
{
    return {};
}

QList<Warehouse> RecordContext::dataHubWarehouses() const
{
    return {};
}

QString RecordContext::orderFormCode() const
{
    return {};
}

QString RecordContext::orderFormQuantity() const
{
    return {};
}

QString RecordContext::orderFormPrice() const
{
    return {};
}

bool RecordContext::isDarkTheme() const
{
    return false;
}

bool RecordContext::can(const QString &action, const QString &resource) const
{
    if (!isSignedIn())
        return false;
    const std::optional<qint64> adminShopId = currentAdministratorShopId();
    if (!adminShopId)
        return false;
    const qint64 userId = signedInUserId();
    const QList<AdministratorGrant> grants = administrators();
    for (const AdministratorGrant &grant : grants) {
        // The first grant that matches both user and shop decides alone; a later one for the same
        // pair is not consulted.
        if (grant.userId != userId || grant.shopId != *adminShopId)
            continue;
        // The match is exact and case-sensitive: action "edit" on resource "product" needs the
        // text "edit-product".
        return grant.permissions.contains(u"manage-all") || grant.roles.contains(u"shop_admin")
            || grant.permissions.contains(action + u'-' + resource);
    }
    return false;
}

const RecordContext &RecordContext::current()
{
    // Acquire pairs with the release in install(), so a thread that sees the new pointer also sees
    // the context's construction completed before it.
    const RecordContext *context = installedContext.load(std::memory_order_acquire);
    return context ? *context : builtInContext;
}

void RecordContext::install(const RecordContext *context)
{
    installedContext.store(context, std::memory_order_release);
}

bool RecordContext::ownsShop(qint64 shopId) const
{
    const QList<Shop> owned = signedInUserShops();
    return std::any_of(owned.cbegin(), owned.cend(), [shopId](const Shop &s) { return s.id == shopId; });
}
