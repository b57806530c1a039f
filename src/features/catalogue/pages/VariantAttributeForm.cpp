/*
 * Runs the attribute picker of a variant: start fills the working entry and the offered
 * definitions, load merges in more, the choose methods change the entry, and save or delete sends
 * it to the server. The requests are coroutines, so the form may be destroyed while one waits;
 * each holds a QPointer to the form and checks it before touching a member again. m_saving is
 * shared by save and delete and lets one of them run at a time. start has to come before load,
 * which reads the shop from it and adds to the list it sets.
 */
#include "features/catalogue/pages/VariantAttributeForm.h"

#include "widgets/AttributeChoices.h"
#include "widgets/PickerChoice.h"

#include "controllers/DataController.h"
#include "core/Upsert.h"
#include "core/json/JsonIn.h"
#include "core/messages/Detached.h"
#include "core/messages/MessageService.h"
#include "features/catalogue/providers/ProductProvider.h"
#include "platform/Log.h"
#include "platform/ProgramServices.h"
#include "platform/kvstore/KvContainer.h"

#include <QDebug>
#include <QPointer>

namespace {

const choice::MissingTexts variantAttributeMissing { "Please select an attribute",
    "Please select an attribute value" };

// The reply of a link: the product-attribute row's id.
struct AttributeLinkReply
{
    qint64 id = 0;
    static AttributeLinkReply fromJson(const JsonIn &in) { return { in.whole(u"id") }; }
};

} // namespace

VariantAttributeForm::VariantAttributeForm(QObject *parent)
    : QObject(parent)
{
}

void VariantAttributeForm::setServices(KvContainer *attributes, DataController *hub, MessageService *messages)
{
    m_container = attributes;
    m_hub = hub;
    m_messages = messages;
}

// Looked up at each use rather than kept, so m_container stays null unless setServices gave one.
KvContainer *VariantAttributeForm::container() const
{
    return m_container ? m_container : AttributeChoices::openContainer();
}

// Called by the QML engine when it creates the form, before property values are set. It fills only
// the pointers that are still null, so services handed in earlier win. A form built directly in
// C++ does not get this call and has just what the setters gave it.
void VariantAttributeForm::classBegin()
{
    const ProgramServices &set = ProgramServices::of(this);
    if (!m_hub)
        m_hub = set.find<DataController>();
    if (!m_server)
        m_server = set.find<ProductProvider>();
    if (!m_home)
        m_home = set.find<HomeProvider>();
}

DataController *VariantAttributeForm::hub() const
{
    return m_hub;
}

MessageService *VariantAttributeForm::messages() const
{
    return m_messages ? m_messages : &ProgramServices::needFor<MessageService>(this);
}

// The variant's id is a parameter, not read from the attribute; the other ids come from the entry,
// so shopId, productId and valueId must be filled in, the first two of which start sees to.
Json VariantAttributeForm::unlinkBody(const Attribute &attribute, qint64 variantId)
{
    Json body = Json::object();
    body.set(u"shop", Json(attribute.shopId));
    body.set(u"variant", Json(variantId));
    body.set(u"product", Json(attribute.productId));
    body.set(u"value", Json(attribute.valueId));
    body.set(u"attribute", Json(attribute.id));
    return body;
}

void VariantAttributeForm::start(
    const Attribute &attribute, const Product &product, const Variant &variant, const Shop &shop)
{
    m_product = product;
    m_variant = variant;
    m_shop = shop;
    m_attribute = attribute;
    // The entry is tied to the given variant, product and shop whatever it held before, since save
    // sends this record and delete takes its ids from the copy made below.
    m_attribute.variantId = variant.id;
    m_attribute.variant = variant;
    m_attribute.product = product;
    m_attribute.productId = product.id;
    m_attribute.currencyCode = product.currencyCode;
    m_attribute.shopId = shop.id;
    m_attribute.shop = shop;
    // Only a new entry (id 0) takes the product's figures: with a stock of 8 and a price of 50 it
    // starts at 8 and 50, while an existing entry keeps its own quantity and price.
    if (m_attribute.id == 0) {
        m_attribute.quantity = product.stock;
        m_attribute.price = product.price;
    }
    // Copied after the fields above are filled, so a refused save returns to the complete starting
    // entry, and a delete has the shop and product ids it needs.
    m_opened = m_attribute;
    m_offered = AttributeChoices::stored(container());
    Q_EMIT recordChanged();
    Q_EMIT listsChanged();
}

// QVariant::value gives a default-constructed record when the variant holds none or another type,
// so the view can pass null.
void VariantAttributeForm::startWith(
    const QVariant &attribute, const Product &product, const QVariant &variant, const Shop &shop)
{
    start(attribute.value<Attribute>(), product, variant.value<Variant>(), shop);
}

// The two loads run independently and may finish in either order; each merges into m_offered by id
// rather than replacing it, so neither drops the other's rows.
void VariantAttributeForm::load()
{
    startDetached(loadFromHub(), QStringLiteral("stored attributes"));
    startDetached(loadFromServer(), QStringLiteral("shop attributes"));
}

QCoro::Task<> VariantAttributeForm::loadFromHub()
{
    QPointer<VariantAttributeForm> self(this);
    QPointer<DataController> data(hub());
    if (!data)
        co_return;
    auto loading = data->loadAttributes(m_shop.id);
    co_await loading;
    // Both the form and the controller can be gone after the wait, and the rows are read from the
    // controller itself, so both are checked.
    if (!self || !data)
        co_return;
    // Merged without a redraw: the server's rows redraw the list.
    for (const Attribute &a : data->attributeList().records())
        upsertById(m_offered, a);
}

