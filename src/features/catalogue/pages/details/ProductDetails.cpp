/*
 * Answers the details page's reads from the controller's current product and writes the page's
 * edits back to it. Getters hold no product state of their own: each read asks the controller
 * again, and QML reads again when `changed` is emitted. Edits go through `edit`, which copies the
 * product, changes the copy and hands it back with `setProduct`. `classBegin` looks up the shared
 * services once, and methods that need one, or the controller, check for null and then answer with
 * an empty value or do nothing. Choosing vendors and loading categories run as detached
 * coroutines.
 */
#include "features/catalogue/pages/details/ProductDetails.h"

#include "controllers/DataController.h"
#include "controllers/shop/ShopChoice.h"
#include "controllers/shop/ShopController.h"
#include "core/format/Format.h"
#include "core/format/ShownText.h"
#include "core/i18n/Translator.h"
#include "core/messages/Detached.h"
#include "features/catalogue/controllers/ProductController.h"
#include "models/catalogue/Collection.h"
#include "models/shop/PromotionProduct.h"
#include "models/shop/Shop.h"
#include "models/shop/ShopType.h"
#include "models/support/RecordContext.h"
#include "platform/ProgramServices.h"
#include "utils/RecordRoutes.h"
#include "widgets/PhotoImages.h"
#include "widgets/PhotosManager.h"

#include <QPointer>
#include <QSet>
#include <QUrl>

#include <utility>

namespace {

// The languages product texts are kept in.
const QList<std::pair<QString, QString>> &textLanguages()
{
    // Built on first use and kept for the program's life, so the returned reference stays valid.
    // `languages` lists them in this order, and `setTextForAll` writes one map entry for each.
    static const QList<std::pair<QString, QString>> languages {
        { QStringLiteral("en"), QStringLiteral("English") },
        { QStringLiteral("fr"), QStringLiteral("Français") },
    };
    return languages;
}

// A feature "Color" with the value "Red" reads "Color: Red"; with no value, or a value without a
// name, it reads "Color".
QString textOfFeature(const Feature &feature)
{
    if (feature.value && !feature.value->name.isEmpty())
        return feature.name + QStringLiteral(": ") + feature.value->name;
    return feature.name;
}

QString mapText(const Json &map, const QString &code)
{
    // The map may not be an object at all when no text was ever kept, so its kind is checked
    // before the lookup.
    if (map.kind() != Json::Kind::Object || !map.contains(code))
        return QString();
    return map.value(code).toText();
}

// `map` with `code` set to `text`; a new map when there was none.
void setMapText(Json &map, const QString &code, const QString &text)
{
    // Anything that is not an object is replaced, not merged; an existing object keeps its other
    // languages.
    if (map.kind() != Json::Kind::Object)
        map = Json::object();
    map.set(code, Json(text));
}

// Moves an entry so that it ends up at index `to`: in [A, B, C], from 0 to 2 gives [B, C, A]. An
// unset list, equal places or an index outside the list leave it as it is; QList::move itself
// requires both indexes to be in range.
template<class T> void moveEntry(std::optional<QList<T>> &list, int from, int to)
{
    if (!list || from == to || from < 0 || to < 0 || from >= list->size() || to >= list->size())
        return;
    list->move(from, to);
}

// Chooses the wide caption of a tile. The size counts UTF-16 units: 35 is still short, 36 is long.
bool longName(const QString &name)
{
    return name.size() > 35;
}

} // namespace

ProductDetails::ProductDetails(QObject *parent)
    : QObject(parent)
{
}

// The QML engine calls this before it sets the object's properties, so the services are there by
// the time a controller is assigned. An object made directly in C++ keeps null services until this
// is called.
void ProductDetails::classBegin()
{
    const ProgramServices &set = ProgramServices::of(this);
    m_hub = set.find<DataController>();
    m_shops = set.find<ShopController>();
    m_choice = set.find<ShopChoice>();
}

void ProductDetails::setController(ProductController *controller)
{
    if (m_controller == controller)
        return;
    // The old controller is disconnected first; otherwise its signals would go on refreshing the
    // page for a product it no longer shows.
    if (m_controller)
        disconnect(m_controller, nullptr, this, nullptr);
    m_controller = controller;
    if (m_controller) {
        // Both controller signals end in the one `changed` that the product properties notify
        // with.
        connect(m_controller, &ProductController::changed, this, &ProductDetails::changed);
        connect(m_controller, &ProductController::productChanged, this, &ProductDetails::changed);
    }
    Q_EMIT controllerChanged();
    Q_EMIT changed();
}

