/*
 * Searches by photo for product content and turns the candidates into changes of the held product,
 * variants of it or new products. A search runs from generate() through findProducts() and take(),
 * which applies the first candidate; later choices come in by list index. Choices that need a
 * picture park a callback in m_waiting until takePhotos() or keepPhotos() answers. Changes to the
 * held product end in changed(), which hands it to the product controller. The coroutines hold a
 * QPointer to the finder and check it after each wait, because the page may be gone by then.
 */
#include "utils/ai/ProductFinderModel.h"

#include "controllers/AuthController.h"
#include "controllers/DataController.h"
#include "core/i18n/Translator.h"
#include "core/messages/Detached.h"
#include "core/messages/MessageService.h"
#include "features/catalogue/controllers/ProductController.h"
#include "models/PhotoValues.h"
#include "models/catalogue/Collection.h"
#include "models/catalogue/Variant.h"
#include "models/people/Friend.h"
#include "models/shop/Shop.h"
#include "platform/ProgramServices.h"
#include "platform/media/LocalFiles.h"
#include "providers/ImageMatches.h"
#include "providers/UploadProvider.h"
#include "services/BaseService.h"
#include "services/LanguageService.h"

#include <QDateTime>
#include <QDebug>
#include <QPointer>

#include <algorithm>
#include <chrono>
#include <optional>
#include <utility>

namespace {

qint64 idOf(qint64 id)
{
    return id;
}
// Lets idsText() take items with an optional id as well as a plain one; an unset id is sent as 0.
qint64 idOf(const std::optional<qint64> &id)
{
    return id.value_or(0);
}

// The ids of a list as a JSON array text; "null" for no list.
template<class T> QString idsText(const std::optional<QList<T>> &list)
{
    // No list and an empty list stay distinct in the form: "null" for the first, an empty array
    // for the second, and an array of 3 and 7 for items with those ids.
    if (!list)
        return QStringLiteral("null");
    Json ids = Json::array();
    for (const T &item : *list)
        ids.append(Json(idOf(item.id)));
    return QString::fromUtf8(ids.dump());
}

// The product's server form without its categories, and the lists the
// finder names by their ids.
ApiForm formOf(const Product &product)
{
    ApiForm form;
    // The form's own categories field is left out because the categories go as ids under "types"
    // below.
    for (const auto &[key, value] : formFieldsOf(product.toServerJson()))
        if (key != u"categories")
            form.field(key, value);
    form.field(QStringLiteral("api"), QStringLiteral("true"));
    form.field(QStringLiteral("collections"), idsText(product.collections));
    form.field(QStringLiteral("plugs"), idsText(product.plugs));
    form.field(QStringLiteral("types"), idsText(std::optional<QList<Category>>(product.categories)));
    form.field(QStringLiteral("shops"), idsText(product.shops));
    if (product.shopId.value_or(0) > 0)
        form.field(QStringLiteral("with_sell"), QStringLiteral("true"));
    return form;
}

// The photos not yet on the server, as "photo[]" parts: those holding
// bytes, and those without a server id whose file this run picked.
void addPhotos(ApiForm &form, const Product &product)
{
    for (const Photo &photo : product.unsavedPhotos) {
        std::optional<QByteArray> bytes = photo.bytes;
        // Bytes held in memory win over the file. The path is read only for a photo without a
        // server id, and a photo that yields no bytes either way is skipped without stopping the
        // others.
        if (!bytes && !photo.id && !photo.pathText().isEmpty())
            bytes = LocalFiles::read(photo.pathText());
        if (!bytes)
            continue;
        form.file({ .name = QStringLiteral("photo[]"),
            .fileName = QString::number(QDateTime::currentMSecsSinceEpoch()) + photo.nameText(),
            .contentType = "application/octet-stream",
            .data = *bytes });
    }
}

// The candidate's names and descriptions (the title and description in
// `language`) and the lists it has.
void fill(Product &product, const FinderCandidate &c, const QString &language)
{
    // Each part is copied only when the candidate has it, so a missing one keeps the product's
    // value. Price and stock are not copied here; callers that want them set them themselves. The
    // title comes from entryOf(), not shownEntryOf(), so the placeholder "Unknown" is not stored
    // in a product.
    if (c.name.isObject()) {
        product.name = c.name;
        product.title = FinderCandidate::entryOf(c.name, language);
    }
    if (c.description.isObject()) {
        product.info = c.description;
        product.description = FinderCandidate::entryOf(c.description, language);
    }
    if (c.categories)
        product.categories = *c.categories;
    if (c.features)
        product.features = *c.features;
    if (c.attributes)
        product.attributes = *c.attributes;
}

// A number typed in the options: empty is 0, below 0 is 0, no number none.
template<class N, class Read> std::optional<N> typedNumber(const QString &text, Read read)
{
    // For whole numbers, " 12 " gives 12, blanks give 0, "-5" gives 0 and "abc" gives none, which
    // the callers take as "leave the value alone".
    const QString t = text.trimmed();
    if (t.isEmpty())
        return N(0);
    bool ok = false;
    const N value = read(t, &ok);
    if (!ok)
        return std::nullopt;
    return value < 0 ? N(0) : value;
}

bool hasPhotos(const Product &product)
{
    return !product.unsavedPhotos.isEmpty() || (product.photos && !product.photos->isEmpty());
}

// Copies of the product's photos for the editor: its list, then the unsent
// ones the list does not name.
QList<Photo> photosOf(const Product &product)
{
    QList<Photo> out = product.photos.value_or(QList<Photo>());
    for (const Photo &unsent : product.unsavedPhotos) {
        // An unsent photo counts as listed only when an entry without a server id has the same
        // path and the same bytes. One edited since, with other bytes, is therefore added as a
        // further photo.
        const bool listed = std::any_of(out.cbegin(), out.cend(),
            [&unsent](const Photo &p) { return !p.id && p.path == unsent.path && p.bytes == unsent.bytes; });
        if (!listed)
            out.append(unsent);
    }
    return out;
}

ProductFinderModel::Dependencies &defaults()
{
    // Built on first use, so it does not depend on the order in which global objects are
    // initialised.
    static ProductFinderModel::Dependencies uses;
    return uses;
}

} // namespace

