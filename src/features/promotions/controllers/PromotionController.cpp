/*
 * Lists a shop's promotions and edits, saves, deletes and shares them. A generic ListController,
 * configured by traits(), holds the current promotion; the form's methods change it through
 * editCurrent and emit promotionChanged, which also raises m_revision. saveNow posts that
 * promotion, or keeps it on the device when offline, and saveOld sends a kept one again. Apart
 * from the banner upload, which uses a QPointer, coroutines that talk to the server copy m_alive
 * before waiting and test it before they touch the controller again.
 */
#include "features/promotions/controllers/PromotionController.h"

#include "controllers/AuthController.h"
#include "controllers/PickedRows.h"
#include "controllers/data/StoreRecords.h"
#include "controllers/workflow/FilterPickers.h"
#include "controllers/workflow/ListControllerImpl.h"
#include "controllers/workflow/StoreFilters.h"
#include "controllers/workflow/WorkflowBinding.h"
#include "core/Required.h"
#include "core/json/JsonIn.h"
#include "core/messages/Detached.h"
#include "core/messages/Navigation.h"
#include "database/objectbox/LocalKey.h"
#include "features/promotions/providers/PromotionsEndpoints.h"
#include "models/catalogue/Category.h"
#include "models/catalogue/Collection.h"
#include "models/catalogue/Photo.h"
#include "models/catalogue/Product.h"
#include "models/catalogue/Variant.h"
#include "models/support/StatusColours.h"
#include "platform/Log.h"
#include "providers/EndpointTable.h"
#include "providers/Provider.h"
#include "providers/UploadProvider.h"

#include <cmath>

using namespace Qt::StringLiterals;

// Emits the list's member definitions in this unit, which includes ListControllerImpl.h.
template class ListController<Promotion>;

namespace {

const QList<FilterKey> kPromotionFilters
    = branchFilterKeys({ "customers", "Customers", "customer", "", "customer" });

// The whole text equals the name or the description, or each word (split at
// every single space) is in one of them.
QStringList promotionTexts(const Promotion &p)
{
    // The order matters: promotionSelection reads text 0 as the name and text 1 as the
    // description, and traits() gives the count as 2. A text added here needs both changed.
    return { p.name.toLower(), p.description.toLower() };
}

QList<qsizetype> promotionSelection(const Selection<Promotion> &rows, const ListFilters &f)
{
    return rows.keep([term = f.search.toLower(), words = f.words(), statuses = f.statuses](
                         const Promotion &p, const SearchRow &texts) {
        const SearchText name = texts[0];
        const SearchText description = texts[1];
        // A typed text that is the whole name or description finds it
        // whatever the statuses; no text is no such match.
        if (!term.isEmpty() && (term == name || term == description))
            return true;
        // Words may be found in different texts: "summer shoes" keeps a promotion named "Summer
        // sale" whose description mentions shoes.
        for (const QString &word : words)
            if (!name.contains(word) && !description.contains(word))
                return false;
        // No chosen status means no status filter, not an empty result.
        return statuses.isEmpty() || statuses.contains(p.status);
    });
}

objectbox::PromotionFilter promotionStoreFilter(qint64 shopId, const Pagination &paging, const ListFilters &f)
{
    auto filter = storeFilterOf<objectbox::PromotionFilter>(shopId, paging, f);
    return filter;
}

const QString kUnknown = u"An unknown error occurred. Please try again."_s;

// A date-time as the promotion's server form holds it.
Json dateJson(const QDateTime &at)
{
    // An invalid date becomes a default Json and not an empty string.
    return at.isValid() ? Json(at.toString(Qt::ISODateWithMs)) : Json();
}

// A per-language map of the promotion, made with both languages empty when
// it is first written.
Json &languageMap(Json &map)
{
    // A map that exists is returned untouched, so writing one language keeps the text of the
    // other.
    if (!map.isObject()) {
        map = Json::object();
        map.set(u"en", Json(QString()));
        map.set(u"fr", Json(QString()));
    }
    return map;
}

// The promotion's item for `sell` itself: its kind and id, the promotion's
// reduction of the moment, and the offer's records for its title and picture.
PromotionProduct offerItem(const Promotion &p, const Sell &sell)
{
    PromotionProduct item;
    item.type = sell.type;
    item.typeId = sell.typeId;
    item.shopId = sell.shopId;
    // The reduction is copied into the item, so a later setReduction changes the promotion and
    // leaves items already added as they are.
    item.reduction = p.reduction;
    item.reductionType = p.reductionType;
    item.product = sell.product;
    item.collection = sell.collection;
    item.variant = sell.variant;
    return item;
}

} // namespace

