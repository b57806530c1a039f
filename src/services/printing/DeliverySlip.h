#pragma once

// The PDF delivery slip of a delivery for an office printer: a sheet layout
// in page groups of `itemsPerPage` lines (header, ship-to row, lines table,
// total and terms on the last group, page footer) for the A sizes and
// letter, and one narrow flowing roll page for the "mm" sizes. The
// decisions the record leaves open are written down in PdfParts.h.

#include "models/Delivery.h"
#include "platform/print/PdfLayout.h"
#include "services/printing/PdfPreview.h"
#include "services/printing/Printer.h"

#include <QImage>

namespace QCoro {
template<typename T> class Task;
}

class DeliverySlip
{
public:
    DeliverySlip(Delivery delivery, Printer printer, QString language = QStringLiteral("en"));

    const Delivery delivery;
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

    pdf::Document document() const;
    pdf::PageSet getPage(const pdf::PageFormat &format, const QList<DeliveryProduct> &lines, bool last) const;
    pdf::PageSet getPOSPage(const pdf::PageFormat &format) const;
    QString title() const;

private:
    pdf::NodePtr buildHeader() const;
    pdf::NodePtr dateWidget() const;
    pdf::NodePtr customerWidget() const;
    pdf::NodePtr contentTable(const QList<DeliveryProduct> &lines) const;
    pdf::NodePtr contentFooter() const;
    pdf::NodePtr termsAndConditions() const;
    QString recipientName() const;
    QString recipientPhone() const;

    QString m_language;
};
