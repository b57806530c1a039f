/*
 * Keeps the buyer's basket as a Group of carts in memory, mirrors it in the key-value store and
 * sends its changes to the server. onInit loads the stored copies; after that the basket is edited
 * in place through editCartGroup and announced with refreshCartGroup, whose cartGroupChanged
 * signal also writes it to the store. The coroutines send a request, wait, check that the
 * controller still exists and then look their cart up again, since the basket may have changed
 * meanwhile. Emptying a cart and applying a code show their result first and undo it on refusal,
 * while removing a line waits for the server. The methods for views start these coroutines
 * detached or hand out copies.
 */
#include "features/cart/controllers/GroupController.h"

#include "core/Required.h"
#include "core/i18n/Translator.h"
#include "core/json/JsonDoc.h"
#include "core/messages/Detached.h"
#include "core/messages/MessageService.h"
#include "features/cart/controllers/CartSupport.h"
#include "features/cart/providers/CartEndpoints.h"
#include "features/cart/providers/CartProvider.h"
#include "models/sales/OrderRowKey.h"
#include "platform/Log.h"
#include "platform/TimerWait.h"
#include "platform/kvstore/KvContainer.h"
#include "services/BaseService.h"

#include <QDebug>
#include <QPointer>

#include <exception>

GroupController::GroupController(Dependencies uses, QObject *parent)
    : QObject(parent)
    , m_uses(std::move(uses))
    , m_cartGroup(std::make_shared<Group>())
    , m_checkoutGroup(std::make_shared<Group>())
    , m_checkoutOrders(orderRowKey)
{
    required(m_uses.messages, "GroupController::messages");
    if (!m_uses.wait)
        m_uses.wait = timerWait;
    // Every change of the checkout group is told by this signal: the rows
    // follow it, changed where their order changed.
    connect(this, &GroupController::checkoutGroupChanged, this,
        [this] { m_checkoutOrders.assign(checkoutGroup().orders); });
}

GroupController::~GroupController() = default;

void GroupController::onInit()
{
    // Without a store nothing is loaded and the empty groups made by the constructor stay. History
    // and basket are read under separate keys and parsed in separate try blocks, so one unreadable
    // entry does not cost the other.
    if (m_uses.groups) {
        const QByteArray history = m_uses.groups->read(QStringLiteral("groups"));
        if (!history.isEmpty()) {
            try {
                const JsonDoc doc = JsonDoc::parse(history);
                // Filled apart from m_groups: if one element throws halfway, the history held so
                // far is left as it was rather than half replaced.
                QList<Group> list;
                doc.root().forEach([&list](const JsonIn &element) { list.append(Group::fromJson(element)); });
                m_groups = std::move(list);
            } catch (const std::exception &e) {
                qCWarning(lcControllers).noquote()
                    << QStringLiteral("groups: stored history unreadable:") << e.what();
            }
        }
        const QByteArray basket = m_uses.groups->read(QStringLiteral("group"));
        if (!basket.isEmpty()) {
            try {
                const JsonDoc doc = JsonDoc::parse(basket);
                // Stored JSON that parses but is not an object is passed over, which leaves the
                // empty basket in place.
                if (doc.root().isObject())
                    m_cartGroup = std::make_shared<Group>(Group::fromJson(doc.root()));
            } catch (const std::exception &e) {
                qCWarning(lcControllers).noquote()
                    << QStringLiteral("groups: stored basket unreadable:") << e.what();
            }
        }
    }
    connect(this, &GroupController::groupsChanged, this, [] { qCDebug(lcControllers) << "groups updated"; });
    // From here on each cartGroupChanged writes the basket to the store. The loading above assigns
    // the members without a signal, so it does not write back what it has just read.
    connect(this, &GroupController::cartGroupChanged, this, &GroupController::storeCartGroup);
}

MessageService *GroupController::messages() const
{
    return m_uses.messages;
}

void GroupController::storeCartGroup()
{
    // The two names must match what onInit uses: the store "groups" and the key "group" for the
    // basket, as against the key "groups" for the history.
    startDetached(BaseService::storeWithIsolate(
                      cartGroup().toJson(), QStringLiteral("groups"), QStringLiteral("group")),
        QStringLiteral("groups: writing the basket"));
}

