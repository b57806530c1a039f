/*
 * Lays a delivery out as PDF pages, either as sheets that each take a batch of product lines or as
 * one roll page. The entry point is document(), which hands pagedDocument the lines and one
 * callback per layout. A sheet is put together from the small widget builders, while the roll page
 * appends its nodes to a single column from top to bottom. Both layouts take their images from
 * pictures(), which returns what build() loaded, and share the rules that choose the recipient's
 * name and phone.
 */
#include "services/printing/DeliverySlip.h"

#include "core/format/Format.h"
#include "core/i18n/Translator.h"
#include "models/delivery/City.h"
#include "models/delivery/Country.h"
#include "models/delivery/Quarter.h"
#include "models/delivery/Receiver.h"
#include "services/printing/PageFormats.h"
#include "services/printing/PdfParts.h"

using namespace Qt::StringLiterals;
using namespace pdf;
using namespace printdoc;

namespace {

// An unset product list becomes an empty one, so both layouts can use the result without checking.
QList<DeliveryProduct> slipLines(const Delivery &delivery)
{
    return delivery.products.value_or(QList<DeliveryProduct> {});
}

} // namespace

DeliverySlip::DeliverySlip(Delivery delivery_, Printer printer_, QString language)
    : OfficeDocument(std::move(printer_), std::move(language))
    , delivery(std::move(delivery_))
{
}

// The receiver's name wins when it is set and not empty, otherwise the delivery's customer name is
// used as it stands.
QString DeliverySlip::recipientName() const
{
    if (delivery.receiver && !delivery.receiver->name.isEmpty())
        return delivery.receiver->name;
    return delivery.customerName;
}

// Falls back separately from the name: a receiver with a name but no phone is printed with their
// own name and the delivery's contact phone. With neither phone the result is empty.
QString DeliverySlip::recipientPhone() const
{
    if (delivery.receiver && !delivery.receiver->phone.isEmpty())
        return delivery.receiver->phone;
    return delivery.contactPhone.value_or(QString());
}

QString DeliverySlip::title() const
{
    return delivery.reference + u' ' + recipientName();
}

QString DeliverySlip::what() const
{
    return u"The delivery slip of "_s + delivery.reference;
}

// Both callbacks capture this, so they may only run while the slip is alive.
Document DeliverySlip::document() const
{
    return pagedDocument<DeliveryProduct>(
        title(), printer, slipLines(delivery), [this](const PageFormat &f) { return getPOSPage(f); },
        [this](const PageFormat &f, const QList<DeliveryProduct> &lines, bool last) {
            return getPage(f, lines, last);
        });
}

// Total and terms go in only when `last` is set; earlier groups pass an empty list. A null header
// node stands for a header switched off in the printer record.
PageSet DeliverySlip::getPage(const PageFormat &format, const QList<DeliveryProduct> &lines, bool last) const
{
    // The writer's own default text: every text here sets its size and colour.
    return sheetPageSet(printer, format, pictures(), false,
        printer.showTableHeader ? buildHeader() : NodePtr {}, contentTable(lines),
        last ? QList<NodePtr> { contentFooter(), termsAndConditions() } : QList<NodePtr> {});
}

NodePtr DeliverySlip::buildHeader() const
{
    return sheetHeader(printer, pictures(), tr_(u"DELIVERY SLIP"_s), dateWidget(), customerWidget());
}

NodePtr DeliverySlip::dateWidget() const
{
    const QString date = formatDateToLocale(delivery.createdDate(), m_language, true);
    return referenceBlock(printer, tr_(u"Delivery Ref #"_s), delivery.reference, date);
}

NodePtr DeliverySlip::customerWidget() const
{
    const PartyBox shipped { tr_(u"Shipped To:"_s), recipientName(), { recipientPhone() } };
    PartyBox where { tr_(u"Address:"_s), std::nullopt, {} };
    // Parts run from the broadest to the narrowest, and unset or empty ones are dropped so the box
    // has no blank lines. With no country, the city Lyon, no quarter and the address Block 4, it
    // holds two lines: Lyon, then Block 4.
    for (const QString &part : { delivery.country ? delivery.country->name : QString(),
             delivery.city ? delivery.city->name : QString(),
             delivery.quarter ? delivery.quarter->name : QString(), delivery.getAddress() })
        if (!part.isEmpty())
            where.lines.append(part);
    return partiesRow(printer, shipped, where);
}

