/*
 * Lays an order out as a PDF invoice, as sheets that each take a batch of order lines or as one
 * roll page, and can start building and previewing it in the background. pagedDocument receives
 * both layouts as callbacks from document(). The sheets combine header, table and footer builders,
 * while the roll page writes its sections into one column in printing order. Amounts in both pass
 * through formatCurrency, and the totals are the order's own stored figures rather than sums made
 * here. Images come from pictures(), so build() has to load them before document() runs.
 */
#include "services/printing/Invoice.h"

#include "core/format/Format.h"
#include "core/i18n/Translator.h"
#include "core/messages/Detached.h"
#include "models/delivery/Customer.h"
#include "models/people/User.h"
#include "services/printing/PageFormats.h"
#include "services/printing/PdfParts.h"

#include <QCoroTask>

using namespace Qt::StringLiterals;
using namespace pdf;
using namespace printdoc;

namespace {

// An unset product list counts as empty, so the layouts can loop over the result directly.
QList<OrderProduct> invoiceLines(const Order &order)
{
    return order.products.value_or(QList<OrderProduct> {});
}

} // namespace

Invoice::Invoice(Order order_, Printer printer_, QString language)
    : OfficeDocument(std::move(printer_), std::move(language))
    , order(std::move(order_))
{
}

// Prefers the linked customer's name and falls back to the name written on the order when there is
// no customer or that name is empty.
QString Invoice::customerName() const
{
    if (order.customer && !order.customer->name.isEmpty())
        return order.customer->name;
    return order.customerName;
}

QString Invoice::title() const
{
    return order.reference + u' ' + customerName();
}

// Every amount on the invoice goes through here, so sheet and roll show money the same way, in the
// form the printer record asks for.
QString Invoice::formatCurrency(double amount) const
{
    return moneyText(printer, amount);
}

QString Invoice::what() const
{
    return u"The invoice of "_s + order.reference;
}

// The callbacks hold a plain pointer to this invoice, which must outlive any use of them.
Document Invoice::document() const
{
    return pagedDocument<OrderProduct>(
        title(), printer, invoiceLines(order), [this](const PageFormat &f) { return getPOSPage(f); },
        [this](const PageFormat &f, const QList<OrderProduct> &lines, bool last) {
            return getPage(f, lines, last);
        });
}

PageSet Invoice::getPage(const PageFormat &format, const QList<OrderProduct> &lines, bool last) const
{
    PageSet set = sheetPageSet(printer, format, pictures(), true,
        printer.showTableHeader ? buildHeader() : NodePtr {}, contentTable(lines),
        last ? QList<NodePtr> { contentFooter(), termsAndConditions() } : QList<NodePtr> {});
    // Set after sheetPageSet returns, so this theme replaces whatever the set came with. Texts
    // with no style of their own, such as the smaller rows of contentFooter, rely on it.
    set.theme = TextStyle { .size = printer.bodySize, .color = colorOf(printer.bodyColor) };
    return set;
}

NodePtr Invoice::buildHeader() const
{
    return sheetHeader(printer, pictures(), tr_(u"INVOICE"_s), dateWidget(), customerWidget());
}

NodePtr Invoice::dateWidget() const
{
    // The creation time is turned into local time before it is formatted, so an order made at
    // 23:30 UTC falls on the next day where the clock is one hour ahead.
    const QString date = formatDateToLocale(order.createdDate().toLocalTime().dateTime, m_language, true);
    return referenceBlock(printer, tr_(u"Order Ref #"_s), order.reference, date);
}

NodePtr Invoice::customerWidget() const
{
    // The customer's phone is preferred, then the order's contact phone, and an empty string when
    // neither is set.
    QString phone;
    if (order.customer && !order.customer->phone.isEmpty())
        phone = order.customer->phone;
    else
        phone = order.contactPhone.value_or(QString());
    const PartyBox bill { tr_(u"Bill To:"_s), customerName(), { phone, order.getAddress() } };
    const PartyBox payable { tr_(u"Payable to :"_s), printer.shopName,
        { printer.shopPhone, printer.shopAddress } };
    return partiesRow(printer, bill, payable);
}

