/*
 * Reads a promotion from JSON, writes it in a full and a server form, and answers questions about
 * its dates and reduction. Both dates are kept as the raw values received and are parsed anew on
 * each call of dateStart or dateEnd. The language maps arrive under one set of keys and leave for
 * the server under another, so the readers and both writers have to be changed together. The
 * promoted items are edited in memory by addPromotionItem.
 */
#include "models/Promotion.h"

#include "core/json/JsonIn.h"
#include "core/json/JsonOut.h"
#include "models/Shop.h"
#include "models/support/RecordForms.h"

#include <QRegularExpression>
#include <QTimeZone>

#include <algorithm>

using namespace Qt::StringLiterals;

RECORD_VALUE_MEMBERS_DEFAULT(Promotion);

namespace {

// An ISO 8601 date, optionally "T" or a blank and a time (minutes, seconds and
// a fraction optional), optionally "Z" or an offset; without a zone mark the
// time is local. Anything else gives the current local time.
QDateTime dateOf(const Json &value)
{
    // Groups 1 to 3 are the date, 4 to 6 the time, 7 the fraction and 8 the zone; the code below
    // relies on these numbers. Being static, the pattern is built once.
    static const QRegularExpression pattern(
        uR"(^(\d{4})-(\d{2})-(\d{2})(?:[T ](\d{2})(?::(\d{2})(?::(\d{2})(?:[.,](\d+))?)?)?)?(Z|[+-]\d{2}(?::?\d{2})?)?$)"_s);
    const QRegularExpressionMatch m = pattern.match(value.isString() ? value.toText() : QString());
    if (!value.isString() || !m.hasMatch())
        return QDateTime::currentDateTime();

    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    const QString fraction = m.captured(7);
    // Padding with "00" and cutting to three digits turns any fraction into milliseconds: "5"
    // becomes "500", so 500, and "123456" becomes 123, cut and not rounded.
    const int ms = fraction.isEmpty() ? 0 : (fraction + u"00"_s).left(3).toInt();
    // Groups that took no part in the match are empty and convert to 0, so a bare date means
    // midnight.
    const QTime time(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt(), ms);
    // The pattern only counts digits, so 2024-02-30 or an hour of 24 gets this far and is turned
    // away here.
    if (!date.isValid() || !time.isValid())
        return QDateTime::currentDateTime();

    const QString zone = m.captured(8);
    if (zone.isEmpty())
        return QDateTime(date, time);
    int offset = 0;
    if (zone != u"Z") {
        // For "+05:30" the digits are "0530", giving (5 * 60 + 30) * 60 = 19800 seconds. For "-03"
        // the minutes part is empty and counts as 0, giving -10800.
        const QString digits = zone.mid(1).remove(u':');
        offset = (digits.left(2).toInt() * 60 + digits.mid(2).toInt()) * 60;
        if (zone.startsWith(u'-'))
            offset = -offset;
    }
    // The instant stays the same and only its expression changes, so every path of this function
    // returns local time.
    return QDateTime(date, time, QTimeZone(offset)).toLocalTime();
}

// A photo address sent as a text stands for both languages. Our own full form
// writes the map as its JSON text (and "null" for none); taking that text as
// an address would turn a cached banner into a broken one that nests deeper
// at each cache round trip, so it is decoded instead.
Json photoMap(const JsonIn &in)
{
    const JsonIn value = in.member(u"photo");
    if (value.isString()) {
        const QString text = value.textForm();
        if (text == u"null") {
            Json none = Json::object();
            none.set(u"en", Json(QString()));
            none.set(u"fr", Json(QString()));
            return none;
        }
        if (text.startsWith(u'{')) {
            try {
                Json decoded = Json::parse(text.toUtf8());
                if (decoded.isObject())
                    return decoded;
            } catch (const JsonFormatError &) {
                // Not our map text: an address like any other.
            }
        }
    }
    // Real maps and ordinary addresses end up here, as does text that starts with a brace but does
    // not parse. Both arguments name the same key, unlike the calls for label and info.
    return in.langMap(u"photo", u"photo");
}

} // namespace

