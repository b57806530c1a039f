/*
 * Keeps the records of a paged list in typed form and gives the list model one interface over the
 * different kinds of record. A small struct for each kind says when two records are the same, how
 * a search matches one, and how a record becomes a view value and is read back. The template
 * PagingRecordsOf puts these rules behind the virtual methods of PagingRecords, and
 * makePagingRecords picks the pairing by name from one table. Records arrive as view values or as
 * a fetched page, are assigned or merged into the held list, and leave as view values. Rows here
 * are positions in that held list, not rows of the view.
 */
#include "widgets/paging/PagingRecords.h"

#include "controllers/workflow/PlaceRows.h"

#include "core/json/JsonDoc.h"
#include "core/json/JsonError.h"
#include "models/catalogue/Category.h"
#include "models/catalogue/Collection.h"
#include "models/catalogue/Product.h"
#include "models/delivery/City.h"
#include "models/delivery/Country.h"
#include "models/delivery/Customer.h"
#include "models/delivery/Receiver.h"
#include "models/delivery/Zone.h"
#include "models/people/User.h"
#include "models/people/Wish.h"
#include "models/procurement/ExpenseCategory.h"
#include "models/procurement/Purchase.h"
#include "models/procurement/Supplier.h"
#include "models/procurement/Warehouse.h"
#include "models/sales/Order.h"
#include "models/shop/Campaign.h"
#include "models/shop/Medium.h"
#include "models/shop/Promotion.h"
#include "models/shop/Sell.h"
#include "models/shop/Shop.h"
#include "models/shop/Source.h"
#include "models/staff/Administrator.h"
#include "models/stocks/Stock.h"
#include "models/stocks/Trackable.h"
#include "platform/Log.h"
#include "providers/HomeProvider.h"
#include "widgets/NoAnswer.h"
#include "widgets/paging/PagingFilter.h"

#include <functional>
#include <initializer_list>

