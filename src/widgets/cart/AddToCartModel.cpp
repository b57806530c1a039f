/*
 * Works out what a buying sheet offers (item, shop, variant, unit price, stock and quantity) and
 * sends the result to the basket through GroupController. The value setters only store inputs and
 * signal; initState() derives the rest from them, and the tap methods then change the choice.
 * m_line, the basket's line matching the current item and variant, decides where the price comes
 * from: while it is set, its own price holds over those of shop and variant. BuySheets::editLine()
 * opens such a sheet for a line that is already in the basket.
 */
#include "widgets/cart/AddToCartModel.h"

#include "models/shop/PromotionProduct.h"

#include "models/sales/Cart.h"
#include "models/sales/Group.h"

#include "controllers/shop/ShopController.h"
#include "core/i18n/Translator.h"
#include "core/messages/Detached.h"
#include "core/messages/MessageService.h"
#include "features/cart/controllers/GroupController.h"
#include "platform/Log.h"
#include "platform/ProgramServices.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickWindow>

void BuySheets::editLine(QQuickItem *anchor, const QVariant &line, QObject *hostSheet)
{
    QQmlEngine *engine = anchor ? qmlEngine(anchor) : nullptr;
    // The sheet goes on the window's content item so that it covers the whole window; an anchor
    // not in a window is the parent itself.
    QQuickItem *parent = anchor && anchor->window() ? anchor->window()->contentItem() : anchor;
    if (!engine || !parent)
        return;
    QQmlComponent component(engine, QUrl(QStringLiteral("qrc:/Quorvel/Widgets/cart/AddToCartSheet.qml")));
    // Making an object of a component that failed to load crashes this Qt.
    if (!component.isReady()) {
        qCWarning(lcViews).noquote() << component.errorString();
        return;
    }
    // Initial properties are in place before the sheet completes, so its start-up code already
    // sees the line.
    QObject *sheet = component.createWithInitialProperties(
        { { QStringLiteral("parent"), QVariant::fromValue(parent) }, { QStringLiteral("cartLine"), line },
            { QStringLiteral("hostSheet"), QVariant::fromValue(hostSheet) } },
        engine->rootContext());
    if (!sheet) {
        qCWarning(lcViews).noquote() << component.errorString();
        return;
    }
    // An object created from C++ has no owner, so the parent takes it along if the window goes
    // first; otherwise the sheet deletes itself once closed.
    sheet->setParent(parent);
    // The sheet's type is known only in QML, so its signal and its method are reached by name.
    QObject::connect(sheet, SIGNAL(closed()), sheet, SLOT(deleteLater()));
    QMetaObject::invokeMethod(sheet, "open");
}

AddToCartModel::AddToCartModel(QObject *parent)
    : QObject(parent)
{
}

void AddToCartModel::classBegin()
{
    const ProgramServices &services = ProgramServices::of(this);
    m_groups = services.find<GroupController>();
    m_shops = services.find<ShopController>();
}

void AddToCartModel::setProductValue(const QVariant &value)
{
    // Cleared first, so a value of another type, or an empty one, leaves no product set.
    m_product.reset();
    // The item no longer counts as taken from a line, so a later change of line does not clear it.
    m_itemFromLine = false;
    // A blank product (no id) beside a collection is no product: the
    // buttons of a bundle hand one, and its price of 0 must not be charged.
    if (value.metaType() == QMetaType::fromType<Product>() && value.value<Product>().id > 0)
        m_product = value.value<Product>();
    Q_EMIT inputsChanged();
}

void AddToCartModel::setCollectionValue(const QVariant &value)
{
    m_collection.reset();
    m_itemFromLine = false;
    // A collection without an id counts as id 0 and is refused like a blank product.
    if (value.metaType() == QMetaType::fromType<Collection>() && value.value<Collection>().id.value_or(0) > 0)
        m_collection = value.value<Collection>();
    Q_EMIT inputsChanged();
}

void AddToCartModel::setShopValue(const QVariant &value)
{
    m_shop.reset();
    m_shopFromLine = false;
    if (value.metaType() == QMetaType::fromType<Shop>() && value.value<Shop>().id > 0)
        m_shop = value.value<Shop>();
    Q_EMIT inputsChanged();
}