NodePtr DeliverySlip::contentTable(const QList<DeliveryProduct> &lines) const
{
    const double b = printer.bodySize;
    // Header, widths, aligns and the cells of each row match by position, so a new column needs an
    // entry in all four. Designated initializers must also keep the order in which the struct
    // declares its fields.
    TableNode table {
        .header = { tr_(u"Label"_s), tr_(u"QTY"_s) },
        .widths = { 300, 60 },
        .aligns = { Align::Start, Align::End },
        .headerStyle = { .size = b, .bold = true, .color = colorOf(printer.tableHeaderColor) },
        .cellStyle = { .size = b, .color = colorOf(printer.tableCellColor) },
        .headerFill = colorOf(printer.tableHeaderBGColor),
        .headerRadius = 2,
        .stripe = colorOf(printer.stripeColor),
        .rowLine = colorOf(printer.tableBorderColor),
        .border = printer.showTableBorder ? colorOf(printer.tableBorderColor) : QColor(),
    };
    for (const DeliveryProduct &line : lines) {
        QString label = line.getTitle();
        // The stock is dereferenced only after the test for it. Codes share the label cell, one
        // per line: the title Phone with codes A1 and A2 makes one row reading Phone, A1, A2.
        const QStringList assets
            = printer.showProductDetails && line.stock ? stockAssetCodes(*line.stock) : QStringList();
        if (!assets.isEmpty())
            label += u'\n' + assets.join(u'\n');
        table.rows.append({ label, QString::number(line.quantity) });
    }
    return make(table);
}

NodePtr DeliverySlip::contentFooter() const
{
    const TextStyle total { .size = printer.h2Size, .bold = true, .color = colorOf(printer.h2Color) };
    return totalsBlock(printer,
        { divider(printer.stripeColor),
            spreadRow(
                text(tr_(u"Total:"_s), total), text(moneyText(printer, delivery.totalAmount), total)) });
}

NodePtr DeliverySlip::termsAndConditions() const
{
    return termsBlock(printer, delivery.reference, printer.tableBorderColor);
}

PageSet DeliverySlip::getPOSPage(const PageFormat &format) const
{
    const double b = printer.bodySize;
    PageSet set { .format = format };
    set.theme = TextStyle { .size = b, .color = colorOf(printer.bodyColor) };
    set.background = pageBackground(printer, pictures(), false, contentPadding(printer));
    set.contentPadding = contentPadding(printer);
    const TextStyle plain { .size = b };
    const TextStyle bold1 { .size = b + 1, .bold = true };
    // The three sizes follow the body size: at 10, plain is 10, bold1 is 11 and big is 23.
    const TextStyle big { .size = 2 * b + 3, .bold = true };

    QList<NodePtr> c = rollShopHeading(printer, pictures(), printer.h1Size, false);
    c.append({ text(tr_(u"Recipient"_s), bold1), gap(1) });
    c.append({ text(tr_(u"Name"_s), plain), text(recipientName(), big), gap(2) });
    c.append({ text(tr_(u"Phone"_s), plain), text(recipientPhone(), big), gap(2) });
    // A missing city or quarter becomes a single space, so the text below keeps its two lines and
    // the quarter stays on the second.
    const QString city = delivery.city && !delivery.city->name.isEmpty() ? delivery.city->name : u" "_s;
    const QString quarter
        = delivery.quarter && !delivery.quarter->name.isEmpty() ? delivery.quarter->name : u" "_s;
    c.append({ text(tr_(u"City/Quarter"_s), plain), text(city + u'\n' + quarter, big), gap(2) });
    // The delivery's own address comes first, then the receiver's. If both are empty, the whole
    // section is left out, heading included.
    const QString address = !delivery.address.isEmpty() ? delivery.address
        : delivery.receiver                             ? delivery.receiver->address
                                                        : QString();
    if (!address.isEmpty())
        c.append({ text(tr_(u"Address"_s), bold1), text(address, big) });
    c.append(divider(printer.stripeColor));
    if (printer.showProducts) {
        c.append({ gap(2), text(tr_(u"Products"_s), bold1), gap(2) });
        for (const DeliveryProduct &line : slipLines(delivery))
            c.append(make(
                BoxNode { .child = text(QString::number(line.quantity) + u" - "_s + line.getTitle(), plain),
                    .padding = { 0, 0, 0, 2 },
                    .fullWidth = true }));
    }
    c.append(gap(1));
    c.append(rollClosing(printer, pictures()));
    // The column takes a copy of the list, so every node must be appended to c before this point.
    set.content = { make(ColumnNode { .children = c, .breakable = true }) };
    return set;
}
