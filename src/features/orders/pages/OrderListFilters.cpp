// The order list's filters: the chips of what is chosen, the filter sheet's
// tiles, its pickers (customers, staff, branches, sources…) paged from the
// server or the store, and what a tap chooses or clears.

#include "features/orders/pages/OrderListModel.h"

#include "controllers/DataController.h"
#include "controllers/SettingController.h"
#include "core/format/Format.h"
#include "core/i18n/Translator.h"
#include "core/messages/Detached.h"
#include "features/orders/controllers/OrderController.h"
#include "features/orders/pages/widgets/OrderCardModel.h"
#include "features/promotions/providers/PromotionsEndpoints.h"
#include "features/stocks/StockApp.h"
#include "models/procurement/Warehouse.h"
#include "platform/ProgramServices.h"
#include "providers/EndpointTable.h"
#include "providers/Provider.h"
#include "services/LanguageService.h"
#include "widgets/paging/StorePageSource.h"

#include <QCoro/QCoroTask>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Payment chips take kBlue and the other chips kLightBlue, apart from status chips, which bring
// their own colour.
const QString kLightBlue = u"#03A9F4"_s;
const QString kBlue = u"#2196F3"_s;

QString orderListLanguage(const QObject *context)
{
    // Without a language service in reach of the context, dates are written in English.
    LanguageService *language = ProgramServices::findFor<LanguageService>(context);
    return language ? language->loadLanguageFromBox() : u"en"_s;
}

QString paymentLogo(const QString &code)
{
    // Codes are compared exactly, case included; a code not listed here gets the general logo.
    if (code == u"MTNMOMO")
        return u"assets/images/CM_MTNMOBILEMONEY.png"_s;
    if (code == u"ORANGEMONEY")
        return u"assets/images/CM_ORANGEMONEY.png"_s;
    if (code == u"CASH")
        return u"assets/images/CASH.png"_s;
    return u"assets/images/logos/logo.png"_s;
}

QString staffName(const Administrator &member)
{
    // A member without a title is shown by username, so the chip or picker row is not left blank
    // on that account.
    const QString name = member.getTitle();
    return name.isEmpty() ? member.username : name;
}

// The index is the record's position in the list of its kind when the chips were built. removeChip
// takes the same kind and index back, so chips have to be built again after a list changes.
QVariant chip(
    const QString &kind, int index, const QString &label, const QString &color, const QString &image = {})
{
    return QVariant::fromValue(
        OrderFilterChip { .kind = kind, .index = index, .label = label, .color = color, .image = image });
}

QVariant tile(const QString &kind, const QString &title, const QString &subtitle, bool chosen,
    const QString &image = {})
{
    return QVariant::fromValue(OrderFilterTile {
        .kind = kind, .title = title, .subtitle = subtitle, .chosen = chosen, .image = image });
}

// The key is what toggle gets back on a tap: a record's id in decimal digits, or the code itself
// for a payment method.
QVariant pickerRow(
    const QString &key, const QString &label, const QString &detail, bool chosen, const QString &color = {})
{
    return QVariant::fromValue(
        OrderPickerRow { .key = key, .label = label, .detail = detail, .chosen = chosen, .color = color });
}

// Any typed word in any of the fields, lowered; no text matches everything.
bool anyWordIn(const QString &text, const QStringList &fields)
{
    // Splitting keeps empty parts, so empty text yields one empty word, which is contained in any
    // field.
    const QStringList words = text.toLower().split(u' ');
    for (const QString &word : words)
        for (const QString &field : fields)
            if (field.toLower().contains(word))
                return true;
    return false;
}

// The whole text equals one field, or every word is in one of them.
bool everyWordIn(const QString &text, const QStringList &fields)
{
    const QString whole = text.toLower();
    for (const QString &field : fields)
        if (field.toLower() == whole)
            return true;
    // The words may be spread over the fields: "red 42" matches a title with "red" and a code with
    // "42", but not a record that has just one of them. This is narrower than anyWordIn, where one
    // word is enough.
    for (const QString &word : whole.split(u' ')) {
        bool found = false;
        for (const QString &field : fields)
            found = found || field.toLower().contains(word);
        if (!found)
            return false;
    }
    return true;
}

// Gives the first position with that id, or -1. The cast to qint64 lets one template serve records
// whose id types differ.
template<class T> int indexOfId(const QList<T> &list, qint64 id)
{
    for (int i = 0; i < list.size(); ++i)
        if (qint64(list.at(i).id) == id)
            return i;
    return -1;
}