void AddToCartModel::setCartLineValue(const QVariant &value)
{
    // What the last line named goes with it.
    if (m_itemFromLine) {
        m_product.reset();
        m_collection.reset();
    }
    if (m_shopFromLine)
        m_shop.reset();
    // Items and shops set through their own setters had these flags lowered already and so survive
    // the change of line.
    m_itemFromLine = m_shopFromLine = false;
    m_cartLine.reset();
    if (value.metaType() == QMetaType::fromType<CartProduct>())
        m_cartLine = value.value<CartProduct>();
    Q_EMIT inputsChanged();
}

bool AddToCartModel::countdown() const
{
    const Promotion held = promotion();
    return !held.endDate.isNull();
}

Promotion AddToCartModel::promotion() const
{
    // A shown product answers alone: when it has no promotion, the collection's is not used in its
    // place. shownProduct() may hold only while m_product is set, as it is read here and below
    // without a check.
    if (shownProduct())
        return m_product->promotion ? *m_product->promotion : Promotion();
    if (m_collection && m_collection->promotion)
        return *m_collection->promotion;
    return {};
}

void AddToCartModel::showVendor(int index)
{
    if (index < 0 || index >= m_vendors.size())
        return;
    // Only the controller's current shop changes; the shop chosen in this sheet stays.
    if (m_shops)
        m_shops->setCurrentShop(m_vendors.at(index));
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
    // Collection 7 with shop 3 gives "/collections/7?&shopId=3"; without a shop it gives
    // "/collections/7?".
    if (m_collection)
        return QStringLiteral("/collections/") + QString::number(m_collection->id.value_or(0))
            + QStringLiteral("?")
            + (m_collection->shopId ? QStringLiteral("&shopId=") + QString::number(*m_collection->shopId)
                                    : QString());
    return {};
}

// The chosen variant's flash offer comes before the item's own. The result points into this
// object's members, so use it at once: setting the item or the variant anew makes it invalid.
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
    // A stock of 0 or less sets no upper bound. With 5 in stock a request for 8 gives 5 and a
    // request for 0 gives 1; with stock 0, 8 stays 8.
    const qint64 bounded = std::max<qint64>(1, m_stock > 0 ? std::min<qint64>(quantity, m_stock) : quantity);
    if (bounded == m_quantity)
        return;
    m_quantity = bounded;
    Q_EMIT stateChanged();
}

void AddToCartModel::findLine()
{
    const GroupController *groups = m_groups;
    // Cleared before the controller is checked, so without one there is no line, not a stale one.
    // Parts that are not set are looked up as id 0.
    m_line.reset();
    if (!groups)
        return;
    m_line = groups->getCartProduct(m_product ? m_product->id : 0,
        m_collection ? m_collection->id.value_or(0) : 0, m_chosenVariant ? m_chosenVariant->id : 0);
}