void ProductFinderModel::setDefaults(Dependencies uses)
{
    // Reaches only finders made afterwards, since each one copies the set when it is constructed.
    defaults() = uses;
}

ProductFinderModel::ProductFinderModel(QObject *parent)
    : ProductFinderModel(defaults(), parent)
{
}

ProductFinderModel::ProductFinderModel(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_deps(dependencies)
{
}

void ProductFinderModel::setProduct(const Product &product)
{
    // A new product starts without candidates; the same one keeps them.
    const bool other = product.id != m_product.id || product.uid != m_product.uid;
    // Must follow the comparison above, which needs the ids of the product held until now.
    m_product = product;
    if (other && !m_candidates.isEmpty()) {
        m_candidates.clear();
        m_selectedIndex = 0;
        Q_EMIT candidatesChanged();
    }
    // Sent even for the same product, whose other fields may differ. Unlike changed(), this does
    // not hand the product back to the controller it usually comes from.
    Q_EMIT updated();
}

QVariantList ProductFinderModel::candidateList() const
{
    // The views get copies, so an edit to an entry does not reach m_candidates; edits go through
    // setPriceText() and setStockText().
    QVariantList list;
    for (const FinderCandidate &c : m_candidates)
        list.append(QVariant::fromValue(c));
    return list;
}

QString ProductFinderModel::language() const
{
    return m_deps.language ? m_deps.language->loadLanguageFromBox() : QStringLiteral("en");
}

void ProductFinderModel::changed()
{
    // Without this hand-over the change would be lost at the next generate(), which starts by
    // taking the controller's product.
    if (m_deps.products)
        m_deps.products->setProduct(m_product);
    Q_EMIT updated();
}

void ProductFinderModel::generate()
{
    if (m_busy)
        return;
    // Must come before the count below: setProduct() drops the candidates of another product. With
    // three held for the old product, the count falls to 0 and a new search runs instead of the
    // old options opening.
    if (m_deps.products)
        setProduct(m_deps.products->product());
    if (m_candidates.size() < 2)
        startDetached(findProducts(), QStringLiteral("Finding the product's content"), TellUser::Yes);
    else
        Q_EMIT optionsRequested();
}

QCoro::Task<> ProductFinderModel::findProducts()
{
    // Checked before m_busy is set, so this early return cannot leave the finder busy.
    if (!hasPhotos(m_product)) {
        if (m_deps.messages)
            m_deps.messages->showError(tr_(QStringLiteral("Photos are required")));
        co_return;
    }
    ApiForm form = formOf(m_product);
    addPhotos(form, m_product);
    LoaderHandle loader = m_deps.messages ? m_deps.messages->showLoader() : LoaderHandle();
    m_busy = true;
    Q_EMIT busyChanged();
    QPointer<ProductFinderModel> self(this);
    auto finding = matchedProducts<QList<FinderCandidate>>(
        ProgramServices::of(this).find<ImageMatching>(), matchQueryOf(form, MatchQuery::Rows::Listings));
    const ApiResult<QList<FinderCandidate>> reply = co_await std::move(finding);
    // The loader lives in the coroutine, not in the finder, so it is closed before the check on
    // self; otherwise a finder destroyed during the search would skip this call.
    loader.close();
    if (!self)
        co_return;
    // Cleared before the reply is looked at, so a failed search also lets generate() run again. A
    // failure keeps the earlier candidates and the product as they were.
    m_busy = false;
    Q_EMIT busyChanged();
    if (!reply.ok()) {
        if (m_deps.messages)
            m_deps.messages->showError(
                reply.offline() ? tr_(QStringLiteral("Connection error.")) : reply.errorMessage());
        co_return;
    }
    take(reply.value());
}

void ProductFinderModel::take(QList<FinderCandidate> found)
{
    // The shown texts are filled before the list is stored, so views reading it after
    // candidatesChanged() find them ready. They are fixed in the language of this moment.
    const QString lang = language();
    for (FinderCandidate &c : found) {
        c.title = FinderCandidate::shownEntryOf(c.name, lang);
        c.text = FinderCandidate::shownEntryOf(c.description, lang);
    }
    m_candidates = std::move(found);
    m_selectedIndex = 0;
    // Fills names, descriptions and lists only; the product keeps its price and stock until
    // makeMain() is called.
    if (!m_candidates.isEmpty())
        apply(m_candidates.first());
    Q_EMIT candidatesChanged();
    changed();
    // Asked last, when the list and the product are both up to date. A single candidate is already
    // applied and leaves nothing to choose, so no options open.
    if (m_candidates.size() > 1)
        Q_EMIT optionsRequested();
}

void ProductFinderModel::apply(const FinderCandidate &c)
{
    // Comes before the hub check, so the product is filled even when there is no hub to keep the
    // found lists.
    fill(m_product, c, language());
    if (!m_deps.hub)
        return;
    // The found features and attributes join the shop's lists, in the
    // store and in their containers.
    if (c.features) {
        // The features enter the hub first, because the writes below take their records from it.
        // The attributes follow the same order.
        for (const Feature &f : *c.features)
            m_deps.hub->addFeature(f);
        startDetached(m_deps.hub->writeFeaturesToDB(), QStringLiteral("Keeping the found features"));
        startDetached(BaseService::storeInIsolate(m_deps.hub->featureList().records(),
                          QStringLiteral("features"), QStringLiteral("features")),
            QStringLiteral("Keeping the feature list"));
    }
    if (c.attributes) {
        for (const Attribute &a : *c.attributes)
            m_deps.hub->addAttribute(a);
        startDetached(m_deps.hub->writeAttributesToDB(), QStringLiteral("Keeping the found attributes"));
        startDetached(BaseService::storeInIsolate(m_deps.hub->attributeList().records(),
                          QStringLiteral("attributes"), QStringLiteral("attributes")),
            QStringLiteral("Keeping the attribute list"));
    }
}

void ProductFinderModel::makeMain(int index)
{
    if (!valid(index))
        return;
    const FinderCandidate c = m_candidates.at(index);
    // Set here because apply() does not carry price and stock over.
    m_product.price = c.price;
    m_product.stock = c.stock;
    apply(c);
    m_selectedIndex = index;
    Q_EMIT candidatesChanged();
    changed();
}

void ProductFinderModel::addVariant(int index)
{
    if (!valid(index))
        return;
    // Taken out before the photo question, so the variant must be built from this copy; the
    // indexes of later candidates move down by one.
    const FinderCandidate c = m_candidates.takeAt(index);
    Q_EMIT candidatesChanged();
    const QString lang = language();
    Variant v;
    v.productId = m_product.id;
    v.currencyCode = m_product.currencyCode;
    v.shopId = m_product.shopId.value_or(0);
    v.shop = m_product.shop;
    v.price = c.price;
    v.stock = c.stock;
    v.label = c.name;
    v.name = FinderCandidate::entryOf(c.name, lang);
    v.info = c.description;
    v.description = FinderCandidate::entryOf(c.description, lang);
    v.features = c.features;
    v.attributes = c.attributes;
    if (!hasPhotos(m_product)) {
        joinVariant(v);
        return;
    }
    // The answer comes after this method has returned, so the lambda owns a copy of the variant.
    // No answer or an empty list joins it without a picture.
    askPhotos(photosOf(m_product), [this, v](std::optional<QList<Photo>> chosen) mutable {
        if (!chosen || chosen->isEmpty()) {
            joinVariant(v);
            return;
        }
        v.photo = chosen->first();
        // Without bytes there is nothing to upload, so the photo goes onto the variant as it is.
        if (!v.photo->bytes) {
            joinVariant(v);
            return;
        }
        startDetached(sendVariantPhoto(v), QStringLiteral("Sending the variant's photo"));
    });
}

// The variant is taken by value: the coroutine keeps its own copy while suspended, when the
// caller's may be gone.
QCoro::Task<> ProductFinderModel::sendVariantPhoto(Variant v)
{
    QPointer<ProductFinderModel> self(this);
    const Photo chosen = *v.photo;
    std::optional<Photo> stored;
    if (m_deps.uploads) {
        auto upload = m_deps.uploads->heldImageUpload(chosen, QStringLiteral("/products/"),
            chosen.description, m_product.id, QStringLiteral("product"), QStringLiteral("photo"));
        stored = co_await std::move(upload);
        if (!self)
            co_return;
    }
    // A refused upload keeps the chosen picture on the variant.
    if (stored) {
        // The uploaded photo goes to two places, onto the variant and into the product's photos,
        // whose list is created first if there is none.
        v.photo = *stored;
        v.fileId = stored->id.value_or(0);
        if (!m_product.photos)
            m_product.photos = QList<Photo>();
        m_product.photos->append(*stored);
    }
    joinVariant(v);
}

void ProductFinderModel::joinVariant(const Variant &v)
{
    // Names are compared in the form just built for the current language. A variant with a name
    // already held is not added, yet changed() still runs, which also publishes a photo that
    // sendVariantPhoto() added.
    const bool named = std::any_of(m_product.variants.cbegin(), m_product.variants.cend(),
        [&v](const Variant &held) { return held.name == v.name; });
    if (!named)
        m_product.variants.append(v);
    changed();
}

void ProductFinderModel::askPhotos(
    const QList<Photo> &photos, std::function<void(std::optional<QList<Photo>>)> then)
{
    // One editor at a time: one still open counts as closed without a list.
    if (auto before = std::exchange(m_waiting, nullptr))
        before(std::nullopt);
    // Stored before the signal goes out, so that a view answering at once finds the callback in
    // place.
    m_waiting = std::move(then);
    Q_EMIT photosRequested(photoValuesOf(photos));
}

void ProductFinderModel::takePhotos(const QVariantList &photos)
{
    // The callback is moved out before it runs: a second answer then finds nothing to call, and a
    // new question asked from inside it is not wiped afterwards.
    if (auto waiting = std::exchange(m_waiting, nullptr))
        waiting(photoListOf(photos));
}

void ProductFinderModel::keepPhotos()
{
    if (auto waiting = std::exchange(m_waiting, nullptr))
        waiting(std::nullopt);
}

void ProductFinderModel::addProduct(int index)
{
    if (!valid(index) || !m_deps.products)
        return;
    const FinderCandidate c = m_candidates.at(index);
    const qint64 userId = m_deps.auth ? m_deps.auth->user().id : 0;
    Product made;
    // User 7 and shop 12 give "P-7-12-" followed by the microseconds since the epoch. Without an
    // auth controller the user part is 0, and without a shop the shop part is the word "shop".
    made.uid = QStringLiteral("P-%1-%2-%3")
                   .arg(userId)
                   .arg(m_product.shop ? QString::number(m_product.shop->id) : QStringLiteral("shop"))
                   .arg(qint64(std::chrono::duration_cast<std::chrono::microseconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                                   .count()));
    made.photos = m_product.photos;
    made.unsavedPhotos = m_product.unsavedPhotos;
    made.collections = QList<Collection>();
    made.shop = m_product.shop;
    if (m_product.shop)
        made.shopId = m_product.shop->id;
    // The shop's currency comes first, then the user's; with neither a shop currency nor an auth
    // controller it stays empty.
    made.currencyCode = m_product.shop && !m_product.shop->currencyCode.isEmpty()
        ? m_product.shop->currencyCode
        : (m_deps.auth ? m_deps.auth->user().currencyCode : QString());
    made.price = c.price;
    made.stock = c.stock;
    fill(made, c, language());
    if (!hasPhotos(made)) {
        startDetached(saveAsProduct(c, made), QStringLiteral("Saving the found product"), TellUser::Yes);
        return;
    }
    askPhotos(photosOf(made), [this, c, made](std::optional<QList<Photo>> chosen) mutable {
        // No answer keeps the photos copied from the held product. An answered list replaces them,
        // and the unsent ones are rebuilt from it: a photo with an id and no bytes is left out,
        // while one with an id and bytes is sent again.
        if (chosen) {
            made.photos = *chosen;
            made.unsavedPhotos.clear();
            for (const Photo &p : *chosen)
                if (!p.id || p.bytes)
                    made.unsavedPhotos.append(p);
        }
        startDetached(saveAsProduct(c, made), QStringLiteral("Saving the found product"), TellUser::Yes);
    });
}

QCoro::Task<bool> ProductFinderModel::saveAsProduct(FinderCandidate c, Product made)
{
    LoaderHandle loader = m_deps.messages ? m_deps.messages->showLoader() : LoaderHandle();
    QPointer<ProductFinderModel> self(this);
    // Needs a product controller; addProduct() returns early without one.
    auto saving = m_deps.products->saveOld(made);
    const bool saved = co_await std::move(saving);
    loader.close();
    if (!self || !saved)
        co_return false;
    if (m_deps.messages)
        m_deps.messages->showSuccess(tr_(QStringLiteral("Product added successfully")));
    // The list may have changed while the product was saved: drop this one.
    const qsizetype at = m_candidates.indexOf(c);
    if (at >= 0) {
        m_candidates.removeAt(at);
        Q_EMIT candidatesChanged();
    }
    co_return true;
}

void ProductFinderModel::remove(int index)
{
    if (!valid(index))
        return;
    // Touches the list only; what this candidate already gave the product stays there.
    m_candidates.removeAt(index);
    Q_EMIT candidatesChanged();
}

void ProductFinderModel::setPriceText(int index, const QString &text)
{
    const std::optional<double> value
        = typedNumber<double>(text, [](const QString &t, bool *ok) { return t.toDouble(ok); });
    if (!valid(index) || !value)
        return;
    m_candidates[index].price = *value;
    Q_EMIT candidatesChanged();
}

void ProductFinderModel::setStockText(int index, const QString &text)
{
    // Whole numbers only, so "3.5" leaves the stock as it was. The product itself gets the new
    // value once makeMain() is called.
    const std::optional<qlonglong> value
        = typedNumber<qlonglong>(text, [](const QString &t, bool *ok) { return t.toLongLong(ok); });
    if (!valid(index) || !value)
        return;
    m_candidates[index].stock = *value;
    Q_EMIT candidatesChanged();
}

#include "moc_ProductFinderModel.cpp"
