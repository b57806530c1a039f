#include "features/catalogue/pages/VariantForm.h"

#include "core/Upsert.h"
#include "core/format/Format.h"
#include "core/i18n/Translator.h"
#include "core/messages/Detached.h"
#include "core/messages/MessageService.h"
#include "features/catalogue/controllers/ProductController.h"
#include "features/catalogue/pages/VariantAttributeForm.h"
#include "features/catalogue/providers/ProductProvider.h"
#include "models/support/Reduction.h"
#include "platform/Log.h"
#include "platform/ProgramServices.h"
#include "providers/UploadProvider.h"
#include "services/LanguageService.h"
#include "services/RecordForms.h"
#include "widgets/PhotoImages.h"
#include "widgets/PickerChoice.h"

#include <QDebug>
#include <QPointer>

namespace {

const QString enCode = QStringLiteral("en");
const QString frCode = QStringLiteral("fr");

// The variant's own map, else "en" and "fr" to empty texts.
Json languageMapOr(const Json &own)
{
    if (own.isObject())
        return own;
    Json map = Json::object();
    map.set(enCode, Json(QString()));
    map.set(frCode, Json(QString()));
    return map;
}

QString languageEntry(const Json &map, const QString &code)
{
    const Json entry = map.value(code);
    return entry.isString() ? entry.toText() : QString();
}

bool sameAttributeEntry(const Attribute &a, const Attribute &b)
{
    return a.id == b.id && a.valueId == b.valueId;
}

} // namespace

VariantForm::VariantForm(QObject *parent)
    : QObject(parent)
    , m_languages { { enCode, QStringLiteral("English") }, { frCode, QStringLiteral("Français") } }
{
}

void VariantForm::setServices(Services services)
{
    m_messages = services.messages;
    m_server = services.server;
    m_uploads = services.uploads;
    m_products = services.products;
}

void VariantForm::classBegin()
{
    const ProgramServices &set = ProgramServices::of(this);
    if (!m_server)
        m_server = set.find<ProductProvider>();
    if (!m_uploads)
        m_uploads = set.find<UploadProvider>();
    if (!m_products)
        m_products = set.find<ProductController>();
}

void VariantForm::setLanguages(QList<Language> languages, QString interfaceLanguage)
{
    m_languages = std::move(languages);
    m_interfaceLanguage = std::move(interfaceLanguage);
    Q_EMIT recordChanged();
}

MessageService *VariantForm::messages() const
{
    return m_messages ? m_messages : &ProgramServices::needFor<MessageService>(this);
}

void VariantForm::start(const Variant &variant, const Product &product, const Shop &shop)
{
    if (m_interfaceLanguage.isEmpty()) {
        const LanguageService *language = ProgramServices::findFor<LanguageService>(this);
        m_interfaceLanguage = language ? language->loadLanguageFromBox() : enCode;
    }
    m_variant = variant;
    m_product = product;
    m_shop = shop;
    m_variant.productId = product.id;
    m_variant.currencyCode = product.currencyCode;
    m_variant.shopId = shop.id;
    m_variant.shop = shop;
    m_attributes = m_variant.attributes.value_or(QList<Attribute> {});
    m_features = m_variant.features.value_or(QList<Feature> {});
    m_label = languageMapOr(m_variant.label);
    m_info = languageMapOr(m_variant.info);
    m_photos = choice::savedPhotos(product);
    Q_EMIT recordChanged();
    Q_EMIT listsChanged();
}

void VariantForm::startWith(const QVariant &variant, const Product &product, const Shop &shop)
{
    start(variant.value<Variant>(), product, shop);
}

QString VariantForm::priceText() const
{
    return choice::priceText(m_variant);
}

QString VariantForm::originalPriceText() const
{
    return choice::originalPriceText(m_variant);
}

QString VariantForm::photoUrl() const
{
    if (!m_variant.photo)
        return {};
    if (m_variant.photo->url)
        return *m_variant.photo->url;
    // A picture edited here and not uploaded (yet) shows as the editor left it.
    if (!m_variant.photo->bytes)
        return {};
    PhotoImages::installFor(this);
    return PhotoImages::address(*m_variant.photo->bytes);
}

QString VariantForm::photoDescription() const
{
    return m_variant.photo ? m_variant.photo->description : QString();
}

QVariantList VariantForm::languages() const
{
    QVariantList rows;
    for (const Language &l : m_languages)
        rows.append(QVariantMap { { QStringLiteral("code"), l.code }, { QStringLiteral("title"), l.title },
            { QStringLiteral("name"), languageEntry(m_label, l.code) },
            { QStringLiteral("description"), languageEntry(m_info, l.code) } });
    return rows;
}

QVariantList VariantForm::attributeRows() const
{
    QVariantList rows;
    for (const Attribute &a : m_attributes)
        rows.append(QVariantMap { { QStringLiteral("name"), a.name },
            { QStringLiteral("value"), a.value ? a.value->name : QString() },
            { QStringLiteral("linked"), a.productAttributeId > 0 } });
    return rows;
}