// A branch's id is optional, so indexOfId does not fit it. A missing id counts as 0, here and
// wherever a branch is turned into a picker key.
int indexOfWarehouse(const QList<Warehouse> &list, qint64 id)
{
    for (int i = 0; i < list.size(); ++i)
        if (list.at(i).id.value_or(0) == id)
            return i;
    return -1;
}

// Matches by id, not by the whole record, so a record refreshed since it was chosen is still found
// and taken out. When added, it is copied: the filter then holds its own record and does not
// follow later changes in the hub.
template<class T> void toggleRecord(QList<T> &list, const T &record)
{
    const int at = indexOfId(list, qint64(record.id));
    if (at >= 0)
        list.removeAt(at);
    else
        list.append(record);
}

// The member pointer chooses which text is collected, such as a branch's code or a campaign's
// title, in the order in which the records were chosen.
template<class T> QStringList namesOf(const QList<T> &list, QString T::*member)
{
    QStringList out;
    for (const T &item : list)
        out.append(item.*member);
    return out;
}

// One server page of a picker's records, each handed to `merge`: the list
// of its kind (the same id replaced, any other appended).
template<class T, class Merge>
QCoro::Task<> fetchPickerPage(QPointer<OrderListModel> self, QString kind, const Endpoint *endpoint,
    Json payload, QString path, Merge merge)
{
    // The kind, payload and path are held by value because the coroutine goes on after its caller
    // has returned. The endpoint is just a pointer and must outlive the request.
    auto fetching = Provider::fetch<Page<T>>(*endpoint, { .payload = payload, .path = path });
    ApiResult<Page<T>> result = co_await fetching;
    // A page that fails leaves the rows and the paging as they were.
    if (!result.ok())
        co_return;
    // Merging comes before the check on self: the records belong to shared lists, so a page that
    // arrives after this model is gone is still kept. What follows needs the model.
    for (const T &record : result.value().data)
        merge(record);
    if (!self)
        co_return;
    Pagination next;
    // A reply without paging details counts as the last page: a zero in to makes pickerHasMore
    // answer false.
    if (result.value().meta)
        next = *result.value().meta;
    else
        next.to = 0;
    self->pickerPaged(kind, next);
}

// A stored page of a picker's records (offline); the source merges them
// into the hub.
QCoro::Task<> readPickerPage(
    QPointer<OrderListModel> self, QString kind, std::shared_ptr<StorePageSource> source, Pagination paging)
{
    // The coroutine's own shared pointer keeps the source alive until the page has been read.
    auto reading = source->page(paging);
    const QVariantList rows = co_await reading;
    if (!self)
        co_return;
    // The store gives rows without paging details, so the next page is counted here: after page 1
    // comes page 2. An empty page marks the end with a zero in to, which pickerHasMore looks for.
    Pagination next = paging;
    next.page = paging.page + 1;
    if (rows.isEmpty())
        next.to = 0;
    self->pickerPaged(kind, next);
}

// The hub's merge of records of type T, while the hub lasts.
template<class T> auto intoHub(QPointer<DataController> hub, void (DataController::*merge)(const T &))
{
    // Both captures are copies, so the function can outlast the call that made it. The guarded
    // pointer turns null when the hub is destroyed, and records arriving after that are dropped.
    return [hub, merge](const T &record) {
        if (hub)
            (hub.data()->*merge)(record);
    };
}

} // namespace

// ---- Chips -----------------------------------------------------------------------------

