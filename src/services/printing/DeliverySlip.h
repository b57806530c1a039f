#pragma once

// The PDF delivery slip of a delivery for an office printer: a sheet layout
// in page groups of `itemsPerPage` lines (header, ship-to row, lines table,
// total and terms on the last group, page footer) for the A sizes and
// letter, and one narrow flowing roll page for the "mm" sizes. The
// decisions the record leaves open are written down in PdfParts.h.

#include "models/delivery/Delivery.h"
#include "services/printing/OfficeDocument.h"

class DeliverySlip : public OfficeDocument
{
public:
    DeliverySlip(Delivery delivery, Printer printer, QString language = QStringLiteral("en"));

    const Delivery delivery;

    pdf::Document document() const override;
    pdf::PageSet getPage(const pdf::PageFormat &format, const QList<DeliveryProduct> &lines, bool last) const;
    pdf::PageSet getPOSPage(const pdf::PageFormat &format) const;
    QString title() const override;

private:
    QString what() const override;
    pdf::NodePtr buildHeader() const;
    pdf::NodePtr dateWidget() const;
    pdf::NodePtr customerWidget() const;
    pdf::NodePtr contentTable(const QList<DeliveryProduct> &lines) const;
    pdf::NodePtr contentFooter() const;
    pdf::NodePtr termsAndConditions() const;
    QString recipientName() const;
    QString recipientPhone() const;
};
