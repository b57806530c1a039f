/*
 * Loads a shop's attribute choices from the server and keeps a list of them in a key-value
 * container. The fetch and the storage are not linked: fetchForShop() writes nothing, so a caller
 * passes its result to store().
 */
#include "widgets/AttributeChoices.h"

#include "core/json/JsonDoc.h"
#include "core/json/JsonIn.h"
#include "core/json/StoredJson.h"
#include "platform/kvstore/KvContainer.h"
#include "platform/kvstore/KvStore.h"
#include "providers/HomeProvider.h"
#include "services/BaseService.h"
#include "widgets/NoAnswer.h"

#include <QDebug>

#include <exception>

namespace AttributeChoices {

namespace {
const QString choicesKey = QStringLiteral("attributes");
}

KvContainer *openContainer()
{
    KvStore *kv = BaseService::environment().store;
    // Null without a store; store() accepts that and does nothing.
    return kv ? kv->open(choicesKey) : nullptr;
}

QList<Attribute> stored(const KvContainer *box)
{
    // No stored list and an unusable one both come back as an empty list.
    return storedList<Attribute>(box, choicesKey, BadEntry::DropsList).value_or(QList<Attribute> {});
}

void store(KvContainer *box, const QList<Attribute> &attributes)
{
    if (!box)
        return;
    box->write(choicesKey, jsonArrayOf(attributes).dump());
}

QCoro::Task<std::optional<QList<Attribute>>> fetchForShop(HomeProvider *home, qint64 shopId)
{
    Json query = Json::object();
    query.set(u"per_page", Json(QStringLiteral("500")));
    query.set(u"shop_id", Json(QString::number(shopId)));
    auto request = home ? home->getData<Page<Attribute>>(QStringLiteral("/attributes"), query)
                        : noAnswer<Page<Attribute>>();
    const ApiResult<Page<Attribute>> reply = co_await request;
    // A failed request gives nullopt, which differs from an empty list, a shop without attributes.
    if (!reply.ok())
        co_return std::nullopt;
    co_return reply->data;
}

} // namespace AttributeChoices