// Runs in the constructor's initializer list, before m_list exists, so nothing here may depend on
// the controller's state.
KindTraits<Promotion> PromotionController::traits()
{
    KindTraits<Promotion> t;
    t.resource = u"Promotion"_s;
    t.one = u"promotion"_s;
    t.many = u"promotions"_s;
    t.list = &endpoints::promotion::getPromotions;
    t.get = &endpoints::promotion::getPromotion;
    t.totalKey = u"promotions_total"_s;
    t.exportPath = u"/promotions"_s;
    t.figuresExportPath = u"/promotionproducts"_s;
    t.filters = kPromotionFilters;
    {
        // The branches' codes under "Branches"; offline, the store's.
        FilterPicker statuses = filterpickers::status();
        statuses.tab = "Statuses";
        t.pickers = { statuses, filterpickers::namedBranch("Branches", "shop,shop_id,available=1") };
    }
    // "Reset" ends the date range alone: the chosen statuses and branches
    // are sent again with the next page.
    t.keptOnReset = { u"warehouses"_s, u"statuses"_s };
    // The search field keeps its words: the sheet's "Reset" is of its own filters.
    t.resetKeepsSearch = true;
    // The phone list's chips are the chosen statuses in their colours and
    // the date range while it is on: the branches show on their tile alone.
    for (const FilterKey &key : t.filters)
        if (QLatin1String(key.key) != "statuses"_L1)
            t.chipless.append(QString::fromLatin1(key.key));
    t.dateChip = true;
    t.searchTexts = &promotionTexts;
    t.searchTextCount = 2;
    t.selector = &promotionSelection;
    // A status other than 1 and -1 counts as created. The colours below split the statuses in the
    // same way, so a new status has to be added to both.
    t.statusLabel = [](qint64 status) {
        return status == 1 ? tr_(u"Validated"_s) : status == -1 ? tr_(u"Cancelled"_s) : tr_(u"Created"_s);
    };
    t.statusColor = [](qint64 status) {
        return status == 1 ? statusColour::green()
            : status == -1 ? statusColour::red()
                           : statusColour::deepOrange();
    };
    t.key = [](const Promotion &p) { return QString::number(p.id); };
    // An id of 0 means the server does not hold the promotion yet, which is told to the list as no
    // id at all.
    t.serverId = [](const Promotion &p) { return p.id > 0 ? std::optional<qint64>(p.id) : std::nullopt; };
    t.shopOf = [](const Promotion &p) { return p.shopId; };
    t.hasLines = [](const Promotion &p) { return !p.items.isEmpty(); };
    t.hasStep = [](const Promotion &) { return false; };
    t.store = [](objectbox::ObjectBox &box, const Promotion &p) { p.toObjectBox(*box.store); };
    // The paging and the filters are taken by value because the coroutine can outlive the caller's
    // copies; the hub is only referenced and has to outlive the load.
    t.localPage = [](DataController &hub, qint64 shopId, Pagination paging,
                      ListFilters f) -> QCoro::Task<std::optional<Pagination>> {
        auto loading = hub.loadPromotions(shopId, paging, promotionStoreFilter(shopId, paging, f));
        std::optional<Pagination> next = co_await loading;
        co_return next;
    };
    t.localCount
        = [](DataController &hub, qint64 shopId, Pagination paging, ListFilters f) -> QCoro::Task<qint64> {
        auto counting = hub.loadPromotionsCount(shopId, paging, promotionStoreFilter(shopId, paging, f));
        const qint64 count = co_await counting;
        co_return count;
    };
    // Known by the key it is stored under: its id once the server has it,
    // else its own key; an edit kept here waits in the outbox under it.
    t.reference = [](const Promotion &p) { return p.id > 0 ? QString::number(p.id) : p.uid; };
    t.outboxKind = QString::fromUtf16(outboxkind::promotions);
    // Kept here by the controller's own save until the server takes it.
    // What the server saved is only merged into the list, not stored.
    t.storesSaved = false;
    t.keepsUnsent = true;
    t.unsentKept = u"No internet access. You promotion will be saved once you are online."_s;
    t.placed = u"Promotion saved"_s;
    t.shareKind = u"promotions"_s;
    return t;
}