// The single way edits reach the product. `change` gets a copy, so the controller sees nothing
// until `setProduct` hands over the finished result. A `return` inside `change` leaves only that
// function: the product is still handed back, even if nothing in it was altered. Without a
// controller `change` never runs.
template<class Edit> void ProductDetails::edit(Edit change)
{
    if (!m_controller)
        return;
    Product product = m_controller->product();
    change(product);
    m_controller->setProduct(product);
}

// An empty product stands in when there is no controller, so the getters built on this need no
// null check of their own. The result is a copy; altering it does not alter the controller's
// product.
Product ProductDetails::product() const
{
    return m_controller ? m_controller->product() : Product();
}

QString ProductDetails::shownTitle() const
{
    return shown::screenful(product().title);
}

QString ProductDetails::shownDescription() const
{
    return shown::screenful(product().description);
}

bool ProductDetails::owner() const
{
    return product().canEdit();
}

// Answered from the current record context, not from the product, as are the two grants and
// `userHasShops`.
bool ProductDetails::signedIn() const
{
    return RecordContext::current().isSignedIn();
}

bool ProductDetails::canAddVariant() const
{
    return product().canAddVariant();
}

bool ProductDetails::canAddFeatures() const
{
    return product().canAddFeatures();
}

bool ProductDetails::mayEditProducts() const
{
    return RecordContext::current().can(QStringLiteral("edit"), QStringLiteral("Product"));
}

bool ProductDetails::mayEditStock() const
{
    return RecordContext::current().can(QStringLiteral("edit"), QStringLiteral("Stock"));
}

bool ProductDetails::userHasShops() const
{
    return !RecordContext::current().signedInUserShops().isEmpty();
}

bool ProductDetails::hasShop() const
{
    return bool(product().shop);
}

double ProductDetails::shopId() const
{
    return double(product().shopId.value_or(0));
}

Shop ProductDetails::shop() const
{
    const Product p = product();
    return p.shop ? *p.shop : Shop();
}

QString ProductDetails::categoriesText() const
{
    QStringList names;
    // The loop binds to a member of the temporary product, which keeps that whole product alive
    // until the loop ends.
    for (const Category &c : product().categories)
        names.append(c.name);
    return names.join(QStringLiteral(", "));
}

QString ProductDetails::featuresText() const
{
    QStringList texts;
    for (const Feature &f : product().getFeatures())
        texts.append(textOfFeature(f));
    return texts.join(QStringLiteral(", "));
}

QString ProductDetails::featureLines() const
{
    QStringList texts;
    for (const Feature &f : product().getFeatures())
        texts.append(textOfFeature(f));
    return texts.join(u'\n');
}

QString ProductDetails::variantsText() const
{
    QStringList names;
    for (const Variant &v : product().getVariants())
        names.append(v.getName());
    return names.join(QStringLiteral(", "));
}

QVariantList ProductDetails::attributeLines() const
{
    QVariantList out;
    const Product p = product();
    // `index` is the place in the unfiltered attribute list, the same number that
    // `setUpAttributeForm`, `keepAttribute` and `dropAttribute` take back.
    for (qsizetype i = 0; i < p.attributes.size(); ++i) {
        const Attribute &a = p.attributes.at(i);
        const QString value = a.value ? a.value->name : QString();
        // An attribute without a currency of its own is priced in the product's currency.
        const QString price = formatPrice(a.currencyCode.isEmpty() ? p.currencyCode : a.currencyCode,
            calculateNumber(a.getPriceWithReduction()));
        out.append(QVariant::fromValue(ProductAttributeLine { .index = int(i),
            .name = a.name,
            .text = value.isEmpty() ? price : value + QStringLiteral(" - ") + price }));
    }
    return out;
}

QVariantList ProductDetails::categories() const
{
    QVariantList out;
    for (const Category &c : product().categories)
        out.append(QVariant::fromValue(c));
    return out;
}

QVariantList ProductDetails::firstCategories() const
{
    QVariantList out;
    const Product p = product();
    DataController *hub = m_hub;
    // The lookup needs the shop record itself; a product that has only a shop id gets an empty
    // list.
    if (!p.shop || !hub)
        return out;
    for (const Category &c : hub->categoriesOfShop(*p.shop, p.shopId.value_or(0)))
        out.append(QVariant::fromValue(c));
    return out;
}

void ProductDetails::keepLoadedCategories(const QVariantList &categories)
{
    if (m_hub)
        m_hub->keepCategories(categories);
}