NodePtr Invoice::contentTable(const QList<OrderProduct> &lines) const
{
    const double b = printer.bodySize;
    // Four columns matched by position across header, widths, aligns and the row cells below;
    // change them together.
    TableNode table {
        .header = { tr_(u"Label"_s), tr_(u"QTY"_s), tr_(u"Price"_s), tr_(u"Total"_s) },
        .widths = { 300, 100, 200, 200 },
        .aligns = { Align::Start, Align::Center, Align::End, Align::End },
        .headerStyle = { .size = b, .bold = true, .color = colorOf(printer.tableHeaderColor) },
        .cellStyle = { .size = b, .color = colorOf(printer.tableCellColor) },
        .headerFill = colorOf(printer.tableHeaderBGColor),
        .headerRadius = 2,
        .stripe = colorOf(printer.stripeColor),
        .border = printer.showTableBorder ? colorOf(printer.tableBorderColor) : QColor(),
    };
    for (const OrderProduct &line : lines) {
        QString label = line.getTitle();
        // With details on, the label grows inside its cell: title, SKU if there is one, an added
        // line break, then the asset codes. The title Phone with SKU P-1 and code A1 reads Phone,
        // P-1, a blank line, A1.
        if (printer.showProductDetails) {
            const QString sku = line.getSku();
            if (!sku.isEmpty())
                label += u'\n' + sku;
            label += u'\n';
            // A line without stock yields no codes, and the stock is dereferenced only when
            // present.
            const QStringList assets = line.stock ? stockAssetCodes(*line.stock) : QStringList();
            if (!assets.isEmpty())
                label += u'\n' + assets.join(u'\n');
        }
        table.rows.append({ label, QString::number(line.quantity), formatCurrency(line.price),
            formatCurrency(line.totalPrice) });
    }
    return make(table);
}

NodePtr Invoice::contentFooter() const
{
    // The label goes through tr_ in here, so callers pass the English text untranslated. Without a
    // style, both texts take the page theme.
    const auto amount = [this](const QString &label, double value, TextStyle style = {}) {
        return spreadRow(text(tr_(label), style), text(formatCurrency(value), style));
    };
    QList<NodePtr> rows { amount(u"Sub Total:"_s, order.total) };
    // A fee of zero drops its row together with the gap above it, while the discount row below is
    // printed even at zero.
    if (order.transport > 0)
        rows.append({ gap(5), amount(u"Delivery fee:"_s, order.transport) });
    rows.append({ gap(5), amount(u"Discount:"_s, order.reduction) });
    const double paid = order.getTotalPayments();
    // Shown only for an order marked as advanced that is not yet fully paid. With an order total
    // of 10000 and 4000 paid the row reads 4000; once 10000 is paid it disappears. getPOSPage
    // applies the same test, so keep the two in step.
    if (order.advanced && paid < order.orderTotal)
        rows.append({ gap(5), amount(u"Advanced:"_s, paid) });
    rows.append(divider(printer.stripeColor));
    // The total is the stored orderTotal and is not worked out from the rows above.
    rows.append(amount(u"Total:"_s, order.orderTotal,
        { .size = printer.h2Size, .bold = true, .color = colorOf(printer.h2Color) }));
    return totalsBlock(printer, rows);
}

NodePtr Invoice::termsAndConditions() const
{
    return termsBlock(printer, order.reference, printer.stripeColor);
}

