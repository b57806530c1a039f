#pragma once

// The PDF invoice of an order for an office printer: a sheet layout in page
// groups of `itemsPerPage` lines (header, bill-to row, lines table, totals
// and terms on the last group, page footer) for the A sizes and letter, and
// one narrow flowing roll page for the "mm" sizes. The decisions the record
// leaves open are written down in PdfParts.h.

#include "models/sales/Order.h"
#include "services/printing/OfficeDocument.h"

class Invoice : public OfficeDocument
{
public:
    Invoice(Order order, Printer printer, QString language = QStringLiteral("en"));

    const Order order;

    pdf::Document document() const override;
    pdf::PageSet getPage(const pdf::PageFormat &format, const QList<OrderProduct> &lines, bool last) const;
    pdf::PageSet getPOSPage(const pdf::PageFormat &format) const;
    QString title() const override;

private:
    QString what() const override;
    pdf::NodePtr buildHeader() const;
    pdf::NodePtr dateWidget() const;
    pdf::NodePtr customerWidget() const;
    pdf::NodePtr contentTable(const QList<OrderProduct> &lines) const;
    pdf::NodePtr contentFooter() const;
    pdf::NodePtr termsAndConditions() const;
    QString formatCurrency(double amount) const;
    QString customerName() const;
};

// Builds the order's invoice and opens its preview, without waiting.
void generateInvoice(Printer printer, Order order, QString language = QStringLiteral("en"));