QVariantList ProductDetails::features() const
{
    QVariantList out;
    const Product p = product();
    if (!p.features)
        return out;
    // One row per stored entry, in order, so a row's number can be passed to `featureAt` and
    // `removeFeatureAt`. Skipping an entry here would shift those indexes.
    for (const Feature &f : *p.features)
        out.append(QVariant::fromValue(
            ProductFeatureLine { .name = f.name, .value = f.value ? f.value->name : QString() }));
    return out;
}

QVariantList ProductDetails::collections() const
{
    QVariantList out;
    const Product p = product();
    for (const Collection &c : p.collections.value_or(QList<Collection>()))
        out.append(QVariant::fromValue(ProductTileLink { .id = double(c.id.value_or(0)),
            .title = c.title,
            .image = c.getPhotoUrl(),
            .longText = longName(c.title) }));
    return out;
}

QVariantList ProductDetails::vendors() const
{
    QVariantList out;
    const Product p = product();
    // A shop's own `image` is preferred, and its photo address is used only when that is empty.
    for (const Shop &s : p.shops.value_or(QList<Shop>()))
        out.append(QVariant::fromValue(ProductTileLink { .id = double(s.id),
            .title = s.title,
            .image = s.image.isEmpty() ? s.getPhotoUrl() : s.image,
            .longText = longName(s.title) }));
    return out;
}

QVariantList ProductDetails::slides() const
{
    PhotoImages::installFor(this);
    QVariantList out;
    const Product p = product();
    for (const Photo &photo : p.photos.value_or(QList<Photo>())) {
        const QString url = photo.url.value_or(QString());
        // Picture bytes win over an address: a photo with both is drawn from its bytes and does
        // not count as `network`, though `url` is still passed on. With neither, a local path is
        // used. A photo with none of the three still gets a slide with an empty source, so slides
        // and `photoUrls` keep the same positions.
        const bool network = !url.isEmpty() && !photo.bytes;
        QString source;
        if (network)
            source = url;
        else if (photo.bytes)
            source = PhotoImages::address(*photo.bytes);
        else if (photo.path && !photo.path->isEmpty())
            source = QUrl::fromLocalFile(*photo.path).toString();
        out.append(QVariant::fromValue(ProductSlide {
            .source = source, .network = network, .url = url, .videoUrl = photo.videoUrl, .media = photo }));
    }
    return out;
}

QStringList ProductDetails::photoUrls() const
{
    QStringList out;
    const Product p = product();
    for (const Photo &photo : p.photos.value_or(QList<Photo>()))
        out.append(photo.url.value_or(QString()));
    return out;
}

QVariantList ProductDetails::photos() const
{
    return PhotosManager::valuesOf(product().photos.value_or(QList<Photo>()));
}

QString ProductDetails::reductionLabel() const
{
    const double percent = product().getReductionPercentage();
    if (percent <= 0)
        return QString();
    return formatReduction(percent);
}

int ProductDetails::flashQuantity() const
{
    const Product p = product();
    return p.promotionProduct ? int(p.promotionProduct->quantity) : 0;
}

int ProductDetails::flashLeft() const
{
    const Product p = product();
    return p.promotionProduct ? int(p.promotionProduct->quantityLeft) : 0;
}

QVariantList ProductDetails::languages()
{
    QVariantList out;
    for (const auto &[code, title] : textLanguages())
        out.append(QVariant::fromValue(TextLanguage { .code = code, .title = title }));
    return out;
}

QString ProductDetails::language() const
{
    // Without a controller the language falls back to "en", one of the codes in `textLanguages`.
    return m_controller ? m_controller->languageCode() : QStringLiteral("en");
}

QString ProductDetails::pageRoute(double collectionId, double wishId) const
{
    const Product p = product();
    // QML passes ids as doubles; they become whole numbers here, and an id that does not count is
    // passed as no value, not as 0.
    return RecordRoutes::product(p.id, p.uid,
        collectionId > 0 ? std::optional<qint64>(qint64(collectionId)) : std::nullopt,
        wishId >= 1 ? std::optional<qint64>(qint64(wishId)) : std::nullopt);
}

QString ProductDetails::shareLink() const
{
    return m_controller ? m_controller->shareLink(product()) : QString();
}

QString ProductDetails::contactMessage() const
{
    // The full title goes into the message, not the shortened `shownTitle`. Without a controller
    // the link is empty.
    return tr_(QStringLiteral("I saw your item *@product* on Quorvel @link"),
        { { QStringLiteral("product"), product().title }, { QStringLiteral("link"), shareLink() } });
}

