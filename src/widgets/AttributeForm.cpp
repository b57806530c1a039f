#include "widgets/AttributeForm.h"

#include "widgets/AttributeChoices.h"

#include "core/Upsert.h"
#include "core/format/Format.h"
#include "core/i18n/Translator.h"
#include "core/messages/Detached.h"
#include "core/messages/MessageService.h"
#include "platform/kvstore/KvContainer.h"
#include "providers/ProductProvider.h"

#include <QDebug>
#include <QPointer>



AttributeForm::AttributeForm(QObject *parent)
    : QObject(parent)
{
}

void AttributeForm::setServices(KvContainer *attributes, MessageService *messages)
{
    m_container = attributes;
    m_messages = messages;
}

KvContainer *AttributeForm::container() const
{
    return m_container ? m_container : AttributeChoices::openContainer();
}

MessageService *AttributeForm::messages() const
{
    return m_messages ? m_messages : MessageService::instance();
}

void AttributeForm::setUp(Attribute attribute, Product product, Shop shop)
{
    m_attributes = AttributeChoices::stored(container());
    m_attribute = std::move(attribute);
    m_product = std::move(product);
    m_shop = std::move(shop);
    m_attribute.productId = m_product.id;
    m_attribute.currencyCode = m_product.currencyCode;
    m_attribute.shopId = m_shop.id;
    m_attribute.shop = m_shop;
    if (m_attribute.id == 0) {
        m_attribute.quantity = m_product.stock;
        m_attribute.price = m_product.price;
    }
    m_photos.clear();
    for (const Photo &photo : m_product.photos.value_or(QList<Photo> {}))
        if (photo.id)
            m_photos.append(photo);
    Q_EMIT recordChanged();
    Q_EMIT listsChanged();
}

void AttributeForm::loadAttributes()
{
    startDetached(fetchAttributes(), QStringLiteral("shop attributes"));
}

QCoro::Task<> AttributeForm::fetchAttributes()
{
    QPointer<AttributeForm> self(this);
    auto fetching = AttributeChoices::fetchForShop(m_shop.id);
    const std::optional<QList<Attribute>> rows = co_await fetching;
    if (!self || !rows)
        co_return;
    for (const Attribute &row : *rows)
        upsertById(m_attributes, row);
    Q_EMIT listsChanged();
    storeAttributes();
}

void AttributeForm::storeAttributes() const
{
    AttributeChoices::store(container(), m_attributes);
}

QString AttributeForm::valueName() const
{
    return m_attribute.value ? m_attribute.value->name : QString();
}

QString AttributeForm::photoDescription() const
{
    return m_attribute.photo ? m_attribute.photo->description : QString();
}

QString AttributeForm::photoUrl() const
{
    return m_attribute.photo ? m_attribute.photo->url.value_or(QString()) : QString();
}

QString AttributeForm::priceText() const
{
    return formatPrice(m_attribute.currencyCode, calculateNumber(m_attribute.getPriceWithReduction()));
}

QString AttributeForm::originalPriceText() const
{
    if (m_attribute.reduction <= 0)
        return {};
    return formatPrice(m_attribute.currencyCode, calculateNumber(m_attribute.price));
}

QVariantList AttributeForm::attributeRows() const
{
    QVariantList rows;
    for (const Attribute &a : m_attributes)
        rows.append(QVariantMap { { QStringLiteral("id"), a.id }, { QStringLiteral("name"), a.name },
            { QStringLiteral("selected"), m_attribute.id != 0 && m_attribute.id == a.id } });
    return rows;
}

QList<AttributeValue> AttributeForm::offeredValues() const
{
    QList<AttributeValue> offered;
    for (const AttributeValue &v : m_attribute.values) {
        const bool used = std::any_of(m_product.attributes.cbegin(), m_product.attributes.cend(),
            [&v](const Attribute &variant) { return variant.valueId == v.id; });
        if (!used)
            offered.append(v);
    }
    return offered;
}

QVariantList AttributeForm::valueRows() const
{
    QVariantList rows;
    for (const AttributeValue &v : offeredValues())
        rows.append(QVariantMap { { QStringLiteral("id"), v.id }, { QStringLiteral("name"), v.name },
            { QStringLiteral("selected"), v.id == m_attribute.valueId } });
    return rows;
}

