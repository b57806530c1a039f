/*
 * Keeps built documents in one process-wide store under rising numbers, so that a route carries a
 * number instead of the bytes. `open` stores and navigates, `find` reads, and `release` drops the
 * entry.
 */
#include "services/printing/PdfPreview.h"

#include "core/messages/Navigation.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace {

struct PreviewStore
{
    QHash<int, PdfPreview> documents;
    int next = 1;
    PdfPreviews::Hook hook;
};

PreviewStore &previewStore()
{
    static PreviewStore store;
    return store;
}

} // namespace

QStringList documentPreviewFormats()
{
    return { u"A3"_s, u"A4"_s, u"A5"_s, u"A6"_s, u"Letter"_s, u"Legal"_s, u"Roll57"_s, u"Roll80"_s };
}

QStringList labelPreviewFormats()
{
    return { u"A4"_s, u"Roll58"_s, u"Roll80"_s };
}

void PdfPreviews::open(PdfPreview preview)
{
    PreviewStore &store = previewStore();
    // With a hook installed, nothing is stored and no number is used up.
    if (store.hook) {
        store.hook(preview);
        return;
    }
    const int number = store.next++;
    // Stored before navigating, so the number in the route can already be found.
    store.documents.insert(number, std::move(preview));
    Navigation::to(u"/print_preview?document="_s + QString::number(number));
}

std::optional<PdfPreview> PdfPreviews::find(int number)
{
    const PreviewStore &store = previewStore();
    const auto it = store.documents.constFind(number);
    if (it == store.documents.constEnd())
        return std::nullopt;
    // A copy, which stays usable after `release`.
    return *it;
}

void PdfPreviews::release(int number)
{
    previewStore().documents.remove(number);
}

void PdfPreviews::installHook(Hook hook)
{
    previewStore().hook = std::move(hook);
}
