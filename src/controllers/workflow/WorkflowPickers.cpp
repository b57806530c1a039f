// The filter sheets' pickers of every workflow list: what each picker
// offers, the hub's rows it starts from, the server's rows it keeps, and
// the values a tap chooses or gives up.

#include "controllers/workflow/WorkflowController.h"

#include "controllers/DataController.h"
#include "controllers/SettingController.h"
#include "core/RecordRows.h"
#include "core/format/Format.h"
#include "core/i18n/Translator.h"
#include "core/json/JsonDoc.h"
#include "models/delivery/Customer.h"
#include "models/delivery/Receiver.h"
#include "models/procurement/ExpenseCategory.h"
#include "models/procurement/Supplier.h"
#include "models/procurement/Warehouse.h"
#include "models/sales/PaymentMethod.h"
#include "models/shop/Sell.h"
#include "models/shop/Shop.h"
#include "models/stocks/Stock.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// A record a view holds either as the typed value or as its JSON map (the
// branch pickers' rows).
template<class R> std::optional<R> recordOf(const QVariant &value)
{
    // A typed value is returned as it is; the other forms take the JSON round trip below.
    if (value.metaType() == QMetaType::fromType<R>())
        return value.value<R>();
    // A view's JSON map, whatever form the engine hands it in.
    const QVariantMap map = value.metaType() == QMetaType::fromType<QVariantMap>() ? value.toMap()
        : value.canConvert<QVariantMap>() ? value.value<QVariantMap>()
                                          : QVariantMap {};
    // A value that is no map ends here together with an empty map, so neither is read as a record
    // with default fields.
    if (map.isEmpty())
        return std::nullopt;
    try {
        // R::fromJson reads a parsed document, so the map is written to text and parsed again. An
        // exception from any of these steps makes the row none instead of reaching the view.
        const JsonDoc doc = JsonDoc::parse(Json::fromVariant(map).dump());
        return R::fromJson(doc.root());
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

// Without `shopOf` every record the hub holds is kept and `shopId` plays no part; without a hub
// the list is empty. Rows go out as typed values, which recordOf takes back without JSON.
template<class R> QVariantList rowsOfShop(DataController *hub, qint64 shopId, qint64 (*shopOf)(const R &))
{
    QVariantList out;
    if (!hub)
        return out;
    for (const R &record : hub->list<R>().records())
        if (!shopOf || shopOf(record) == shopId)
            out.append(QVariant::fromValue(record));
    return out;
}

// A row that cannot be read as R is skipped and the rows after it are still kept.
template<class R> void keepRows(DataController *hub, const QVariantList &rows)
{
    for (const QVariant &row : rows)
        if (const std::optional<R> record = recordOf<R>(row))
            hub->add(*record, false);
}

// A status row's number: the settings' table rows, or a map of "id".
qint64 statusOf(const QVariant &row)
{
    if (row.metaType() == QMetaType::fromType<ReferenceRow>())
        return row.value<ReferenceRow>().id;
    // A map without "id", or a value that is no map, gives 0.
    return row.toMap().value(u"id"_s).toLongLong();
}

// Without a shop the amount is formatted with an empty currency code.
QString priceIn(const Shop *shop, double amount)
{
    return formatPrice(shop ? shop->currencyCode : QString(), amount);
}

// "shop,shop_id,available=1": the shop's id under the first two, "1" under
// the last.
QVariantMap queryOf(const char *keys, qint64 shopId)
{
    QVariantMap out;
    // For shop 7, "shop,shop_id,available=1" becomes shop "7", shop_id "7" and available "1"; ids
    // go in as text. Empty parts are skipped, so a trailing comma adds no key.
    for (const QString &part : QString::fromLatin1(keys).split(u',', Qt::SkipEmptyParts)) {
        // Only the first '=' splits a part: "a=b=c" gives key "a" with the value "b=c".
        const qsizetype eq = part.indexOf(u'=');
        if (eq < 0)
            out.insert(part, QString::number(shopId));
        else
            out.insert(part.left(eq), part.mid(eq + 1));
    }
    return out;
}

} // namespace

// The narrow sheet's pickers are searched before the wide one's, so a key found in both gives the
// narrow entry. pickerTile, which knows its width, looks there first and comes here only as a
// fallback.
std::optional<FilterPicker> WorkflowController::pickerOf(const QString &key) const
{
    for (const bool wide : { false, true })
        for (const FilterPicker &p : frame().pickers(wide))
            if (key == QLatin1StringView(p.key))
                return p;
    return std::nullopt;
}

QVariantList WorkflowController::pickers(int shopId, bool wide) const
{
    QVariantList out;
    // Titles, hints and tabs are translated as each row is made, so a row keeps the language it
    // was built in. An empty tab stays empty and is not looked up.
    for (const FilterPicker &p : frame().pickers(wide))
        out.append(QVariant::fromValue(PickerRow {
            .key = QString::fromLatin1(p.key),
            .kind = QString::fromLatin1(p.kind),
            .title = tr_(QString::fromLatin1(p.title)),
            .hint = tr_(QString::fromLatin1(p.hint)),
            .path = QString::fromLatin1(p.path),
            .query = queryOf(p.query, shopId),
            .stored = p.stored,
            .scan = p.scan,
            .tab = QLatin1StringView(p.tab).isEmpty() ? QString() : tr_(QString::fromLatin1(p.tab)),
        }));
    return out;
}

// Picks the hub's rows by the picker's kind, not by its key, so several keys can share one kind. A
// kind without a branch here, such as "status" or "payment_method", gives an empty list, as do an
// unknown key and a missing hub.
QVariantList WorkflowController::pickerRows(const QString &key, int shopId) const
{
    const std::optional<FilterPicker> p = pickerOf(key);
    DataController *hub = frame().uses().data;
    if (!p || !hub)
        return {};
    const QLatin1StringView kind(p->kind);
    if (kind == "warehouse"_L1)
        return recordRows(hub->warehouses());
    if (kind == "customer"_L1)
        return rowsOfShop<Customer>(hub, shopId, [](const Customer &c) { return c.shopId; });
    // A stock that carries no shop counts as shop -1, so it is not offered for shop 7, say.
    if (kind == "stock"_L1)
        return rowsOfShop<Stock>(
            hub, shopId, [](const Stock &s) { return s.shop ? s.shop->id : qint64(-1); });
    if (kind == "administrator"_L1)
        return shopStaff(shopId);
    if (kind == "receiver"_L1)
        return rowsOfShop<Receiver>(hub, shopId, [](const Receiver &r) { return r.shopId; });
    if (kind == "supplier"_L1)
        return rowsOfShop<Supplier>(hub, shopId, [](const Supplier &s) { return s.shopId; });
    // No `shopOf` is given: the hub's whole list of sells is offered, whatever `shopId` is.
    if (kind == "sell"_L1)
        return rowsOfShop<Sell>(hub, shopId, nullptr);
    if (kind == "expense_category"_L1) {
        // The shop's own and those every shop shares, as the maps the
        // category views read.
        QVariantList out;
        for (const ExpenseCategory &c : hub->expenseCategoryList().records())
            if (c.offeredTo(shopId))
                out.append(c.toJson().toVariant());
        return out;
    }
    return {};
}

// Takes the same kinds as pickerRows, so what is stored here can be offered from the hub the next
// time. An unknown key or a missing hub returns before the signal; a known key emits it even when
// no row could be read.
void WorkflowController::keepPicked(const QString &key, const QVariantList &rows)
{
    const std::optional<FilterPicker> p = pickerOf(key);
    DataController *hub = frame().uses().data;
    if (!p || !hub)
        return;
    const QLatin1StringView kind(p->kind);
    // Branches and expense categories go in through adders of their own, the other kinds through
    // keepRows.
    if (kind == "warehouse"_L1) {
        for (const QVariant &row : rows)
            if (const std::optional<Warehouse> branch = recordOf<Warehouse>(row))
                hub->addWarehouse(*branch);
    } else if (kind == "customer"_L1)
        keepRows<Customer>(hub, rows);
    else if (kind == "stock"_L1)
        keepRows<Stock>(hub, rows);
    else if (kind == "administrator"_L1)
        keepRows<Administrator>(hub, rows);
    else if (kind == "receiver"_L1)
        keepRows<Receiver>(hub, rows);
    else if (kind == "supplier"_L1)
        keepRows<Supplier>(hub, rows);
    else if (kind == "sell"_L1)
        keepRows<Sell>(hub, rows);
    else if (kind == "expense_category"_L1) {
        for (const QVariant &row : rows)
            if (const std::optional<ExpenseCategory> category = recordOf<ExpenseCategory>(row))
                hub->addExpenseCategory(*category);
    }
    // The tiles of the chosen records read the hub's copies anew.
    Q_EMIT filtersChanged();
}

// Makes the choice a row stands for. pick and picked both compare through it, so a field that
// identifies a choice (id, item, or the label of a payment method) must come out the same for the
// same record each time. An unreadable row or an unlisted kind gives none; "status" is unlisted
// because its callers handle it first.
std::optional<FilterChoice> WorkflowController::choiceOf(const QString &kind, const QVariant &row) const
{
    if (kind == u"warehouse") {
        auto w = recordOf<Warehouse>(row);
        if (!w)
            return std::nullopt;
        // The views' branch maps carry no phone: the hub's copy has it.
        if (DataController *hub = frame().uses().data; hub && w->phone.isEmpty())
            for (const Warehouse &held : hub->warehouses())
                if (held.id == w->id)
                    w->phone = held.phone;
        // A branch without an id is held and sent as 0.
        return FilterChoice {
            .id = w->id.value_or(0), .sent = w->id.value_or(0), .label = w->code, .detail = w->phone
        };
    }
    if (kind == u"customer") {
        const auto c = recordOf<Customer>(row);
        if (!c)
            return std::nullopt;
        return FilterChoice {
            .id = c->id, .sent = c->id, .label = c->name, .detail = c->phone, .image = c->getPhoto()
        };
    }
    if (kind == u"stock") {
        const auto s = recordOf<Stock>(row);
        if (!s)
            return std::nullopt;
        // The price takes its currency from the stock's own shop, or from none when the stock
        // carries no shop.
        return FilterChoice { .id = s->id,
            .sent = s->id,
            .label = s->getTitle(),
            .detail = priceIn(s->shop ? &*s->shop : nullptr, s->getOriginalPrice()),
            .image = s->getPhoto() };
    }
    if (kind == u"administrator") {
        const auto a = recordOf<Administrator>(row);
        if (!a)
            return std::nullopt;
        // The id held and the id sent differ here: a staff record 5 of user 40 is matched as 5 and
        // sent as 40.
        return FilterChoice { .id = a->id,
            .sent = a->userId,
            .label = a->getTitle(),
            .detail = a->getRole(),
            .image = a->getPhoto() };
    }
    if (kind == u"receiver") {
        const auto r = recordOf<Receiver>(row);
        if (!r)
            return std::nullopt;
        return FilterChoice {
            .id = r->id, .sent = r->id, .label = r->name, .detail = r->phone, .image = r->getPhoto()
        };
    }
    if (kind == u"supplier") {
        const auto s = recordOf<Supplier>(row);
        if (!s)
            return std::nullopt;
        return FilterChoice {
            .id = s->id, .sent = s->id, .label = s->name, .detail = s->phone, .image = s->getPhoto()
        };
    }
    // The code goes into the label because pick and picked tell payment methods apart by label,
    // not by id.
    if (kind == u"payment_method") {
        const auto m = recordOf<PaymentMethod>(row);
        if (!m)
            return std::nullopt;
        // Chosen and sent by its code.
        return FilterChoice {
            .id = m->id, .sent = m->id, .label = m->code, .detail = m->title, .image = m->image
        };
    }
    if (kind == u"expense_category") {
        const auto c = recordOf<ExpenseCategory>(row);
        if (!c)
            return std::nullopt;
        return FilterChoice {
            .id = c->id.value_or(0), .sent = c->id.value_or(0), .label = c->name, .detail = c->description
        };
    }
    if (kind == u"sell") {
        const auto s = recordOf<Sell>(row);
        if (!s)
            return std::nullopt;
        // `item` joins the type and its id, so type "stock" with typeId 12 gives "stock:12". It is
        // compared along with the id, so two sells with equal ids but different items count as two
        // choices.
        return FilterChoice { .id = s->id,
            .sent = s->id,
            .label = s->getTitle(),
            .item = s->type + u':' + QString::number(s->typeId),
            .detail = formatPrice(s->getCurrency(), s->price),
            .image = s->getPhoto() };
    }
    return std::nullopt;
}

void WorkflowController::pick(const QString &key, const QVariant &row)
{
    const std::optional<FilterPicker> p = pickerOf(key);
    if (!p)
        return;
    // Statuses are plain numbers in the frame's `statuses`, not entries of `chosen`, so they are
    // toggled before any choice is made.
    if (QLatin1StringView(p->kind) == "status"_L1) {
        frame().toggleStatus(statusOf(row));
        return;
    }
    const std::optional<FilterChoice> choice = choiceOf(QString::fromLatin1(p->kind), row);
    if (!choice)
        return;
    // A second tap gives up what the first chose, whatever its texts read
    // by now.
    for (const FilterChoice &held : frame().chosen.value(key))
        if (QLatin1StringView(p->kind) == "payment_method"_L1
                ? held.label == choice->label
                : (held.id == choice->id && held.item == choice->item)) {
            // The held choice is handed over, not the new one, and the return keeps the new one
            // from being toggled as well.
            frame().toggle(key, held);
            return;
        }
    frame().toggle(key, *choice);
}

// The match must stay the same as in pick: if the two differed, a row shown as picked could be
// added again by a tap instead of given up.
bool WorkflowController::picked(const QString &key, const QVariant &row) const
{
    const std::optional<FilterPicker> p = pickerOf(key);
    if (!p)
        return false;
    if (QLatin1StringView(p->kind) == "status"_L1)
        return frame().statuses.contains(statusOf(row));
    const std::optional<FilterChoice> choice = choiceOf(QString::fromLatin1(p->kind), row);
    if (!choice)
        return false;
    const QList<FilterChoice> held = frame().chosen.value(key);
    return std::any_of(held.cbegin(), held.cend(), [&](const FilterChoice &c) {
        return QLatin1StringView(p->kind) == "payment_method"_L1
            ? c.label == choice->label
            : (c.id == choice->id && c.item == choice->item);
    });
}

QVariantMap WorkflowController::pickerTile(const QString &key, bool wide) const
{
    std::optional<FilterPicker> p;
    // The asked width comes first, since the two sets may describe one key with different tiles or
    // titles. The loop has no break, so the last entry with the key counts.
    for (const FilterPicker &each : frame().pickers(wide))
        if (key == QLatin1StringView(each.key))
            p = each;
    if (!p)
        p = pickerOf(key);
    if (!p)
        return {};
    QStringList names;
    QString detail;
    QString image;
    if (QLatin1StringView(p->kind) == "status"_L1) {
        // Statuses give names only; detail and image stay empty.
        for (const qint64 status : frame().statuses)
            names.append(frame().statusText(status));
    } else {
        const QList<FilterChoice> held = frame().chosen.value(key);
        for (const FilterChoice &c : held)
            names.append(c.label);
        // However many are chosen, detail and image are those of the first.
        if (!held.isEmpty()) {
            detail = held.first().detail;
            image = held.first().image;
        }
    }
    const QString title = tr_(QString::fromLatin1(p->title));
    const QString hint = tr_(QString::fromLatin1(p->hint));
    if (names.isEmpty())
        return { { u"title"_s, title }, { u"subtitle"_s, hint }, { u"image"_s, QString() },
            { u"chosen"_s, false } };
    // With "A" and "B" chosen, Listed shows `chosenTitle` above "A, B", Joined shows "A, B" above
    // the first one's detail, and First shows "A" alone above that detail.
    switch (p->tile) {
    case FilterPicker::Tile::Listed:
        return { { u"title"_s, tr_(QString::fromLatin1(p->chosenTitle)) },
            { u"subtitle"_s, names.join(u", "_s) }, { u"image"_s, QString() }, { u"chosen"_s, true } };
    case FilterPicker::Tile::Joined:
        return { { u"title"_s, names.join(u", "_s) }, { u"subtitle"_s, detail }, { u"image"_s, image },
            { u"chosen"_s, true } };
    case FilterPicker::Tile::First:
        break;
    }
    // first() needs a name to be there, which the early return for empty `names` ensures.
    return { { u"title"_s, names.first() }, { u"subtitle"_s, detail }, { u"image"_s, image },
        { u"chosen"_s, true } };
}
