/*
 * Fetches the codes and discounts for one cart and answers what its block shows about them.
 * classBegin comes before the loads, since it finds the provider they ask, and so does setCart,
 * since both queries are built from m_cart. apply() then writes the picked code into m_cart, where
 * carries() and the confirm texts read it back.
 */
#include "widgets/cart/CartOffers.h"

#include "core/format/Format.h"
#include "core/i18n/Translator.h"
#include "core/messages/Detached.h"
#include "features/cart/controllers/GroupController.h"
#include "features/cart/providers/CartProvider.h"
#include "platform/ProgramServices.h"

#include <QPointer>

CartOffers::CartOffers(QObject *parent)
    : QObject(parent)
{
}

void CartOffers::classBegin()
{
    const ProgramServices &services = ProgramServices::of(this);
    m_carts = services.find<CartProvider>();
    m_groups = services.find<GroupController>();
}

void CartOffers::setCart(const Cart &cart)
{
    // m_cart is default-built, so the flag alone tells whether a cart was given. Later writes are
    // dropped without a signal, so they cannot overwrite a code set by apply().
    if (m_hasCart)
        return;
    m_cart = cart;
    m_hasCart = true;
    Q_EMIT cartChanged();
}

void CartOffers::loadCodes()
{
    Json query = Json::object();
    query.set(u"shop", Json(QString::number(m_cart.shopId)));
    query.set(u"order_by", Json(QStringLiteral("amount")));
    query.set(u"direction", Json(QStringLiteral("ASC")));
    // Without the provider the list stays empty, as after a refusal.
    auto load = [](QPointer<CartOffers> self, CartProvider *carts, Json query) -> QCoro::Task<> {
        if (!carts)
            co_return;
        auto asking = carts->getCodes<Code>(std::move(query));
        const ApiResult<Page<Code>> reply = co_await asking;
        // The block can be deleted while the reply is awaited; self is then null and no member may
        // be touched.
        if (!self || !reply.ok())
            co_return;
        self->m_codes = reply.value().data;
        Q_EMIT self->codesChanged();
    };
    // The coroutine gets what it needs as parameters, which live in its frame; captures would die
    // with the lambda.
    startDetached(load(QPointer<CartOffers>(this), m_carts, std::move(query)),
        QStringLiteral("cart offers: loading the codes"));
}

void CartOffers::loadDiscounts()
{
    Json query = Json::object();
    query.set(u"type_id", Json(QString::number(m_cart.id.value_or(0))));
    query.set(u"type", Json(QStringLiteral("cart")));
    query.set(u"order_by", Json(QStringLiteral("id")));
    query.set(u"direction", Json(QStringLiteral("DESC")));
    auto load = [](QPointer<CartOffers> self, CartProvider *carts, Json query) -> QCoro::Task<> {
        if (!carts)
            co_return;
        auto asking = carts->getDiscounts<Discount>(std::move(query));
        const ApiResult<Page<Discount>> reply = co_await asking;
        if (!self || !reply.ok())
            co_return;
        self->m_discounts = reply.value().data;
        Q_EMIT self->discountsChanged();
        Q_EMIT self->discountsLoaded(self->discountValues());
    };
    startDetached(load(QPointer<CartOffers>(this), m_carts, std::move(query)),
        QStringLiteral("cart offers: loading the discounts"));
}

void CartOffers::apply(int index)
{
    if (index < 0 || index >= m_codes.size())
        return;
    const Code &code = m_codes.at(index);
    // Both fields are set before cartChanged and applyCode, so listeners and the basket see a cart
    // that already carries the code.
    m_cart.codeId = code.id.value_or(0);
    m_cart.code.emplace(code);
    Q_EMIT cartChanged();
    if (m_groups)
        m_groups->applyCode(code, m_cart);
}

const Code *CartOffers::carried() const
{
    // A listed code wins over the cart's own copy, which serves while the list lacks it. The
    // pointer aims into m_codes or m_cart and holds only until they change.
    for (const Code &code : m_codes)
        if (code.id && *code.id == m_cart.codeId)
            return &code;
    return m_cart.codeId != 0 && m_cart.code ? &*m_cart.code : nullptr;
}

bool CartOffers::carries(int index) const
{
    // A listed code without an id counts as 0, which would match a cart without a code; the last
    // test rules that out.
    return index >= 0 && index < m_codes.size() && m_codes.at(index).id.value_or(0) == m_cart.codeId
        && m_cart.codeId != 0;
}

bool CartOffers::reaches(int index) const
{
    return index >= 0 && index < m_codes.size() && m_codes.at(index).appliesTo(m_cart.total);
}

QString CartOffers::confirmTitle() const
{
    const Code *code = carried();
    return code ? code->title : tr_(QStringLiteral("Promo code"));
}

QString CartOffers::confirmText() const
{
    const Code *code = carried();
    return code ? code->description : tr_(QStringLiteral("Apply a promo code to your cart"));
}

double CartOffers::amountOff(const Discount &discount)
{
    // Any type but "amount" is taken as the price difference: 5000 lowered to 4500 gives 500,
    // whatever the reduction field holds.
    const double off
        = discount.reductionType == u"amount" ? discount.reduction : discount.originalPrice - discount.price;
    return off;
}

QVariantList CartOffers::codeValues() const
{
    QVariantList out;
    for (const Code &code : m_codes)
        out.append(QVariant::fromValue(code));
    return out;
}

QVariantList CartOffers::discountValues() const
{
    QVariantList out;
    for (const Discount &discount : m_discounts)
        out.append(QVariant::fromValue(discount));
    return out;
}

#include "moc_CartOffers.cpp"
