// CollectionController's copy of a collection and its share: the link, the
// social title and the message handed to the share sheet.

#include "features/collections/controllers/CollectionController.h"
#include "features/collections/controllers/CollectionParts.h"

#include "core/format/Format.h"
#include "core/i18n/Translator.h"
#include "core/json/Json.h"
#include "core/messages/Detached.h"
#include "core/messages/MessageService.h"
#include "features/collections/providers/CollectionProvider.h"
#include "platform/Log.h"
#include "services/RecordForms.h"

#include <QPointer>

QCoro::Task<> CollectionController::copyCollection(Collection collection)
{
    Json json = collection.toJson();
    json.set(u"id", Json(nullptr));
    json.set(u"user_id", Json(nullptr));
    json.set(u"old", collection.id ? Json(*collection.id) : Json(nullptr));
    ApiForm form;
    for (const auto &[name, value] : formFieldsOf(json))
        form.field(name, value);
    QPointer<CollectionController> self(this);
    LoaderHandle sending = messages()->showLoader(true);
    auto request = m_deps.collections->postCollection(std::move(form));
    ApiResult<Collection> reply = co_await request;
    sending.close();
    if (!self)
        co_return;
    if (!reply.ok()) {
        qCWarning(lcControllers).noquote()
            << QStringLiteral("collection not copied:") << reply.errorMessage(kCollectionUnknownError);
        messages()->showError(tr_(QStringLiteral("Couldn't save.")));
        co_return;
    }
    addCollection(reply.value());
}

void CollectionController::copy(const Collection &collection)
{
    startDetached(copyCollection(collection), QStringLiteral("Copying a collection"));
}

QString CollectionController::shareLink(const Collection &collection) const
{
    QString language = m_deps.language ? m_deps.language() : QString();
    if (language.isEmpty())
        language = QStringLiteral("en");
    return m_deps.shareLink ? m_deps.shareLink(idOf(collection), language) : QString();
}

QString CollectionController::socialTitle(const Collection &collection)
{
    if (collection.price > 0)
        return formatPrice(collection.currencyCode, collection.price) + u' ' + collection.title;
    return collection.title;
}

QCoro::Task<QString> CollectionController::shareCollection(Collection collection, bool shortLink)
{
    QPointer<CollectionController> self(this);
    const QString longLink = shareLink(collection);
    QString link = longLink;
    if (m_deps.buildLink) {
        auto building = m_deps.buildLink(
            collection.description, collection.getPhotoUrl(), socialTitle(collection), longLink, shortLink);
        link = co_await building;
    }
    if (self)
        Q_EMIT shareRequested(link,
            tr_(QStringLiteral("Hi! Please take a look at my wishlist for *@title* on QuorVel @link"),
                { { QStringLiteral("title"), collection.title }, { QStringLiteral("link"), link } }));
    co_return link;
}

void CollectionController::share(const Collection &collection, bool shortLink)
{
    startDetached(shareCollection(collection, shortLink), QStringLiteral("Sharing a collection"));
}
