/*
 * Runs one deletion at a time through the controller found in classBegin, and reports the outcome
 * by signal. A call made while busy, or without a controller, returns without emitting done.
 */
#include "widgets/tiles/CollectionDelete.h"

#include "core/messages/Detached.h"
#include "features/collections/controllers/CollectionController.h"
#include "platform/ProgramServices.h"

#include <QPointer>

void CollectionDelete::classBegin()
{
    m_collections = ProgramServices::of(this).find<CollectionController>();
}

void CollectionDelete::remove(const Collection &collection)
{
    CollectionController *collections = m_collections;
    if (m_busy || !collections)
        return;
    m_busy = true;
    Q_EMIT busyChanged();
    // Both objects are held by QPointer because either may be destroyed during the wait; a
    // vanished controller counts as not deleted.
    auto run = [](QPointer<CollectionDelete> self, QPointer<CollectionController> collections,
                   Collection collection) -> QCoro::Task<> {
        bool deleted = false;
        if (collections) {
            auto removing = collections->removeCollection(std::move(collection));
            deleted = co_await removing;
        }
        if (!self)
            co_return;
        // Busy is cleared before done is emitted, so a handler of done can start another deletion.
        self->m_busy = false;
        Q_EMIT self->busyChanged();
        Q_EMIT self->done(deleted);
    };
    startDetached(
        run(QPointer<CollectionDelete>(this), QPointer<CollectionController>(collections), collection),
        QStringLiteral("Deleting a collection"));
}

#include "moc_CollectionDelete.cpp"