Promotion PromotionController::blankOf(qint64 shopId, const QDateTime &now, int days)
{
    // With a now of 1 March 10:00 and 5 days, the promotion runs to 6 March 10:00. No id or uid is
    // set here: saveNow adds the uid when the promotion is first saved.
    Promotion p;
    p.shopId = shopId;
    p.reductionType = u"percentage"_s;
    p.startDate = dateJson(now);
    p.endDate = dateJson(now.addDays(days));
    return p;
}

// The dependencies are moved into m_list, so the body reads them back through uses(). Unsent
// promotions are keyed by uid in m_promotions, because by id they would all share the key "0".
PromotionController::PromotionController(ListDependencies uses, QObject *parent)
    : WorkflowController(parent)
    , m_list(std::make_unique<ListController<Promotion>>(traits(), std::move(uses)))
    , m_promotions(
          [](const Promotion &p) { return p.id == 0 && !p.uid.isEmpty() ? p.uid : QString::number(p.id); })
{
    // Messages and uploads are used below without a null test, so they are demanded here; shops,
    // data and objects may be missing and are tested at each use.
    required(m_list->uses().messages, "PromotionController::messages");
    required(m_list->uses().uploads, "PromotionController::uploads");
    attach(*m_list, [this] { Q_EMIT promotionChanged(); });
    // Connected in the constructor, so the number has already risen when slots connected later by
    // a view run.
    connect(this, &PromotionController::promotionChanged, this, [this] { ++m_revision; });
}

// The flag is shared: a waiting coroutine holds its own pointer to it and can still read it after
// the controller is gone.
PromotionController::~PromotionController()
{
    *m_alive = false;
}

QVariantList PromotionController::flashSalesList() const
{
    QVariantList out;
    for (const Promotion &p : m_flashSales)
        out.append(QVariant::fromValue(p));
    return out;
}

QVariantList PromotionController::flashSalesOfShop(const QVariantList &sales, int shopId) const
{
    // A shopId of 0 or less keeps the sales of all shops.
    QVariantList out;
    for (const QVariant &sale : sales)
        if (shopId <= 0 || sale.value<Promotion>().shopId == shopId)
            out.append(sale);
    return out;
}

QCoro::Task<> PromotionController::checkFlashSales()
{
    Pagination paging;
    paging.perPage = 5;
    Json query = paging.toJson();
    for (const char *key : { "flash", "with_future", "simple", "current", "active", "has_children" })
        query.set(QString::fromLatin1(key), Json(u"1"_s));
    const std::shared_ptr<bool> alive = m_alive;
    auto fetching
        = Provider::fetch<Page<Promotion>>(endpoints::promotion::getPromotions, { .payload = query });
    const ApiResult<Page<Promotion>> result = co_await fetching;
    if (!*alive)
        co_return;
    // Set whatever the answer was, so a view can tell "not asked yet" from "none found". A failed
    // or empty reply leaves the sales found earlier in place.
    m_flashSalesChecked = true;
    if (result.ok() && !result.value().data.isEmpty()) {
        m_hasFlashSales = true;
        m_flashSales = result.value().data;
    }
    Q_EMIT flashSalesChanged();
}

void PromotionController::askFlashSales()
{
    startDetached(checkFlashSales(), u"promotions: asking for the flash sales"_s);
}

void PromotionController::refresh(int shopId)
{
    // A shopId of 0 or less becomes nullopt, which getPromotions passes to the list as 0.
    m_promotions.assign(getPromotions(shopId > 0 ? std::optional<qint64>(shopId) : std::nullopt));
}

QList<Promotion> PromotionController::getPromotions(std::optional<qint64> shopId) const
{
    return m_list->select(shopId.value_or(0));
}

void PromotionController::newPromotion()
{
    // Without a shop controller the new promotion gets shop id 0 and no shop record.
    const ShopController *shops = m_list->uses().shops;
    Promotion fresh = blankOf(shops ? shops->currentShop().id : 0, m_list->uses().currentTime(), 5);
    if (shops)
        fresh.shop = shops->currentShop();
    m_list->setCurrent(fresh);
}

void PromotionController::edit(const Promotion &record)
{
    m_list->setCurrent(record);
}

