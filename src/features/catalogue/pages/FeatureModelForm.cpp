/*
 * Holds one feature entry being edited and offers the features and values it can switch to,
 * leaving the listing and choosing to the `choice` helpers. `start` fills the record, `load`
 * refreshes the offered features, the choose methods change the record in place, and `save` emits
 * it once nothing is missing. `start` belongs before `load`, because both reads take their shop id
 * from the shop it keeps.
 */
#include "features/catalogue/pages/FeatureModelForm.h"

#include "controllers/DataController.h"
#include "core/Upsert.h"
#include "core/messages/Detached.h"
#include "core/messages/MessageService.h"
#include "database/objectbox/Feature.h"
#include "platform/Log.h"
#include "platform/ProgramServices.h"
#include "platform/objectstore/Store.h"
#include "providers/HomeProvider.h"
#include "widgets/PickerChoice.h"

#include <QDebug>
#include <QPointer>

#include <exception>

namespace {

const choice::MissingTexts featureModelMissing { "Please select a feature", "Please select a feature value" };

} // namespace

FeatureModelForm::FeatureModelForm(QObject *parent)
    : QObject(parent)
{
}

void FeatureModelForm::setServices(DataController *hub, MessageService *messages)
{
    m_hub = hub;
    m_messages = messages;
}

void FeatureModelForm::classBegin()
{
    // Only services that are still null are looked up, so a hub or server handed over before this
    // call is kept.
    const ProgramServices &set = ProgramServices::of(this);
    if (!m_hub)
        m_hub = set.find<DataController>();
    if (!m_server)
        m_server = set.find<HomeProvider>();
}

DataController *FeatureModelForm::hub() const
{
    return m_hub;
}

MessageService *FeatureModelForm::messages() const
{
    return m_messages ? m_messages : &ProgramServices::needFor<MessageService>(this);
}

void FeatureModelForm::start(Feature feature, qint64 typeId, std::optional<Shop> shop)
{
    m_feature = std::move(feature);
    m_shop = std::move(shop);
    m_feature.typeId = typeId;
    m_feature.type = QStringLiteral("product");
    // `shopId()` reads `m_shop`, so the shop has to be assigned before this line; without a shop
    // the id is 0.
    m_feature.shopId = shopId();
    m_feature.shop = m_shop ? Nullable<Shop>(*m_shop) : Nullable<Shop>();
    Q_EMIT recordChanged();
    Q_EMIT listsChanged();
}

void FeatureModelForm::startFor(const QVariant &feature, qint64 typeId, const Shop &shop)
{
    start(feature.value<Feature>(), typeId, shop);
}

void FeatureModelForm::startWithoutShop(const QVariant &feature, qint64 typeId)
{
    start(feature.value<Feature>(), typeId, std::nullopt);
}

void FeatureModelForm::load()
{
    // The two reads are started detached and neither waits for the other; without a hub only the
    // server is asked.
    if (DataController *data = hub())
        startDetached(data->loadFeatures(shopId()), QStringLiteral("stored features"));
    startDetached(loadFromServer(), QStringLiteral("shop features"));
}

QCoro::Task<> FeatureModelForm::loadFromServer()
{
    // As a refused reply: the features offered stay as they are.
    if (!m_server)
        co_return;
    // The form can be destroyed while the request is pending, so after the await no member may be
    // touched until this pointer has been checked.
    QPointer<FeatureModelForm> self(this);
    Json query = Json::object();
    query.set(u"per_page", Json(QStringLiteral("500")));
    query.set(u"shop_id", Json(QString::number(shopId())));
    auto request = m_server->getData<Page<Feature>>(QStringLiteral("/features"), query);
    const ApiResult<Page<Feature>> reply = co_await request;
    if (!self || !reply.ok())
        co_return;
    DataController *data = hub();
    for (const Feature &row : reply->data) {
        if (!data) {
            // `offered` reads `m_own` only when there is no hub, so a row goes to one of the two
            // places, never to both.
            upsertById(m_own, row);
            continue;
        }
        data->addFeature(row);
        if (const auto &store = data->store()) {
            try {
                // A row that fails to store is logged and stays in the hub, and the loop goes on
                // with the next one.
                row.toObjectBox(*store);
            } catch (const std::exception &error) {
                qCWarning(lcPages).noquote() << "feature not stored:" << error.what();
            }
        }
    }
    // Sent once for the whole reply rather than per row, since a view that reads `offeredCount`
    // again has the list of offered features fetched anew.
    Q_EMIT listsChanged();
}

QList<Feature> FeatureModelForm::offered() const
{
    DataController *data = hub();
    // An existing hub wins even when its list is empty.
    return data ? data->featureList().records() : m_own;
}

QString FeatureModelForm::valueName() const
{
    return m_feature.value ? m_feature.value->name : QString();
}

QVariantList FeatureModelForm::featureRows(const QString &term) const
{
    return choice::definitionRows(m_feature, offered(), term);
}

QVariantList FeatureModelForm::valueRows(const QString &term) const
{
    return choice::valueRows(m_feature, term);
}

void FeatureModelForm::chooseFeature(qint64 id)
{
    if (choice::chooseDefinition(m_feature, offered(), id))
        Q_EMIT recordChanged();
}

void FeatureModelForm::chooseValue(qint64 id)
{
    if (choice::chooseValue(m_feature, id))
        Q_EMIT recordChanged();
}

void FeatureModelForm::save()
{
    // The first missing choice ends the save with its message, so `saved` goes out only for a
    // record that passed this check.
    if (const auto missing = choice::missingChoice(m_feature, featureModelMissing)) {
        messages()->showError(*missing);
        return;
    }
    Q_EMIT saved(m_feature);
}

#include "moc_FeatureModelForm.cpp"