QVariantList OrderListModel::chips() const
{
    QVariantList out;
    if (!m_orders)
        return out;
    // The const is cast off below to reach accessors that hand out references, the same ones
    // toggle and removeChip write through. Nothing is changed by them here.
    const OrderController &c = *m_orders;
    const QList<qint64> &statuses = const_cast<OrderController &>(c).statuses();
    for (int i = 0; i < statuses.size(); ++i)
        out.append(chip(u"status"_s, i, Order::getStatusTextByStatus(statuses.at(i)),
            Order::getStatusColorByStatus(statuses.at(i))));
    const QStringList &methods = const_cast<OrderController &>(c).paymentMethods();
    for (int i = 0; i < methods.size(); ++i)
        out.append(chip(u"payment"_s, i, Order::getPaymentMethodFromCode(methods.at(i)), kBlue,
            paymentLogo(methods.at(i))));
    // There is one date range at most, so its chip has index 0, and removeChip ignores the index
    // for this kind.
    if (const_cast<OrderController &>(c).filterByDate()) {
        const QString lang = orderListLanguage(this);
        out.append(chip(u"date"_s, 0,
            formatDateToLocale(dateStart(), lang, false) + u" - "_s
                + formatDateToLocale(dateEnd(), lang, false),
            kLightBlue));
    }
    for (int i = 0; i < c.warehouses.size(); ++i)
        out.append(chip(u"warehouse"_s, i, c.warehouses.at(i).code, kLightBlue));
    for (int i = 0; i < c.customers.size(); ++i)
        out.append(chip(u"customer"_s, i, c.customers.at(i).name, kLightBlue, c.customers.at(i).getPhoto()));
    // The letter tells the roles apart, as one person may be chosen under several: a validator's
    // chip reads V- and then the name, with the letter translated.
    const auto staff = [&out](const QString &kind, const QString &letter, const QList<Administrator> &list) {
        for (int i = 0; i < list.size(); ++i)
            out.append(
                chip(kind, i, letter + u"-"_s + staffName(list.at(i)), kLightBlue, list.at(i).getPhoto()));
    };
    staff(u"validator"_s, tr_(u"V"_s), c.validators);
    staff(u"creator"_s, tr_(u"C"_s), c.creators);
    staff(u"processor"_s, tr_(u"P"_s), c.processors);
    staff(u"shipper"_s, tr_(u"S"_s), c.shippers);
    for (int i = 0; i < c.stocks.size(); ++i)
        out.append(chip(u"stock"_s, i, c.stocks.at(i).getTitle(), kLightBlue, c.stocks.at(i).getPhoto()));
    for (int i = 0; i < c.promotions.size(); ++i)
        out.append(chip(u"promotion"_s, i, tr_(u"Promo: "_s) + c.promotions.at(i).name, kLightBlue,
            c.promotions.at(i).getPhoto()));
    for (int i = 0; i < c.mediums.size(); ++i)
        out.append(chip(u"medium"_s, i, tr_(u"Net: "_s) + c.mediums.at(i).name, kLightBlue));
    for (int i = 0; i < c.sources.size(); ++i)
        out.append(chip(u"source"_s, i, tr_(u"Src:"_s) + c.sources.at(i).name, kLightBlue));
    for (int i = 0; i < c.campaigns.size(); ++i)
        out.append(chip(u"campaign"_s, i, tr_(u"Cam: "_s) + c.campaigns.at(i).title, kLightBlue));
    return out;
}

bool OrderListModel::hasFilters() const
{
    if (!m_orders)
        return false;
    OrderController &c = *m_orders;
    // Each list that gives chips counts, and so does the date flag. filterByStatus is read by its
    // property name; if there is no such property, Qt returns an invalid variant and toBool gives
    // false.
    return !c.statuses().isEmpty() || !c.paymentMethods().isEmpty() || !c.warehouses.isEmpty()
        || !c.customers.isEmpty() || !c.validators.isEmpty() || !c.creators.isEmpty()
        || !c.processors.isEmpty() || !c.shippers.isEmpty() || !c.stocks.isEmpty() || !c.promotions.isEmpty()
        || !c.mediums.isEmpty() || !c.sources.isEmpty() || !c.campaigns.isEmpty() || c.filterByDate()
        || c.property("filterByStatus").toBool();
}

// Drops one chosen value and loads the orders again at once, unlike toggle and setDate, which end
// at notifyFilters.
void OrderListModel::removeChip(const QString &kind, int index)
{
    if (!m_orders)
        return;
    OrderController &c = *m_orders;
    // Generic because the lists hold different types. The range check covers a chip drawn from a
    // list that has since become shorter: its tap then removes nothing.
    const auto drop = [index](auto &list) {
        if (index >= 0 && index < list.size())
            list.removeAt(index);
    };
    if (kind == u"status")
        drop(c.statuses());
    else if (kind == u"payment")
        drop(c.paymentMethods());
    else if (kind == u"date")
        c.filterByDate() = false;
    else if (kind == u"warehouse")
        drop(c.warehouses);
    else if (kind == u"customer")
        drop(c.customers);
    else if (kind == u"validator")
        drop(c.validators);
    else if (kind == u"creator")
        drop(c.creators);
    else if (kind == u"processor")
        drop(c.processors);
    else if (kind == u"shipper")
        drop(c.shippers);
    else if (kind == u"stock")
        drop(c.stocks);
    else if (kind == u"promotion")
        drop(c.promotions);
    else if (kind == u"medium")
        drop(c.mediums);
    else if (kind == u"source")
        drop(c.sources);
    else if (kind == u"campaign")
        drop(c.campaigns);
    // Reached for an unknown kind or a stale index too, so the orders are then loaded again with
    // the filters unchanged.
    notifyFilters();
    reload();
}

