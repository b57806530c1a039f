/*
 * Turns over the status of a product or a collection through the controllers found in classBegin.
 * Both publish methods change a copy of the record, start the update and hand its task to report,
 * which awaits it, shows the message and then emits `done`. With no controller or no positive id
 * they return early, with neither message nor signal.
 */
#include "widgets/tiles/PublishAction.h"

#include "core/i18n/Translator.h"
#include "core/messages/Detached.h"
#include "core/messages/MessageService.h"
#include "features/catalogue/controllers/ProductController.h"
#include "features/collections/controllers/CollectionController.h"
#include "platform/ProgramServices.h"

#include <QPointer>

namespace {

// Runs a status change and tells `self` how it ended; `success` is the
// message of an accepted change, `refused` that of a refusal (none when the
// controller says it).
QCoro::Task<> report(
    QPointer<PublishAction> self, QCoro::Task<bool> change, int status, QString success, QString refused = {})
{
    const bool ok = co_await std::move(change);
    if (ok)
        MessageService::instance()->showSuccess(tr_(success));
    else if (!refused.isEmpty())
        MessageService::instance()->showError(tr_(refused));
    // The guard turns null if the object is deleted during the await; the message above needs no
    // object and is shown regardless.
    if (self)
        Q_EMIT self->done(ok, status);
}

} // namespace

void PublishAction::classBegin()
{
    const ProgramServices &services = ProgramServices::of(this);
    m_products = services.find<ProductController>();
    m_collections = services.find<CollectionController>();
}

void PublishAction::publishProduct(const Product &product, bool published)
{
    ProductController *catalogue = m_products;
    if (!catalogue || product.id <= 0)
        return;
    Product next = product;
    // `published` is the state before the change: true asks for 0 and picks the unpublished text.
    next.status = published ? 0 : 1;
    startDetached(report(QPointer<PublishAction>(this), catalogue->updateStatus(next), int(next.status),
                      published ? QStringLiteral("Product unpublished successfully")
                                : QStringLiteral("Product published successfully")),
        QStringLiteral("Publishing a product"));
}

void PublishAction::publishCollection(const Collection &collection, bool published)
{
    CollectionController *collections = m_collections;
    // An absent id counts as 0, so it stops here too.
    if (!collections || collection.id.value_or(0) <= 0)
        return;
    Collection next = collection;
    next.status = published ? 0 : 1;
    // Unlike a product, a collection passes a refusal text, so report shows an error when the
    // update fails.
    startDetached(report(QPointer<PublishAction>(this), collections->updateStatus(next), int(next.status),
                      published ? QStringLiteral("Collection unpublished successfully")
                                : QStringLiteral("Collection published successfully"),
                      QStringLiteral("Couldn't update")),
        QStringLiteral("Publishing a collection"));
}

#include "moc_PublishAction.cpp"
