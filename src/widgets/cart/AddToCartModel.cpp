#include "widgets/cart/AddToCartModel.h"

#include "models/PromotionProduct.h"

#include "controllers/GroupController.h"
#include "core/i18n/Translator.h"
#include "core/messages/Detached.h"
#include "core/messages/MessageService.h"

AddToCartModel::AddToCartModel(QObject *parent)
    : QObject(parent)
{
}

void AddToCartModel::setProductValue(const QVariant &value)
{
    m_product.reset();
    // A blank product (no id) beside a collection is no product: the
    // buttons of a bundle hand one, and its price of 0 must not be charged.
    if (value.metaType() == QMetaType::fromType<Product>() && value.value<Product>().id > 0)
        m_product = value.value<Product>();
    Q_EMIT inputsChanged();
}

void AddToCartModel::setCollectionValue(const QVariant &value)
{
    m_collection.reset();
    if (value.metaType() == QMetaType::fromType<Collection>() && value.value<Collection>().id.value_or(0) > 0)
        m_collection = value.value<Collection>();
    Q_EMIT inputsChanged();
}

void AddToCartModel::setShopValue(const QVariant &value)
{
    m_shop.reset();
    if (value.metaType() == QMetaType::fromType<Shop>() && value.value<Shop>().id > 0)
        m_shop = value.value<Shop>();
    Q_EMIT inputsChanged();
}

QVariantList AddToCartModel::vendors() const
{
    QVariantList out;
    for (const Shop &shop : m_vendors)
        out.append(QVariant::fromValue(shop));
    return out;
}

QVariantList AddToCartModel::variants() const
{
    QVariantList out;
    for (const Variant &variant : m_variants)
        out.append(QVariant::fromValue(variant));
    return out;
}

QString AddToCartModel::description() const
{
    if (m_product)
        return m_product->description;
    return m_collection ? m_collection->description : QString();
}

QString AddToCartModel::title() const
{
    if (shownProduct())
        return m_product->title;
    return m_collection ? m_collection->title : QString();
}

QString AddToCartModel::photo() const
{
    if (shownProduct())
        return m_product->getPhotoUrl();
    if (m_collection)
        return m_collection->getPhotoUrl();
    return {};
}

QString AddToCartModel::pageRoute() const
{
    if (shownProduct())
        return QStringLiteral("/products/") + QString::number(m_product->id);
    if (m_collection)
        return QStringLiteral("/collections/") + QString::number(m_collection->id.value_or(0)) + QStringLiteral("?")
            + (m_collection->shopId ? QStringLiteral("&shopId=") + QString::number(*m_collection->shopId) : QString());
    return {};
}

const PromotionProduct *AddToCartModel::flashItem() const
{
    if (m_chosenVariant && m_chosenVariant->promotionProduct)
        return &*m_chosenVariant->promotionProduct;
    if (shownProduct())
        return m_product->promotionProduct ? &*m_product->promotionProduct : nullptr;
    if (m_collection && m_collection->promotionProduct)
        return &*m_collection->promotionProduct;
    return nullptr;
}

int AddToCartModel::flashQuantity() const
{
    const PromotionProduct *item = flashItem();
    return item ? int(item->quantity) : 0;
}

int AddToCartModel::flashLeft() const
{
    const PromotionProduct *item = flashItem();
    return item ? int(item->quantityLeft) : 0;
}

QVariantList AddToCartModel::collectionProducts() const
{
    QVariantList out;
    if (isCollection())
        for (const Product &p : m_collection->products)
            out.append(QVariant::fromValue(p));
    return out;
}

QString AddToCartModel::sellingDescription() const
{
    return m_chosenShop ? m_chosenShop->sellingDescription : QString();
}

void AddToCartModel::setQuantity(int quantity)
{
    const qint64 bounded = std::max<qint64>(1, m_stock > 0 ? std::min<qint64>(quantity, m_stock) : quantity);
    if (bounded == m_quantity)
        return;
    m_quantity = bounded;
    Q_EMIT stateChanged();
}

void AddToCartModel::findLine()
{
    const GroupController *groups = GroupController::instance();
    m_line.reset();
    if (!groups)
        return;
    m_line = groups->getCartProduct(m_product ? m_product->id : 0, m_collection ? m_collection->id.value_or(0) : 0,
        m_chosenVariant ? m_chosenVariant->id : 0);
}