// Fills one breakable column with all the order's lines at once, so there is no batch and no last
// flag here. Sections are appended in the order they print, and most optional ones bring their own
// leading gap, so skipping one leaves no hole.
PageSet Invoice::getPOSPage(const PageFormat &format) const
{
    const double b = printer.bodySize;
    const QColor cell = colorOf(printer.tableCellColor);
    PageSet set { .format = format };
    set.theme = TextStyle { .size = b, .color = colorOf(printer.bodyColor) };
    set.background = pageBackground(printer, pictures(), true);
    set.contentPadding = contentPadding(printer);

    const TextStyle bold1 { .size = b + 1, .bold = true };
    // Takes ready text on both sides and a single style. amountRow below formats the number
    // itself, aligns it to the end and lets label and value differ in style.
    const auto both = [&](const QString &label, const QString &value, const TextStyle &style) {
        return spreadRow(text(label, style), text(value, style));
    };
    const auto amountRow
        = [&](const QString &label, double value, const TextStyle &labelStyle, const TextStyle &valueStyle) {
              RowNode row { .spread = Spread::Between };
              row.items = { { text(label, labelStyle), 1 }, { gap(0, 10) },
                  { text(formatCurrency(value), valueStyle, Align::End) } };
              return make(row);
          };

    QList<NodePtr> c = rollShopHeading(printer, pictures(), 2 * b, true);
    c.append(text(tr_(u"INVOICE"_s), { .size = b + 4, .bold = true }, Align::Center, true));
    c.append(both(tr_(u"Ref:"_s), order.reference, bold1));
    c.append(gap(1));
    const QString date
        = formatDateToShortLocale(order.createdDate().toLocalTime().dateTime, m_language, true);
    c.append(both(tr_(u"Order Date:"_s), date, bold1));
    // The warehouse may be missing, so its code is read only behind this test.
    if (order.warehouse)
        c.append({ gap(1), both(tr_(u"Branch:"_s), order.warehouse->code, bold1) });
    c.append({ gap(3), divider(printer.stripeColor) });
    c.append(text(tr_(u"Items"_s), bold1));
    if (printer.showProducts) {
        c.append(gap(2));
        const QList<OrderProduct> lines = invoiceLines(order);
        const QColor stripe = colorOf(printer.stripeColor);
        // The index is needed for the striping: rows 0, 2 and 4 get the stripe colour, rows 1 and
        // 3 an invalid QColor, which means no fill.
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const OrderProduct &line = lines.at(i);
            const TextStyle cellText { .size = b, .color = cell };
            // The left side stacks the title over quantity and unit price, as in 2 X followed by
            // the price; the line's total stands on the right.
            const NodePtr left = column({ text(line.getTitle(), cellText, Align::Start, false, 2),
                text(QString::number(line.quantity) + u" X "_s + formatCurrency(line.price), cellText) });
            RowNode row { .spread = Spread::Between, .valign = VAlign::Center };
            row.items = { { left, 1 }, { gap(0, 10) },
                { text(formatCurrency(line.totalPrice), { .size = b, .bold = true, .color = cell },
                    Align::End) } };
            c.append(make(BoxNode { .child = make(row),
                .padding = Edges::all(2),
                .fill = i % 2 == 0 ? stripe : QColor(),
                .fullWidth = true }));
        }
        c.append(gap(3));
    }
    c.append({ text(tr_(u"Summary"_s), bold1), gap(2) });
    c.append({ amountRow(tr_(u"Sub Total"_s), order.total, bold1, bold1), gap(1) });
    // Discount and delivery fee each appear only above zero, and their trailing gap goes with
    // them.
    if (order.reductionPrice > 0)
        c.append({ amountRow(tr_(u"Discount"_s), order.reductionPrice, bold1, bold1), gap(1) });
    if (order.transport > 0)
        c.append({ amountRow(tr_(u"Delivery fee"_s), order.transport, { .size = 8, .bold = true }, bold1),
            gap(1) });
    c.append(gap(2));
    const TextStyle bold2 { .size = b + 2, .bold = true };
    c.append(amountRow(tr_(u"Total"_s), order.orderTotal, bold2, bold2));
    c.append(divider(printer.stripeColor));
    // Both cash rows depend on the change given back, so an order with no change prints neither.
    if (order.cashReturned > 0) {
        c.append({ both(tr_(u"Cash received"_s), formatCurrency(order.cashReceived), bold1), gap(1),
            both(tr_(u"Cash returned"_s), formatCurrency(order.cashReturned), bold1) });
    }
    const double paid = order.getTotalPayments();
    if (order.advanced && paid < order.orderTotal)
        c.append({ gap(1), both(tr_(u"Advanced"_s), formatCurrency(paid), bold1) });
    if (!order.paymentMethod.isEmpty())
        c.append({ gap(1), both(tr_(u"Payment method"_s), order.paymentMethod, bold1) });
    c.append(divider(printer.stripeColor));
    const TextStyle line1 { .size = b + 1 };
    c.append({ text(tr_(u"Customer"_s), bold1), gap(1) });
    // The name is filled in through the @name placeholder, so a translation can put it wherever
    // its wording needs it. Phone and WhatsApp below work the same way.
    c.append(text(tr_(u"Name: @name"_s, { { u"name"_s, customerName() } }), line1));
    if (order.customer && !order.customer->phone.isEmpty())
        c.append({ gap(1), text(tr_(u"Tel: @tel"_s, { { u"tel"_s, order.customer->phone } }), line1) });
    if (order.customer && !order.customer->whatsapp.isEmpty())
        c.append({ gap(1),
            text(tr_(u"WhatsApp: @whatsapp"_s, { { u"whatsapp"_s, order.customer->whatsapp } }), line1) });
    const QString address = order.getAddress();
    if (!address.isEmpty())
        c.append({ gap(1), text(tr_(u"Address"_s), bold1), gap(1), text(address, line1) });
    // Needs both the printer setting and a creator on the order; the second test also guards the
    // dereference. The cashier below follows the same pattern with the validator.
    if (printer.showCreator && order.creator)
        c.append({ gap(1), text(tr_(u"Initiator"_s), bold1), gap(1), text(order.creator->name, line1) });
    if (printer.showCashier && order.validator)
        c.append({ gap(1), text(tr_(u"Cashier"_s), bold1), gap(1), text(order.validator->name, line1) });
    // The bars carry the numeric id, not the reference, and digits are always within what Code 39
    // can encode. An order without an id gets no barcode. The height follows the text: a body size
    // of 10 gives 30.
    if (printer.showBarcode && order.id) {
        const NodePtr code = make(BarcodeNode { .symbology = Symbology::Code39,
            .data = QString::number(*order.id),
            .color = colorOrBlack(printer.bodyColor),
            .textBelow = true,
            .textStyle = { .size = b, .color = colorOf(printer.bodyColor) } });
        c.append({ gap(3), make(BoxNode { .child = code, .height = 3 * b, .fullWidth = true }) });
    }
    if (printer.showQrcode) {
        // The code holds a path without a host, so whatever scans it must know where to look it
        // up. Shop 7 and reference A-7 give /businesses/7/orders/A-7.
        const QString path
            = u"/businesses/"_s + QString::number(order.shopId) + u"/orders/"_s + order.reference;
        const NodePtr qr = make(BarcodeNode { .symbology = Symbology::Qr,
            .data = path,
            .color = colorOrBlack(printer.bodyColor),
            .qrLevel = 0 });
        // The inner box fixes the code at 100 by 100, and the outer one spans the full width so
        // that it can be centred.
        c.append({ gap(3),
            make(BoxNode { .child = make(BoxNode { .child = qr, .width = 100, .height = 100 }),
                .fullWidth = true,
                .align = Align::Center }) });
    }
    c.append(rollClosing(printer, pictures()));

    // The list is copied into the column, so anything appended to c after this would not be
    // printed.
    set.content = { make(ColumnNode { .children = c, .breakable = true }) };
    return set;
}

void generateInvoice(Printer printer, Order order, QString language)
{
    // Shared ownership lets the invoice outlive this call, which may return before the PDF is
    // built.
    auto invoice = std::make_shared<Invoice>(std::move(order), std::move(printer), std::move(language));
    // The lambda captures nothing and takes the invoice as a parameter, because a coroutine keeps
    // its parameters in its own frame. A capture would live in the temporary closure and dangle
    // once that is destroyed at the end of this statement.
    startDetached(
        [](std::shared_ptr<Invoice> held) -> QCoro::Task<bool> {
            QCoro::Task<bool> built = held->buildPdf();
            const bool opened = co_await built;
            co_return opened;
        }(invoice),
        u"building an invoice"_s);
}