QCoro::Task<> VariantAttributeForm::loadFromServer()
{
    QPointer<VariantAttributeForm> self(this);
    auto fetching = AttributeChoices::fetchForShop(m_home, m_shop.id);
    const std::optional<QList<Attribute>> rows = co_await fetching;
    // Without rows the offered list and the stored copy stay as they are; an empty answer still
    // passes and writes the list again.
    if (!self || !rows)
        co_return;
    for (const Attribute &row : *rows)
        upsertById(m_offered, row);
    Q_EMIT listsChanged();
    // Stored after the merge, so the copy kept for next time holds the earlier stored definitions
    // and the local store's rows that have arrived by now, not just the server's.
    storeOffered();
}

void VariantAttributeForm::storeOffered() const
{
    AttributeChoices::store(container(), m_offered);
}

QString VariantAttributeForm::valueName() const
{
    return m_attribute.value ? m_attribute.value->name : QString();
}

QVariantList VariantAttributeForm::attributeRows(const QString &term) const
{
    return choice::definitionRows(m_attribute, m_offered, term);
}

QVariantList VariantAttributeForm::valueRows(const QString &term) const
{
    return choice::valueRows(m_attribute, term, m_product.attributes);
}

void VariantAttributeForm::chooseAttribute(qint64 id)
{
    const Attribute *row = choice::chooseDefinition(m_attribute, m_offered, id);
    // Without a matching row no change is told and the definition in the entry is not replaced.
    if (!row)
        return;
    m_attribute.attribute = *row;
    Q_EMIT recordChanged();
}

void VariantAttributeForm::chooseValue(qint64 id)
{
    if (choice::chooseValue(m_attribute, id))
        Q_EMIT recordChanged();
}

// Signals only on a real change, so views bound to saving are not told twice of the same state.
void VariantAttributeForm::setSaving(bool saving)
{
    if (m_saving == saving)
        return;
    m_saving = saving;
    Q_EMIT savingChanged();
}

void VariantAttributeForm::save()
{
    startDetached(sendSave(), QStringLiteral("variant attribute link"), TellUser::Yes);
}

// Checks run from cheapest to dearest: a save under way, a missing choice, a variant without an
// id, then the server. Emitting saved is what hands the choice back, so each path that ends
// without it leaves the caller's variant untouched.
QCoro::Task<> VariantAttributeForm::sendSave()
{
    if (m_saving)
        co_return;
    if (const auto missing = choice::missingChoice(m_attribute, variantAttributeMissing)) {
        messages()->showError(*missing);
        co_return;
    }
    // A variant with id 0 has nothing on the server to link to, so the choice is handed back at
    // once, without a request.
    if (m_attribute.variantId == 0) {
        Q_EMIT saved(m_attribute);
        co_return;
    }
    if (!m_server) {
        messages()->showError(ApiRefusal {}.errorMessage());
        co_return;
    }
    QPointer<VariantAttributeForm> self(this);
    // Set before the wait, so a second save or a delete started meanwhile ends at its first check.
    setSaving(true);
    auto request = m_server->storeAttribute<AttributeLinkReply>(m_attribute.toServerJson());
    const ApiResult<AttributeLinkReply> reply = co_await request;
    // Must come before any member is used: once the form is gone, even setSaving would write to
    // freed memory.
    if (!self) {
        qCDebug(lcPages) << "attribute picker closed before the link's reply";
        co_return;
    }
    // Cleared ahead of the outcome, so handlers of saved already find the form idle, and no path
    // below can leave it marked as saving.
    setSaving(false);
    if (reply.ok()) {
        // Set before the signals, so that linked is already true for whoever reads it on
        // recordChanged, given an id above 0, and the entry handed back carries the new link.
        m_attribute.productAttributeId = reply->id;
        Q_EMIT recordChanged();
        Q_EMIT saved(m_attribute);
        co_return;
    }
    messages()->showError(reply.errorMessage());
    if (reply.offline()) {
        // No answer at all: the choice stays in the variant and is sent
        // with its next save.
        Q_EMIT saved(m_attribute);
        co_return;
    }
    // Refused: the entry is put back as it was and the variant keeps what
    // the server holds.
    m_attribute = m_opened;
    Q_EMIT recordChanged();
}

// Only asks, and only for an entry with a link id above 0; nothing is sent until confirmedDelete
// is called.
void VariantAttributeForm::askDelete()
{
    if (linked() && !m_saving)
        Q_EMIT confirmDelete();
}

void VariantAttributeForm::confirmedDelete()
{
    startDetached(sendDelete(), QStringLiteral("variant attribute unlink"), TellUser::Yes);
}

QCoro::Task<> VariantAttributeForm::sendDelete()
{
    // Tested again although askDelete did so, because a save may have begun while the question was
    // open.
    if (m_saving)
        co_return;
    if (!m_server) {
        messages()->showError(ApiRefusal {}.errorMessage());
        co_return;
    }
    QPointer<VariantAttributeForm> self(this);
    setSaving(true);
    // The link the server holds is the entry as the picker was opened on it.
    const Attribute removed = m_opened;
    // The copy lives in the coroutine, so the entry that deleted reports is the one this request
    // named, even if start puts another in m_opened during the wait.
    auto request = m_server->deleteAttribute(unlinkBody(removed, m_variant.id));
    const ApiResult<Done> reply = co_await request;
    if (!self)
        co_return;
    // Unlike a refused save, a failed delete has nothing to put back, since the entry was not
    // changed before the request; the message is all that follows.
    setSaving(false);
    if (reply.ok())
        Q_EMIT deleted(removed);
    else
        messages()->showError(reply.errorMessage());
}

#include "moc_VariantAttributeForm.cpp"