QString PromotionController::currentLanguage() const
{
    const QString language = m_language ? m_language() : QString();
    // The result is never empty: without a language source, or with one that returns nothing, it
    // is English. The text and photo setters compare against it.
    return language.isEmpty() ? u"en"_s : language;
}

void PromotionController::setText(const QString &field, const QString &language, const QString &text)
{
    Promotion &p = m_list->editCurrent();
    // Any field other than "description" is taken as the name.
    const bool description = field == u"description";
    languageMap(description ? p.info : p.label).set(language, Json(text));
    // name and description mirror the text of the current language alone. With "en" current,
    // setting the name in "fr" to "Soldes" fills label["fr"] and leaves name as it was.
    if (language == currentLanguage())
        (description ? p.description : p.name) = text;
    Q_EMIT promotionChanged();
}

QString PromotionController::text(const QString &field, const QString &language) const
{
    const Promotion &p = m_list->current();
    const Json &map = field == u"description" ? p.info : p.label;
    // A map not made yet, or one without the language, reads as empty text; reading never creates
    // an entry.
    if (map.isObject() && map.contains(language))
        return map.value(language).toText();
    return QString();
}

QString PromotionController::photoOf(const QString &language) const
{
    const Json &map = m_list->current().photo;
    return map.isObject() && map.contains(language) ? map.value(language).toText() : QString();
}

bool PromotionController::hasPhoto(const QString &language) const
{
    const Json &map = m_list->current().photo;
    return map.isObject() && map.contains(language);
}

void PromotionController::setPhoto(const QString &language, const QString &url)
{
    Promotion &p = m_list->editCurrent();
    languageMap(p.photo).set(language, Json(url));
    // photoUrl mirrors the current language's picture, as name does for the label.
    if (language == currentLanguage())
        p.photoUrl = url;
    Q_EMIT promotionChanged();
}

void PromotionController::removePhoto(const QString &language)
{
    Promotion &p = m_list->editCurrent();
    // The entry is blanked and not dropped, so hasPhoto still answers true for this language while
    // photoOf gives empty text.
    if (p.photo.isObject())
        p.photo.set(language, Json(QString()));
    if (language == currentLanguage())
        p.photoUrl.clear();
    Q_EMIT promotionChanged();
}

// Both strings are taken by value, since the coroutine goes on after the caller's strings are
// gone.
QCoro::Task<> PromotionController::uploadBannerNow(QString language, QString path)
{
    QPointer<PromotionController> self(this);
    auto upload = m_list->uses().uploads->imageUpload(path, u"/photos/promotions/"_s);
    const std::optional<Photo> photo = co_await upload;
    // The upload has shown its own message when it failed.
    if (!self || !photo)
        co_return;
    const QString url = photo->url.value_or(QString());
    qCDebug(lcControllers).noquote() << u"promotions: banner uploaded:"_s << url;
    self->setPhoto(language, url);
}

void PromotionController::uploadBanner(const QString &language, const QStringList &files)
{
    // Only the first file is used; an empty choice, as from a cancelled dialog, does nothing.
    if (files.isEmpty() || files.first().isEmpty())
        return;
    QString path = files.first();
    if (path.startsWith(u"file:"))
        path = QUrl(path).toLocalFile();
    startDetached(uploadBannerNow(language, path), u"promotions: uploading a banner"_s, TellUser::Yes);
}

void PromotionController::setStatus(bool on)
{
    // Off gives 0, which is shown as created, and not -1, which is shown as cancelled.
    m_list->editCurrent().status = on ? 1 : 0;
    Q_EMIT promotionChanged();
}

QVariantList PromotionController::heldOffers() const
{
    QVariantList out;
    if (DataController *hub = m_list->uses().data)
        for (const Sell &sell : hub->sellList().records())
            out.append(QVariant::fromValue(sell));
    return out;
}

void PromotionController::keepOffers(const QVariantList &rows)
{
    QList<Sell> offers;
    // Rows that do not hold a Sell are skipped without a message.
    for (const QVariant &row : rows)
        if (row.canConvert<Sell>())
            offers.append(row.value<Sell>());
    // The offers go to the hub in memory and to the device store separately, so one still gets
    // them when the other is missing.
    if (DataController *hub = m_list->uses().data)
        for (const Sell &sell : offers)
            hub->addSell(sell);
    if (const auto &objects = m_list->uses().objects)
        startDetached(hub::storeEach(objects->store, offers), u"promotions: storing offers"_s);
}