void GroupController::storeGroups()
{
    Json list = Json::array();
    for (const Group &group : std::as_const(m_groups))
        list.append(group.toJson());
    startDetached(
        BaseService::storeWithIsolate(std::move(list), QStringLiteral("groups"), QStringLiteral("groups")),
        QStringLiteral("groups: writing the history"));
}

void GroupController::setCartGroup(Group group)
{
    // Puts a new Group behind the pointer instead of overwriting the old one, so a holder of the
    // former pointer keeps the former content.
    m_cartGroup = std::make_shared<Group>(std::move(group));
    Q_EMIT cartGroupChanged();
}

void GroupController::setCheckoutGroup(Group group)
{
    m_checkoutGroup = std::make_shared<Group>(std::move(group));
    // Runs before the signal, so that directly connected slots already find the fees of the former
    // group forgotten.
    forgetPricedFees();
    Q_EMIT checkoutGroupChanged();
}

// To be called after an edit made in place through editCartGroup, which is otherwise not
// announced. When basket and checkout share one group, the edit changed both, so both signals are
// sent.
void GroupController::refreshCartGroup()
{
    Q_EMIT cartGroupChanged();
    if (sharesCheckout())
        Q_EMIT checkoutGroupChanged();
}

// The mirror of refreshCartGroup for edits of the checkout group. With a shared group the second
// signal is also what gets the basket stored.
void GroupController::refreshCheckoutGroup()
{
    Q_EMIT checkoutGroupChanged();
    if (sharesCheckout())
        Q_EMIT cartGroupChanged();
}

void GroupController::setGroups(QList<Group> groups)
{
    m_groups = std::move(groups);
    Q_EMIT groupsChanged();
}

void GroupController::setLoading(bool on)
{
    // Setting the same state again sends no signal, so loadingChanged stands for a real change.
    if (m_loading == on)
        return;
    m_loading = on;
    Q_EMIT loadingChanged();
}

// Gives nothing both for a reply that is not a JSON object and for one Group::fromJson throws on;
// only the second is logged. Callers therefore need no try block of their own.
std::optional<Group> GroupController::readGroup(const ApiReply &reply)
{
    const JsonIn root = reply.json();
    if (!root.isObject())
        return std::nullopt;
    try {
        return Group::fromJson(root);
    } catch (const std::exception &e) {
        qCWarning(lcControllers).noquote() << QStringLiteral("groups: group unreadable:") << e.what();
        return std::nullopt;
    }
}

// ---- The basket --------------------------------------------------------------------

namespace {

// Where a line of the basket is: its cart and its place in the cart.
struct LinePlace
{
    // Both stay -1 when nothing was found. Callers test the cart alone, since the two are set
    // together.
    qsizetype cart = -1;
    qsizetype line = -1;
};

// Returns the first match in basket order. An id of 0 means "not asked for" and matches no line,
// but a variantId of 0 accepts any variant: product 7 with variant 0 finds a line of product 7 in
// variant 3, while product 7 with variant 4 does not.
LinePlace findLine(const Group &group, qint64 productId, qint64 collectionId, qint64 variantId)
{
    for (qsizetype c = 0; c < group.carts.size(); ++c) {
        const Cart &cart = group.carts.at(c);
        // A cart may have no list of lines at all, which is not the same as an empty list; reading
        // through it unset would be invalid.
        if (!cart.products)
            continue;
        for (qsizetype l = 0; l < cart.products->size(); ++l) {
            const CartProduct &line = cart.products->at(l);
            if (line.type == u"product" && productId > 0 && line.productId == productId
                && (variantId == 0 || line.variantId == variantId))
                return { c, l };
            if (line.type == u"collection" && collectionId > 0 && line.collectionId == collectionId)
                return { c, l };
        }
    }
    return {};
}

// Index of the first cart of that shop, or -1. It is valid only until the list of carts changes.
qsizetype cartOfShop(const Group &group, qint64 shopId)
{
    for (qsizetype i = 0; i < group.carts.size(); ++i)
        if (group.carts.at(i).shopId == shopId)
            return i;
    return -1;
}

qsizetype cartWithId(const Group &group, qint64 cartId)
{
    // A cart without an id counts as id 0, so asking for 0 finds the first cart the server has not
    // numbered.
    for (qsizetype i = 0; i < group.carts.size(); ++i)
        if (group.carts.at(i).id.value_or(0) == cartId)
            return i;
    return -1;
}

} // namespace