QVariantList VariantForm::featureRows() const
{
    QVariantList rows;
    for (const Feature &f : m_features)
        rows.append(QVariantMap { { QStringLiteral("name"), f.name },
            { QStringLiteral("value"), f.value ? f.value->name : QString() } });
    return rows;
}

void VariantForm::setLanguageText(Json &map, const QString &code, const QString &text)
{
    map.set(code, Json(text));
}

void VariantForm::setName(const QString &code, const QString &text)
{
    setLanguageText(m_label, code, text);
    if (code == m_interfaceLanguage)
        m_variant.name = text;
    m_variant.label = m_label;
    Q_EMIT recordChanged();
}

void VariantForm::setDescription(const QString &code, const QString &text)
{
    setLanguageText(m_info, code, text);
    if (code == m_interfaceLanguage)
        m_variant.description = text;
    m_variant.info = m_info;
    Q_EMIT recordChanged();
}

void VariantForm::setPrices(double price, double costPrice, double profit, double reduction,
    const QString &profitType, const QString &reductionType)
{
    setCalculatedPrices(m_variant, price, costPrice, profit, reduction, profitType, reductionType);
    Q_EMIT recordChanged();
}

void VariantForm::setSku(const QString &sku)
{
    if (m_variant.sku == sku)
        return;
    m_variant.sku = sku;
    Q_EMIT recordChanged();
}

void VariantForm::scanned(const QString &code)
{
    if (code.isEmpty() || code == QStringLiteral("-1"))
        return;
    setSku(code);
}

void VariantForm::choosePhoto(qint64 id)
{
    if (choice::choosePhoto(m_variant, m_photos, id))
        Q_EMIT recordChanged();
}

Photo VariantForm::pickedPicture(const QStringList &paths) const
{
    return ::pickedPicture(paths);
}

void VariantForm::takePicture(const Photo &photo)
{
    startDetached(sendPicture(photo), QStringLiteral("variant photo upload"), TellUser::Yes);
}

QCoro::Task<> VariantForm::sendPicture(Photo photo)
{
    if (!photo.bytes)
        co_return;
    QPointer<VariantForm> self(this);
    m_variant.photo = photo;
    Q_EMIT recordChanged();
    const QString folder = QStringLiteral("/products/");
    const QString owner = QStringLiteral("product");
    const QString kind = QStringLiteral("photo");
    if (!m_uploads)
        co_return;
    auto upload = m_uploads->heldImageUpload(photo, folder, QString(), m_variant.productId, owner, kind);
    const std::optional<Photo> uploaded = co_await upload;
    // Nothing back: the variant keeps the edited, unsent picture.
    if (!self || !uploaded)
        co_return;
    m_variant.photo = *uploaded;
    m_variant.fileId = uploaded->id.value_or(0);
    upsertById(m_photos, *uploaded);
    if (ProductController *products = m_products) {
        Product current = products->product();
        if (current.photos) {
            upsertById(*current.photos, *uploaded);
            products->setProduct(current);
        }
    }
    Q_EMIT recordChanged();
}

QVariantList VariantForm::photoRows(const QString &term) const
{
    const QString wanted = term.toLower();
    QVariantList rows;
    for (const Photo &p : m_photos) {
        if (!p.description.toLower().contains(wanted))
            continue;
        const qint64 id = p.id.value_or(0);
        rows.append(QVariantMap { { QStringLiteral("id"), double(id) },
            { QStringLiteral("url"), p.url.value_or(QString()) },
            { QStringLiteral("description"), p.description },
            { QStringLiteral("selected"), id == m_variant.fileId } });
    }
    return rows;
}

void VariantForm::setSaving(bool saving)
{
    if (m_saving == saving)
        return;
    m_saving = saving;
    Q_EMIT savingChanged();
}

void VariantForm::save()
{
    startDetached(sendSave(), QStringLiteral("variant save"), TellUser::Yes);
}

QCoro::Task<> VariantForm::sendSave()
{
    if (m_saving)
        co_return;
    if (!m_server) {
        // As a refusal without the server's word: the form keeps the variant.
        messages()->showError(tr_("An unknown error occurred. Variant saved locally."));
        Q_EMIT error(m_variant);
        co_return;
    }
    QPointer<VariantForm> self(this);
    setSaving(true);
    const Variant sent = m_variant;
    auto request = m_server->storeVariant(sent.toServerJson());
    const ApiResult<Variant> reply = co_await request;
    if (!self) {
        qCDebug(lcPages) << "variant form closed before the save's reply";
        co_return;
    }
    setSaving(false);
    if (reply.ok()) {
        Variant saved = reply.value();
        saved.uid = sent.uid;
        // What the reply leaves out stays as the form set it.
        if (saved.productId == 0)
            saved.productId = sent.productId;
        if (saved.shopId == 0)
            saved.shopId = sent.shopId;
        if (saved.currencyCode.isEmpty())
            saved.currencyCode = sent.currencyCode;
        if (!saved.shop)
            saved.shop = sent.shop;
        m_variant = saved;
        Q_EMIT recordChanged();
        Q_EMIT changed(m_variant);
        co_return;
    }
    if (reply.offline()) {
        messages()->showError(tr_("Connection error. Variant saved locally."));
        Q_EMIT error(m_variant);
        co_return;
    }
    if (const std::optional<QString> &message = reply.refusal().message) {
        messages()->showError(*message);
        co_return;
    }
    messages()->showError(tr_("An unknown error occurred. Variant saved locally."));
    Q_EMIT error(m_variant);
}

