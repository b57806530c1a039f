/*
 * Holds the variant record being edited, feeds the pickers from it and sends it off to be saved or
 * deleted. setUp must fill the record, product and shop first; the choosers and setPrices then
 * change m_attribute in place and signal it, and sendSave and sendDelete read that same record.
 * The shop's attributes are taken from the local container at once and merged with the server's
 * rows when fetchAttributes gets them. Saving and deleting share m_saving, so one request runs at
 * a time.
 */
#include "widgets/AttributeForm.h"

#include "models/support/Reduction.h"
#include "widgets/AttributeChoices.h"
#include "widgets/PickerChoice.h"

#include "core/Upsert.h"
#include "core/messages/Detached.h"
#include "core/messages/MessageService.h"
#include "features/catalogue/providers/ProductProvider.h"
#include "platform/ProgramServices.h"
#include "platform/kvstore/KvContainer.h"
#include "widgets/NoAnswer.h"

#include <QDebug>
#include <QPointer>

namespace {

const choice::MissingTexts attributeFormMissing { "Please select a variant",
    "Please select a variant value" };

} // namespace

AttributeForm::AttributeForm(QObject *parent)
    : QObject(parent)
{
}

void AttributeForm::setServices(KvContainer *attributes, MessageService *messages)
{
    m_container = attributes;
    m_messages = messages;
}

void AttributeForm::setProviders(ProductProvider *products, HomeProvider *home)
{
    m_products = products;
    m_home = home;
}

void AttributeForm::classBegin()
{
    // The engine calls this before it assigns properties. Providers already handed in through
    // setProviders are kept; a null one is looked up.
    const ProgramServices &services = ProgramServices::of(this);
    if (!m_products)
        m_products = services.find<ProductProvider>();
    if (!m_home)
        m_home = services.find<HomeProvider>();
}

KvContainer *AttributeForm::container() const
{
    // Resolved on each call and not kept in m_container, so the answer follows whether the store
    // is open at that moment.
    return m_container ? m_container : AttributeChoices::openContainer();
}

MessageService *AttributeForm::messages() const
{
    return m_messages ? m_messages : MessageService::instance();
}

void AttributeForm::setUp(Attribute attribute, Product product, Shop shop)
{
    // The stored list gives the pickers rows before loadAttributes has an answer.
    m_attributes = AttributeChoices::stored(container());
    m_attribute = std::move(attribute);
    m_product = std::move(product);
    m_shop = std::move(shop);
    // The record's product, currency and shop fields are overwritten from the product and shop
    // given, so the ids sent later agree with them. This reads the members, as the parameters have
    // been moved from.
    m_attribute.productId = m_product.id;
    m_attribute.currencyCode = m_product.currencyCode;
    m_attribute.shopId = m_shop.id;
    m_attribute.shop = m_shop;
    // Id 0 marks a variant not yet saved, which starts from the product's figures: with a stock of
    // 12 and a price of 500 it gets quantity 12 and price 500. A variant with id 7 keeps its own.
    if (m_attribute.id == 0) {
        m_attribute.quantity = m_product.stock;
        m_attribute.price = m_product.price;
    }
    m_photos = choice::savedPhotos(m_product);
    Q_EMIT recordChanged();
    Q_EMIT listsChanged();
}

void AttributeForm::loadAttributes()
{
    startDetached(fetchAttributes(), QStringLiteral("shop attributes"));
}

QCoro::Task<> AttributeForm::fetchAttributes()
{
    // The form can be destroyed while the request is under way, so no member is touched after the
    // wait until this pointer has been checked.
    QPointer<AttributeForm> self(this);
    auto fetching = AttributeChoices::fetchForShop(m_home, m_shop.id);
    const std::optional<QList<Attribute>> rows = co_await fetching;
    // Without an answer the list from setUp stays as it is and the container is not rewritten.
    if (!self || !rows)
        co_return;
    // Rows are merged one by one instead of replacing the list, so an empty reply removes nothing.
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
    // A missing photo and a photo without a url both give an empty string.
    return m_attribute.photo ? m_attribute.photo->url.value_or(QString()) : QString();
}

QString AttributeForm::priceText() const
{
    return choice::priceText(m_attribute);
}

QString AttributeForm::originalPriceText() const
{
    return choice::originalPriceText(m_attribute);
}