std::optional<CartProduct> GroupController::getCartProduct(
    qint64 productId, qint64 collectionId, qint64 variantId) const
{
    const LinePlace at = findLine(cartGroup(), productId, collectionId, variantId);
    if (at.cart < 0)
        return std::nullopt;
    // The caller gets a copy, so changing it does not change the basket. The list needs no check
    // here, because findLine only reports places in carts that have one.
    return cartGroup().carts.at(at.cart).products->at(at.line);
}

// Compares the product id alone, so any variant of the product counts.
bool GroupController::isInGroup(qint64 productId) const
{
    // Every cart of the basket, whatever its shop.
    for (const Cart &cart : cartGroup().carts)
        if (cart.products)
            for (const CartProduct &line : *cart.products)
                if (line.productId == productId)
                    return true;
    return false;
}

int GroupController::cartsQuantity() const
{
    qint64 sum = 0;
    for (const Cart &cart : cartGroup().carts)
        sum += cart.cartQuantity();
    return int(sum);
}

double GroupController::groupsCartTotal() const
{
    double sum = 0;
    // Each cart is copied on purpose: calCulate works on the copy, and this const method leaves
    // the totals held in the basket untouched.
    for (Cart cart : cartGroup().carts) {
        cart.calCulate();
        sum += cart.getTotal();
    }
    return sum;
}

