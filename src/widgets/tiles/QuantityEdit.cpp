/*
 * Sends a product's quantity in a collection from a detached coroutine and answers with `sent` or
 * `refused`, while quantityOf turns typed text into a number. Without a provider from classBegin,
 * noAnswer stands in for the request, so both cases run through the same checks.
 */
#include "widgets/tiles/QuantityEdit.h"

#include "core/messages/Detached.h"
#include "core/messages/MessageService.h"
#include "features/collections/providers/CollectionProvider.h"
#include "platform/ProgramServices.h"
#include "widgets/NoAnswer.h"

#include <QPointer>

void QuantityEdit::classBegin()
{
    m_collections = ProgramServices::of(this).find<CollectionProvider>();
}

void QuantityEdit::send(const Collection &collection, const Product &product, int quantity)
{
    Json body = Json::object();
    body.set(u"quantity", Json(quantity));
    // A product without a variant sends an explicit null; the key is present either way.
    body.set(u"variant_id", product.variantId ? Json(*product.variantId) : Json(nullptr));
    auto sending = [](QPointer<QuantityEdit> self, CollectionProvider *collections, qint64 collectionId,
                       qint64 productId, Json body) -> QCoro::Task<> {
        auto request = collections
            ? collections->addProductToCollection(collectionId, productId, std::move(body))
            : noAnswer<Collection>();
        const ApiResult<Collection> reply = co_await request;
        // If the object died during the await, neither message nor signal follows.
        if (!self)
            co_return;
        if (reply.ok())
            Q_EMIT self->sent(reply.value());
        else {
            MessageService::instance()->showError(reply.errorMessage());
            Q_EMIT self->refused();
        }
    };
    startDetached(sending(QPointer<QuantityEdit>(this), m_collections, collection.id.value_or(0), product.id,
                      std::move(body)),
        QStringLiteral("collection: a product's quantity"));
}

int QuantityEdit::quantityOf(const QString &text)
{
    bool isNumber = false;
    const int value = text.trimmed().toInt(&isNumber);
    // toInt also returns 0 for unreadable text, so isNumber separates "abc" from "0". " 12 " gives
    // 12; "-3", "2.5" and blank text give -1.
    return isNumber && value >= 0 ? value : -1;
}

#include "moc_QuantityEdit.cpp"
