/*
 * Fills, checks and sends a shop's listing of an item, and decides what a sell entry opens.
 * initState copies the item's values and vendor shops into the form, setShop picks the user's own
 * shop among those vendors, and the text setters then change the values in place. sendNow and
 * removeNow run their request through whileBusy, bring m_vendors up to date, call setShop again
 * and announce the new vendor list. The requests are coroutines that outlive the call, so each one
 * checks through a QPointer that the form still exists before touching it. SellRules reads the
 * same item values but keeps no state beyond the session.
 */
#include "widgets/cart/SellForm.h"

#include "controllers/AuthController.h"
#include "controllers/SettingController.h"
#include "core/i18n/Translator.h"
#include "core/json/JsonIn.h"
#include "core/messages/Detached.h"
#include "core/messages/MessageService.h"
#include "models/shop/Sell.h"
#include "platform/ProgramServices.h"
#include "providers/SellProvider.h"
#include "providers/ShopProvider.h"
#include "widgets/NoAnswer.h"

#include <QPointer>

#include <algorithm>
#include <limits>
#include <optional>
#include <type_traits>

namespace {

std::optional<Collection> collectionOf(const QVariant &value)
{
    // A collection without a positive id counts as none, so callers fall back to the product.
    if (value.metaType() == QMetaType::fromType<Collection>() && value.value<Collection>().id.value_or(0) > 0)
        return value.value<Collection>();
    return std::nullopt;
}

std::optional<Product> productOf(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<Product>())
        return value.value<Product>();
    return std::nullopt;
}

bool hasShop(const QList<Shop> &shops, qint64 id)
{
    return std::any_of(shops.cbegin(), shops.cend(), [id](const Shop &shop) { return shop.id == id; });
}

} // namespace

SellForm::SellForm(QObject *parent)
    : QObject(parent)
{
}

void SellForm::classBegin()
{
    const ProgramServices &services = ProgramServices::of(this);
    m_auth = services.find<AuthController>();
    m_settings = services.find<SettingController>();
    m_shopServer = services.find<ShopProvider>();
    m_sellServer = services.find<SellProvider>();
}

void SellForm::setProductValue(const QVariant &value)
{
    m_product = productOf(value);
    Q_EMIT inputsChanged();
}

void SellForm::setCollectionValue(const QVariant &value)
{
    m_collection = collectionOf(value);
    Q_EMIT inputsChanged();
}

bool SellForm::canDelete() const
{
    // m_ownerShopId is 0 for a product, so there the last test only matters for a shop with id 0.
    return m_chosen && m_chosen->sellId >= 1 && m_chosen->id != m_ownerShopId;
}

void SellForm::setBusy(bool on)
{
    m_busy = on;
    Q_EMIT stateChanged();
}

template<class Item> void SellForm::takeListing(const Item &item)
{
    m_price = item.price;
    m_costPrice = item.costPrice;
    m_reduction = item.reduction;
    m_reductionType = item.reductionType;
    m_stock = item.stock;
}

void SellForm::initState()
{
    m_myShops = m_auth ? m_auth->shops() : QList<Shop>();
    // The collection wins when both inputs are set. With neither, the form keeps its earlier
    // values and vendors.
    if (m_collection) {
        takeListing(*m_collection);
        m_vendors = m_collection->shops.value_or(QList<Shop>());
        m_ownerShopId = m_collection->shopId.value_or(0);
    } else if (m_product) {
        takeListing(*m_product);
        m_vendors = m_product->shops.value_or(QList<Shop>());
        m_ownerShopId = 0;
    }
    // setShop leaves the choice alone when there are no vendors, so an earlier choice has to be
    // cleared here.
    m_chosen.reset();
    setShop();
    // The form first shows the session's shops; the server's list replaces them when it comes.
    startDetached(refreshMyShops(), QStringLiteral("sell form: the user's shops"));
}

void SellForm::setShop()
{
    if (!m_vendors.isEmpty()) {
        m_chosen.reset();
        // The order of the vendors decides, not that of the user's shops: with vendors 4, 7, 9 and
        // own shops 9, 7, shop 7 is chosen. The vendor's entry is taken because the listing's
        // values are read from it.
        for (const Shop &vendor : std::as_const(m_vendors))
            if (hasShop(m_myShops, vendor.id)) {
                m_chosen = vendor;
                break;
            }
        // When no vendor is the user's, nothing is chosen and the form's values stay.
        if (m_chosen) {
            takeListing(*m_chosen);
            m_description = m_chosen->sellingDescription;
        }
    }
    Q_EMIT stateChanged();
}

