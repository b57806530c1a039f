/*
 * Turns one order into the texts, lists and yes-or-no answers an order card shows, and carries out
 * the card's actions. setOrder, setShopView, setShowLinks, setView and setTerm store a value and
 * emit changed; the getters keep no result and work it out from m_order at each call. Actions such
 * as nextStep and cancel first ask the same test that shows their button, then hand the order to
 * the controller. New returns and deliveries go through m_followUps instead. A saved payment comes
 * in through paymentSaved, which updates the controller and leaves m_order as it is.
 */
#include "features/orders/pages/widgets/OrderCardModel.h"

#include "controllers/CardInfoRow.h"
#include "controllers/DataController.h"
#include "core/format/Format.h"
#include "core/i18n/Translator.h"
#include "core/messages/Detached.h"
#include "core/messages/Navigation.h"
#include "features/orders/controllers/OrderController.h"
#include "features/orders/pages/OrderRows.h"
#include "features/orders/pages/PaymentFormModel.h"
#include "models/catalogue/Collection.h"
#include "models/catalogue/Photo.h"
#include "models/catalogue/Product.h"
#include "models/catalogue/Variant.h"
#include "models/delivery/Customer.h"
#include "models/people/User.h"
#include "models/sales/Return.h"
#include "models/shop/Campaign.h"
#include "models/shop/Medium.h"
#include "models/shop/Promotion.h"
#include "models/shop/Sell.h"
#include "models/shop/Shop.h"
#include "models/shop/Source.h"
#include "models/stocks/Stock.h"
#include "models/stocks/Trackable.h"
#include "models/support/RecordContext.h"
#include "platform/ProgramServices.h"
#include "utils/Links.h"
#include "utils/Permissions.h"
#include "utils/ShellHelpers.h"

namespace {

// The stock's own photo wins when it has one. After that the first record present decides alone: a
// line with a variant never goes on to the product's picture, even when the variant has no photo.
QString cardLinePicture(const OrderProduct &line)
{
    if (line.stock) {
        const QString own = line.stock->getPhoto();
        if (!own.isEmpty())
            return own;
    }
    if (line.variant)
        return line.variant->photo && line.variant->photo->url ? *line.variant->photo->url : QString();
    if (line.product)
        return line.product->getPhotoUrl();
    return line.collection ? line.collection->getPhotoUrl() : QString();
}

// What a tap on a line's picture opens: "product" (with the collection it
// was sold in), "collection", or "" for nothing.
struct CardLineTarget
{
    QString opens = {};
    Product product = {};
    Collection collection = {};
};

// The line's type must agree with a record it really holds, else the target stays empty and opens
// nothing. A variant opens the product it belongs to, without a collection.
CardLineTarget cardLineTarget(const OrderProduct &line)
{
    if (line.type == u"product" && line.product)
        return { QStringLiteral("product"), *line.product,
            line.collection ? *line.collection : Collection {} };
    if (line.type == u"variant" && line.variant && line.variant->product)
        return { QStringLiteral("product"), *line.variant->product, Collection {} };
    if (line.type == u"collection" && line.collection)
        return { QStringLiteral("collection"), Product {}, *line.collection };
    return {};
}

QString cardLineTitle(const OrderProduct &line)
{
    // Trimmed for the test only: a title of spaces counts as missing, while a real one is returned
    // with its spaces.
    const QString own = line.getTitle().trimmed();
    if (!own.isEmpty())
        return line.getTitle();
    if (line.product && !line.product->title.isEmpty())
        return line.product->title;
    if (line.collection && !line.collection->title.isEmpty())
        return line.collection->title;
    if (line.sell && !line.sell->getTitle().isEmpty())
        return line.sell->getTitle();
    return tr_("Unknown");
}

} // namespace

OrderCardModel::OrderCardModel(QObject *parent)
    : QObject(parent)
    , m_followUps(OrderFollowUps::programUses())
{
}

void OrderCardModel::setController(OrderController *controller)
{
    m_controller = controller;
}

void OrderCardModel::classBegin()
{
    // A controller set beforehand is kept. The lookup may find none, so the code that uses the
    // controller tests it first.
    if (!m_controller)
        m_controller = ProgramServices::of(this).find<OrderController>();
}

void OrderCardModel::setFollowUps(OrderFollowUps::Uses uses)
{
    m_followUps = std::move(uses);
}