QString ProductDetails::titleIn(const QString &code) const
{
    return mapText(product().name, code);
}

QString ProductDetails::descriptionIn(const QString &code) const
{
    return mapText(product().info, code);
}

// ---- Edits ----------------------------------------------------------------------

void ProductDetails::setTextForAll(QString Product::*text, Json Product::*perLanguage, const QString &typed)
{
    // Title and map change in one edit, so the controller gets them together. Typing "Chair" sets
    // the text, "en" and "fr" all to "Chair".
    edit([&](Product &p) {
        p.*text = typed;
        for (const auto &[code, title] : textLanguages())
            setMapText(p.*perLanguage, code, typed);
    });
}

void ProductDetails::setTextIn(
    QString Product::*text, Json Product::*perLanguage, const QString &code, const QString &typed)
{
    const QString userLanguage = language();
    edit([&](Product &p) {
        Json &map = p.*perLanguage;
        // The map is written before the text is derived from it, so a name typed in the user's own
        // language reaches the title. With the user on "fr" and {fr: "Chaise"}, typing "Chair" for
        // "en" leaves the title "Chaise"; typing "Fauteuil" for "fr" makes it "Fauteuil". If only
        // "en" is kept, the title becomes "Chair".
        setMapText(map, code, typed);
        p.*text = map.contains(userLanguage) ? map.value(userLanguage).toText() : typed;
    });
}

// The title is paired with the map `name`, and the description with the map `info`; the four
// setters below must keep these pairs together.
void ProductDetails::setTitleForAll(const QString &text)
{
    setTextForAll(&Product::title, &Product::name, text);
}

void ProductDetails::setTitleIn(const QString &code, const QString &text)
{
    setTextIn(&Product::title, &Product::name, code, text);
}

void ProductDetails::setDescriptionForAll(const QString &text)
{
    setTextForAll(&Product::description, &Product::info, text);
}

void ProductDetails::setDescriptionIn(const QString &code, const QString &text)
{
    setTextIn(&Product::description, &Product::info, code, text);
}

void ProductDetails::setLink(const QString &link)
{
    edit([&](Product &p) { p.link = link; });
}

void ProductDetails::setVideoLink(const QString &link)
{
    edit([&](Product &p) { p.youtubeLink = link; });
}

void ProductDetails::setSku(const QString &sku)
{
    edit([&](Product &p) { p.sku = sku; });
}

void ProductDetails::takeScannedSku(const QString &code)
{
    if (code.isEmpty() || code == QStringLiteral("-1"))
        return;
    setSku(code);
}

void ProductDetails::setService(bool isService)
{
    edit([&](Product &p) { p.isService = isService; });
}

void ProductDetails::toggleCategory(const Category &category)
{
    edit([&](Product &p) {
        for (qsizetype i = 0; i < p.categories.size(); ++i)
            if (p.categories.at(i).id == category.id) {
                p.categories.removeAt(i);
                // Leaving at once matters twice: the list has just changed under the loop, and
                // going on to the append would put the removed category back.
                return;
            }
        p.categories.append(category);
    });
}

void ProductDetails::removeCategory(const Category &category)
{
    // Matches by id and removes every match; a category the product does not hold changes nothing.
    edit([&](Product &p) { p.categories.removeIf([&](const Category &c) { return c.id == category.id; }); });
}

void ProductDetails::removeFeatureAt(int index)
{
    edit([&](Product &p) {
        if (p.features && index >= 0 && index < p.features->size())
            p.features->removeAt(index);
    });
}

void ProductDetails::addFeature(const Feature &feature)
{
    edit([&](Product &p) {
        // A product made here may hold no feature list yet: it starts one.
        if (!p.features)
            p.features = QList<Feature>();
        // Both ids must match for a duplicate: feature 4 with value 7 blocks a second 4/7, but 4
        // with value 8 is added. The const view keeps the loop from detaching a list shared with
        // other copies.
        for (const Feature &f : std::as_const(*p.features))
            if (f.id == feature.id && f.valueId == feature.valueId)
                return;
        p.features->append(feature);
    });
}

namespace {

// Product attribute ids decide only when both sides have one: 12 and 13 differ even with the same
// attribute and value. When either is missing, as on an attribute not saved yet, the attribute id
// and value id are compared instead.
bool sameAttributeValue(const Attribute &a, const Attribute &b)
{
    if (a.productAttributeId > 0 && b.productAttributeId > 0)
        return a.productAttributeId == b.productAttributeId;
    return a.id == b.id && a.valueId == b.valueId;
}

} // namespace