QCoro::Task<> SellForm::refreshMyShops()
{
    QPointer<SellForm> self(this);
    setBusy(true);
    auto asking = m_shopServer ? m_shopServer->getMyShops() : noAnswer<Page<Shop>>();
    const ApiResult<Page<Shop>> reply = co_await asking;
    if (!self)
        co_return;
    // Set directly rather than through setBusy, so that one stateChanged, from setShop or from the
    // failure branch, covers both the spinner and the shops.
    m_busy = false;
    if (reply.ok()) {
        m_myShops = reply.value().data;
        if (m_auth)
            m_auth->setShops(m_myShops);
        setShop();
    } else {
        Q_EMIT stateChanged();
    }
}

void SellForm::shopTap(int index)
{
    if (index < 0 || index >= m_myShops.size())
        return;
    // The tapped shop goes first; the form's values stay as they are.
    const Shop shop = m_myShops.at(index);
    m_chosen = shop;
    // The two shops trade places and the rest do not move: tapping index 2 of A, B, C gives C, B,
    // A.
    m_myShops.swapItemsAt(0, index);
    Q_EMIT stateChanged();
}

namespace {

// Sets `value` from a typed number, read as every amount is ("inf",
// "nan" and "0x10" are none); any other text, or a number too large for a
// whole count (cast, it would be undefined), leaves it as it was.
template<class T> void takeNumber(const QString &text, T &value)
{
    const std::optional<double> read = decimalFromText(text);
    if (!read)
        return;
    if constexpr (std::is_integral_v<T>) {
        // For qint64 the maximum rounds to 2^63 as a double and adding 1 leaves it there, so the
        // bound is exact and must be excluded. The negated test below also turns away a NaN.
        constexpr double past = double(std::numeric_limits<T>::max()) + 1.0;
        if (!(*read > -past && *read < past))
            return;
    }
    // For a whole count the cast drops the fraction: 2.9 becomes 2.
    value = T(*read);
}

} // namespace

// The text setters emit no stateChanged, so typing alone does not refresh what is bound to the
// form.
void SellForm::setPriceText(const QString &text)
{
    takeNumber(text, m_price);
}

void SellForm::setReductionText(const QString &text)
{
    // Blank text has to be caught first, since takeNumber would keep the old reduction instead of
    // clearing it.
    if (text.trimmed().isEmpty())
        m_reduction = 0;
    else
        takeNumber(text, m_reduction);
}

void SellForm::setStockText(const QString &text)
{
    takeNumber(text, m_stock);
}

void SellForm::setDescription(const QString &text)
{
    m_description = text;
}

void SellForm::chooseReductionType(const QString &type)
{
    // Any type other than "amount" becomes "percentage", so the form, the settings and the request
    // hold one of these two words.
    m_reductionType = type == u"amount" ? QStringLiteral("amount") : QStringLiteral("percentage");
    if (m_settings)
        m_settings->setReductionType(m_reductionType);
    Q_EMIT stateChanged();
}

void SellForm::send()
{
    // A second tap does nothing while a request runs, the refresh of the user's shops included.
    // sendNow and removeNow do not test this themselves, so a direct caller must.
    if (!m_busy)
        startDetached(sendNow(), QStringLiteral("sell form: saving a listing"));
}

void SellForm::remove()
{
    if (!m_busy)
        startDetached(removeNow(), QStringLiteral("sell form: withdrawing a listing"));
}

void SellForm::announceVendors()
{
    QVariantList out;
    for (const Shop &shop : std::as_const(m_vendors))
        out.append(QVariant::fromValue(shop));
    Q_EMIT vendorsChanged(out);
}

// An empty result means either a refusal, already shown to the user, or a form deleted during the
// wait. Callers test their own QPointer as well before using members.
template<class T> QCoro::Task<std::optional<T>> SellForm::whileBusy(QCoro::Task<ApiResult<T>> request)
{
    QPointer<SellForm> self(this);
    setBusy(true);
    const ApiResult<T> reply = co_await std::move(request);
    if (!self)
        co_return std::nullopt;
    setBusy(false);
    if (!reply.ok()) {
        MessageService::instance()->showError(reply.errorMessage());
        co_return std::nullopt;
    }
    co_return reply.value();
}