void OrderCardModel::setOrder(const Order &order)
{
    // Emitted without comparing, unlike the setters below, so the same order handed over again
    // with new contents is shown anew.
    m_order = order;
    Q_EMIT changed();
}

void OrderCardModel::setShopView(bool on)
{
    if (m_shopView == on)
        return;
    m_shopView = on;
    Q_EMIT changed();
}

void OrderCardModel::setShowLinks(bool on)
{
    if (m_showLinks == on)
        return;
    m_showLinks = on;
    Q_EMIT changed();
}

void OrderCardModel::setView(const QString &view)
{
    if (m_view == view)
        return;
    m_view = view;
    Q_EMIT changed();
}

void OrderCardModel::setTerm(const QString &term)
{
    if (m_term == term)
        return;
    m_term = term;
    Q_EMIT changed();
}

QString OrderCardModel::price(double amount) const
{
    return formatPrice(m_order.currencyCode, amount);
}

QString OrderCardModel::logoOf(const QString &code)
{
    return paymentLogoOf(code);
}

QString OrderCardModel::headerTitle() const
{
    // The shop sees what the order is worth, its customer sees which shop it came from. The avatar
    // below follows the same split.
    if (m_shopView)
        return price(m_order.orderTotal);
    return m_order.shop ? m_order.shop->title : QString();
}

QString OrderCardModel::avatarUrl() const
{
    if (m_shopView)
        return m_order.getPhoto();
    return m_order.shop ? m_order.shop->image : QString();
}

QString OrderCardModel::branchCode() const
{
    return m_shopView && m_order.warehouse ? m_order.warehouse->code : QString();
}

QStringList OrderCardModel::logos() const
{
    return logosOf(m_order);
}

// With exactly one payment the order's method is left out, as that payment's logo stands for it.
// At most four payments are shown: a method with no payment gives one logo, with one payment still
// one, and with six payments five.
QStringList OrderCardModel::logosOf(const Order &order)
{
    QStringList out;
    if (!order.paymentMethod.isEmpty() && order.payments.size() != 1)
        out.append(logoOf(order.paymentMethod));
    for (qsizetype i = 0; i < order.payments.size() && i < 4; ++i)
        out.append(logoOf(order.payments.at(i).operator_));
    return out;
}

QString OrderCardModel::subtitle() const
{
    return subtitleOf(m_order, this);
}

// Static, so a list can ask for any order's subtitle; the context serves only to find the
// language. Reference "A12" gives "#A12" and the date on the first line and the title on the
// second. Without a reference the title stands alone, with no empty line above it.
QString OrderCardModel::subtitleOf(const Order &order, const QObject *context)
{
    QStringList parts;
    if (!order.reference.isEmpty()) {
        const QDateTime created = order.createdDate().dateTime;
        parts.append(u'#' + order.reference + u' ' + formatDateToShortLocale(created, cardLanguage(context)));
    }
    const QString title = order.getTitle();
    if (!title.isEmpty())
        parts.append(title);
    return parts.join(u'\n');
}

int OrderCardModel::lineCount() const
{
    // Counts the order's lines whatever the search term, so it can be more than lines() returns.
    return m_order.products ? int(m_order.products->size()) : 0;
}

QVariantList OrderCardModel::lines() const
{
    QVariantList out;
    if (!m_order.products)
        return out;
    const QString term = m_term.toLower();
    for (const OrderProduct &line : *m_order.products) {
        if (!line.getTitle().toLower().contains(term))
            continue;
        QStringList items;
        for (const Product &inner : line.products)
            items.append(QString::number(inner.quantity) + u' ' + inner.title);
        QVariantList assets;
        for (const Trackable &asset : line.trackables.value_or(QList<Trackable> {}))
            assets.append(QVariant::fromValue(asset));
        // The variant's name is given only for a line without a stock record.
        const bool variantName = line.variant && !line.stock;
        const CardLineTarget target = cardLineTarget(line);
        out.append(QVariant::fromValue(OrderCardLine {
            .title = cardLineTitle(line),
            .picture = cardLinePicture(line),
            .branch = line.warehouse ? line.warehouse->code : QString(),
            .hasBranch = line.warehouse.has_value(),
            .variant = variantName ? line.variant->getName() : QString(),
            .quantity = QString::number(line.quantity) + QStringLiteral(" x ") + price(line.price),
            .total = price(line.totalPrice),
            .items = items,
            .assets = assets,
            .opens = target.opens,
            .product = target.product,
            .collection = target.collection,
        }));
    }
    return out;
}