void ProductDetails::setUpAttributeForm(AttributeForm *form, int index) const
{
    if (!form)
        return;
    const Product p = product();
    // Any index outside the list, not just -1, opens the form on a blank attribute.
    const Attribute edited = index >= 0 && index < p.attributes.size() ? p.attributes.at(index) : Attribute();
    const ShopController *shops = m_shops;
    // The product's own shop is used only when no shop controller was found.
    form->setUp(edited, p, shops ? shops->currentShop() : shop());
}

void ProductDetails::keepAttribute(int index, const Attribute &attribute)
{
    edit([&](Product &p) {
        // An index in range is trusted without comparing the attributes, so an edit that changes
        // the value still replaces the right entry. It must therefore refer to the list as it
        // stands now.
        if (index >= 0 && index < p.attributes.size()) {
            p.attributes[index] = attribute;
            return;
        }
        // Without a usable index, the first entry for the same attribute value is overwritten, so
        // saving it again does not add a second line.
        for (Attribute &a : p.attributes)
            if (sameAttributeValue(a, attribute)) {
                a = attribute;
                return;
            }
        p.attributes.append(attribute);
    });
}

void ProductDetails::dropAttribute(int index, const Attribute &attribute)
{
    edit([&](Product &p) {
        if (index >= 0 && index < p.attributes.size()) {
            p.attributes.removeAt(index);
            return;
        }
        // Unlike the removal by index, this drops every entry that matches.
        p.attributes.removeIf([&](const Attribute &a) { return sameAttributeValue(a, attribute); });
    });
}

// The type and the product's id tie the feature to this product before the form fills in the rest.
Feature ProductDetails::newFeature() const
{
    Feature f;
    f.type = QStringLiteral("product");
    f.typeId = product().id;
    return f;
}

Feature ProductDetails::featureAt(int index) const
{
    const Product p = product();
    // An unset list or an index out of range yields a new feature, so the form has something to
    // open on in each case.
    if (!p.features || index < 0 || index >= p.features->size())
        return newFeature();
    return p.features->at(index);
}

void ProductDetails::moveCollection(int from, int to)
{
    edit([&](Product &p) { moveEntry(p.collections, from, to); });
}

void ProductDetails::moveVendor(int from, int to)
{
    edit([&](Product &p) { moveEntry(p.shops, from, to); });
}

void ProductDetails::chooseVendors()
{
    if (!m_controller || !m_choice)
        return;
    // The lambda captures nothing on purpose: its closure is gone once this method returns, while
    // parameters are kept in the coroutine's frame until it ends.
    const auto run = [](QPointer<ProductDetails> self, QPointer<ShopChoice> choice,
                         QList<Shop> initial) -> QCoro::Task<> {
        auto choosing = choice->choose(std::move(initial));
        QList<Shop> chosen = co_await choosing;
        // The page may have been closed while the user was choosing, so `self` is checked after
        // the wait. `edit` then reads the product afresh, so changes made in the meantime are kept
        // and only the shops are replaced.
        if (self)
            self->edit([&](Product &p) { p.shops = std::move(chosen); });
    };
    // The shops the product already has are passed in as the starting selection; an unset list
    // starts empty.
    startDetached(
        run(QPointer<ProductDetails>(this), m_choice, m_controller->product().shops.value_or(QList<Shop>())),
        QStringLiteral("Choosing a product's vendors"));
}

void ProductDetails::takePhotos(PhotosManager *manager)
{
    if (manager)
        takePhotos(manager->photos());
}

void ProductDetails::takePhotos(const QList<Photo> &photos)
{
    edit([&](Product &p) {
        p.photos = photos;
        // The unsaved list is rebuilt from scratch each time, so a photo removed in the manager
        // does not linger in it. A photo with an id counts as unsaved too while it holds bytes;
        // one with an id and no bytes does not.
        p.unsavedPhotos.clear();
        for (const Photo &photo : photos)
            if (!photo.id || photo.bytes)
                p.unsavedPhotos.append(photo);
    });
}

void ProductDetails::loadCategories(double shopId)
{
    // Nothing waits for the load here, so the method returns before the categories are known.
    if (m_hub)
        startDetached(
            m_hub->loadProductCategories(qint64(shopId)), QStringLiteral("Loading the product categories"));
}

#include "moc_ProductDetails.cpp"