QVariantList PromotionController::variantsOf(const Sell &sell) const
{
    QVariantList out;
    // Only a product offer has variants to choose from; a collection, or an offer without its
    // product record, gives an empty list.
    if (sell.type == u"product" && sell.product)
        for (const Variant &v : sell.product->variants)
            out.append(QVariant::fromValue(v));
    return out;
}

void PromotionController::toggleSell(const Sell &sell)
{
    Promotion &p = m_list->editCurrent();
    // The three toggling methods pass true here. editItem, which puts back a changed copy of an
    // item already held, leaves it out, and that difference has to stay.
    p.addPromotionItem(offerItem(p, sell), true);
    Q_EMIT promotionChanged();
}

void PromotionController::toggleVariant(const Sell &sell, int index)
{
    // An index that no longer fits the product's variants is ignored.
    if (!sell.product || index < 0 || index >= sell.product->variants.size())
        return;
    Promotion &p = m_list->editCurrent();
    Variant variant = sell.product->variants.at(index);
    // The variant's title names its product.
    variant.product = sell.product;
    // Starts as the product's own item and then takes the variant's kind and id, the pair
    // variantChosen looks for. Left unchanged, it would switch the whole product instead.
    PromotionProduct item = offerItem(p, sell);
    item.type = u"variant"_s;
    item.typeId = variant.id;
    item.collection = nullptr;
    item.variant = variant;
    p.addPromotionItem(item, true);
    Q_EMIT promotionChanged();
}

bool PromotionController::sellChosen(const Sell &sell) const
{
    // The id passes through double, the number type QML hands over; whole numbers up to 2^53 come
    // through exactly.
    return hasItem(sell.type, double(sell.typeId));
}

bool PromotionController::variantChosen(const Sell &sell, int index) const
{
    // A product chosen as a whole counts as having each of its variants chosen.
    if (sellChosen(sell))
        return true;
    if (!sell.product || index < 0 || index >= sell.product->variants.size())
        return false;
    return hasItem(u"variant"_s, double(sell.product->variants.at(index).id));
}

void PromotionController::editItem(
    const QString &type, qint64 typeId, const std::function<void(PromotionProduct &)> &edit)
{
    for (const PromotionProduct &held : m_list->current().items) {
        if (held.type != type || held.typeId != typeId)
            continue;
        // The edit works on a copy, because addPromotionItem changes the list this loop walks; the
        // return right after it keeps the loop from going on over changed items. When nothing
        // matches, no signal is sent.
        PromotionProduct item = held;
        edit(item);
        m_list->editCurrent().addPromotionItem(item);
        Q_EMIT promotionChanged();
        return;
    }
}

void PromotionController::setItemReduction(const QString &type, double typeId, double reduction)
{
    // A negative reduction becomes 0. So does NaN, because std::max returns its first argument
    // when the comparison is false.
    editItem(type, qint64(typeId),
        [reduction](PromotionProduct &item) { item.reduction = std::max(0.0, reduction); });
}

void PromotionController::setItemQuantity(const QString &type, double typeId, int quantity)
{
    editItem(
        type, qint64(typeId), [quantity](PromotionProduct &item) { item.quantity = std::max(0, quantity); });
}

QVariantList PromotionController::shownItems() const
{
    const QString term = m_itemSearch.toLower();
    QVariantList out;
    for (const PromotionProduct &item : m_list->current().items)
        if (term.isEmpty() || item.getTitle().toLower().contains(term))
            out.append(QVariant::fromValue(item));
    return out;
}

PromotionProduct PromotionController::shownItemAt(int row) const
{
    // Rows count the items left by the search, not the promotion's own: with three items and a
    // term that fits only the third, row 0 is that third item. A row out of range gives a blank
    // item.
    const QVariantList shown = shownItems();
    return row >= 0 && row < shown.size() ? shown.at(row).value<PromotionProduct>() : PromotionProduct {};
}

void PromotionController::setItemSearchTerm(const QString &term)
{
    if (term == m_itemSearch)
        return;
    m_itemSearch = term;
    // The promotion itself is unchanged, but shownItems depends on the term and has to be read
    // again.
    Q_EMIT promotionChanged();
}

void PromotionController::setDates(const QDateTime &start, const QDateTime &end)
{
    Promotion &p = m_list->editCurrent();
    p.startDate = dateJson(start);
    p.endDate = dateJson(end);
    Q_EMIT promotionChanged();
}