bool OrderCardModel::showLinesHeader() const
{
    // Builds the filtered lines, so a term that matches none hides the header as well.
    return m_view == u"products" && !lines().isEmpty();
}

QString OrderCardModel::longDate() const
{
    return formatDateToLocale(m_order.createdDate().dateTime, cardLanguage(this));
}

QVariantList OrderCardModel::deliveries() const
{
    QVariantList out;
    for (const Delivery &d : m_order.deliveries)
        out.append(QVariant::fromValue(OrderFollowUpLine {
            .reference = d.reference, .status = d.getStatusText(), .amount = price(d.totalAmount) }));
    return out;
}

QVariantList OrderCardModel::returns() const
{
    QVariantList out;
    for (const Return &r : m_order.returns.value_or(QList<Return> {}))
        out.append(QVariant::fromValue(OrderFollowUpLine {
            .reference = r.getTitle(), .status = r.getStatusText(), .amount = price(r.totalAmount) }));
    return out;
}

// Goes through the same list in the same order as deliveries(), leaving nothing out, so an index
// in one is the same delivery in the other. returns() and returnRecords() pair up in the same way;
// a change to one loop must be made to its partner.
QVariantList OrderCardModel::deliveryRecords() const
{
    QVariantList out;
    for (const Delivery &d : m_order.deliveries)
        out.append(QVariant::fromValue(d));
    return out;
}

QVariantList OrderCardModel::returnRecords() const
{
    QVariantList out;
    for (const Return &r : m_order.returns.value_or(QList<Return> {}))
        out.append(QVariant::fromValue(r));
    return out;
}

// Keeps the part before the underscore: "fr_FR" gives "fr". Without a translator, or with an empty
// locale name, the dates are written in English.
QString cardLanguage(const QObject *context)
{
    const Translator *t = ProgramServices::findFor<Translator>(context);
    const QString locale = t ? t->localeName() : QString();
    const QString language = locale.section(QLatin1Char('_'), 0, 0);
    return language.isEmpty() ? QStringLiteral("en") : language;
}

// Takes the payments and the currency apart from any order, so it needs no card; the context is
// used for the language of the dates.
QVariantList paymentLinesOf(
    const QList<Payment> &payments, const QString &currencyCode, const QObject *context)
{
    QVariantList out;
    const QString language = cardLanguage(context);
    for (const Payment &p : payments)
        out.append(QVariant::fromValue(OrderPaymentLine { .logo = paymentLogoOf(p.operator_),
            .amount = formatPrice(currencyCode, p.amount),
            .date = formatDateToLocale(p.createdDate().dateTime, language),
            .paid = p.isPaid() }));
    return out;
}

QVariantList OrderCardModel::payments() const
{
    return paymentLinesOf(m_order.payments, m_order.currencyCode, this);
}

bool OrderCardModel::showAddPayment() const
{
    // All three must hold. An order of 6000 with 6000 paid leaves 0, so the button goes once
    // nothing is left.
    return m_order.isAdmin() && ::can(QStringLiteral("add"), QStringLiteral("Payment"))
        && PaymentFormModel::leftToPay(m_order) > 0;
}

QString OrderCardModel::phoneNumber() const
{
    if (m_order.customer && !m_order.customer->phone.isEmpty())
        return m_order.customer->phone;
    return m_order.contactPhone.value_or(QString());
}

// The customer's WhatsApp number, else whatever phoneNumber() finds, which may be the order's
// contact phone or empty.
QString OrderCardModel::summaryNumber() const
{
    if (m_order.customer && !m_order.customer->whatsapp.isEmpty())
        return m_order.customer->whatsapp;
    return phoneNumber();
}