Promotion Promotion::fromJson(const JsonIn &in)
{
    Promotion p;
    p.items = in.list<PromotionProduct>(u"items");
    p.id = in.whole(u"id", 1);
    p.name = in.anyText(u"name");
    p.description = in.anyText(u"description");
    p.photoUrl = in.anyText(u"photo_url");
    // Kept unparsed so that the writers give back the text form of what was received, not the
    // current time that dateOf puts in place of an unreadable date.
    p.startDate = in.raw(u"start_date");
    p.endDate = in.raw(u"end_date");
    p.shopId = in.whole(u"shop_id");
    p.status = in.whole(u"status");
    p.followed = in.whole(u"followed");
    p.followsCount = in.whole(u"follows_count");
    p.viewsCount = in.whole(u"views_count");
    p.isFlash = in.flagEq1(u"is_flash");
    p.onlyFollowers = in.flagEq1(u"only_followers");
    p.onlyCustomers = in.flagEq1(u"only_customers");
    // The fallback matters to getReductionPercentage, which compares against exactly this word.
    p.reductionType = in.text(u"reduction_type", u"percentage"_s);
    p.reduction = in.decimal(u"reduction");
    p.shop = in.nested<Shop>(u"shop");
    // The second key, name, is also read above as plain text; toServerJson sends this map back
    // under it.
    p.label = in.langMap(u"label", u"name");
    p.info = in.langMap(u"info", u"description");
    p.photo = photoMap(in);
    return p;
}

Json Promotion::toJson() const
{
    JsonOut out;
    out.whole(u"id", id)
        .text(u"start_date", startDate.textForm())
        .text(u"end_date", endDate.textForm())
        .text(u"name", name)
        .text(u"description", description)
        .text(u"photo_url", photoUrl)
        .text(u"reduction_type", reductionType)
        .decimalNumber(u"reduction", reduction)
        .listText(u"items", items)
        .whole(u"shop_id", shopId)
        .whole(u"status", status)
        .whole(u"followed", followed)
        .whole(u"follows_count", followsCount)
        .whole(u"views_count", viewsCount)
        .boolean(u"is_flash", isFlash)
        .boolean(u"only_followers", onlyFollowers)
        .boolean(u"only_customers", onlyCustomers)
        .nested(u"shop", shop)
        .langMapText(u"label", label)
        .langMapText(u"info", info)
        .langMapText(u"photo", photo);
    return out.take();
}

Json Promotion::toServerJson() const
{
    // Here name and description carry the label and info maps, not the plain texts of those names.
    // The counts, the followed mark and the nested shop are left out, and the items go in their
    // own server form.
    JsonOut out;
    out.whole(u"id", id)
        .text(u"start_date", startDate.textForm())
        .text(u"end_date", endDate.textForm())
        .whole(u"shop_id", shopId)
        .whole(u"status", status)
        .text(u"reduction_type", reductionType)
        .decimalNumber(u"reduction", reduction)
        .boolean(u"is_flash", isFlash)
        .boolean(u"only_customers", onlyCustomers)
        .boolean(u"only_followers", onlyFollowers)
        .text(u"photo_url", photoUrl)
        .langMapText(u"name", label)
        .langMapText(u"description", info)
        .langMapText(u"photo", photo)
        .listText(u"items", serverForms(items));
    return out.take();
}

QDateTime Promotion::dateStart() const
{
    return dateOf(startDate);
}

QDateTime Promotion::dateEnd() const
{
    return dateOf(endDate);
}

bool Promotion::hasPast() const
{
    // Compares instants, so an end of 10:00+02:00 is past as soon as it is later than 08:00 UTC.
    const QDateTime end = dateEnd();
    return end < QDateTime::currentDateTime();
}

double Promotion::getReductionPercentage() const
{
    // A reduction of 15 gives 15 for type "percentage" and 0 for any other type; zero and negative
    // reductions also give 0.
    return reduction > 0 && reductionType == u"percentage" ? reduction : 0;
}

void Promotion::addPromotionItem(const PromotionProduct &item, bool newPro)
{
    QList<PromotionProduct> updated = items;
    const auto found = std::find_if(updated.begin(), updated.end(), [&](const PromotionProduct &existing) {
        // An item is identified by its kind and the record it points to, not by its own id, so
        // product 7 and variant 7 can stand side by side.
        return existing.type == item.type && existing.typeId == item.typeId;
    });
    // An item not yet listed is appended whatever newPro says. For a listed one, newPro true takes
    // it out, so calling twice with the same item adds and then removes it; newPro false replaces
    // it in place and keeps its position.
    if (found == updated.end())
        updated.append(item);
    else if (newPro)
        updated.erase(found);
    else
        *found = item;
    items = updated;
}