// The order matters: the line first fills in a missing item and shop, these give the vendors and
// variants, the variant then decides which basket line matches, and only that settles the price.
// Each call starts the choice over, dropping earlier taps and resetting the quantity to 1.
void AddToCartModel::initState()
{
    // A line handed alone names its item and its shop itself.
    if (m_cartLine && !m_product && !m_collection) {
        const GroupController *groups = m_groups;
        // Remembered so that setCartLineValue() takes this item away again along with its line.
        m_itemFromLine = true;
        if (m_cartLine->type != u"collection" && m_cartLine->productId > 0) {
            // The line may lack the full record; a blank product carrying the line's id is then
            // enough for the basket lookup.
            m_product = m_cartLine->product ? Product(*m_cartLine->product) : Product();
            m_product->id = m_cartLine->productId;
            if (m_product->title.isEmpty() && groups)
                m_product->title = groups->lineTitle(*m_cartLine);
        } else if (m_cartLine->collectionId > 0) {
            m_collection = m_cartLine->collection ? Collection(*m_cartLine->collection) : Collection();
            m_collection->id = m_cartLine->collectionId;
            if (m_collection->title.isEmpty() && groups)
                m_collection->title = groups->lineTitle(*m_cartLine);
        }
    }
    if (m_cartLine && !m_shop) {
        // A shop handed by the caller wins; the line's shop only fills the gap.
        m_shop = shopOfLine(*m_cartLine);
        m_shopFromLine = true;
    }
    m_chosenShop = m_shop;
    m_chosenVariant.reset();
    m_variants.clear();
    // The shop's currency comes first, and the item's is used only where the shop names none.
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
    // The basket's line of the item: the one handed over (of its variant),
    // else of the last variant that has one, else of the item itself.
    if (m_cartLine) {
        if (m_cartLine->variantId > 0 || m_cartLine->variant) {
            // The id in the variant record wins over the line's plain variantId when both are
            // there.
            const qint64 variantId = m_cartLine->variant ? m_cartLine->variant->id : m_cartLine->variantId;
            for (const Variant &variant : std::as_const(m_variants))
                if (variant.id == variantId)
                    m_chosenVariant = variant;
            if (!m_chosenVariant) {
                // A variant the shop does not list is still kept, from the line's record or by its
                // id alone, because findLine() needs the id to match the line.
                m_chosenVariant = m_cartLine->variant ? Variant(*m_cartLine->variant) : Variant();
                m_chosenVariant->id = variantId;
            }
        }
    } else if (!m_variants.isEmpty()) {
        for (const Variant &variant : std::as_const(m_variants)) {
            if (variant.id <= 0)
                continue;
            // findLine() reads m_chosenVariant, so each candidate is put there for the lookup and
            // taken back when it has no line. With variants 4, 5 and 6, and lines for 4 and 5, the
            // choice goes to 4, then to 5, and returns to 5 after 6 fails.
            const std::optional<Variant> before = m_chosenVariant;
            m_chosenVariant = variant;
            findLine();
            if (!m_line)
                m_chosenVariant = before;
        }
        if (!m_chosenVariant)
            m_chosenVariant = m_variants.constFirst();
    }
    // Looked up again for the final choice, since m_line still holds the result of the last
    // variant tried: in the example above, none, although 5 has a line.
    findLine();
    if (m_line) {
        takeLine();
    } else if (m_chosenVariant) {
        setPriceVariant();
    } else if (m_chosenShop) {
        setPrice();
    } else {
        // With neither line, variant nor shop, the item's own reduced price is shown, and the shop
        // in its record, if there is one, becomes the seller.
        m_unitPrice = m_product ? m_product->getPriceWithReduction()
                                : (m_collection ? m_collection->getPriceWithReduction() : 0);
        if (m_product && m_product->shop)
            m_chosenShop = *m_product->shop;
        else if (m_collection && m_collection->shop)
            m_chosenShop = *m_collection->shop;
    }
    Q_EMIT stateChanged();
}

// The panel edits the basket's line: its quantity at its own unit price
// (the line's `price`; its `reduction_price` is the reduction it got, not
// what one unit costs), from its own shop alone, which the line keeps.
void AddToCartModel::takeLine()
{
    m_quantity = m_line->quantity;
    m_unitPrice = m_line->price;
    std::optional<Shop> lineShop;
    for (const Shop &shop : std::as_const(m_vendors))
        if (shop.id == m_line->shopId)
            lineShop = shop;
    // The stock of the line's variant as the shop lists it, else of the
    // shop's listing; a variant known by its id alone keeps the item's.
    qint64 stock = 0;
    if (m_chosenVariant) {
        stock = m_chosenVariant->stock;
        // The shop's listing overrides the stock in the variant's own record, which may come from
        // the basket line.
        for (const Variant &variant : std::as_const(m_variants))
            if (variant.id == m_chosenVariant->id)
                stock = variant.stock;
    } else if (lineShop) {
        stock = lineShop->stock;
    }
    // Zero says nothing here, so the item's stock set by initState() remains.
    if (stock > 0)
        m_stock = stock;
    if (!lineShop && m_chosenShop && m_chosenShop->id == m_line->shopId)
        lineShop = m_chosenShop;
    // shopOfLine() returns a record in every case, so lineShop is set from here on.
    if (!lineShop)
        lineShop = shopOfLine(*m_line);
    if (m_currency.isEmpty())
        m_currency = lineShop->currencyCode;
    // The line's price already is the unit price, so the record carries no reduction that could be
    // taken off a second time.
    lineShop->price = m_unitPrice;
    lineShop->reduction = 0;
    lineShop->stock = m_stock;
    m_chosenShop = lineShop;
    // Narrowing the list to one vendor is what keeps a later shop tap on the line's own shop.
    m_vendors = { *lineShop };
}

