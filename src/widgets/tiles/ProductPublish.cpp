/*
 * Flips a product's status through the shared catalogue controller in a detached coroutine, then
 * reports the outcome as a success message and through `done`.
 */
#include "widgets/tiles/ProductPublish.h"

#include "controllers/ProductController.h"
#include "core/i18n/Translator.h"
#include "core/messages/Detached.h"
#include "core/messages/MessageService.h"

#include <QPointer>

void ProductPublish::publish(const Product &product, double shown)
{
    ProductController *catalogue = ProductController::instance();
    if (!catalogue)
        return;
    Product next = product;
    next.status = nextStatus(shown);
    // The lambda captures nothing: its arguments are copied into the coroutine frame, while
    // captures would die with the lambda when publish returns.
    auto run = [](QPointer<ProductPublish> self, ProductController *catalogue, Product next) -> QCoro::Task<> {
        auto updating = catalogue->updateStatus(next);
        const bool ok = co_await std::move(updating);
        if (ok)
            MessageService::instance()->showSuccess(tr_(next.status < 1 ? QStringLiteral("Product unpublished successfully")
                                                                        : QStringLiteral("Product published successfully")));
        // The object may be gone once the answer arrives; only the signal is then skipped.
        if (self)
            Q_EMIT self->done(ok, int(next.status));
    };
    startDetached(run(QPointer<ProductPublish>(this), catalogue, std::move(next)), QStringLiteral("Publishing a product"));
}