QCoro::Task<bool> GroupController::addProductToCart(std::optional<Collection> collection,
    std::optional<Product> product, qint64 quantity, Shop shop, std::optional<Variant> variant)
{
    QPointer<GroupController> self(this);
    // A basket whose status has reached 2 takes no more lines; a fresh one in the shop's currency
    // replaces it. This has to come before the lookups below, or their indexes would point into
    // the old basket.
    if (cartGroup().status >= 2) {
        Group fresh;
        fresh.currencyCode = shop.currencyCode;
        setCartGroup(std::move(fresh));
    }
    qsizetype shopCart = cartOfShop(cartGroup(), shop.id);
    // A missing product, collection or variant becomes 0, the value findLine reads as not asked
    // for.
    const qint64 productId = product ? product->id : 0;
    const qint64 collectionId = collection ? collection->id.value_or(0) : 0;
    const qint64 variantId = variant ? variant->id : 0;
    CartProduct line;
    const LinePlace existing = findLine(cartGroup(), productId, collectionId, variantId);
    if (existing.cart < 0) {
        line.id = 0;
        line.status = 1;
        // The price of a new line comes from the shop, and the total follows from it: 3 pieces at
        // 500 give 1500.
        line.price = shop.getPriceWithReduction();
        line.quantity = quantity;
        line.totalPrice = double(quantity) * line.price;
        line.productId = productId;
        line.variantId = variantId;
        line.collectionId = collectionId;
        // Stays 0 while the basket has no cart for this shop; the cart added further down takes
        // its id from the server's answer.
        line.cartId = shopCart >= 0 ? cartGroup().carts.at(shopCart).id.value_or(0) : 0;
        line.reductionType = QStringLiteral("percentage");
        if (product)
            line.product = *product;
        if (collection)
            line.collection = *collection;
        line.shopId = shop.id;
        line.groupId = cartGroup().id.value_or(0);
        line.type = product ? QStringLiteral("product") : QStringLiteral("collection");
        line.typeId = product ? productId : collectionId;
    } else {
        // The line keeps its shop, cart and price; the quantity replaces the old one.
        CartProduct &held = (*editCartGroup().carts[existing.cart].products)[existing.line];
        held.quantity = quantity;
        held.totalPrice = double(quantity) * held.price;
        // The request body is built from this copy, so it describes the line already in the basket
        // together with its new quantity.
        line = held;
    }
    LoaderHandle loader = messages()->showLoader(true);
    Json body = line.toServerJson();
    body.set(u"version", Json(1));
    auto sending
        = Provider::send(CartProvider::addProductRow(m_uses.signedIn()), { .payload = std::move(body) });
    ApiReply reply = co_await sending;
    loader.close();
    // The controller can be destroyed while the request is under way. Nothing of it may be touched
    // before this check; the loader can be closed earlier because its handle is a local of the
    // coroutine.
    if (!self)
        co_return false;
    // Stays empty when the request failed, the answer is not an object or it cannot be read. All
    // three end in the same error branch below.
    std::optional<CartProduct> saved;
    if (reply.ok() && reply.json().isObject()) {
        try {
            saved = CartProduct::fromJson(reply.json());
        } catch (const std::exception &e) {
            qCWarning(lcControllers).noquote()
                << QStringLiteral("groups: saved line unreadable:") << e.what();
        }
    }
    if (!saved) {
        // The server's own words come first; the general texts serve only when it sent none, with
        // a separate one for being offline.
        if (const auto message = reply.serverMessage())
            messages()->showError(*message);
        else
            messages()->showError(
                tr_(reply.offline() ? QStringLiteral("Sorry you can't place an order offline")
                                    : QStringLiteral("Error placing order")));
        co_return false;
    }
    // A saved line that names its item without the item keeps the one the
    // buyer chose: checkout reads each line's product.
    if (!saved->product && product && saved->type == u"product")
        saved->product = *product;
    if (!saved->collection && collection && saved->type == u"collection")
        saved->collection = *collection;
    if (!saved->variant && variant && saved->variantId == variant->id)
        saved->variant = *variant;
    messages()->showSuccess(tr_(QStringLiteral("Product added to cart successfully")), MessageService::Top);
    Group &group = editCartGroup();
    // The index was taken before the wait, and carts may have come or gone since. It is used again
    // only if it is in range and still names this shop; otherwise the shop is looked up anew.
    if (shopCart < 0 || shopCart >= group.carts.size() || group.carts.at(shopCart).shopId != shop.id)
        shopCart = cartOfShop(group, shop.id);
    if (shopCart < 0) {
        // The group takes over the server's number only when there is one, so an answer with 0
        // does not wipe an id already known.
        if (saved->groupId > 0)
            group.id = saved->groupId;
        group.status = 0;
        group.currencyCode = shop.currencyCode;
        Cart cart;
        cart.id = saved->cartId;
        cart.shopId = saved->shopId;
        cart.groupId = saved->groupId;
        cart.currencyCode = shop.currencyCode;
        cart.shop = shop;
        cart.products = QList<CartProduct> { *saved };
        group.carts.append(cart);
        shopCart = cartWithId(group, saved->cartId);
        if (shopCart < 0)
            shopCart = group.carts.size() - 1;
    } else if (!group.carts.at(shopCart).products) {
        // Gives the cart an empty list, since the search and the append below read through
        // products without a check.
        group.carts[shopCart].products = QList<CartProduct> {};
    }
    Cart &cart = group.carts[shopCart];
    qsizetype place = -1;
    for (qsizetype i = 0; i < cart.products->size(); ++i) {
        const CartProduct &held = cart.products->at(i);
        // Compares with the item that was asked for, not with the saved line. Product lines must
        // agree in variant too, so the same product in two variants keeps two lines. A match is
        // replaced by the server's line, otherwise that line is appended.
        if ((held.type == u"product" && held.typeId == productId && held.variantId == variantId)
            || (held.type == u"collection" && held.typeId == collectionId)) {
            place = i;
            break;
        }
    }
    qCDebug(lcControllers) << "cart line index" << place;
    if (place < 0)
        cart.products->append(*saved);
    else
        (*cart.products)[place] = *saved;
    // Totals are worked out before the signal, so that views and the stored copy get the new
    // figures.
    cart.calCulate();
    refreshCartGroup();
    if (m_uses.logEvent) {
        QVariantMap item { { QStringLiteral("item_list_id"), QString::number(shop.id) },
            { QStringLiteral("price"), shop.getPriceWithReduction() },
            { QStringLiteral("quantity"), quantity } };
        if (product)
            item.insert(QStringLiteral("item_name"), product->title);
        m_uses.logEvent(QStringLiteral("add_to_cart"),
            { { QStringLiteral("value"), line.price }, { QStringLiteral("currency"), QStringLiteral("XAF") },
                { QStringLiteral("items"), QVariantList { item } } });
    }
    QString subtitle;
    if (variant)
        subtitle = variant->getName() + QLatin1Char('\n');
    subtitle
        += tr_(QStringLiteral("Quantity: @quantity"), { { QStringLiteral("quantity"), saved->quantity } });
    // Carries the line as the server saved it. For a collection without a product, title and photo
    // are empty strings.
    Q_EMIT lineAdded(
        *saved, product ? product->title : QString(), subtitle, product ? product->getPhotoUrl() : QString());
    if (m_uses.searchCities)
        m_uses.searchCities();
    co_return true;
}