void OrderListModel::setDate(const QString &which, const QDateTime &date)
{
    if (!m_orders)
        return;
    // Choosing either end switches the date filter on, so both ends apply from then on, the other
    // one with the value it already had.
    m_orders->filterByDate() = true;
    // Any value other than start sets the end date.
    if (which == u"start")
        m_orders->dateStart() = date;
    else
        m_orders->dateEnd() = date;
    notifyFilters();
}

// ---- The filter sheet --------------------------------------------------------------------

QVariantList OrderListModel::tiles() const
{
    // Each kind gives exactly one tile whether or not something is chosen, so the tiles keep their
    // order and number. With nothing chosen the tile is a prompt with chosen false. Without an
    // order controller there are no tiles at all.
    QVariantList out;
    if (!m_orders)
        return out;
    OrderController &c = *m_orders;
    {
        // All chosen statuses are named in the one tile, joined by commas, in the order in which
        // they were tapped.
        QStringList texts;
        for (qint64 s : c.statuses())
            texts.append(Order::getStatusTextByStatus(s));
        out.append(c.statuses().isEmpty()
                ? tile(u"status"_s, tr_(u"Select a status"_s), tr_(u"Tap here to select a status"_s), false)
                : tile(u"status"_s, tr_(u"Status"_s), texts.join(u", "_s), true));
    }
    // The subtitle lists the codes themselves, whereas the payment chips translate them through
    // getPaymentMethodFromCode.
    out.append(c.paymentMethods().isEmpty()
            ? tile(u"payment"_s, tr_(u"Select a payment method"_s),
                tr_(u"Tap here to select a payment method"_s), false)
            : tile(u"payment"_s, tr_(u"Payment method"_s), c.paymentMethods().join(u", "_s), true));
    out.append(c.warehouses.isEmpty()
            ? tile(u"warehouse"_s, tr_(u"Branches"_s), tr_(u"Tap here to select a branch"_s), false)
            : tile(u"warehouse"_s, tr_(u"Branches"_s), namesOf(c.warehouses, &Warehouse::code).join(u", "_s),
                true));
    // Several customers may be chosen, but the tile draws the first alone; the chips show them
    // all.
    out.append(c.customers.isEmpty()
            ? tile(u"customer"_s, tr_(u"Select a customer"_s), tr_(u"Tap here to select a customer"_s), false)
            : tile(u"customer"_s, c.customers.first().name, c.customers.first().phone, true,
                c.customers.first().getPhoto()));
    // The four staff roles differ only in kind, texts and list. As with customers, the first
    // member chosen stands for the whole list.
    const auto staff = [&out](const QString &kind, const QString &title, const QString &prompt,
                           const QList<Administrator> &list) {
        out.append(list.isEmpty() ? tile(kind, title, prompt, false)
                                  : tile(kind, list.first().getTitle(), list.first().roleLabels(), true,
                                      list.first().getPhoto()));
    };
    staff(u"creator"_s, tr_(u"Select a creator"_s), tr_(u"Tap here to select a creator"_s), c.creators);
    staff(
        u"validator"_s, tr_(u"Select a validator"_s), tr_(u"Tap here to select a validator"_s), c.validators);
    staff(
        u"processor"_s, tr_(u"Select a processor"_s), tr_(u"Tap here to select a processor"_s), c.processors);
    staff(u"shipper"_s, tr_(u"Select a shipper"_s), tr_(u"Tap here to select a shipper"_s), c.shippers);
    out.append(c.stocks.isEmpty()
            ? tile(u"stock"_s, tr_(u"Select a product"_s), tr_(u"Tap here to select a product"_s), false)
            : tile(u"stock"_s, c.stocks.first().getTitle(),
                formatPrice(c.stocks.first().getCurrency(), c.stocks.first().getOriginalPrice()), true,
                c.stocks.first().getPhoto()));
    if (c.promotions.isEmpty()) {
        out.append(tile(
            u"promotion"_s, tr_(u"Select a promotion"_s), tr_(u"Tap here to select a promotion"_s), false));
    } else {
        // The reference points into the controller's list and is used up before anything could
        // change that list.
        const Promotion &first = c.promotions.first();
        const QString lang = orderListLanguage(this);
        out.append(tile(u"promotion"_s, first.name,
            formatDateToLocale(first.dateStart(), lang) + u" - "_s
                + formatDateToLocale(first.dateEnd(), lang),
            true, first.getPhoto()));
    }
    // The title is the first campaign's and the subtitle names all of them, the first included:
    // choosing A and then B gives A above "A, B". Sources and networks below work the same way.
    out.append(c.campaigns.isEmpty()
            ? tile(u"campaign"_s, tr_(u"Select a campaign"_s), tr_(u"Tap here to select a campaign"_s), false)
            : tile(u"campaign"_s, c.campaigns.first().title,
                namesOf(c.campaigns, &Campaign::title).join(u", "_s), true));
    out.append(c.sources.isEmpty()
            ? tile(u"source"_s, tr_(u"Select a source"_s), tr_(u"Tap here to select a source"_s), false)
            : tile(
                u"source"_s, c.sources.first().name, namesOf(c.sources, &Source::name).join(u", "_s), true));
    out.append(c.mediums.isEmpty()
            ? tile(u"medium"_s, tr_(u"Select a network"_s), tr_(u"Tap here to select a network"_s), false)
            : tile(
                u"medium"_s, c.mediums.first().name, namesOf(c.mediums, &Medium::name).join(u", "_s), true));
    return out;
}