void VariantForm::askDelete()
{
    if (m_variant.id > 0 && !m_saving)
        Q_EMIT confirmDelete();
}

void VariantForm::confirmedDelete()
{
    startDetached(sendDelete(), QStringLiteral("variant delete"), TellUser::Yes);
}

QCoro::Task<> VariantForm::sendDelete()
{
    if (m_saving || m_variant.id <= 0)
        co_return;
    if (!m_server) {
        messages()->showError(ApiRefusal {}.errorMessage());
        co_return;
    }
    QPointer<VariantForm> self(this);
    setSaving(true);
    const Variant removed = m_variant;
    auto request = m_server->deleteVariant(removed.id);
    const ApiResult<Done> reply = co_await request;
    if (!self)
        co_return;
    setSaving(false);
    if (reply.ok())
        Q_EMIT deleted(removed);
    else
        messages()->showError(reply.errorMessage());
}

// ---- Attributes ----------------------------------------------------------------

Attribute VariantForm::newAttribute() const
{
    Attribute blank;
    blank.productId = m_product.id;
    return blank;
}

Attribute VariantForm::attributeAt(int row) const
{
    return row >= 0 && row < m_attributes.size() ? m_attributes.at(row) : Attribute {};
}

void VariantForm::addAttribute(const Attribute &attribute)
{
    for (Attribute &entry : m_attributes)
        if (sameAttributeEntry(entry, attribute)) {
            entry = attribute;
            return;
        }
    m_attributes.append(attribute);
}

void VariantForm::attributesToVariant()
{
    m_variant.attributes = m_attributes;
    Q_EMIT listsChanged();
}

void VariantForm::attributeSaved(const Attribute &attribute)
{
    qCDebug(lcPages).noquote() << "variant attribute" << attribute.id << attribute.name << "value"
                               << attribute.valueId;
    addAttribute(attribute);
    attributesToVariant();
    Q_EMIT changed(m_variant);
}

void VariantForm::attributeDeleted(const Attribute &attribute)
{
    // Only the entry of that attribute value goes: other values of the same
    // attribute, and the same value id under another attribute, stay.
    m_attributes.removeIf([&attribute](const Attribute &a) { return sameAttributeEntry(a, attribute); });
    attributesToVariant();
    Q_EMIT changed(m_variant);
}

void VariantForm::removeAttributeRow(int row)
{
    if (row < 0 || row >= m_attributes.size())
        return;
    if (m_attributes.at(row).productAttributeId == 0) {
        m_attributes.removeAt(row);
        attributesToVariant();
        return;
    }
    Q_EMIT confirmAttributeDelete(row);
}

void VariantForm::confirmedAttributeDelete(int row)
{
    startDetached(sendAttributeDelete(row), QStringLiteral("variant attribute unlink"), TellUser::Yes);
}

QCoro::Task<> VariantForm::sendAttributeDelete(int row)
{
    if (m_saving || row < 0 || row >= m_attributes.size())
        co_return;
    if (!m_server) {
        messages()->showError(ApiRefusal {}.errorMessage());
        co_return;
    }
    QPointer<VariantForm> self(this);
    const Attribute removed = m_attributes.at(row);
    setSaving(true);
    auto request = m_server->deleteAttribute(VariantAttributeForm::unlinkBody(removed, m_variant.id));
    const ApiResult<Done> reply = co_await request;
    if (!self)
        co_return;
    setSaving(false);
    if (!reply.ok()) {
        messages()->showError(reply.errorMessage());
        co_return;
    }
    // The row may have moved while the request ran: drop that very entry.
    const qsizetype at = m_attributes.indexOf(removed);
    if (at >= 0)
        m_attributes.removeAt(at);
    attributesToVariant();
}

// ---- Features ------------------------------------------------------------------

Feature VariantForm::newFeature() const
{
    Feature blank;
    blank.type = QStringLiteral("product");
    blank.typeId = m_variant.id;
    return blank;
}

Feature VariantForm::featureAt(int row) const
{
    return row >= 0 && row < m_features.size() ? m_features.at(row) : Feature {};
}

void VariantForm::addFeature(const Feature &feature)
{
    for (Feature &entry : m_features)
        if (entry.id == feature.id && entry.typeId == feature.typeId && entry.type == feature.type) {
            entry = feature;
            return;
        }
    m_features.append(feature);
}

void VariantForm::featuresToVariant()
{
    m_variant.features = m_features;
    Q_EMIT listsChanged();
}

void VariantForm::featureSaved(const Feature &feature)
{
    addFeature(feature);
    featuresToVariant();
    Q_EMIT changed(m_variant);
}

void VariantForm::removeFeatureRow(int row)
{
    if (row < 0 || row >= m_features.size())
        return;
    m_features.removeAt(row);
    featuresToVariant();
    Q_EMIT changed(m_variant);
}

#include "moc_VariantForm.cpp"
