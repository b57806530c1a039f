#include "widgets/AttributeChoices.h"

#include "core/json/JsonDoc.h"
#include "core/json/JsonIn.h"
#include "platform/kvstore/KvContainer.h"
#include "platform/kvstore/KvStore.h"
#include "providers/HomeProvider.h"
#include "services/BaseService.h"

#include <QDebug>

#include <exception>

namespace AttributeChoices {

namespace {
const QString choicesKey = QStringLiteral("attributes");
}

KvContainer *openContainer()
{
    KvStore *kv = BaseService::environment().store;
    return kv ? kv->open(choicesKey) : nullptr;
}

QList<Attribute> stored(const KvContainer *box)
{
    if (!box || !box->hasData(choicesKey))
        return {};
    try {
        const JsonDoc doc = JsonDoc::parse(box->read(choicesKey));
        const JsonIn root = doc.root();
        if (!root.isArray()) {
            qWarning() << "the stored attribute choices are no list";
            return {};
        }
        QList<Attribute> list;
        root.forEach([&list](const JsonIn &item) { list.append(Attribute::fromJson(item)); });
        return list;
    } catch (const std::exception &error) {
        qWarning().noquote() << "the stored attribute choices are unreadable:" << error.what();
        return {};
    }
}

void store(KvContainer *box, const QList<Attribute> &attributes)
{
    if (!box)
        return;
    Json list = Json::array();
    for (const Attribute &a : attributes)
        list.append(a.toJson());
    box->write(choicesKey, list.dump());
}

QCoro::Task<std::optional<QList<Attribute>>> fetchForShop(qint64 shopId)
{
    Json query = Json::object();
    query.set(u"per_page", Json(QStringLiteral("500")));
    query.set(u"shop_id", Json(QString::number(shopId)));
    auto request = HomeProvider::instance().getData<Page<Attribute>>(QStringLiteral("/attributes"), query);
    const ApiResult<Page<Attribute>> reply = co_await request;
    if (!reply.ok())
        co_return std::nullopt;
    co_return reply->data;
}

} // namespace AttributeChoices