// Builds the rows from records already held and asks nobody for more. loadPicker and
// loadMorePicker bring the records in, and pickerRowsChanged then tells the view to call this
// again. Whether a row is chosen is worked out afresh on each call.
QVariantList OrderListModel::pickerRows(const QString &kind, const QString &text) const
{
    QVariantList out;
    if (!m_orders)
        return out;
    OrderController &c = *m_orders;
    const qint64 shop = pickerShopId();
    if (kind == u"status") {
        // The settings' status table: it never asks the server.
        for (const QVariant &entry : m_settings ? m_settings->orderStatuses() : QVariantList {}) {
            const QVariantMap status = entry.toMap();
            const qint64 s = status.value(u"id"_s).toLongLong();
            const QString label = status.value(u"label"_s).toString();
            const QString color = status.value(u"color"_s).toString();
            // The text is sought as one piece in the number, label and colour run together,
            // without regard to case. Empty text is contained in any string, so it lists every
            // status.
            if ((QString::number(s) + label + color).toLower().contains(text.toLower()))
                out.append(pickerRow(QString::number(s), label, QString(), c.statuses().contains(s), color));
        }
        return out;
    }
    if (kind == u"payment") {
        // The methods the setting controller holds, then any chosen code it
        // does not (yet) know.
        QStringList codes;
        // Titles are kept beside the ordered code list because a hash has no order of its own. The
        // contains check lets the first method with a given code win.
        QHash<QString, QString> titles;
        if (m_settings)
            for (const PaymentMethod &method : m_settings->paymentMethods())
                if (!codes.contains(method.code)) {
                    codes.append(method.code);
                    titles.insert(method.code, method.title);
                }
        // Without these a chosen method missing from the settings would have no row, and so could
        // not be untapped in the picker.
        for (const QString &code : c.paymentMethods())
            if (!codes.contains(code))
                codes.append(code);
        for (const QString &code : codes) {
            // A chosen code unknown to the settings has no title, nor may a known one; both fall
            // back to the name the order model gives the code.
            const QString title
                = titles.value(code).isEmpty() ? Order::getPaymentMethodFromCode(code) : titles.value(code);
            if (anyWordIn(text, { code, title }))
                out.append(pickerRow(code, title, code, c.paymentMethods().contains(code)));
        }
        return out;
    }
    if (!m_data)
        return out;
    const DataController &hub = *m_data;
    if (kind == u"warehouse") {
        // The one kind below that is not narrowed to the picker's shop: every branch the hub holds
        // can be listed.
        for (const Warehouse &w : hub.warehouses())
            if (anyWordIn(text, { w.name, w.code, w.address }))
                out.append(pickerRow(QString::number(w.id.value_or(0)), w.name, w.code,
                    indexOfWarehouse(c.warehouses, w.id.value_or(0)) >= 0));
    } else if (kind == u"customer") {
        for (const Customer &cu : hub.customers())
            if (cu.shopId == shop && anyWordIn(text, { cu.name, cu.phone, cu.address }))
                out.append(
                    pickerRow(QString::number(cu.id), cu.name, cu.phone, indexOfId(c.customers, cu.id) >= 0));
    } else if (kind == u"creator" || kind == u"validator" || kind == u"processor" || kind == u"shipper") {
        // All four roles pick from the same administrators; the kind decides only which chosen
        // list marks the rows.
        const QList<Administrator> &chosen = kind == u"creator" ? c.creators
            : kind == u"validator"                              ? c.validators
            : kind == u"processor"                              ? c.processors
                                                                : c.shippers;
        for (const Administrator &a : hub.administrators())
            if (a.shopId == shop && a.getTitle().toLower().contains(text.toLower()))
                out.append(pickerRow(
                    QString::number(a.id), staffName(a), a.roleLabels(), indexOfId(chosen, a.id) >= 0));
    } else if (kind == u"stock") {
        // Stocks use the stricter match, so each further word narrows the list instead of widening
        // it. A stock without a shop id counts as shop 0.
        for (const Stock &s : m_data->stockList().records())
            if (s.shopId.value_or(0) == shop && everyWordIn(text, { s.getTitle(), s.code, s.sku }))
                out.append(pickerRow(QString::number(s.id), s.getTitle(),
                    formatPrice(s.getCurrency(), s.getOriginalPrice()), indexOfId(c.stocks, s.id) >= 0));
    } else if (kind == u"promotion") {
        for (const Promotion &p : m_data->promotionList().records())
            if (p.shopId == shop && anyWordIn(text, { p.name, p.description }))
                out.append(
                    pickerRow(QString::number(p.id), p.name, QString(), indexOfId(c.promotions, p.id) >= 0));
    } else if (kind == u"campaign") {
        // Campaigns, sources and networks carry their shop as an optional object, so a record that
        // came without one is left out, whatever the text.
        for (const Campaign &r : m_data->campaignList().records())
            if (r.shop && r.shop->id == shop && anyWordIn(text, { r.title, r.description }))
                out.append(
                    pickerRow(QString::number(r.id), r.title, QString(), indexOfId(c.campaigns, r.id) >= 0));
    } else if (kind == u"source") {
        for (const Source &r : m_data->sourceList().records())
            if (r.shop && r.shop->id == shop && anyWordIn(text, { r.name, r.description }))
                out.append(
                    pickerRow(QString::number(r.id), r.name, QString(), indexOfId(c.sources, r.id) >= 0));
    } else if (kind == u"medium") {
        for (const Medium &r : m_data->mediumList().records())
            if (r.shop && r.shop->id == shop && anyWordIn(text, { r.name, r.description }))
                out.append(
                    pickerRow(QString::number(r.id), r.name, QString(), indexOfId(c.mediums, r.id) >= 0));
    }
    return out;
}