// Replaces both groups when the quantities add up to 0. Only the checkout signal is sent here, so
// callers must follow with refreshCartGroup. A Group reference taken earlier must not be used
// after this call, because its group may be gone.
void GroupController::emptyBasketWhenNoItems()
{
    if (cartsQuantity() != 0)
        return;
    m_cartGroup = std::make_shared<Group>();
    m_checkoutGroup = std::make_shared<Group>();
    forgetPricedFees();
    Q_EMIT checkoutGroupChanged();
}

// The line is taken by value, since the coroutine goes on after the caller's own object may have
// gone. The basket is changed only once the server has agreed.
QCoro::Task<bool> GroupController::removeProductFromCart(CartProduct line)
{
    QPointer<GroupController> self(this);
    LoaderHandle loader = messages()->showLoader(true);
    auto sending
        = Provider::send(endpoints::cart::deleteProductFromCart, { .ids = { QString::number(line.id) } });
    ApiReply reply = co_await sending;
    loader.close();
    if (!self || !reply.ok())
        co_return false;
    Group &group = editCartGroup();
    const qsizetype at = cartWithId(group, line.cartId);
    if (at >= 0 && group.carts.at(at).products) {
        QList<CartProduct> &lines = *group.carts[at].products;
        const auto same = [&line](const CartProduct &held) {
            return held.productId == line.productId && held.variantId == line.variantId;
        };
        // Without a match the cart is left alone, totals included. When the last line goes, the
        // whole cart goes with it, and lines then refers to a removed list and must not be used
        // again.
        if (std::any_of(lines.cbegin(), lines.cend(), same)) {
            lines.removeIf(same);
            if (!lines.isEmpty())
                group.carts[at].calCulate();
            else
                group.carts.removeAt(at);
        }
    }
    emptyBasketWhenNoItems();
    refreshCartGroup();
    if (m_uses.logEvent) {
        const QVariantMap item { { QStringLiteral("item_id"), QString::number(line.productId) },
            { QStringLiteral("item_list_id"), QString::number(line.shopId) },
            { QStringLiteral("price"), line.totalPrice }, { QStringLiteral("quantity"), line.quantity } };
        m_uses.logEvent(QStringLiteral("remove_from_cart"),
            { { QStringLiteral("value"), line.price }, { QStringLiteral("currency"), QStringLiteral("XAF") },
                { QStringLiteral("items"), QVariantList { item } } });
    }
    co_return true;
}