void PromotionController::setReduction(double reduction, const QString &type)
{
    Promotion &p = m_list->editCurrent();
    p.reduction = reduction;
    p.reductionType = type;
    Q_EMIT promotionChanged();
}

void PromotionController::typeReduction(const QString &typed)
{
    // Read as every amount is: the view's number reader took "Infinity"
    // and "1e400" as Infinity, "0x10" as 0 and "12abc" as 12.
    if (const std::optional<double> value = decimalFromText(typed))
        setReduction(std::abs(*value), m_list->current().reductionType);
}

void PromotionController::setFlags(bool isFlash, bool onlyFollowers, bool onlyCustomers)
{
    Promotion &p = m_list->editCurrent();
    p.isFlash = isFlash;
    p.onlyFollowers = onlyFollowers;
    p.onlyCustomers = onlyCustomers;
    Q_EMIT promotionChanged();
}

void PromotionController::toggleItem(const QString &type, double typeId, const QString &name)
{
    Promotion &p = m_list->editCurrent();
    // Builds an item from a kind, an id and a name alone. The record put inside is a stub with
    // just the id and the title, enough for the item's rows to show something.
    PromotionProduct item;
    item.type = type;
    item.typeId = qint64(typeId);
    item.shopId = p.shopId;
    item.reduction = p.reduction;
    item.reductionType = p.reductionType;
    // The kind "type" stands for a category here, and chosenCategories looks for the same word.
    if (type == u"type") {
        Category c;
        c.id = qint64(typeId);
        c.name = name;
        item.category = c;
    } else if (type == u"collection") {
        Collection c;
        c.id = qint64(typeId);
        c.title = name;
        item.collection = c;
    } else {
        // Every other kind is carried by a product stub.
        Product product;
        product.id = qint64(typeId);
        // The title is what the item's rows show.
        product.title = name;
        item.product = product;
    }
    p.addPromotionItem(item, true);
    Q_EMIT promotionChanged();
}

bool PromotionController::hasItem(const QString &type, double typeId) const
{
    // Kind and id identify an item together: product 7 and variant 7 are two different items.
    for (const PromotionProduct &item : m_list->current().items)
        if (item.type == type && item.typeId == qint64(typeId))
            return true;
    return false;
}

QVariantList PromotionController::itemsOf(const Promotion &record, int most) const
{
    QVariantList out;
    for (const PromotionProduct &item : record.items) {
        // A negative most means no limit, while 0 gives an empty list.
        if (most >= 0 && out.size() >= most)
            break;
        out.append(QVariant::fromValue(item));
    }
    return out;
}

QVariantList PromotionController::chosenCategories() const
{
    QVariantList out;
    for (const PromotionProduct &item : m_list->current().items)
        if (item.type == u"type" && item.category)
            out.append(QVariant::fromValue(Category(*item.category)));
    return out;
}

// Returns the first problem found, or empty text when the promotion can be saved. save() does not
// call it, so the form has to ask first. The name tested is the current language's, so one typed
// only in another language does not pass.
QString PromotionController::check() const
{
    const Promotion &p = m_list->current();
    if (p.items.isEmpty())
        return tr_(u"Please add items to the promotion"_s);
    if (p.name.trimmed().isEmpty())
        return tr_(u"Please enter a name of the promotion"_s);
    return {};
}

void PromotionController::setBusy(bool on)
{
    if (m_busy == on)
        return;
    m_busy = on;
    Q_EMIT flagsChanged();
}

void PromotionController::forgetKept(const QString &uid)
{
    // The id is compared as well as the uid, so a promotion the server already holds is never
    // removed here.
    if (DataController *hub = m_list->uses().data)
        hub->list<Promotion>().removeIf([&uid](const Promotion &p) { return p.id == 0 && p.uid == uid; });
    const auto &objects = m_list->uses().objects;
    if (!objects)
        return;
    // Both callers run this after the server has accepted the promotion. An exception let through
    // would skip their remaining steps, such as listing the server's record, so it is only logged.
    try {
        Promotion::forgetStored(*objects->store, uid);
    } catch (const std::exception &e) {
        qCWarning(lcControllers).noquote()
            << u"promotions: forgetting a kept promotion failed:"_s << e.what();
    }
}