qint64 OrderListModel::pickerShopId() const
{
    // Desktop goes by the shop of the export. Elsewhere a child list uses the shop it was given,
    // if that id is above zero, and otherwise the route's shop. The same id both limits the rows
    // and goes into the requests, so what is fetched is what can be shown.
    if (m_desktop)
        return exportShopId();
    return m_isChild && m_givenShopId > 0 ? m_givenShopId : routeShopId();
}

void OrderListModel::pickerMerged()
{
    // The revision goes up before the signal, so whoever reacts to the signal already sees the new
    // number.
    ++m_pickerRevision;
    Q_EMIT pickerRowsChanged();
}

void OrderListModel::pickerPaged(const QString &kind, const Pagination &next)
{
    // Stored before the signal goes out, so a view that asks pickerHasMore in response gets the
    // answer for the new page.
    m_pickerPages.insert(kind, next);
    pickerMerged();
}

bool OrderListModel::pickerHasMore(const QString &kind) const
{
    // False while the kind has no entry, which is the case until its first page has arrived, and
    // false once a page has set to to zero.
    return m_pickerPages.contains(kind) && m_pickerPages.value(kind).to != 0;
}

void OrderListModel::loadPicker(const QString &kind)
{
    // Forgetting the paging makes pickerHasMore false until the first page is back, so scrolling
    // cannot ask for a later page of the earlier run. If that first request fails, no entry is
    // made and loadPicker has to be called again.
    m_pickerPages.remove(kind);
    loadPickerPage(kind, Pagination {});
}

void OrderListModel::loadMorePicker(const QString &kind)
{
    // Continues from the paging the last page left behind. A failed page does not change it, so
    // the next call asks for that same page again.
    if (pickerHasMore(kind))
        loadPickerPage(kind, m_pickerPages.value(kind));
}

