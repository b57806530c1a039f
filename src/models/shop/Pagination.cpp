/*
 * Turns the paging state into query text and works out the state for the next request from a
 * reply. One field table serves both directions, with flags where a key is only written or only
 * read. A list sends toJson(), reads the reply's paging record with fromJson(), then calls
 * following() on the state it had sent, so that the position comes from the reply and the filters
 * from the request.
 */
#include "models/shop/Pagination.h"

#include "core/Numbers.h"
#include "models/support/Fields.h"

using namespace Qt::StringLiterals;
using namespace record;

namespace {

// The query form sends every value as text.
struct WholeAsText
{
    static void write(JsonOut &out, Key k, qint64 v) { out.text(k, wholeText(v)); }
};
struct TrueText
{
    bool operator()(const JsonIn &in, Key k) const { return in.exactTrueText(k); }
    static void write(JsonOut &out, Key k, bool v) { out.text(k, v ? u"true"_s : u"false"_s); }
};

// The shop is listed twice because it is written third but read after "last_page". The "page"
// entry is write-only, so readFields() leaves alone the number that fromJson() has worked out.
constexpr auto paginationFields = FieldList {
    field<&Pagination::id>(u"id", rd::WholeParsed {}).writes(WholeAsText {}),
    field<&Pagination::perPage>(u"per_page", rd::WholeParsed {}).writes(WholeAsText {}),
    field<&Pagination::shopId>(u"shop_id", rd::WholeParsed {}, Full).writes(WholeAsText {}),
    field<&Pagination::to>(u"to", rd::WholeParsed {}).writes(WholeAsText {}),
    field<&Pagination::total>(u"total", rd::WholeParsed {}).writes(WholeAsText {}),
    field<&Pagination::page>(u"page", rd::WholeParsed {}, Full).writes(WholeAsText {}),
    field<&Pagination::currentPage>(u"current_page", rd::WholeParsed {}).writes(WholeAsText {}),
    field<&Pagination::lastPage>(u"last_page", rd::WholeParsed {}, Read),
    field<&Pagination::shopId>(u"shop_id", rd::WholeParsed {}, Read),
    // The reply's "order_by" and "term" are not taken: lists set their own.
    field<&Pagination::term>(u"term", rd::Text {}, Full),
    field<&Pagination::orderBy>(u"order_by", rd::Text {}, Full),
    field<&Pagination::direction>(u"direction", rd::Text { u"DESC" }),
    field<&Pagination::my>(u"my", TrueText {}),
};

} // namespace

Json Pagination::toJson() const
{
    return writeFields(*this, paginationFields, Full);
}

Pagination Pagination::fromJson(const JsonIn &meta)
{
    // Without these two the next page cannot be known, so the reply is refused
    // rather than paged from a guess.
    if (!meta.has(u"per_page"))
        meta.formatError(u"per_page", u"missing"_s);
    const bool hasTo = meta.has(u"to");
    if (hasTo && !meta.has(u"current_page"))
        meta.formatError(u"current_page", u"missing while \"to\" is given"_s);

    Pagination p;
    // A reply with "to" and a "current_page" of 3 gives page 4; one without "to" gives page 1.
    p.page = hasTo ? meta.wholeParsed(u"current_page") + 1 : 1;
    readFields(p, meta, paginationFields);
    return p;
}

Pagination Pagination::following(const std::optional<Pagination> &reply) const
{
    Pagination next = reply.value_or(Pagination {});
    // A default record has "to" 1, which would keep the list asking, so the end must be set here.
    if (!reply)
        next.to = 0;
    next.term = term;
    next.orderBy = orderBy;
    next.direction = direction;
    next.perPage = perPage;
    next.my = my;
    next.shopId = shopId;
    return next;
}

#include "moc_Pagination.cpp"