void AddToCartModel::initState()
{
    m_chosenShop = m_shop;
    m_chosenVariant.reset();
    m_variants.clear();
    m_currency = m_chosenShop ? m_chosenShop->currencyCode : QString();
    m_quantity = 1;
    if (m_product) {
        if (m_currency.isEmpty())
            m_currency = m_product->currencyCode;
        m_stock = m_product->stock;
        m_vendors = m_product->shops.value_or(QList<Shop> {});
        if (m_chosenShop)
            m_variants = m_product->getShopVariants(*m_chosenShop);
    } else if (m_collection) {
        if (m_currency.isEmpty())
            m_currency = m_collection->currencyCode;
        m_stock = m_collection->stock;
        m_vendors = m_collection->shops.value_or(QList<Shop> {});
    }
    if (m_vendors.isEmpty() && m_shop)
        m_vendors = { *m_shop };
    // The basket's line of the item: of the last variant that has one, else
    // of the item itself.
    if (!m_variants.isEmpty()) {
        for (const Variant &variant : std::as_const(m_variants)) {
            if (variant.id <= 0)
                continue;
            const std::optional<Variant> before = m_chosenVariant;
            m_chosenVariant = variant;
            findLine();
            if (!m_line)
                m_chosenVariant = before;
        }
        if (!m_chosenVariant)
            m_chosenVariant = m_variants.constFirst();
    }
    findLine();
    if (m_line) {
        m_quantity = m_line->quantity;
        m_unitPrice = m_line->price;
        for (const Shop &shop : std::as_const(m_vendors))
            if (shop.id == m_line->shopId)
                m_chosenShop = shop;
    } else if (m_chosenVariant) {
        setPriceVariant();
    } else if (m_chosenShop) {
        setPrice();
    } else {
        m_unitPrice = m_product ? m_product->getPriceWithReduction()
                                : (m_collection ? m_collection->getPriceWithReduction() : 0);
        if (m_product && m_product->shop)
            m_chosenShop = *m_product->shop;
        else if (m_collection && m_collection->shop)
            m_chosenShop = *m_collection->shop;
    }
    Q_EMIT stateChanged();
}

void AddToCartModel::setPrice()
{
    if (m_vendors.isEmpty() || m_line)
        return;
    const Shop *found = &m_vendors.constFirst();
    for (const Shop &shop : std::as_const(m_vendors))
        if (m_chosenShop && shop.id == m_chosenShop->id)
            found = &shop;
    m_chosenShop = *found;
    if (found->getPriceWithReduction() > 0) {
        m_unitPrice = found->getPriceWithReduction();
        m_stock = found->stock;
    } else {
        // A shop record without its listing of the item (the bundle's own
        // shop handed by its page): it sells at the item's price, which the
        // basket line then takes from it, instead of at 0.
        m_unitPrice = m_product ? m_product->getPriceWithReduction()
                                : (m_collection ? m_collection->getPriceWithReduction() : 0);
        m_stock = m_product ? m_product->stock : (m_collection ? m_collection->stock : 0);
        m_chosenShop->price = m_unitPrice;
        m_chosenShop->reduction = 0;
        m_chosenShop->stock = m_stock;
    }
    if (m_stock > 0 && m_stock < m_quantity)
        m_quantity = m_stock;
}

void AddToCartModel::setPriceVariant()
{
    if (!m_chosenVariant)
        return;
    if (m_line) {
        m_unitPrice = m_line->price;
        m_quantity = m_line->quantity;
    } else if (m_chosenVariant->getPriceWithReduction() != 0) {
        m_unitPrice = m_chosenVariant->getPriceWithReduction();
        m_stock = m_chosenVariant->stock;
    }
    if (m_stock > 0 && m_stock < m_quantity)
        m_quantity = m_stock;
}

void AddToCartModel::shopTap(int index)
{
    if (index < 0 || index >= m_vendors.size())
        return;
    m_chosenShop = m_vendors.at(index);
    m_variants = m_product ? m_product->getShopVariants(*m_chosenShop) : QList<Variant> {};
    if (!m_line && !m_variants.isEmpty()) {
        m_chosenVariant = m_variants.constFirst();
        setPriceVariant();
    } else {
        m_chosenVariant.reset();
        setPrice();
    }
    Q_EMIT stateChanged();
}

void AddToCartModel::variantTap(int index)
{
    if (index < 0 || index >= m_variants.size())
        return;
    m_chosenVariant = m_variants.at(index);
    findLine();
    setPriceVariant();
    Q_EMIT stateChanged();
}

bool AddToCartModel::buyNow()
{
    GroupController *groups = GroupController::instance();
    if (!m_chosenShop || m_chosenShop->id <= 0) {
        MessageService::instance()->showError(tr_(QStringLiteral("Please select a shop")));
        return false;
    }
    if (!groups)
        return false;
    // The line is priced from the shop: at the unit price shown.
    Shop shop = *m_chosenShop;
    shop.price = m_unitPrice;
    shop.reduction = 0;
    shop.stock = m_stock;
    startDetached(groups->addProductToCart(m_collection, m_product, m_quantity, shop, m_chosenVariant),
        QStringLiteral("add to cart: buying"));
    return true;
}

void AddToCartModel::removeFromCart()
{
    GroupController *groups = GroupController::instance();
    if (!groups || !m_line)
        return;
    groups->removeLine(*m_line);
    m_line.reset();
    Q_EMIT stateChanged();
}

void AddToCartModel::shopTapId(int shopId)
{
    for (qsizetype i = 0; i < m_vendors.size(); ++i)
        if (m_vendors.at(i).id == shopId) {
            shopTap(int(i));
            return;
        }
}

void AddToCartModel::variantTapId(int variantId)
{
    for (qsizetype i = 0; i < m_variants.size(); ++i)
        if (m_variants.at(i).id == variantId) {
            variantTap(int(i));
            return;
        }
}
