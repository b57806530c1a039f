// The collection form's editors: each changes the current collection in
// place and tells the pages; the page's Save sends it.

#include "features/collections/controllers/CollectionController.h"

#include "core/json/Json.h"
#include "models/catalogue/Photo.h"

namespace {

// The map's entry under `code` as text, empty when there is none.
QString entryOf(const Json &map, const QString &code)
{
    if (!map.isObject() || !map.contains(code))
        return {};
    const Json entry = map.value(code);
    return entry.kind() == Json::Kind::String ? entry.toText() : QString();
}

// `map` with `code` set to `text` (a map made when there was none).
void putEntry(Json &map, const QString &code, const QString &text)
{
    if (!map.isObject())
        map = Json::object();
    map.set(code, Json(text));
}

} // namespace

QStringList CollectionController::languageCodes() const
{
    QStringList codes = m_deps.languageCodes ? m_deps.languageCodes() : QStringList();
    if (codes.isEmpty())
        codes = { QStringLiteral("en"), QStringLiteral("fr") };
    return codes;
}

void CollectionController::editTitle(const QString &title)
{
    m_collection.title = title;
    for (const QString &code : languageCodes())
        putEntry(m_collection.name, code, title);
    notifyCollection();
}

void CollectionController::editDescription(const QString &description)
{
    m_collection.description = description;
    for (const QString &code : languageCodes())
        putEntry(m_collection.info, code, description);
    notifyCollection();
}

void CollectionController::editInLanguage(Json &map, QString &shown, const QString &code, const QString &text)
{
    putEntry(map, code, text);
    QString language = m_deps.language ? m_deps.language() : QString();
    if (language.isEmpty())
        language = QStringLiteral("en");
    // What shows is the current language's; typed in another language
    // while the current one has none, it is what was typed.
    shown = map.contains(language) ? entryOf(map, language) : text;
    notifyCollection();
}

void CollectionController::editTitleIn(const QString &code, const QString &title)
{
    editInLanguage(m_collection.name, m_collection.title, code, title);
}

void CollectionController::editDescriptionIn(const QString &code, const QString &description)
{
    editInLanguage(m_collection.info, m_collection.description, code, description);
}

QString CollectionController::titleIn(const QString &code) const
{
    return entryOf(m_collection.name, code);
}

QString CollectionController::descriptionIn(const QString &code) const
{
    return entryOf(m_collection.info, code);
}

void CollectionController::editPrices(double price, double costPrice, double profit, double reduction,
    const QString &profitType, const QString &reductionType)
{
    m_collection.price = price;
    m_collection.costPrice = costPrice;
    m_collection.profit = profit;
    m_collection.reduction = reduction;
    m_collection.profitType = profitType;
    m_collection.reductionType = reductionType;
    notifyCollection();
}

void CollectionController::toggleCollectionCategory(const Category &category)
{
    QList<Category> &held = m_collection.categories;
    const auto found = std::find_if(
        held.begin(), held.end(), [&category](const Category &c) { return c.id == category.id; });
    if (found == held.end())
        held.append(category);
    else
        held.erase(found);
    notifyCollection();
}

bool CollectionController::collectionHasCategory(qint64 categoryId) const
{
    return std::any_of(m_collection.categories.cbegin(), m_collection.categories.cend(),
        [categoryId](const Category &c) { return c.id == categoryId; });
}

QString CollectionController::collectionCategoryNames() const
{
    QStringList names;
    names.reserve(m_collection.categories.size());
    for (const Category &c : m_collection.categories)
        names.append(c.name);
    return names.join(QStringLiteral(", "));
}

void CollectionController::chooseShop(const Shop &shop)
{
    // A saved collection belongs to its shop on the server.
    if (m_collection.id.value_or(0) > 0)
        return;
    m_collection.shopId = shop.id;
    m_collection.shop = shop;
    if (m_collection.currencyCode.isEmpty())
        m_collection.currencyCode = shop.currencyCode;
    notifyCollection();
}

int CollectionController::categoryRevision() const
{
    quint32 revision = quint32(m_categories.size());
    for (const Category &c : m_categories)
        revision = revision * 31u + quint32(c.id.value_or(0));
    return int(revision & 0x3fffffff);
}

void CollectionController::editPhotos(const QVariantList &photos)
{
    QList<Photo> taken;
    taken.reserve(photos.size());
    for (const QVariant &value : photos)
        if (value.canConvert<Photo>())
            taken.append(value.value<Photo>());
    m_collection.photos = taken;
    notifyCollection();
}