// The line's shop as the basket knows it: the shop of its cart, else a
// record of the line's shop id in the cart's currency.
Shop AddToCartModel::shopOfLine(const CartProduct &line) const
{
    Shop shop;
    shop.id = line.shopId;
    // The record is used only when its id agrees with the line's shop id.
    if (line.shop && line.shop->id == line.shopId)
        shop = *line.shop;
    if (const GroupController *groups = m_groups)
        for (const Cart &cart : groups->cartGroup().carts)
            if (cart.shopId == line.shopId) {
                // A shop without a title counts as a bare id and is replaced by the cart's full
                // record; the currency is then filled in only if it is still empty.
                if (cart.shop && cart.shop->id == line.shopId && shop.title.isEmpty())
                    shop = *cart.shop;
                if (shop.currencyCode.isEmpty())
                    shop.currencyCode = cart.currencyCode;
            }
    return shop;
}

void AddToCartModel::setPrice()
{
    // With a basket line its price and quantity stand, so the shop's listing must not replace
    // them.
    if (m_vendors.isEmpty() || m_line)
        return;
    // The first vendor is the fallback when no shop is chosen or the chosen one is not in the
    // list.
    const Shop *found = &m_vendors.constFirst();
    for (const Shop &shop : std::as_const(m_vendors))
        if (m_chosenShop && shop.id == m_chosenShop->id)
            found = &shop;
    // The vendor's record replaces the chosen one, as it carries the listing's price and stock.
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
        // Only the chosen copy is given a price; the record in m_vendors stays as it came.
        m_chosenShop->price = m_unitPrice;
        m_chosenShop->reduction = 0;
        m_chosenShop->stock = m_stock;
    }
    // With a stock of 3 a quantity of 5 drops to 3; a stock of 0 sets no bound, as in
    // setQuantity().
    if (m_stock > 0 && m_stock < m_quantity)
        m_quantity = m_stock;
}

void AddToCartModel::setPriceVariant()
{
    if (!m_chosenVariant)
        return;
    // The line's quantity also replaces one that was set in the sheet but not yet sent to the
    // basket.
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
    // Variants belong to a product in a given shop, so they are listed anew for each shop; a
    // collection has none and is priced by setPrice().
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
    // Must come before the pricing: it replaces the previous variant's line, whose price
    // setPriceVariant() would otherwise take.
    findLine();
    setPriceVariant();
    Q_EMIT stateChanged();
}

bool AddToCartModel::buyNow()
{
    GroupController *groups = m_groups;
    // Id 0 or less is a shop record that names no shop, so it is refused like a missing one.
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
    // True means that adding was started, not that it succeeded; the task runs on detached.
    return true;
}

void AddToCartModel::removeFromCart()
{
    GroupController *groups = m_groups;
    if (!groups || !m_line)
        return;
    groups->removeLine(*m_line);
    // Lets a later shop or variant tap set prices from the listings again; the price and quantity
    // on show stay until then.
    m_line.reset();
    Q_EMIT stateChanged();
}

void AddToCartModel::shopTapId(int shopId)
{
    // Ids are turned into a position for shopTap(); the first match counts, and an unknown id
    // changes nothing and signals nothing.
    for (qsizetype i = 0; i < m_vendors.size(); ++i)
        if (m_vendors.at(i).id == shopId) {
            shopTap(int(i));
            return;
        }
}

void AddToCartModel::variantTapId(int variantId)
{
    // Searches only the variants of the chosen shop, since m_variants is listed anew with each
    // shop tap.
    for (qsizetype i = 0; i < m_variants.size(); ++i)
        if (m_variants.at(i).id == variantId) {
            variantTap(int(i));
            return;
        }
}

#include "moc_AddToCartModel.cpp"