namespace {

// True when any search word occurs in any of the texts; an empty search
// matches all.
bool anyWordIn(const QStringList &words, std::initializer_list<const QString *> texts)
{
    if (words.isEmpty())
        return true;
    // One hit is enough, so more words widen the result: "ana 77" takes a record with "77" in its
    // phone even when "ana" is in none of its texts.
    for (const QString &w : words)
        for (const QString *t : texts)
            if (t->contains(w, Qt::CaseInsensitive))
                return true;
    return false;
}

// The search text, inner spaces included, must lie inside a single text. "ana 77" does not match a
// name "Ana" beside a phone "77", because the texts are tried one by one and never joined.
bool wholeIn(const QString &whole, std::initializer_list<const QString *> texts)
{
    for (const QString *t : texts)
        if (t->contains(whole, Qt::CaseInsensitive))
            return true;
    return false;
}

// A record that views hold as a JSON map rather than a typed value.
template<class R> R recordFromMap(const QVariant &value)
{
    // The value goes through JSON text so that the record is built by the same `fromJson` that
    // reads parsed documents. The document stays in a local while its root is read. A JsonError is
    // not caught here but passes on to recordOrMap.
    const JsonDoc doc = JsonDoc::parse(Json::fromVariant(value).dump());
    return R::fromJson(doc.root());
}

// A value from a view read back as a gadget record: the typed value itself,
// or none.
template<class R> std::optional<R> gadgetOf(const QVariant &value)
{
    // The type must be exactly R. QVariant::value returns a default-built R when it cannot
    // convert, so without this test a map or an invalid value would enter the list as an empty
    // record.
    if (value.metaType() == QMetaType::fromType<R>())
        return value.value<R>();
    return std::nullopt;
}

// The plain form of a kind, and the set of static members that PagingRecordsOf calls: `same`
// decides identity when merging and in the selection, `matches` gets both the whole search text
// and its words and uses the one it needs, `text` is the display text, and `toView` and `fromView`
// must undo each other. Customers match on any search word.
struct CustomerKind
{
    using Record = Customer;
    static bool same(const Record &a, const Record &b) { return a.id == b.id; }
    static bool matches(const Record &r, const QString &, const QStringList &words)
    {
        return anyWordIn(words, { &r.name, &r.phone, &r.email });
    }
    static QString text(const Record &r) { return r.name; }
    // The variant carries the exact record type, which is what gadgetOf looks for when a selected
    // value comes back from a view.
    static QVariant toView(const Record &r) { return QVariant::fromValue(r); }
    static std::optional<Record> fromView(const QVariant &v) { return gadgetOf<Record>(v); }
};

// The user and shop pickers of mentions match any word of the search.
struct UserKind
{
    using Record = User;
    static bool same(const Record &a, const Record &b) { return a.id == b.id; }
    static bool matches(const Record &r, const QString &, const QStringList &words)
    {
        return anyWordIn(words, { &r.name, &r.phone, &r.firstname, &r.email, &r.username });
    }
    static QString text(const Record &r) { return r.name; }
    static QVariant toView(const Record &r) { return QVariant::fromValue(r); }
    static std::optional<Record> fromView(const QVariant &v) { return gadgetOf<Record>(v); }
};

struct ShopKind
{
    using Record = Shop;
    static bool same(const Record &a, const Record &b) { return a.id == b.id; }
    static bool matches(const Record &r, const QString &, const QStringList &words)
    {
        // The title takes the place that the name has in the other people pickers, and the slug is
        // searched too, so a shop can be found by either.
        return anyWordIn(words, { &r.title, &r.phone, &r.slug, &r.email });
    }
    static QString text(const Record &r) { return r.title; }
    static QVariant toView(const Record &r) { return QVariant::fromValue(r); }
    static std::optional<Record> fromView(const QVariant &v) { return gadgetOf<Record>(v); }
};

// The record of a view's JSON map, or the typed value itself.
template<class R> std::optional<R> recordOrMap(const QVariant &value)
{
    // A typed value is taken as it is, which spares it the way through JSON text.
    if (value.metaType() == QMetaType::fromType<R>())
        return value.value<R>();
    try {
        return recordFromMap<R>(value);
    } catch (const JsonError &) {
        // A value that does not read as this record becomes none, so `assign` and `mergeValues`
        // skip it and `same` answers false, rather than one bad value ending the whole call.
        return std::nullopt;
    }
}

// Countries are handed to views as JSON maps, as the country field reads them.
struct CountryKind
{
    using Record = Country;
    static bool same(const Record &a, const Record &b) { return a.id == b.id; }
    static bool matches(const Record &r, const QString &whole, const QStringList &)
    {
        return whole.isEmpty() || wholeIn(whole, { &r.name, &r.code, &r.call });
    }
    static QString text(const Record &r) { return r.name; }
    // The view gets a variant made from JSON, not a Country, so `fromView` has to be recordOrMap
    // here. With gadgetOf a selected country would not be recognised again.
    static QVariant toView(const Record &r) { return r.toJson().toVariant(); }
    static std::optional<Record> fromView(const QVariant &v) { return recordOrMap<Record>(v); }
};

// The delivery cities of a shop, as typed city values: the delivery and
// order forms take a picked city as it is. A city matches on its name or
// code.
struct CityKind
{
    using Record = City;
    // The id is optional and a missing one counts as 0. Two cities without an id are therefore the
    // same city to `merge`, which keeps the first of them.
    static bool same(const Record &a, const Record &b) { return a.id.value_or(0) == b.id.value_or(0); }
    static bool matches(const Record &r, const QString &whole, const QStringList &)
    {
        return whole.isEmpty() || wholeIn(whole, { &r.name, &r.code });
    }
    static QString text(const Record &r) { return r.name; }
    static QVariant toView(const Record &r) { return QVariant::fromValue(r); }
    static std::optional<Record> fromView(const QVariant &v) { return gadgetOf<Record>(v); }
};

// The market zones of a city, as zone rows: the search is in the name.
struct ZoneKind
{
    using Record = Zone;
    static bool same(const Record &a, const Record &b) { return a.id.value_or(0) == b.id.value_or(0); }
    static bool matches(const Record &r, const QString &whole, const QStringList &)
    {
        return whole.isEmpty() || r.name.contains(whole, Qt::CaseInsensitive);
    }
    static QString text(const Record &r) { return r.name; }
    static QVariant toView(const Record &r) { return QVariant::fromValue(r); }
    static std::optional<Record> fromView(const QVariant &v) { return gadgetOf<Record>(v); }
};

// The quarters of a delivery's city, as quarter rows: the whole search is
// the name, or every word is in the name or the code.
struct QuarterKind
{
    using Record = Quarter;
    static bool same(const Record &a, const Record &b) { return a.id.value_or(0) == b.id.value_or(0); }
    static bool matches(const Record &r, const QString &whole, const QStringList &words)
    {
        // Equality with the whole name is tried first and ignores case: "new bell" finds "New
        // Bell" at once, without a look at the words.
        if (whole.isEmpty() || r.name.compare(whole, Qt::CaseInsensitive) == 0)
            return true;
        // Here every word must be found, unlike in anyWordIn, but each may be in either text:
        // "bell q7" matches a quarter with the name "Bell North" and the code "Q7".
        for (const QString &w : words)
            if (!r.name.contains(w, Qt::CaseInsensitive) && !r.code.contains(w, Qt::CaseInsensitive))
                return false;
        // A search of spaces alone is not empty but yields no words. The loop then has nothing to
        // reject, and this test keeps such a search from matching every quarter.
        return !words.isEmpty();
    }
    static QString text(const Record &r) { return r.name; }
    // Views get the record wrapped in a QuarterRow, so `fromView` has to take it out of the
    // wrapper again.
    static QVariant toView(const Record &r) { return QVariant::fromValue(QuarterRow { .record = r }); }
    static std::optional<Record> fromView(const QVariant &v)
    {
        if (v.metaType() == QMetaType::fromType<QuarterRow>())
            return v.value<QuarterRow>().record;
        // A bare Quarter or a JSON map is read as well, for values that did not come from
        // `toView`.
        return recordOrMap<Record>(v);
    }
};

// The shop's branches, as JSON maps ("id", "name", "code" read by the
// views), matched on their name.
struct WarehouseKind
{
    using Record = Warehouse;
    static bool same(const Record &a, const Record &b) { return a.id.value_or(0) == b.id.value_or(0); }
    static bool matches(const Record &r, const QString &whole, const QStringList &)
    {
        return whole.isEmpty() || r.name.contains(whole, Qt::CaseInsensitive);
    }
    static QString text(const Record &r) { return r.name; }
    static QVariant toView(const Record &r) { return r.toJson().toVariant(); }
    static std::optional<Record> fromView(const QVariant &v) { return recordOrMap<Record>(v); }
};

// A shop's expense categories, as JSON maps ("id", "name", "description"
// read by the views): the whole search text in the name or the description.
struct ExpenseCategoryKind
{
    using Record = ExpenseCategory;
    static bool same(const Record &a, const Record &b) { return a.id.value_or(0) == b.id.value_or(0); }
    static bool matches(const Record &r, const QString &whole, const QStringList &)
    {
        return whole.isEmpty() || wholeIn(whole, { &r.name, &r.description });
    }
    static QString text(const Record &r) { return r.name; }
    static QVariant toView(const Record &r) { return r.toJson().toVariant(); }
    static std::optional<Record> fromView(const QVariant &v) { return recordOrMap<Record>(v); }
};

// The marketing records of the order form, as JSON maps (the form takes a
// pick in that form): any word of the search in the title or name, or in
// the description.
template<class R> struct MarketingKind
{
    using Record = R;
    // Lets the rest of the struct treat the title of a campaign and the name of the other records
    // alike. It returns a reference to the member because `matches` takes the address of the
    // result; a returned copy would have no address to take.
    static const QString &name(const Record &r)
    {
        // The branch is chosen when the template is compiled, so R needs just the one member of
        // the two that its branch names.
        if constexpr (std::is_same_v<R, Campaign>)
            return r.title;
        else
            return r.name;
    }
    static bool same(const Record &a, const Record &b) { return a.id == b.id; }
    static bool matches(const Record &r, const QString &, const QStringList &words)
    {
        return anyWordIn(words, { &name(r), &r.description });
    }
    static QString text(const Record &r) { return name(r); }
    static QVariant toView(const Record &r) { return r.toJson().toVariant(); }
    static std::optional<Record> fromView(const QVariant &v) { return recordOrMap<Record>(v); }
};

// The assets of a stock line, matched on their code or serial identifier.
struct TrackableKind
{
    using Record = Trackable;
    // An asset is identified by its code, compared with case, while the search below ignores case.
    static bool same(const Record &a, const Record &b) { return a.code == b.code; }
    static bool matches(const Record &r, const QString &whole, const QStringList &)
    {
        return whole.isEmpty() || wholeIn(whole, { &r.code, &r.identifier });
    }
    static QString text(const Record &r) { return r.code; }
    static QVariant toView(const Record &r) { return QVariant::fromValue(r); }
    static std::optional<Record> fromView(const QVariant &v) { return gadgetOf<Record>(v); }
};

// A supplier matches when any search word is in its name, phone or address.
struct SupplierKind
{
    using Record = Supplier;
    static bool same(const Record &a, const Record &b) { return a.id == b.id; }
    static bool matches(const Record &r, const QString &, const QStringList &words)
    {
        return anyWordIn(words, { &r.name, &r.phone, &r.address });
    }
    static QString text(const Record &r) { return r.name; }
    static QVariant toView(const Record &r) { return QVariant::fromValue(r); }
    static std::optional<Record> fromView(const QVariant &v) { return gadgetOf<Record>(v); }
};

// A purchase matches when any search word is in its title, its reference or
// its amount written with a decimal ("1500.0").
struct PurchaseKind
{
    using Record = Purchase;
    static bool same(const Record &a, const Record &b) { return a.id == b.id; }
    static bool matches(const Record &r, const QString &, const QStringList &words)
    {
        // anyWordIn takes pointers to its texts, so a computed text must be a named local that
        // lives until the call returns.
        const QString title = r.getTitle();
        QString amount = QString::number(r.totalAmount, 'f', -1);
        if (!amount.contains(u'.'))
            amount += QStringLiteral(".0");
        return anyWordIn(words, { &title, &r.reference, &amount });
    }
    static QString text(const Record &r) { return r.getTitle(); }
    static QVariant toView(const Record &r) { return QVariant::fromValue(r); }
    static std::optional<Record> fromView(const QVariant &v) { return gadgetOf<Record>(v); }
};

// A listing matches on its index text (title, description, reduced price,
// reduction).
struct SellKind
{
    using Record = Sell;
    static bool same(const Record &a, const Record &b) { return a.id == b.id; }
    static bool matches(const Record &r, const QString &whole, const QStringList &)
    {
        return whole.isEmpty() || r.getIndexes().contains(whole, Qt::CaseInsensitive);
    }
    static QString text(const Record &r) { return r.getTitle(); }
    static QVariant toView(const Record &r) { return QVariant::fromValue(r); }
    static std::optional<Record> fromView(const QVariant &v) { return gadgetOf<Record>(v); }
};

// Unlike the people kinds, a category is matched with the whole search text: "red shoes" must
// stand together in the name or in the description.
struct CategoryKind
{
    using Record = Category;
    static bool same(const Record &a, const Record &b) { return a.id == b.id; }
    static bool matches(const Record &r, const QString &whole, const QStringList &)
    {
        return whole.isEmpty() || wholeIn(whole, { &r.name, &r.description });
    }
    static QString text(const Record &r) { return r.name; }
    static QVariant toView(const Record &r) { return QVariant::fromValue(r); }
    static std::optional<Record> fromView(const QVariant &v) { return gadgetOf<Record>(v); }
};

// The product pickers match a product on its title alone.
struct ProductKind
{
    using Record = Product;
    static bool same(const Record &a, const Record &b) { return a.id == b.id; }
    static bool matches(const Record &r, const QString &whole, const QStringList &)
    {
        return whole.isEmpty() || r.title.contains(whole, Qt::CaseInsensitive);
    }
    static QString text(const Record &r) { return r.title; }
    static QVariant toView(const Record &r) { return QVariant::fromValue(r); }
    static std::optional<Record> fromView(const QVariant &v) { return gadgetOf<Record>(v); }
};

// A collection matches on its title, its description or its price as
// decimal text ("5000.0").
struct CollectionKind
{
    using Record = Collection;
    static bool same(const Record &a, const Record &b) { return a.id.value_or(0) == b.id.value_or(0); }
    static bool matches(const Record &r, const QString &whole, const QStringList &)
    {
        // Leaving early for an empty search saves the formatting of a price for every record each
        // time the list is filtered.
        if (whole.isEmpty())
            return true;
        // A price of 5000 prints as "5000" and becomes "5000.0", while 12.5 already has its point
        // and stays "12.5". With 15 digits a large price is not cut to the six that
        // QString::number gives by default. A price printed with an exponent, such as "1e+20",
        // gets no ending, as "1e+20.0" would be no number.
        QString price = QString::number(r.price, 'g', 15);
        if (!price.contains(u'.') && !price.contains(u'e'))
            price += QStringLiteral(".0");
        return wholeIn(whole, { &r.title, &r.description, &price });
    }
    static QString text(const Record &r) { return r.title; }
    static QVariant toView(const Record &r) { return QVariant::fromValue(r); }
    static std::optional<Record> fromView(const QVariant &v) { return gadgetOf<Record>(v); }
};

// The stock grid of the order form: one stock of one branch per row.
struct StockKind
{
    using Record = Stock;
    static bool same(const Record &a, const Record &b) { return a.id == b.id; }
    static bool matches(const Record &r, const QString &whole, const QStringList &)
    {
        // The empty search is passed on too, so what it shows is decided by `matchesSearch`, not
        // here.
        return r.matchesSearch(whole);
    }
    static QString text(const Record &r) { return r.getTitle(); }
    static QVariant toView(const Record &r) { return QVariant::fromValue(r); }
    static std::optional<Record> fromView(const QVariant &v) { return gadgetOf<Record>(v); }
};

// An order matches when any search word is in its search text, its title,
// its reference or its total written as a number.
struct OrderKind
{
    using Record = Order;
    static bool same(const Record &a, const Record &b) { return a.id.value_or(0) == b.id.value_or(0); }
    static bool matches(const Record &r, const QString &, const QStringList &words)
    {
        const QString indexes = r.getIndexes();
        const QString title = r.getTitle();
        // No ".0" is added, unlike for a collection: a total of 1500 is searched as "1500", so the
        // word "1500.0" is not found in it. The 15 digits keep 1234567 from being printed as
        // "1.23457e+06".
        const QString total = QString::number(r.orderTotal, 'g', 15);
        return anyWordIn(words, { &indexes, &title, &r.reference, &total });
    }
    static QString text(const Record &r) { return r.getTitle(); }
    static QVariant toView(const Record &r) { return QVariant::fromValue(r); }
    static std::optional<Record> fromView(const QVariant &v) { return gadgetOf<Record>(v); }
};

// A receiver matches when any search word is in its name, phone or address.
struct ReceiverKind
{
    using Record = Receiver;
    static bool same(const Record &a, const Record &b) { return a.id == b.id; }
    static bool matches(const Record &r, const QString &, const QStringList &words)
    {
        return anyWordIn(words, { &r.name, &r.phone, &r.address });
    }
    static QString text(const Record &r) { return r.name; }
    static QVariant toView(const Record &r) { return QVariant::fromValue(r); }
    static std::optional<Record> fromView(const QVariant &v) { return gadgetOf<Record>(v); }
};

// A staff member matches when the whole search is in the user's name (the
// member's user name without a user).
struct AdministratorKind
{
    using Record = Administrator;
    static bool same(const Record &a, const Record &b) { return a.id == b.id; }
    // Used for both the search and the display text, so a staff member is found by the name that
    // the list shows. The user is optional and must be tested before it is read.
    static QString name(const Record &r) { return r.user ? r.user->name : r.username; }
    static bool matches(const Record &r, const QString &whole, const QStringList &)
    {
        return whole.isEmpty() || name(r).contains(whole, Qt::CaseInsensitive);
    }
    static QString text(const Record &r) { return name(r); }
    static QVariant toView(const Record &r) { return QVariant::fromValue(r); }
    static std::optional<Record> fromView(const QVariant &v) { return gadgetOf<Record>(v); }
};

// A wish matches on its title or its description, as its tile shows them.
struct WishKind
{
    using Record = Wish;
    static bool same(const Record &a, const Record &b) { return a.id == b.id; }
    static bool matches(const Record &r, const QString &whole, const QStringList &)
    {
        if (whole.isEmpty())
            return true;
        // Both texts are computed by the record, so they are made after the test for an empty
        // search and kept in locals for the pointers given to wholeIn.
        const QString title = r.getTitle();
        const QString description = r.getDescription();
        return wholeIn(whole, { &title, &description });
    }
    static QString text(const Record &r) { return r.getTitle(); }
    static QVariant toView(const Record &r) { return QVariant::fromValue(r); }
    static std::optional<Record> fromView(const QVariant &v) { return gadgetOf<Record>(v); }
};

// One held list of one record type. The model reaches it through PagingRecords alone and never
// sees R. The methods that take a row read it with QList::at, which demands a row from 0 to size()
// − 1.
template<class Kind> class PagingRecordsOf final : public PagingRecords
{
public:
    using R = typename Kind::Record;

    qsizetype size() const override { return m_list.size(); }
    QVariant value(qsizetype row) const override { return Kind::toView(m_list.at(row)); }
    QString text(qsizetype row) const override { return Kind::text(m_list.at(row)); }
    bool matches(qsizetype row, const QString &whole, const QStringList &words) const override
    {
        return Kind::matches(m_list.at(row), whole, words);
    }
    // The model's own choice of properties in place of the kind's match. The properties must come
    // from `recordMeta` of this same object, since readOnGadget reads them out of a plain R
    // through an untyped pointer.
    bool holds(qsizetype row, const QList<QMetaProperty> &properties, const QString &whole) const override
    {
        // A record type without a static meta-object has no properties to read. The test is made
        // when the template is compiled, so such a type still builds, and its rows simply hold
        // nothing.
        if constexpr (requires { R::staticMetaObject; }) {
            for (const QMetaProperty &p : properties)
                if (p.readOnGadget(&m_list.at(row)).toString().contains(whole, Qt::CaseInsensitive))
                    return true;
        }
        return false;
    }
    const QMetaObject *recordMeta() const override
    {
        if constexpr (requires { R::staticMetaObject; })
            return &R::staticMetaObject;
        else
            return nullptr;
    }
    bool takes(const PagingFilter &filter) const override
    {
        // True just for a filter over this very record type. The model asks this before it
        // installs a filter and again after a change of kind.
        return dynamic_cast<const PagingFilterOf<R> *>(&filter) != nullptr;
    }
    bool shows(qsizetype row, const PagingFilter &filter, const QString &term) const override
    {
        const auto *typed = dynamic_cast<const PagingFilterOf<R> *>(&filter);
        // A filter over other records shows no row at all, rather than letting every row through.
        return typed && typed->shows(m_list.at(row), term);
    }
    bool same(qsizetype row, const QVariant &other) const override
    {
        // The other value is read back through the kind, so a selection held as JSON maps compares
        // as well as one of typed values. A value that cannot be read equals no row.
        const std::optional<R> r = Kind::fromView(other);
        return r && Kind::same(m_list.at(row), *r);
    }

    // Replaces the held list in the order given. Unreadable values are left out, so the size may
    // be smaller than that of `records`; repeats are kept, as only `merge` looks for them.
    void assign(const QVariantList &records) override
    {
        m_list.clear();
        m_list.reserve(records.size());
        for (const QVariant &v : records)
            if (std::optional<R> r = Kind::fromView(v))
                m_list.append(std::move(*r));
    }
    void clear() override { m_list.clear(); }

    // Gives the number of records added, not the number received. The model reports changed
    // records when it is above 0.
    qsizetype mergeValues(const QVariantList &records) override
    {
        QList<R> incoming;
        incoming.reserve(records.size());
        for (const QVariant &v : records)
            if (std::optional<R> r = Kind::fromView(v))
                incoming.append(std::move(*r));
        return merge(incoming);
    }
    qsizetype mergeRows(const FetchedRows &rows) override
    {
        // The pointer form of any_cast gives null on another type instead of throwing. This
        // matters when the kind was changed while a page was on its way: its rows are of the old
        // type, and nothing is merged.
        const auto *incoming = std::any_cast<QList<R>>(&rows.rows);
        return incoming ? merge(*incoming) : 0;
    }
    QVariantList valuesOf(const FetchedRows &rows) const override
    {
        // Gives all rows of the page, those already held included, and an empty list for rows of
        // another type.
        QVariantList out;
        if (const auto *incoming = std::any_cast<QList<R>>(&rows.rows))
            for (const R &r : *incoming)
                out.append(Kind::toView(r));
        return out;
    }

    QCoro::Task<FetchedRows> fetch(HomeProvider *home, QString path, Json query) const override
    {
        // Without a provider a stand-by answer of the same type is awaited, so both cases run
        // through the code below.
        auto request = home ? home->getData<Page<R>>(std::move(path), std::move(query)) : noAnswer<Page<R>>();
        // Nothing after this await may use a member: the model replaces its records when its kind
        // changes, which can destroy this object while the request runs. Path and query are
        // parameters by value and live in the coroutine itself.
        ApiResult<Page<R>> page = co_await request;
        FetchedRows out;
        if (page.ok()) {
            out.ok = true;
            out.meta = page->meta;
            // The count must be taken before the next line moves the rows away.
            out.count = page->data.size();
            // The rows travel as a QList<R> inside a std::any, the exact type that `mergeRows` and
            // `valuesOf` ask for.
            out.rows = std::move(page->data);
        } else if (!page.offline()) {
            // Being offline is passed over in silence, and only an answer that refused the request
            // is logged. In both cases `ok` is not set, which tells the model to leave its list
            // alone.
            qCDebug(lcViews).noquote() << "A paged list was refused:" << page.refusal().status.value_or(0)
                                       << page.refusal().statusText;
        }
        co_return out;
    }

    // Each incoming record is compared with every record held, those
    // appended before it included; a page holds 10 to 100 rows.
    qsizetype merge(const QList<R> &incoming)
    {
        // Held records win: a known one is neither replaced nor moved. With ids 1, 2, 3 held and
        // 3, 4, 4 incoming, 3 is skipped, the first 4 is appended and the second 4 then meets it,
        // so the list grows from 3 to 4 and the result is 1.
        const qsizetype before = m_list.size();
        for (const R &r : incoming) {
            bool known = false;
            for (const R &held : std::as_const(m_list))
                if (Kind::same(r, held)) {
                    known = true;
                    break;
                }
            // The append waits until the inner loop has ended, since growing the list could move
            // its storage while the loop still walks it.
            if (!known)
                m_list.append(r);
        }
        return m_list.size() - before;
    }

private:
    // The model keeps positions into this list, so each change to it must be followed by a new
    // filtering there. Merging only appends, which leaves earlier positions as they were.
    QList<R> m_list;
};

// Pairs the name that a view gives with the function that makes an empty record list for it.
struct KindEntry
{
    const char *name;
    std::unique_ptr<PagingRecords> (*make)();
};

// A function template gives each kind a plain function pointer, which is all that the table below
// needs to store.
template<class Kind> std::unique_ptr<PagingRecords> makeOf()
{
    return std::make_unique<PagingRecordsOf<Kind>>();
}

// The one place where a kind gets its name; the lookup and the list of names both read it. A new
// kind needs a struct above and a row here. The model starts out as "customer" without testing the
// result, so that row has to stay.
const KindEntry kKinds[] = {
    { "customer", &makeOf<CustomerKind> },
    { "user", &makeOf<UserKind> },
    { "shop", &makeOf<ShopKind> },
    { "country", &makeOf<CountryKind> },
    { "sell", &makeOf<SellKind> },
    { "supplier", &makeOf<SupplierKind> },
    { "purchase", &makeOf<PurchaseKind> },
    { "category", &makeOf<CategoryKind> },
    { "product", &makeOf<ProductKind> },
    { "collection", &makeOf<CollectionKind> },
    { "stock", &makeOf<StockKind> },
    { "city", &makeOf<CityKind> },
    { "zone", &makeOf<ZoneKind> },
    { "quarter", &makeOf<QuarterKind> },
    { "warehouse", &makeOf<WarehouseKind> },
    { "expense_category", &makeOf<ExpenseCategoryKind> },
    { "campaign", &makeOf<MarketingKind<Campaign>> },
    { "medium", &makeOf<MarketingKind<Medium>> },
    { "source", &makeOf<MarketingKind<Source>> },
    { "promotion", &makeOf<MarketingKind<Promotion>> },
    { "trackable", &makeOf<TrackableKind> },
    { "order", &makeOf<OrderKind> },
    { "receiver", &makeOf<ReceiverKind> },
    { "administrator", &makeOf<AdministratorKind> },
    { "wish", &makeOf<WishKind> },
};

} // namespace

// The name must match exactly, case included: "Customer" finds nothing. An unknown name gives
// null, which the caller has to test. Each call makes a new, empty list that the caller owns.
std::unique_ptr<PagingRecords> makePagingRecords(const QString &kind)
{
    for (const KindEntry &e : kKinds)
        if (kind == QLatin1StringView(e.name))
            return e.make();
    return nullptr;
}

// The names in table order, for the model's warning about an unknown kind.
QStringList pagingKinds()
{
    QStringList out;
    for (const KindEntry &e : kKinds)
        out.append(QString::fromLatin1(e.name));
    return out;
}