QCoro::Task<bool> GroupController::emptyCart(qint64 cartId)
{
    QPointer<GroupController> self(this);
    LoaderHandle loader = messages()->showLoader(true);
    // Gone from the basket at once; kept aside until the server agrees.
    QList<QPair<qsizetype, Cart>> removedCarts;
    QList<Order> removedOrders;
    {
        // The block ends the life of this reference before the wait, during which the basket may
        // be replaced. The code after the wait fetches the group again.
        Group &group = editCartGroup();
        // Places are noted before anything is removed and in rising order, so putting the carts
        // back in the same order restores them: B out of A, B, C is noted as 1 and returns between
        // A and C.
        for (qsizetype i = 0; i < group.carts.size(); ++i)
            if (group.carts.at(i).id.value_or(0) == cartId)
                removedCarts.append({ i, group.carts.at(i) });
        for (const Order &order : std::as_const(group.orders))
            if (order.cartId == cartId)
                removedOrders.append(order);
        group.carts.removeIf([cartId](const Cart &cart) { return cart.id.value_or(0) == cartId; });
        group.orders.removeIf([cartId](const Order &order) { return order.cartId == cartId; });
    }
    refreshCartGroup();
    auto sending = Provider::send(endpoints::cart::deleteCart, { .ids = { QString::number(cartId) } });
    ApiReply reply = co_await sending;
    loader.close();
    if (!self)
        co_return false;
    Group &group = editCartGroup();
    if (!reply.ok()) {
        // Refused: the cart comes back where it was, unless it is back already.
        if (cartWithId(group, cartId) < 0) {
            // The place is capped at the present size, as the basket may have shrunk meanwhile: a
            // cart noted at 2 goes to 1 if only one cart is left.
            for (const auto &[index, cart] : std::as_const(removedCarts))
                group.carts.insert(std::min(index, group.carts.size()), cart);
            group.orders.append(removedOrders);
        }
        messages()->showError(reply.errorMessage());
        refreshCartGroup();
        co_return false;
    }
    // Removed a second time, because the cart may have come back into the basket during the wait.
    group.carts.removeIf([cartId](const Cart &cart) { return cart.id.value_or(0) == cartId; });
    emptyBasketWhenNoItems();
    refreshCartGroup();
    Q_EMIT changed();
    co_return true;
}

void GroupController::applyCode(const Code &code, const Cart &cart)
{
    startDetached(applyCodeNow(code, cart), QStringLiteral("groups: applying a code"));
}

// Code and cart are copies because applyCode returns at the first wait, when its own arguments may
// already be gone.
QCoro::Task<> GroupController::applyCodeNow(Code code, Cart cart)
{
    QPointer<GroupController> self(this);
    const qint64 cartId = cart.id.value_or(0);
    // The code and its reduction show at once; the old ones come back if refused.
    QString oldType;
    double oldReduction = 0;
    qint64 oldCodeId = 0;
    Nullable<Code> oldCode;
    {
        Group &group = editCartGroup();
        const qsizetype at = cartWithId(group, cartId);
        // If the cart is not in the basket nothing is shown or remembered, yet the request is
        // still sent with the id that was given.
        if (at >= 0) {
            Cart &held = group.carts[at];
            oldType = held.reductionType;
            oldReduction = held.reduction;
            oldCodeId = held.codeId;
            oldCode = held.code;
            held.reductionType = code.reductionType;
            held.reduction = code.reduction;
            held.codeId = code.id.value_or(0);
            held.code = code;
        }
    }
    refreshCartGroup();
    LoaderHandle loader = messages()->showLoader(true);
    Json body = Json::object();
    body.set(u"code", Json(QString::number(code.id.value_or(0))));
    body.set(u"cart", Json(QString::number(cartId)));
    auto sending = Provider::send(endpoints::cart::postCode, { .payload = std::move(body) });
    ApiReply reply = co_await sending;
    loader.close();
    if (!self)
        co_return;
    const JsonIn root = reply.json();
    // A successful status is not enough: an answer that is not an object, or one that has an
    // "error" entry, also counts as a refusal.
    const bool refused = !reply.ok() || !root.isObject() || root.contains(u"error");
    if (refused) {
        if (reply.ok())
            qCWarning(lcControllers).noquote()
                << QStringLiteral("groups: code refused:") << reply.bodyText().left(200);
        Group &group = editCartGroup();
        // Looked up again because the cart may have moved or gone. Only the four code fields are
        // put back, so other changes made to the cart meanwhile survive.
        const qsizetype at = cartWithId(group, cartId);
        if (at >= 0) {
            Cart &held = group.carts[at];
            held.reductionType = oldType;
            held.reduction = oldReduction;
            held.codeId = oldCodeId;
            held.code = oldCode;
        }
        refreshCartGroup();
        if (reply.ok())
            messages()->showError(tr_(QStringLiteral("Sorry, couldn't apply code")));
        else
            messages()->showError(reply.errorMessage());
        co_return;
    }
    try {
        const Cart answered = Cart::fromJson(root);
        Group &group = editCartGroup();
        const qsizetype at = cartWithId(group, answered.id.value_or(0));
        if (at >= 0) {
            // The server has the last word on the kind and size of the reduction; the code itself
            // stays as set before the request. If the answer cannot be read, the values shown at
            // once remain.
            group.carts[at].reductionType = answered.reductionType;
            group.carts[at].reduction = answered.reduction;
        }
        refreshCartGroup();
    } catch (const std::exception &e) {
        qCWarning(lcControllers).noquote() << QStringLiteral("groups: code reply unreadable:") << e.what();
    }
}