QVariantList AttributeForm::attributeRows() const
{
    return choice::definitionRows(m_attribute, m_attributes);
}

QList<AttributeValue> AttributeForm::offeredValues() const
{
    return choice::freeValues(m_attribute, m_product.attributes);
}

QVariantList AttributeForm::valueRows() const
{
    return choice::valueRows(m_attribute, {}, m_product.attributes);
}

QVariantList AttributeForm::photoRows() const
{
    QVariantList rows;
    // A photo without an id is listed under 0. A row is selected when its id equals the record's
    // fileId, so with fileId 7 the row of id 7 is marked.
    for (const Photo &p : m_photos)
        rows.append(QVariantMap { { QStringLiteral("id"), p.id.value_or(0) },
            { QStringLiteral("name"), p.description }, { QStringLiteral("photo"), p.url.value_or(QString()) },
            { QStringLiteral("selected"), p.id.value_or(0) == m_attribute.fileId } });
    return rows;
}

void AttributeForm::chooseAttribute(qint64 id)
{
    // A false result leaves the views alone. Otherwise both signals are needed: the picker rows
    // are computed from the record, and the values on offer depend on the chosen attribute.
    if (!choice::chooseDefinition(m_attribute, m_attributes, id))
        return;
    Q_EMIT recordChanged();
    Q_EMIT listsChanged();
}

void AttributeForm::chooseValue(qint64 id)
{
    if (!choice::chooseValue(m_attribute, id))
        return;
    Q_EMIT recordChanged();
    Q_EMIT listsChanged();
}

void AttributeForm::choosePhoto(qint64 id)
{
    if (!choice::choosePhoto(m_attribute, m_photos, id))
        return;
    Q_EMIT recordChanged();
    Q_EMIT listsChanged();
}

void AttributeForm::setPrices(double price, double costPrice, double profit, double reduction,
    const QString &profitType, const QString &reductionType)
{
    setCalculatedPrices(m_attribute, price, costPrice, profit, reduction, profitType, reductionType);
    // The picker rows carry no prices, so listsChanged is not needed here.
    Q_EMIT recordChanged();
}

std::optional<QString> AttributeForm::missingChoice() const
{
    return choice::missingChoice(m_attribute, attributeFormMissing);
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
    // Checked before m_saving, so a missing choice is told even while another request runs.
    if (const auto missing = missingChoice()) {
        messages()->showError(*missing);
        co_return;
    }
    // Nothing suspends between this check and setSaving(true), so a second press cannot slip in a
    // second request.
    if (m_saving)
        co_return;
    QPointer<AttributeForm> self(this);
    setSaving(true);
    // The JSON is built before the wait, so edits made meanwhile do not reach this request.
    // Without a provider noAnswer stands in, and the reply is handled on the same path.
    auto request = m_products ? m_products->storeAttribute(m_attribute.toJson()) : noAnswer<Done>();
    const ApiResult<Done> reply = co_await request;
    if (!self)
        co_return;
    // Cleared before the signal goes out, so a handler of `saved` finds the form idle and can
    // start another request.
    setSaving(false);
    if (reply.ok())
        Q_EMIT saved(m_attribute);
    else
        messages()->showError(reply.errorMessage());
}

void AttributeForm::remove()
{
    // This only checks and asks; the request itself goes out from confirmedDelete.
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
    // Checked again, because the record can change while the confirmation is open.
    if (const auto missing = missingChoice()) {
        messages()->showError(*missing);
        co_return;
    }
    if (m_saving)
        co_return;
    QPointer<AttributeForm> self(this);
    setSaving(true);
    // A delete sends four ids, not the whole record as a save does. "attribute" carries the id of
    // this variant record.
    Json body = Json::object();
    body.set(u"shop", Json(m_attribute.shopId));
    body.set(u"product", Json(m_attribute.productId));
    body.set(u"value", Json(m_attribute.valueId));
    body.set(u"attribute", Json(m_attribute.id));
    auto request = m_products ? m_products->deleteAttribute(std::move(body)) : noAnswer<Done>();
    const ApiResult<Done> reply = co_await request;
    if (!self)
        co_return;
    setSaving(false);
    if (reply.ok())
        Q_EMIT deleted(m_attribute);
    else
        messages()->showError(reply.errorMessage());
}

#include "moc_AttributeForm.cpp"