QCoro::Task<bool> SellForm::sendNow()
{
    QPointer<SellForm> self(this);
    MessageService *messages = MessageService::instance();
    // The checks stop at the first failure, so one message is shown at a time and nothing is sent.
    if (!m_chosen) {
        messages->showError(tr_(QStringLiteral("Please select a shop")));
        co_return false;
    }
    if (m_price <= 0) {
        messages->showError(tr_(QStringLiteral("Please enter your selling price")));
        co_return false;
    }
    if (m_stock <= 0) {
        messages->showError(tr_(QStringLiteral("Please enter your quantity in stock")));
        co_return false;
    }
    Json body = Json::object();
    body.set(
        u"type", Json(m_product && !m_collection ? QStringLiteral("product") : QStringLiteral("collection")));
    body.set(u"object",
        Json(m_collection   ? m_collection->id.value_or(0)
                : m_product ? m_product->id
                            : qint64(0)));
    body.set(u"price", Json(m_price));
    body.set(u"cost_price", Json(m_costPrice));
    body.set(u"reduction", Json(m_reduction));
    body.set(u"reduction_type", Json(m_reductionType));
    body.set(u"stock", Json(QString::number(m_stock)));
    body.set(u"description", Json(m_description));
    body.set(u"shop", Json(m_chosen->id));
    auto sending = whileBusy(m_sellServer ? m_sellServer->postSell(std::move(body)) : noAnswer<Sell>());
    const std::optional<Sell> answered = co_await std::move(sending);
    if (!self || !answered)
        co_return false;
    const Sell &saved = *answered;
    Shop vendor = *m_chosen;
    // The listing takes the values the server saved, not those typed, and its sellId is what
    // canDelete and removeNow rely on.
    vendor.sellId = saved.id;
    vendor.price = saved.price;
    vendor.costPrice = saved.costPrice;
    vendor.reduction = saved.reduction;
    vendor.reductionType = saved.reductionType;
    vendor.stock = saved.stock;
    vendor.sellingDescription = saved.description;
    m_chosen = vendor;
    bool replaced = false;
    for (Shop &held : m_vendors)
        if (held.id == vendor.id) {
            held = vendor;
            replaced = true;
            break;
        }
    // A shop selling the item for the first time is not among the vendors yet. It has to be added
    // before setShop, which searches only m_vendors.
    if (!replaced)
        m_vendors.append(vendor);
    setShop();
    messages->showSuccess(tr_(QStringLiteral("Shop added as vendor successfully")));
    announceVendors();
    co_return true;
}

QCoro::Task<bool> SellForm::removeNow()
{
    QPointer<SellForm> self(this);
    MessageService *messages = MessageService::instance();
    // Both ids are read before the wait, so the entry removed afterwards is the one the request
    // named even if another shop was tapped meanwhile.
    const qint64 sellId = m_chosen ? m_chosen->sellId : 0;
    const qint64 shopId = m_chosen ? m_chosen->id : 0;
    auto sending = whileBusy(m_sellServer ? m_sellServer->deleteSell(sellId) : noAnswer<Done>());
    const std::optional<Done> answered = co_await std::move(sending);
    if (!self || !answered)
        co_return false;
    m_vendors.removeIf([shopId](const Shop &shop) { return shop.id == shopId; });
    // Withdrawing the last vendor leaves the list empty, and setShop would then keep the withdrawn
    // shop chosen.
    m_chosen.reset();
    setShop();
    messages->showSuccess(tr_(QStringLiteral("Listing withdrawn successfully")));
    announceVendors();
    co_return true;
}

QVariantList SellForm::myShopValues() const
{
    QVariantList out;
    for (const Shop &shop : m_myShops)
        out.append(QVariant::fromValue(shop));
    return out;
}

namespace {

QList<Shop> shopsOf(const QVariant &product, const QVariant &collection)
{
    // A valid collection settles the answer even when it has no shops; the product's are not
    // looked at then.
    if (const std::optional<Collection> c = collectionOf(collection))
        return c->shops.value_or(QList<Shop>());
    if (const std::optional<Product> p = productOf(product))
        return p->shops.value_or(QList<Shop>());
    return {};
}

} // namespace

SellRules::SellRules(AuthController *session, QObject *parent)
    : QObject(parent)
    , m_session(session)
{
}

SellRules *SellRules::create(QQmlEngine *engine, QJSEngine *)
{
    // Made without a parent, as the QML engine takes ownership of the singleton a create function
    // returns.
    return new SellRules(ProgramServices::of(engine).find<AuthController>());
}

bool SellRules::formMode(const QVariant &product, const QVariant &collection) const
{
    const AuthController *auth = m_session;
    if (!auth || !auth->isLogged())
        return false;
    std::optional<Shop> owner;
    if (const std::optional<Collection> c = collectionOf(collection)) {
        if (c->shop)
            owner = *c->shop;
    } else if (const std::optional<Product> p = productOf(product)) {
        if (p->shop)
            owner = *p->shop;
    }
    // An item without an owner shop opens the form for any signed-in user, even one without shops.
    // Otherwise, for a user with shops 3 and 5, owner 5 gives the vendor list and owner 8 the
    // form; a user without shops gets the list.
    if (!owner)
        return true;
    if (hasShop(auth->shops(), owner->id))
        return false;
    return !auth->shops().isEmpty();
}

int SellRules::vendorCount(const QVariant &product, const QVariant &collection)
{
    return int(shopsOf(product, collection).size());
}

QVariantList SellRules::vendors(const QVariant &product, const QVariant &collection)
{
    QVariantList out;
    for (const Shop &shop : shopsOf(product, collection))
        out.append(QVariant::fromValue(shop));
    return out;
}

#include "moc_SellForm.cpp"
