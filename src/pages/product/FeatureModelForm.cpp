/*
 * Holds the choice of one feature and one of its values for a product. start() sets the record up,
 * load() asks for the stored features and the server's, the choose methods copy a pick into the
 * record, and save() hands it out through saved() without sending anything itself. The features on
 * offer live in the data hub when there is one and in the form's own list otherwise, so
 * loadFromServer() writes to the same place offered() reads from.
 */
#include "pages/product/FeatureModelForm.h"

#include "controllers/DataController.h"
#include "core/Upsert.h"
#include "core/i18n/Translator.h"
#include "core/messages/Detached.h"
#include "core/messages/MessageService.h"
#include "database/objectbox/Feature.h"
#include "platform/objectstore/Store.h"
#include "providers/HomeProvider.h"

#include <QDebug>
#include <QPointer>

#include <exception>

namespace {

// An empty term matches every name, so the row lists are then unfiltered.
bool featureNameMatches(const QString &name, const QString &term)
{
    return name.toLower().contains(term.toLower());
}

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

DataController *FeatureModelForm::hub() const
{
    return m_hub ? m_hub : DataController::instance();
}

MessageService *FeatureModelForm::messages() const
{
    return m_messages ? m_messages : MessageService::instance();
}

void FeatureModelForm::start(Feature feature, qint64 typeId, std::optional<Shop> shop)
{
    m_feature = std::move(feature);
    m_shop = std::move(shop);
    // The type and shop given here replace what the feature record carried, so a reused record
    // keeps no link to another product type or shop.
    m_feature.typeId = typeId;
    m_feature.type = QStringLiteral("product");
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
    // Neither read waits for the other, so stored features can show while the server request is
    // still running.
    if (DataController *data = hub())
        startDetached(data->loadFeatures(shopId()), QStringLiteral("stored features"));
    startDetached(loadFromServer(), QStringLiteral("shop features"));
}

QCoro::Task<> FeatureModelForm::loadFromServer()
{
    QPointer<FeatureModelForm> self(this);
    Json query = Json::object();
    query.set(u"per_page", Json(QStringLiteral("500")));
    query.set(u"shop_id", Json(QString::number(shopId())));
    auto request = HomeProvider::instance().getData<Page<Feature>>(QStringLiteral("/features"), query);
    const ApiResult<Page<Feature>> reply = co_await request;
    // The form may be destroyed during the request; `self` is null then and no member may be
    // touched. A failed reply leaves the lists as they were.
    if (!self || !reply.ok())
        co_return;
    DataController *data = hub();
    for (const Feature &row : reply->data) {
        if (!data) {
            upsertById(m_own, row);
            continue;
        }
        // The hub gets the row before the store does, so a row the store refuses has still been
        // handed to the hub; the failure is logged and the loop goes on.
        data->addFeature(row);
        if (const auto &store = data->store()) {
            try {
                row.toObjectBox(*store);
            } catch (const std::exception &error) {
                qWarning().noquote() << "feature not stored:" << error.what();
            }
        }
    }
    Q_EMIT listsChanged();
}

QList<Feature> FeatureModelForm::offered() const
{
    DataController *data = hub();
    return data ? data->featureList().records() : m_own;
}

QString FeatureModelForm::valueName() const
{
    return m_feature.value ? m_feature.value->name : QString();
}

QVariantList FeatureModelForm::featureRows(const QString &term) const
{
    // Id 0 means no feature is chosen yet, so it never marks a row as selected.
    QVariantList rows;
    for (const Feature &f : offered())
        if (featureNameMatches(f.name, term))
            rows.append(QVariantMap { { QStringLiteral("id"), double(f.id) }, { QStringLiteral("name"), f.name },
                { QStringLiteral("selected"), m_feature.id != 0 && m_feature.id == f.id } });
    return rows;
}

QVariantList FeatureModelForm::valueRows(const QString &term) const
{
    QVariantList rows;
    for (const FeatureValue &v : m_feature.values)
        if (featureNameMatches(v.name, term))
            rows.append(QVariantMap { { QStringLiteral("id"), double(v.id) }, { QStringLiteral("name"), v.name },
                { QStringLiteral("selected"), v.id == m_feature.valueId } });
    return rows;
}

void FeatureModelForm::chooseFeature(qint64 id)
{
    const QList<Feature> list = offered();
    const auto row = std::find_if(list.cbegin(), list.cend(), [id](const Feature &f) { return f.id == id; });
    if (row == list.cend())
        return;
    m_feature.name = row->name;
    // Picking the same feature again keeps the chosen value. Another feature brings its own values
    // and clears the choice, because valueId must name one of m_feature.values: with value 7 of
    // feature 3 chosen, picking feature 4 sets valueId to 0 and save() asks for a value again.
    if (row->id != m_feature.id) {
        m_feature.id = row->id;
        m_feature.values = row->values;
        m_feature.valueId = 0;
        m_feature.value = nullptr;
    }
    Q_EMIT recordChanged();
}

void FeatureModelForm::chooseValue(qint64 id)
{
    // An id that is not among the chosen feature's values changes nothing and signals nothing.
    for (const FeatureValue &v : m_feature.values)
        if (v.id == id) {
            m_feature.valueId = v.id;
            m_feature.value = v;
            Q_EMIT recordChanged();
            return;
        }
}

void FeatureModelForm::save()
{
    if (m_feature.id == 0) {
        messages()->showError(tr_("Please select a feature"));
        return;
    }
    if (m_feature.valueId == 0) {
        messages()->showError(tr_("Please select a feature value"));
        return;
    }
    Q_EMIT saved(m_feature);
}