void OrderListModel::loadPickerPage(const QString &kind, const Pagination &paging)
{
    if (!m_data)
        return;
    // Offline, six pickers read the store; the others still ask the server.
    static const QStringList stored { u"customer"_s, u"stock"_s, u"promotion"_s, u"campaign"_s, u"source"_s,
        u"medium"_s };
    if (m_data->isOffline() && stored.contains(kind)) {
        auto source = std::make_shared<StorePageSource>(m_data, kind, pickerShopId());
        // Offline customers are narrowed to the chosen branches, handed over as a property of the
        // source. The ids go as doubles, and a branch without an id as 0.
        if (kind == u"customer" && m_stocks) {
            QVariantList branches;
            for (const Warehouse &branch : m_stocks->chosenBranches())
                branches.append(double(branch.id.value_or(0)));
            source->setProperty("warehouses", branches);
        }
        // The model passes itself as a guarded pointer, so the read may finish after the model is
        // gone; it then stops without touching it.
        startDetached(readPickerPage(this, kind, source, paging), u"orders: a picker's stored page"_s);
        return;
    }
    const QString shop = QString::number(pickerShopId());
    Json query = Json::object();
    // Values go out as strings, numbers included. The lambda writes to the local query by
    // reference, so it must not outlive this call; the request gets its own copy of the query.
    const auto put
        = [&query](const char *key, const QString &value) { query.set(QLatin1StringView(key), Json(value)); };
    // Every kind sends these two. Payment methods, branches and staff send the same shop again as
    // shop_id.
    put("page", QString::number(paging.page));
    put("shop", shop);
    const QString label = u"orders: a picker's page"_s;
    if (kind == u"payment") {
        // The service's methods join the setting controller's list.
        put("shop_id", shop);
        startDetached(fetchPickerPage<PaymentMethod>(this, kind, &endpoints::home::getData, query,
                          u"/payment-methods"_s,
                          [settings = m_settings](const PaymentMethod &method) {
                              if (settings)
                                  settings->addPaymentMethod(method);
                          }),
            label);
    } else if (kind == u"warehouse") {
        put("shop_id", shop);
        startDetached(fetchPickerPage<Warehouse>(this, kind, &endpoints::warehouse::getWarehouses, query,
                          QString(), intoHub<Warehouse>(m_data, &DataController::addWarehouse)),
            label);
    } else if (kind == u"customer") {
        put("available", u"1"_s);
        startDetached(fetchPickerPage<Customer>(this, kind, &endpoints::customer::getCustomers, query,
                          QString(), intoHub<Customer>(m_data, &DataController::addCustomer)),
            label);
    } else if (kind == u"creator" || kind == u"validator" || kind == u"processor" || kind == u"shipper") {
        // All four roles send the same request, as it does not carry the role. Their paging is
        // still kept apart, since pages are stored by kind.
        put("shop_id", shop);
        put("available", u"1"_s);
        startDetached(
            fetchPickerPage<Administrator>(this, kind, &endpoints::administrator::getAdministrators, query,
                QString(), intoHub<Administrator>(m_data, &DataController::addAdministrator)),
            label);
    } else if (kind == u"stock") {
        // Stocks come 50 to a page, against 10 for promotions, campaigns, sources and networks.
        put("per_page", u"50"_s);
        startDetached(fetchPickerPage<Stock>(this, kind, &endpoints::stock::getStocks, query, QString(),
                          intoHub<Stock>(m_data, &DataController::addStock)),
            label);
    } else if (kind == u"promotion") {
        put("per_page", u"10"_s);
        put("simple", u"1"_s);
        put("my", u"1"_s);
        startDetached(fetchPickerPage<Promotion>(this, kind, &endpoints::promotion::getPromotions, query,
                          QString(), intoHub<Promotion>(m_data, &DataController::addPromotion)),
            label);
    } else if (kind == u"campaign" || kind == u"source" || kind == u"medium") {
        put("per_page", u"10"_s);
        put("simple", u"1"_s);
        put("my", u"1"_s);
        // The path is the kind made plural: campaign gives /campaigns and medium gives /mediums.
        // The branches below are needed because the record type must be known at compile time.
        const QString path = u"/"_s + kind + u"s"_s;
        if (kind == u"campaign")
            startDetached(fetchPickerPage<Campaign>(this, kind, &endpoints::home::getData, query, path,
                              intoHub<Campaign>(m_data, &DataController::addCampaign)),
                label);
        else if (kind == u"source")
            startDetached(fetchPickerPage<Source>(this, kind, &endpoints::home::getData, query, path,
                              intoHub<Source>(m_data, &DataController::addSource)),
                label);
        else
            startDetached(fetchPickerPage<Medium>(this, kind, &endpoints::home::getData, query, path,
                              intoHub<Medium>(m_data, &DataController::addMedium)),
                label);
    }
}