void PromotionController::keep(const Promotion &record)
{
    const auto &objects = m_list->uses().objects;
    if (!objects)
        return;
    // A failing store is logged and not passed on: the promotion is still in memory, and the save
    // goes on to its next step.
    try {
        record.toObjectBox(*objects->store);
    } catch (const std::exception &e) {
        qCWarning(lcControllers).noquote() << u"promotions: storing failed:"_s << e.what();
    }
}

QCoro::Task<std::optional<Promotion>> PromotionController::saveNow()
{
    const std::shared_ptr<bool> alive = m_alive;
    // One the server does not hold keeps, from its first save on, the key it is kept under here.
    if (m_list->current().id == 0 && m_list->current().uid.isEmpty())
        m_list->editCurrent().uid = objectbox::newLocalKey();
    // A copy from before the wait, because the user can go on editing the current promotion
    // meanwhile. Settling, forgetting and keeping must all concern what was really posted.
    const Promotion sent = m_list->current();
    MessageService *bar = m_list->uses().messages;
    setBusy(true);
    std::optional<Promotion> placed;
    try {
        auto posting = Provider::fetch<Promotion>(
            endpoints::promotion::postPromotion, { .payload = sent.toServerJson() });
        const ApiResult<Promotion> result = co_await posting;
        if (!*alive)
            co_return std::nullopt;
        setBusy(false);
        if (result.ok()) {
            placed = result.value();
            bar->showSuccess(tr_(m_list->traits().placed));
            m_list->settle(sent, &*placed);
            // Without this, a promotion first saved offline would be listed twice: once under its
            // uid with id 0 and once under the id the server gave it.
            if (sent.id == 0)
                forgetKept(sent.uid);
            m_list->setCurrent(*placed);
            addShopPromotion(*placed);
        } else if (result.offline()) {
            // Kept here under a key of its own, and listed.
            addPromotion(sent);
            // addPromotion only reaches the list in memory; this puts the promotion in the device
            // store as well.
            keep(sent);
            // The null says that there is no server record; the success path passes the placed
            // one.
            m_list->settle(sent, nullptr);
            bar->showError(tr_(m_list->traits().unsentKept));
        } else {
            // When the server refuses, nothing is stored or settled, and the promotion stays
            // current so that it can be corrected and saved again.
            bar->showError(result.errorMessage());
        }
    } catch (const std::exception &e) {
        qCWarning(lcControllers).noquote() << u"promotions: saving failed:"_s << e.what();
        // An exception can also arrive after the controller is gone, so the flag is tested here
        // too.
        if (!*alive)
            co_return std::nullopt;
        setBusy(false);
    }
    Q_EMIT promotionChanged();
    const std::optional<Promotion> copy = placed;
    co_return copy;
}

// Sends a kept promotion again and answers whether the server took it. It works apart from the
// form: it shows no message, sets no busy flag and leaves the current promotion alone.
QCoro::Task<bool> PromotionController::saveOld(Promotion promotion)
{
    const std::shared_ptr<bool> alive = m_alive;
    try {
        auto posting = Provider::fetch<Promotion>(
            endpoints::promotion::postPromotion, { .payload = promotion.toServerJson() });
        const ApiResult<Promotion> result = co_await posting;
        // A refused or offline answer leaves the kept copy where it is, so it can be sent another
        // time.
        if (!*alive || !result.ok())
            co_return false;
        const Promotion placed = result.value();
        m_list->settle(promotion, &placed);
        if (promotion.id == 0)
            forgetKept(promotion.uid);
        // Unlike saveNow, this also writes the server's record to the device store, after the copy
        // under the old uid has been forgotten.
        keep(placed);
        addShopPromotion(placed);
        co_return true;
    } catch (const std::exception &e) {
        qCWarning(lcControllers).noquote() << u"promotions: resending failed:"_s << e.what();
    }
    co_return false;
}

void PromotionController::save()
{
    startDetached(saveNow(), u"promotions: saving a promotion"_s);
}