// ---- For views ------------------------------------------------------------------------

void GroupController::addToCart(const QVariant &collection, const QVariant &product, int quantity,
    const Shop &shop, const QVariant &variant)
{
    // Views pass plain variants, so each is tested for its exact type. An empty value or one of
    // another type counts as not given, where value() alone would yield a default object that
    // looks like a real choice.
    std::optional<Collection> c;
    if (collection.canConvert<Collection>() && collection.metaType() == QMetaType::fromType<Collection>())
        c = collection.value<Collection>();
    std::optional<Product> p;
    if (product.metaType() == QMetaType::fromType<Product>())
        p = product.value<Product>();
    std::optional<Variant> v;
    // A variant without a positive id also counts as none.
    if (variant.metaType() == QMetaType::fromType<Variant>() && variant.value<Variant>().id > 0)
        v = variant.value<Variant>();
    startDetached(addProductToCart(std::move(c), std::move(p), quantity, shop, std::move(v)),
        QStringLiteral("groups: adding to the basket"));
}

void GroupController::removeLine(const CartProduct &line)
{
    startDetached(removeProductFromCart(line), QStringLiteral("groups: removing a line"));
}

void GroupController::clearCart(int cartId)
{
    startDetached(emptyCart(cartId), QStringLiteral("groups: removing a cart"));
}

// The variants hold copies, so a view has to ask again after cartGroupChanged to see new values.
QVariantList GroupController::cartValues() const
{
    QVariantList out;
    for (const Cart &cart : cartGroup().carts)
        out.append(QVariant::fromValue(cart));
    return out;
}

QVariantList GroupController::groupValues() const
{
    QVariantList out;
    for (const Group &group : m_groups)
        out.append(QVariant::fromValue(group));
    return out;
}

QVariantList GroupController::cartLines(int cartIndex) const
{
    QVariantList out;
    // An index out of range and a cart without a list both give an empty result, so a view that
    // asks late does no harm.
    if (cartIndex < 0 || cartIndex >= cartGroup().carts.size())
        return out;
    const Cart &cart = cartGroup().carts.at(cartIndex);
    if (cart.products)
        for (const CartProduct &line : *cart.products)
            out.append(QVariant::fromValue(line));
    return out;
}

int GroupController::cartIdAt(int cartIndex) const
{
    // 0 stands both for an index out of range and for a cart that has no id yet.
    if (cartIndex < 0 || cartIndex >= cartGroup().carts.size())
        return 0;
    return int(cartGroup().carts.at(cartIndex).id.value_or(0));
}

QVariant GroupController::lineFor(int productId, int collectionId, int variantId) const
{
    const std::optional<CartProduct> line = getCartProduct(productId, collectionId, variantId);
    // An invalid QVariant says that no line matches. As in findLine, variantId 0 accepts any
    // variant.
    return line ? QVariant::fromValue(*line) : QVariant();
}

void GroupController::setCartDiscounts(int cartIndex, const QVariantList &discounts)
{
    if (cartIndex < 0 || cartIndex >= cartGroup().carts.size())
        return;
    QList<Discount> list;
    // Entries of another type are dropped without notice, so the stored list can be shorter than
    // the one handed in.
    for (const QVariant &value : discounts)
        if (value.metaType() == QMetaType::fromType<Discount>())
            list.append(value.value<Discount>());
    // The blocks that hand the list over are rebuilt by this change: the
    // same list again changes nothing, so they do not ask once more.
    Cart &cart = editCartGroup().carts[cartIndex];
    // An unset list differs from an empty one: handing over an empty list the first time stores it
    // and sends the signal, and the second time ends here.
    if (cart.discounts && *cart.discounts == list)
        return;
    cart.discounts = list;
    refreshCartGroup();
}

#include "moc_GroupController.cpp"