QVariantList OrderCardModel::infoRows() const
{
    QVariantList out;
    const Order &o = m_order;
    // The total is repeated here only when there is a delivery fee.
    if (o.transport > 0) {
        out.append(cardrows::row(tr_("Delivery fee"), price(o.transport)));
        out.append(cardrows::row(tr_("Order total"), price(o.orderTotal)));
    }
    if (o.cashReceived > 0)
        out.append(cardrows::row(tr_("Cash received"), price(o.cashReceived)));
    // Change handed back: 10000 received on a total of 8500 shows 1500. Exact cash shows no row.
    if (o.cashReceived > o.orderTotal)
        out.append(cardrows::row(tr_("Cash returned"), price(o.cashReceived - o.orderTotal)));
    if (o.advanced)
        out.append(cardrows::row(tr_("Payments"), price(o.getTotalPayments())));
    cardrows::appendStaffOf(out, o);
    // Shows "-" for an empty value, so a campaign or source that is set but has no name still has
    // its row.
    const auto named = [&out](const QString &label, const QString &value) {
        out.append(cardrows::row(label, value.isEmpty() ? QStringLiteral("-") : value));
    };
    if (o.campaign)
        named(tr_("Campaign"), o.campaign->title);
    if (o.medium)
        named(tr_("Network"), o.medium->name);
    if (o.source)
        named(tr_("Source"), o.source->name);
    if (o.promotion)
        named(tr_("Promotion"), o.promotion->name);
    const QString phone = phoneNumber();
    if (!phone.isEmpty())
        out.append(cardrows::row(tr_("Phone"), phone, QStringLiteral("phone")));
    // Since summaryNumber() falls back to the phone, this row also appears for a customer with a
    // phone alone.
    const QString whatsapp = summaryNumber();
    if (!whatsapp.isEmpty())
        out.append(cardrows::row(tr_("WhatsApp"), whatsapp, QStringLiteral("whatsapp")));
    return out;
}

bool OrderCardModel::showCancel() const
{
    const qint64 status = m_order.status;
    // An order not yet saved, with no id or an id of 0, can be cancelled whatever its status; a
    // saved one only while Paid or Placed.
    return m_shopView
        && (status == OrderStatus::Paid || status == OrderStatus::Placed || m_order.id.value_or(0) == 0);
}

// Both ends of the range count, from Placed to Processed, which relies on the status numbers
// rising with the steps.
bool OrderCardModel::showNextStep() const
{
    // A status without a next step offers no button: its label would be "-".
    return m_shopView && m_order.id.value_or(0) != 0 && m_order.status >= OrderStatus::Placed
        && m_order.status <= OrderStatus::Processed && m_order.hasAction();
}

bool OrderCardModel::showEdit() const
{
    // An order without an id can be edited at any status, a saved one only below Validated.
    return m_order.isAdmin() && (!m_order.id || m_order.status < OrderStatus::Validated);
}

bool OrderCardModel::showShare() const
{
    return m_showLinks && m_order.id.value_or(0) > 0;
}

bool OrderCardModel::showView() const
{
    // Asks for what showShare() does and an admin besides, so the view button never appears
    // without the share button.
    return m_order.isAdmin() && showShare();
}

bool OrderCardModel::showPrint() const
{
    return m_order.isAdmin();
}

bool OrderCardModel::receptionByBuyer() const
{
    const RecordContext &context = RecordContext::current();
    // The test for 0 matters: without it, an order whose userId is 0 would match a user id of 0.
    return context.isSignedIn() && context.signedInUserId() != 0
        && m_order.userId == context.signedInUserId();
}

// Offered in the shop view once the order is Sent, to whoever may receive it: the user on the
// order, its receiver or its customer.
bool OrderCardModel::showReception() const
{
    if (!m_shopView || m_order.status != OrderStatus::Sent)
        return false;
    const RecordContext &context = RecordContext::current();
    const qint64 me = context.isSignedIn() ? context.signedInUserId() : 0;
    // Stops here for nobody signed in, as 0 would equal the empty ids compared below.
    if (me == 0)
        return false;
    const bool receiver = m_order.receiver && m_order.receiverId != 0 && m_order.receiverId == me;
    // typeId is compared only when the type is "user", as the same number under another type would
    // be a different record.
    const bool customer
        = m_order.customer && m_order.customer->type == u"user" && m_order.customer->typeId == me;
    return m_order.userId == me || receiver || customer;
}

bool OrderCardModel::showNewReturn() const
{
    // A return needs a Sent order and a delivery, below, a Validated one, so the two buttons are
    // never offered together.
    return m_order.isAdmin() && ::can(QStringLiteral("edit"), QStringLiteral("Return"))
        && m_order.status == OrderStatus::Sent;
}

bool OrderCardModel::showNewDelivery() const
{
    return m_order.isAdmin() && ::can(QStringLiteral("create"), QStringLiteral("Delivery"))
        && m_order.status == OrderStatus::Validated;
}