void OrderListModel::toggle(const QString &kind, const QString &key)
{
    if (!m_orders)
        return;
    OrderController &c = *m_orders;
    // A payment code that is not a number gives 0 here, which does no harm since the payment
    // branch uses the key itself.
    const qint64 id = key.toLongLong();
    // Looks the record up in the hub first, because a filter keeps whole records and the tap
    // brings just an id. toggleRecord then adds or removes it, and the return stops at the first
    // match, so one tap cannot toggle twice.
    const auto fromHub = [id](const auto &records, auto &chosen) {
        for (const auto &record : records)
            if (qint64(record.id) == id) {
                toggleRecord(chosen, record);
                return;
            }
        // A chosen record the hub no longer holds can still be given up.
        const int at = indexOfId(chosen, id);
        if (at >= 0)
            chosen.removeAt(at);
    };
    if (kind == u"status") {
        if (c.statuses().contains(id))
            c.statuses().removeAll(id);
        else
            c.statuses().append(id);
    } else if (kind == u"payment") {
        if (c.paymentMethods().contains(key))
            c.paymentMethods().removeAll(key);
        else
            c.paymentMethods().append(key);
    } else if (kind == u"warehouse") {
        // Branches go their own way because their id is optional. The chosen list is looked at
        // first, so a branch can be given up even without a hub; adding one needs the hub's
        // record.
        const int at = indexOfWarehouse(c.warehouses, id);
        if (at >= 0) {
            c.warehouses.removeAt(at);
        } else if (m_data) {
            for (const Warehouse &w : m_data->warehouses())
                if (w.id.value_or(0) == id) {
                    c.warehouses.append(w);
                    // One match is enough; going on could add the same branch twice if the hub
                    // listed it again.
                    break;
                }
        }
    } else if (m_data) {
        if (kind == u"customer")
            fromHub(m_data->customers(), c.customers);
        else if (kind == u"creator")
            fromHub(m_data->administrators(), c.creators);
        else if (kind == u"validator")
            fromHub(m_data->administrators(), c.validators);
        else if (kind == u"processor")
            fromHub(m_data->administrators(), c.processors);
        else if (kind == u"shipper")
            fromHub(m_data->administrators(), c.shippers);
        else if (kind == u"stock")
            fromHub(m_data->stockList().records(), c.stocks);
        else if (kind == u"promotion")
            fromHub(m_data->promotionList().records(), c.promotions);
        else if (kind == u"campaign")
            fromHub(m_data->campaignList().records(), c.campaigns);
        else if (kind == u"source")
            fromHub(m_data->sourceList().records(), c.sources);
        else if (kind == u"medium")
            fromHub(m_data->mediumList().records(), c.mediums);
    }
    // Sent even when nothing was found to toggle. The orders are not loaded from here, so several
    // values can be tapped one after another.
    notifyFilters();
}

void OrderListModel::reset()
{
    if (!m_orders)
        return;
    // The shop given to the list comes first, then the current shop if its id is at least 1, then
    // the route's.
    qint64 shop = m_givenShopId;
    if (shop <= 0)
        shop = currentShopId() >= 1 ? currentShopId() : routeShopId();
    m_orders->setLoadingShopOrders(false);
    if (m_data) {
        // Only this shop's orders are dropped: with orders of shops 3, 5 and 3 and shop 3 reset,
        // the one of shop 5 stays. The rest is collected first and put back in one step, so the
        // hub's list is not altered while it is being read.
        QList<Order> kept;
        for (const Order &order : m_data->orders())
            if (order.shopId != shop)
                kept.append(order);
        m_data->orderList().reset(kept);
    }
    // The single status and the date flag go back to their unfiltered state. The lists of chosen
    // customers, staff, stocks and so on are not touched in this method.
    m_orders->status = OrderController::noStatus;
    m_orders->filterByDate() = false;
    notifyFilters();
    // Comes last, so that loading starts with the old orders gone and the filters already put
    // back.
    reload();
}
