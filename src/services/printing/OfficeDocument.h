#pragma once

// What the invoice and the delivery slip share: the printer record, its four
// pictures, loaded when the document is built, the language that dates the
// document, and the way from the laid-out document to the preview.

#include "platform/print/PdfLayout.h"
#include "services/printing/PdfPreview.h"
#include "services/printing/Printer.h"

#include <QImage>

namespace QCoro {
template<typename T> class Task;
}
namespace printdoc {
struct Pictures;
}

class OfficeDocument
{
public:
    virtual ~OfficeDocument();

    const Printer printer;
    QImage logoImage;
    QImage footerImage;
    QImage headerImage;
    QImage templateImage;

    // Loads the pictures, lays the document out and writes it. Throws
    // PrintError when it cannot be built.
    PdfPreview build();
    // `build`, then the preview opens; a document that cannot be built is
    // told to the person instead. True when the preview opened.
    QCoro::Task<bool> buildPdf();

    // The document of the loaded pictures.
    virtual pdf::Document document() const = 0;
    virtual QString title() const = 0;

protected:
    // `language` dates the document ("en", "fr"), as stored on this machine.
    OfficeDocument(Printer printer, QString language);
    OfficeDocument(const OfficeDocument &) = default;

    // The document and its record as the console names them ("The invoice of A-7").
    virtual QString what() const = 0;
    // The pictures `build` loaded.
    printdoc::Pictures pictures() const;

    const QString m_language;
};
