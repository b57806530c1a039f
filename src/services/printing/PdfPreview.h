#pragma once

// A built PDF document on its way to the preview screen. The documents hand
// it to `openPdfPreview`, which keeps it under a number and opens the
// preview route for that number; the preview takes it from there. Tests
// install a hook of their own and receive the document instead.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

struct PdfPreview
{
    QByteArray bytes {};
    QString title {};
    QString initialFormat {}; // one of `formats`
    QStringList formats {};
};

// The formats the invoice and the delivery slip offer, and those of the labels.
QStringList documentPreviewFormats();
QStringList labelPreviewFormats();

class PdfPreviews
{
public:
    // Keeps the document and opens "/print_preview?document=<number>", or
    // hands it to the installed hook.
    static void open(PdfPreview preview);
    // The document kept under `number`; it stays until `release`.
    static std::optional<PdfPreview> find(int number);
    static void release(int number);

    using Hook = std::function<void(const PdfPreview &)>;
    // An empty hook restores the route.
    static void installHook(Hook hook);
};