QVariantList AttributeForm::photoRows() const
{
    QVariantList rows;
    for (const Photo &p : m_photos)
        rows.append(QVariantMap { { QStringLiteral("id"), p.id.value_or(0) }, { QStringLiteral("name"), p.description },
            { QStringLiteral("photo"), p.url.value_or(QString()) },
            { QStringLiteral("selected"), p.id.value_or(0) == m_attribute.fileId } });
    return rows;
}

void AttributeForm::chooseAttribute(qint64 id)
{
    const auto row = std::find_if(
        m_attributes.cbegin(), m_attributes.cend(), [id](const Attribute &a) { return a.id == id; });
    if (row == m_attributes.cend())
        return;
    m_attribute.name = row->name;
    if (row->id != m_attribute.id) {
        m_attribute.id = row->id;
        m_attribute.values = row->values;
        m_attribute.valueId = 0;
        m_attribute.value = nullptr;
    }
    Q_EMIT recordChanged();
    Q_EMIT listsChanged();
}

void AttributeForm::chooseValue(qint64 id)
{
    for (const AttributeValue &v : m_attribute.values)
        if (v.id == id) {
            m_attribute.valueId = v.id;
            m_attribute.value = v;
            Q_EMIT recordChanged();
            Q_EMIT listsChanged();
            return;
        }
}

void AttributeForm::choosePhoto(qint64 id)
{
    for (const Photo &p : m_photos)
        if (p.id.value_or(0) == id) {
            m_attribute.fileId = id;
            m_attribute.photo = p;
            Q_EMIT recordChanged();
            Q_EMIT listsChanged();
            return;
        }
}

void AttributeForm::setPrices(double price, double costPrice, double profit, double reduction,
    const QString &profitType, const QString &reductionType)
{
    m_attribute.price = price;
    m_attribute.costPrice = costPrice;
    m_attribute.profit = profit;
    m_attribute.reduction = reduction;
    m_attribute.profitType = profitType;
    m_attribute.reductionType = reductionType;
    Q_EMIT recordChanged();
}

std::optional<QString> AttributeForm::missingChoice() const
{
    if (m_attribute.id == 0)
        return tr_("Please select a variant");
    if (m_attribute.valueId == 0)
        return tr_("Please select a variant value");
    return std::nullopt;
}

void AttributeForm::setSaving(bool saving)
{
    if (m_saving == saving)
        return;
    m_saving = saving;
    Q_EMIT savingChanged();
}

void AttributeForm::save()
{
    startDetached(sendSave(), QStringLiteral("variant save"), TellUser::Yes);
}

QCoro::Task<> AttributeForm::sendSave()
{
    if (const auto missing = missingChoice()) {
        messages()->showError(*missing);
        co_return;
    }
    if (m_saving)
        co_return;
    QPointer<AttributeForm> self(this);
    setSaving(true);
    auto request = ProductProvider::instance().storeAttribute(m_attribute.toJson());
    const ApiResult<Done> reply = co_await request;
    if (!self)
        co_return;
    setSaving(false);
    if (reply.ok())
        Q_EMIT saved(m_attribute);
    else
        messages()->showError(reply.errorMessage());
}

void AttributeForm::remove()
{
    if (const auto missing = missingChoice()) {
        messages()->showError(*missing);
        return;
    }
    Q_EMIT confirmDelete();
}

void AttributeForm::confirmedDelete()
{
    startDetached(sendDelete(), QStringLiteral("variant delete"), TellUser::Yes);
}

QCoro::Task<> AttributeForm::sendDelete()
{
    if (const auto missing = missingChoice()) {
        messages()->showError(*missing);
        co_return;
    }
    if (m_saving)
        co_return;
    QPointer<AttributeForm> self(this);
    setSaving(true);
    Json body = Json::object();
    body.set(u"shop", Json(m_attribute.shopId));
    body.set(u"product", Json(m_attribute.productId));
    body.set(u"value", Json(m_attribute.valueId));
    body.set(u"attribute", Json(m_attribute.id));
    auto request = ProductProvider::instance().deleteAttribute(std::move(body));
    const ApiResult<Done> reply = co_await request;
    if (!self)
        co_return;
    setSaving(false);
    if (reply.ok())
        Q_EMIT deleted(m_attribute);
    else
        messages()->showError(reply.errorMessage());
}
