/*
 * Runs the steps common to office documents: load the printer's pictures, let the subclass lay
 * itself out, write the result and hand it to the preview.
 */
#include "services/printing/OfficeDocument.h"

#include "services/printing/PdfParts.h"

#include <QCoroTask>

using namespace printdoc;

OfficeDocument::OfficeDocument(Printer printer_, QString language)
    : printer(std::move(printer_))
    , m_language(std::move(language))
{
}

OfficeDocument::~OfficeDocument() = default;

Pictures OfficeDocument::pictures() const
{
    return Pictures { logoImage, footerImage, headerImage, templateImage };
}

PdfPreview OfficeDocument::build()
{
    // Must come before document(), whose layouts read these four members through pictures().
    const Pictures loaded = Pictures::load(printer);
    templateImage = loaded.templ;
    logoImage = loaded.logo;
    headerImage = loaded.header;
    footerImage = loaded.footer;
    return PdfPreview { writeDocument(document()), title(), previewFormatName(printer),
        documentPreviewFormats() };
}

QCoro::Task<bool> OfficeDocument::buildPdf()
{
    const bool opened = openInPreview([this] { return build(); }, what());
    co_return opened;
}
