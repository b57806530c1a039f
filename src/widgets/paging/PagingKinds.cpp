#include "widgets/paging/PagingRecords.h"

#include "core/json/JsonDoc.h"
#include "core/json/JsonError.h"
#include "models/Category.h"
#include "models/Collection.h"
#include "models/Country.h"
#include "models/Customer.h"
#include "models/Product.h"
#include "models/Sell.h"
#include "models/Shop.h"
#include "models/Stock.h"
#include "models/User.h"
#include "providers/HomeProvider.h"

#include <QJsonDocument>

#include <functional>
#include <initializer_list>

namespace {

// True when any search word occurs in any of the texts; an empty search
// matches all.
bool anyWordIn(const QStringList &words, std::initializer_list<const QString *> texts)
{
    if (words.isEmpty())
        return true;
    for (const QString &w : words)
        for (const QString *t : texts)
            if (t->contains(w, Qt::CaseInsensitive))
                return true;
    return false;
}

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
    const JsonDoc doc = JsonDoc::parse(Json::fromVariant(value).dump());
    return R::fromJson(doc.root());
}

// A value from a view read back as a gadget record: the typed value itself,
// or none.
template<class R> std::optional<R> gadgetOf(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<R>())
        return value.value<R>();
    return std::nullopt;
}

struct CustomerKind
{
    using Record = Customer;
    static bool same(const Record &a, const Record &b) { return a.id == b.id; }
    static bool matches(const Record &r, const QString &, const QStringList &words)
    {
        return anyWordIn(words, { &r.name, &r.phone, &r.email });
    }
    static QString text(const Record &r) { return r.name; }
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
        return anyWordIn(words, { &r.title, &r.phone, &r.slug, &r.email });
    }
    static QString text(const Record &r) { return r.title; }
    static QVariant toView(const Record &r) { return QVariant::fromValue(r); }
    static std::optional<Record> fromView(const QVariant &v) { return gadgetOf<Record>(v); }
};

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
    static QVariant toView(const Record &r) { return r.toJson().toVariant(); }
    static std::optional<Record> fromView(const QVariant &v)
    {
        if (v.metaType() == QMetaType::fromType<Record>())
            return v.value<Record>();
        try {
            return recordFromMap<Record>(v);
        } catch (const JsonError &) {
            return std::nullopt;
        }
    }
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
        if (whole.isEmpty())
            return true;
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
        return r.matchesSearch(whole);
    }
    static QString text(const Record &r) { return r.getTitle(); }
    static QVariant toView(const Record &r) { return QVariant::fromValue(r); }
    static std::optional<Record> fromView(const QVariant &v) { return gadgetOf<Record>(v); }
};

// Any list endpoint: rows kept as JSON, the same "id" meaning the same row,
// matched on their text and number values.
struct JsonRow
{
    Json value;
    QString searchText;
    static JsonRow fromJson(const JsonIn &in)
    {
        JsonRow row { in.toJson(), {} };
        row.index();
        return row;
    }
    void index()
    {
        QStringList parts;
        for (const QString &key : value.keys()) {
            const Json v = value.value(key);
            if (v.kind() == Json::Kind::String)
                parts.append(v.toText());
            else if (v.isNumber())
                parts.append(v.textForm());
        }
        searchText = parts.join(u'\n');
    }
};

struct JsonKind
{
    using Record = JsonRow;
    static bool same(const Record &a, const Record &b)
    {
        const Json ida = a.value.value(u"id");
        return ida.kind() != Json::Kind::Null && ida == b.value.value(u"id");
    }
    static bool matches(const Record &r, const QString &whole, const QStringList &)
    {
        return whole.isEmpty() || r.searchText.contains(whole, Qt::CaseInsensitive);
    }
    static QString text(const Record &r)
    {
        for (const char *key : { "name", "title" })
            if (const Json v = r.value.value(QLatin1StringView(key)); v.kind() == Json::Kind::String)
                return v.toText();
        return {};
    }
    static QVariant toView(const Record &r) { return r.value.toVariant(); }
    static std::optional<Record> fromView(const QVariant &v)
    {
        JsonRow row { Json::fromVariant(v), {} };
        if (row.value.kind() != Json::Kind::Object)
            return std::nullopt;
        row.index();
        return row;
    }
};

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
    bool same(qsizetype row, const QVariant &other) const override
    {
        const std::optional<R> r = Kind::fromView(other);
        return r && Kind::same(m_list.at(row), *r);
    }

    void assign(const QVariantList &records) override
    {
        m_list.clear();
        m_list.reserve(records.size());
        for (const QVariant &v : records)
            if (std::optional<R> r = Kind::fromView(v))
                m_list.append(std::move(*r));
    }
    void clear() override { m_list.clear(); }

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
        const auto *incoming = std::any_cast<QList<R>>(&rows.rows);
        return incoming ? merge(*incoming) : 0;
    }
    QVariantList valuesOf(const FetchedRows &rows) const override
    {
        QVariantList out;
        if (const auto *incoming = std::any_cast<QList<R>>(&rows.rows))
            for (const R &r : *incoming)
                out.append(Kind::toView(r));
        return out;
    }

    QCoro::Task<FetchedRows> fetch(QString path, Json query) const override
    {
        auto request = HomeProvider::instance().getData<Page<R>>(std::move(path), std::move(query));
        ApiResult<Page<R>> page = co_await request;
        FetchedRows out;
        if (page.ok()) {
            out.ok = true;
            out.meta = page->meta;
            out.count = page->data.size();
            out.rows = std::move(page->data);
        } else if (!page.offline()) {
            qInfo().noquote() << "A paged list was refused:" << page.refusal().status.value_or(0)
                              << page.refusal().statusText;
        }
        co_return out;
    }

    // Each incoming record is compared with every record held, those
    // appended before it included; a page holds 10 to 100 rows.
    qsizetype merge(const QList<R> &incoming)
    {
        const qsizetype before = m_list.size();
        for (const R &r : incoming) {
            bool known = false;
            for (const R &held : std::as_const(m_list))
                if (Kind::same(r, held)) {
                    known = true;
                    break;
                }
            if (!known)
                m_list.append(r);
        }
        return m_list.size() - before;
    }

private:
    QList<R> m_list;
};

struct KindEntry
{
    const char *name;
    std::unique_ptr<PagingRecords> (*make)();
};

template<class Kind> std::unique_ptr<PagingRecords> makeOf()
{
    return std::make_unique<PagingRecordsOf<Kind>>();
}

const KindEntry kKinds[] = {
    { "customer", &makeOf<CustomerKind> },
    { "user", &makeOf<UserKind> },
    { "shop", &makeOf<ShopKind> },
    { "country", &makeOf<CountryKind> },
    { "sell", &makeOf<SellKind> },
    { "category", &makeOf<CategoryKind> },
    { "product", &makeOf<ProductKind> },
    { "collection", &makeOf<CollectionKind> },
    { "stock", &makeOf<StockKind> },
    { "json", &makeOf<JsonKind> },
};

} // namespace

std::unique_ptr<PagingRecords> makePagingRecords(const QString &kind)
{
    for (const KindEntry &e : kKinds)
        if (kind == QLatin1StringView(e.name))
            return e.make();
    return nullptr;
}

QStringList pagingKinds()
{
    QStringList out;
    for (const KindEntry &e : kKinds)
        out.append(QString::fromLatin1(e.name));
    return out;
}