QCoro::Task<bool> PromotionController::deletePromotion(qint64 id)
{
    const std::shared_ptr<bool> alive = m_alive;
    MessageService *bar = m_list->uses().messages;
    LoaderHandle loader = bar->showLoader(true);
    auto deleting
        = Provider::fetch<Done>(endpoints::promotion::deletePromotion, { .ids = { QString::number(id) } });
    const ApiResult<Done> result = co_await deleting;
    // Closed before the alive test, so the loader also goes away when the controller was destroyed
    // during the wait.
    loader.close();
    if (!*alive)
        co_return false;
    if (!result.ok()) {
        bar->showError(result.errorMessage());
        co_return false;
    }
    // The promotion is taken out of the hub's list and out of m_promotions, which holds its own
    // records, so it disappears before the reload below answers.
    if (DataController *hub = m_list->uses().data)
        hub->list<Promotion>().removeIf([id](const Promotion &p) { return p.id == id; });
    QList<Promotion> shown = m_promotions.records();
    shown.removeIf([id](const Promotion &p) { return p.id == id; });
    m_promotions.assign(shown);
    Q_EMIT listChanged();
    auto again = m_list->searchFromServer(m_list->current().shopId);
    co_await again;
    // The answer is true whatever the reload brought, because the deletion itself is already done.
    co_return true;
}

void PromotionController::remove(int id)
{
    // Deleting asks for the same right as creating.
    if (!can(u"create"_s))
        return;
    startDetached(deletePromotion(id), u"promotions: deleting a promotion"_s);
}

QCoro::Task<std::optional<Promotion>> PromotionController::getPromotion(QString id)
{
    bool ok = false;
    const qint64 number = id.toLongLong(&ok);
    if (!ok)
        co_return std::nullopt;
    // The current promotion is returned without a request when it is the one asked for, or when
    // the id is not positive: "0" gives the one being made, while "abc" has already returned
    // nothing.
    if (number == m_list->current().id || number <= 0) {
        const Promotion copy = m_list->current();
        co_return copy;
    }
    const std::shared_ptr<bool> alive = m_alive;
    setBusy(true);
    // Asked through the list, which makes it current only while no other
    // promotion was asked for or shown since.
    auto getting = m_list->getOne(id, true);
    const std::optional<Promotion> fetched = co_await getting;
    if (!*alive)
        co_return std::nullopt;
    setBusy(false);
    if (fetched)
        addShopPromotion(*fetched);
    co_return fetched;
}

void PromotionController::open(const QString &id)
{
    bool ok = false;
    const qint64 number = id.toLongLong(&ok);
    const Promotion &held = m_list->current();
    // The promotion shown (or none named): nothing to ask.
    if (!ok || number <= 0 || number == held.id) {
        // With promotion 12 shown, "12" and "0" give state 1 and "abc" gives 2. With a new,
        // unsaved promotion shown, "0" gives 2.
        setOpenState(ok && held.id > 0 ? 1 : 2);
        return;
    }
    workflow::openRecord(*this, *m_list, id, true);
}

void PromotionController::addShopPromotion(const Promotion &record)
{
    if (DataController *hub = m_list->uses().data) {
        hub->add(record, false);
        hub->list<Promotion>().refresh();
    }
    // Sent last, so that a listener reading the list again finds the record in it.
    Q_EMIT listChanged();
}

void PromotionController::addPromotion(const Promotion &record)
{
    addShopPromotion(record);
    if (record.id == m_list->current().id)
        m_list->setCurrent(record);
}

QString PromotionController::shareLink(const Promotion &record, bool withShop) const
{
    QString link = u"https://"_s + m_list->uses().webHost + u"/promotions/"_s + QString::number(record.id);
    // With promotion 42 of shop 7 the link ends in "/promotions/42?&shop_id=7"; without the shop
    // it ends at 42.
    if (withShop)
        link += u"?&shop_id="_s + QString::number(record.shopId);
    return link;
}

QString PromotionController::shareText(const Promotion &record) const
{
    const QString title = record.name.isEmpty() ? tr_(u"a new promotion"_s) : record.name;
    // The sentence is translated with its placeholders still in it, so each language can put the
    // title and the link where its grammar needs them.
    return tr_(u"Hey there! Checkout @title on Quorvel. @link"_s)
        .replace(u"@title"_s, title)
        .replace(u"@link"_s, shareLink(record, false));
}

QString PromotionController::phaseAt(const Promotion &record, const QDateTime &at) const
{
    // The start belongs to the running time and the end does not: for 1 March 00:00 to 6 March
    // 00:00, the first instant is "running" and the last is already "ended".
    if (at < record.dateStart())
        return u"upcoming"_s;
    if (at < record.dateEnd())
        return u"running"_s;
    return u"ended"_s;
}

#include "moc_PromotionController.cpp"
