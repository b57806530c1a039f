#include "models/Pagination.h"

#include "core/Numbers.h"
#include "core/json/JsonIn.h"
#include "core/json/JsonOut.h"

using namespace Qt::StringLiterals;

Json Pagination::toJson() const
{
    JsonOut out;
    out.text(u"id", wholeText(id))
        .text(u"per_page", wholeText(perPage))
        .text(u"shop_id", wholeText(shopId))
        .text(u"to", wholeText(to))
        .text(u"total", wholeText(total))
        .text(u"page", wholeText(page))
        .text(u"current_page", wholeText(currentPage))
        .text(u"term", term)
        .text(u"order_by", orderBy)
        .text(u"direction", direction)
        .text(u"my", my ? u"true"_s : u"false"_s);
    return out.take();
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
    p.page = hasTo ? meta.wholeParsed(u"current_page") + 1 : 1;
    p.id = meta.wholeParsed(u"id");
    p.perPage = meta.wholeParsed(u"per_page");
    p.to = meta.wholeParsed(u"to");
    p.total = meta.wholeParsed(u"total");
    p.currentPage = meta.wholeParsed(u"current_page");
    p.lastPage = meta.wholeParsed(u"last_page");
    p.shopId = meta.wholeParsed(u"shop_id");
    p.direction = meta.text(u"direction", u"DESC"_s);
    p.my = meta.exactTrueText(u"my");
    // The reply's "order_by" and "term" are not taken: lists set their own.
    p.orderBy = u"id"_s;
    p.term = QString();
    return p;
}