QString OrderCardModel::shareLink() const
{
    return controller() ? controller()->shareLink(m_order) : QString();
}

QString OrderCardModel::summaryMessage() const
{
    const Order &o = m_order;
    // The customer record's name comes first, then the name written on the order.
    QString name = o.customer ? o.customer->name : QString();
    if (name.isEmpty())
        name = o.customerName;
    const QString shop = o.shop && !o.shop->title.isEmpty() ? o.shop->title : QStringLiteral("shop");
    // The names after each @ must match the keys of the map below. The text is also what tr_ is
    // handed as its key, so a change of wording here has to be made in the translations too.
    const QString key = QStringLiteral("Hello! _@name_,\nHere is a summary of your order on "
                                       "Quorvel.\n\nShop:.......*@shop*\nRef:........*@ref*\n"
                                       "Date:......*@date*\nTotal:......*@total*\n\nStatus:....*@status*\n\n*"
                                       "@message*\nView Order >>>> @link");
    return tr_(key,
        QVariantMap {
            { QStringLiteral("name"), name },
            { QStringLiteral("shop"), shop },
            { QStringLiteral("ref"), o.reference },
            { QStringLiteral("date"), formatDateToShortLocale(o.createdDate().dateTime, cardLanguage(this)) },
            { QStringLiteral("total"), price(o.orderTotal) },
            { QStringLiteral("status"), o.getStatusText() },
            { QStringLiteral("message"), o.getStatusDescription() },
            { QStringLiteral("link"), controller() ? controller()->viewLink(o) : QString() },
        });
}

void OrderCardModel::nextStep()
{
    // Asked again at the tap, not only when the button is drawn, so a call on an order past this
    // step does nothing. The actions below do the same with their own tests.
    if (controller() && showNextStep())
        controller()->action(m_order, false);
}

void OrderCardModel::cancel()
{
    if (controller() && showCancel())
        controller()->cancel(m_order);
}

void OrderCardModel::edit()
{
    if (controller() && showEdit())
        controller()->edit(m_order);
}

void OrderCardModel::viewOrder()
{
    // An order without an id is opened by its reference. Shop 7 and order 42 give
    // "/businesses/7/orders/42?&shop_id=7". Both values go in through one arg call, so a "%1"
    // inside a reference is not replaced.
    const QString key = m_order.id ? QString::number(*m_order.id) : m_order.reference;
    Navigation::to(
        QStringLiteral("/businesses/%1/orders/%2?&shop_id=%1").arg(QString::number(m_order.shopId), key));
}

void OrderCardModel::confirmReception(const QString &comment)
{
    if (controller() && showReception())
        controller()->received(m_order.id.value_or(0), comment);
}

void OrderCardModel::newReturn()
{
    // Needs no controller: the follow-up works with the uses held in m_followUps.
    if (showNewReturn())
        startDetached(
            OrderFollowUps::newReturn(m_followUps, m_order), QStringLiteral("order card: a new return"));
}

void OrderCardModel::newDelivery()
{
    if (showNewDelivery())
        startDetached(
            OrderFollowUps::newDelivery(m_followUps, m_order), QStringLiteral("order card: a new delivery"));
}

// The id comes as a double, the number type of JavaScript, which holds whole numbers exactly up to
// 2^53.
User OrderCardModel::staffMember(double userId) const
{
    return cardrows::staffMemberOf(m_order, userId);
}

void OrderCardModel::sendSummary()
{
    ShellHelpers().openwhatsapp(summaryNumber(), summaryMessage());
}

void OrderCardModel::call()
{
    const QString number = phoneNumber();
    // With no number the link would be a bare "tel:", so nothing is opened.
    if (!number.isEmpty())
        ShellHelpers().openLink(QStringLiteral("tel:") + number, true);
}

void OrderCardModel::paymentSaved(const Order &updated)
{
    if (!controller())
        return;
    // The updated order goes into the controller's list first, then the figures of its shop are
    // refreshed.
    controller()->addShopOrder(updated);
    controller()->refreshFigures(updated.shopId);
    // Both ids must exist before they are read and compared. The controller's current order is
    // replaced only when it is the one just paid; otherwise it stays, and notifyOrder() is called
    // instead.
    if (controller()->order().id && updated.id && *controller()->order().id == *updated.id)
        controller()->setOrder(updated);
    else
        controller()->notifyOrder();
}

#include "moc_OrderCardModel.cpp"
