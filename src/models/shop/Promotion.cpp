#include "models/shop/Promotion.h"

#include "database/objectbox/LocalKey.h"
#include "database/objectbox/Promotion.h"
#include "database/objectbox/PromotionItem.h"
#include "database/objectbox/StaffStore.h"
#include "models/shop/Shop.h"
#include "models/support/Fields.h"
#include "models/support/StoreFields.h"
#include "models/support/StoreKeys.h"
#include "models/support/StoreLinks.h"

#include <QRegularExpression>
#include <QTimeZone>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace record;

RECORD_VALUE_MEMBERS_DEFAULT(Promotion);

namespace {

// An ISO 8601 date, optionally "T" or a blank and a time (minutes, seconds and
// a fraction optional), optionally "Z" or an offset; without a zone mark the
// time is local. Anything else gives the current local time.
QDateTime dateOf(const Json &value)
{
    static const QRegularExpression pattern(
        uR"(^(\d{4})-(\d{2})-(\d{2})(?:[T ](\d{2})(?::(\d{2})(?::(\d{2})(?:[.,](\d+))?)?)?)?(Z|[+-]\d{2}(?::?\d{2})?)?$)"_s);
    const QRegularExpressionMatch m = pattern.match(value.isString() ? value.toText() : QString());
    if (!value.isString() || !m.hasMatch())
        return QDateTime::currentDateTime();

    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    const QString fraction = m.captured(7);
    const int ms = fraction.isEmpty() ? 0 : (fraction + u"00"_s).left(3).toInt();
    const QTime time(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt(), ms);
    if (!date.isValid() || !time.isValid())
        return QDateTime::currentDateTime();

    const QString zone = m.captured(8);
    if (zone.isEmpty())
        return QDateTime(date, time);
    int offset = 0;
    if (zone != u"Z") {
        const QString digits = zone.mid(1).remove(u':');
        offset = (digits.left(2).toInt() * 60 + digits.mid(2).toInt()) * 60;
        if (zone.startsWith(u'-'))
            offset = -offset;
    }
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
    return in.langMap(u"photo", u"photo");
}

// A date held as received, written as its text.
struct DateText
{
    static void write(JsonOut &out, Key key, const Json &value) { out.text(key, value.textForm()); }
};

using PromotionEntity = objectbox::Promotion;
// The three forms order their keys each their own way: the server form's keys come first, then
// the keys shared by the reader and the full form, each declared again where the orders part.
// The photo map is read by photoMap() after the table.
constexpr auto promotionFields = FieldList {
    field<&Promotion::items>(u"items", rd::List<PromotionProduct> {}, Read),
    field<&Promotion::id>(u"id", rd::Whole { 1 }),
    field<&Promotion::startDate>(u"start_date", rd::Raw {}, Full | Server).writes(DateText {}),
    field<&Promotion::endDate>(u"end_date", rd::Raw {}, Full | Server).writes(DateText {}),
    field<&Promotion::shopId>(u"shop_id", rd::Whole {}, Server),
    field<&Promotion::status>(u"status", rd::Whole {}, Server),
    field<&Promotion::reductionType>(u"reduction_type", rd::Text { u"percentage" }, Server),
    field<&Promotion::reduction>(u"reduction", rd::Decimal {}, Server).writes(wr::Number {}),
    field<&Promotion::isFlash>(u"is_flash", rd::FlagEq1 {}, Server).writes(wr::Boolean {}),
    field<&Promotion::onlyCustomers>(u"only_customers", rd::FlagEq1 {}, Server).writes(wr::Boolean {}),
    field<&Promotion::onlyFollowers>(u"only_followers", rd::FlagEq1 {}, Server).writes(wr::Boolean {}),
    field<&Promotion::photoUrl>(u"photo_url", rd::AnyText {}, Server),
    field<&Promotion::label>(u"name", rd::LangMap { u"name" }, Server),
    field<&Promotion::info>(u"description", rd::LangMap { u"description" }, Server),
    field<&Promotion::photo>(u"photo", rd::LangMap { u"photo" }, Server),
    field<&Promotion::items>(u"items", rd::List<PromotionProduct> {}, Server).writes(wr::ServerForms {}),
    field<&Promotion::name>(u"name", rd::AnyText {}, Read | Full).store<&PromotionEntity::name>(),
    field<&Promotion::description>(u"description", rd::AnyText {}, Read | Full)
        .store<&PromotionEntity::description>(),
    field<&Promotion::photoUrl>(u"photo_url", rd::AnyText {}, Read | Full),
    field<&Promotion::startDate>(u"start_date", rd::Raw {}, Read),
    field<&Promotion::endDate>(u"end_date", rd::Raw {}, Read),
    field<&Promotion::reductionType>(u"reduction_type", rd::Text { u"percentage" }, Full),
    field<&Promotion::reduction>(u"reduction", rd::Decimal {}, Full).writes(wr::Number {}),
    field<&Promotion::items>(u"items", rd::List<PromotionProduct> {}, Full),
    field<&Promotion::shopId>(u"shop_id", rd::Whole {}, Read | Full).store<&PromotionEntity::shopId>(),
    field<&Promotion::status>(u"status", rd::Whole {}, Read | Full).store<&PromotionEntity::status>(),
    field<&Promotion::followed>(u"followed", rd::Whole {}, Read | Full).store<&PromotionEntity::followed>(),
    field<&Promotion::followsCount>(u"follows_count", rd::Whole {}, Read | Full)
        .store<&PromotionEntity::followsCount>(),
    field<&Promotion::viewsCount>(u"views_count", rd::Whole {}, Read | Full)
        .store<&PromotionEntity::viewsCount>(),
    field<&Promotion::isFlash>(u"is_flash", rd::FlagEq1 {}, Read | Full)
        .writes(wr::Boolean {})
        .store<&PromotionEntity::isFlash>(),
    field<&Promotion::onlyFollowers>(u"only_followers", rd::FlagEq1 {}, Read | Full)
        .writes(wr::Boolean {})
        .store<&PromotionEntity::onlyFollowers>(),
    field<&Promotion::onlyCustomers>(u"only_customers", rd::FlagEq1 {}, Read | Full)
        .writes(wr::Boolean {})
        .store<&PromotionEntity::onlyCustomers>(),
    field<&Promotion::reductionType>(u"reduction_type", rd::Text { u"percentage" }, Read)
        .store<&PromotionEntity::reductionType>(),
    field<&Promotion::reduction>(u"reduction", rd::Decimal {}, Read).store<&PromotionEntity::reduction>(),
    field<&Promotion::shop>(u"shop", rd::Nested<Shop> {}, Read | Full),
    field<&Promotion::label>(u"label", rd::LangMap { u"name" }, Read | Full),
    field<&Promotion::info>(u"info", rd::LangMap { u"description" }, Read | Full),
    field<&Promotion::photo>(u"photo", rd::LangMap { u"photo" }, Full),
};

} // namespace

Promotion Promotion::fromJson(const JsonIn &in)
{
    Promotion p;
    readFields(p, in, promotionFields);
    p.photo = photoMap(in);
    return p;
}

Json Promotion::toJson() const
{
    return writeFields(*this, promotionFields, Full);
}

Json Promotion::toServerJson() const
{
    JsonOut out;
    writeFields(out, *this, promotionFields, Server);
    if (id == 0 && !uid.isEmpty())
        out.text(u"uid", uid);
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
    const QDateTime end = dateEnd();
    return end < QDateTime::currentDateTime();
}

double Promotion::getReductionPercentage() const
{
    return reduction > 0 && reductionType == u"percentage" ? reduction : 0;
}

void Promotion::addPromotionItem(const PromotionProduct &item, bool newPro)
{
    QList<PromotionProduct> updated = items;
    const auto found = std::find_if(updated.begin(), updated.end(), [&](const PromotionProduct &existing) {
        return existing.type == item.type && existing.typeId == item.typeId;
    });
    if (found == updated.end())
        updated.append(item);
    else if (newPro)
        updated.erase(found);
    else
        *found = item;
    items = updated;
}

namespace {

std::optional<QDateTime> storedDate(const Json &date)
{
    if (!date.isString())
        return std::nullopt;
    return dateOf(date);
}

Json dateOfStore(const std::optional<QDateTime> &date)
{
    if (!date)
        return Json();
    return Json(date->toString(Qt::ISODateWithMs));
}

} // namespace

namespace {

using ItemEntity = objectbox::PromotionItem;

// The items of the promotion kept under the local key `key` have keys of their own made from it
// ("<key>/<type>/<type id>"), so each promotion finds its own.
QString itemKeyPrefix(const QString &key)
{
    return key + u'/';
}

std::vector<ItemEntity> itemsOfLocalKey(objectstore::Store &store, const QString &key)
{
    using objectbox::PromotionItem_;
    auto &box = store.box<ItemEntity>();
    std::vector<ItemEntity> own
        = box.query(PromotionItem_::promotionId.equals(0) && PromotionItem_::uid.contains(itemKeyPrefix(key)))
              .find();
    if (!own.empty())
        return own;
    // Items stored before their keys named their promotion: promotion id 0 and a bare local key.
    std::vector<ItemEntity> earlier = box.query(PromotionItem_::promotionId.equals(0)).find();
    std::erase_if(earlier, [](const ItemEntity &item) { return item.uid.contains(u'/'); });
    return earlier;
}

} // namespace

objectbox::Promotion Promotion::toObjectBox(objectstore::Store &store) const
{
    PromotionEntity e;
    toStore(*this, e, promotionFields);
    e.uid = storeKeyOf(id, uid);
    e.label = langMapStoreText(label, name);
    e.info = langMapStoreText(info, description);
    e.photo = langMapStoreText(photo, QString());
    e.startDate = storedDate(startDate);
    e.endDate = storedDate(endDate);
    if (id != 0) {
        for (const PromotionProduct &item : items)
            item.toObjectBox(store);
    } else {
        // The items now held replace those kept before: one taken out of the form goes.
        store.box<ItemEntity>().query(objectbox::PromotionItem_::uid.contains(itemKeyPrefix(e.uid))).remove();
        for (PromotionProduct item : items) {
            item.promotionId = 0;
            item.toObjectBox(store, itemKeyPrefix(e.uid) + item.type + u'/' + QString::number(item.typeId));
        }
    }
    return putByKey(store, std::move(e));
}

void Promotion::forgetStored(objectstore::Store &store, const QString &uid)
{
    if (!objectbox::isLocalKey(uid))
        return;
    store.box<ItemEntity>().query(objectbox::PromotionItem_::uid.contains(itemKeyPrefix(uid))).remove();
    store.box<PromotionEntity>().query(objectbox::Promotion_::uid.equals(uid)).remove();
}

Promotion Promotion::fromObjectBox(objectstore::Store &store, const objectbox::Promotion &e)
{
    Promotion p;
    p.id = idOfStoreKey(e.uid);
    if (p.id == 0)
        p.uid = e.uid;
    fromStore(e, p, promotionFields);
    p.startDate = dateOfStore(e.startDate);
    p.endDate = dateOfStore(e.endDate);
    p.items = readEach<PromotionProduct>(p.id != 0
            ? store.box<ItemEntity>().query(objectbox::PromotionItem_::promotionId.equals(p.id)).find()
            : itemsOfLocalKey(store, e.uid),
        &PromotionProduct::fromObjectBox);
    p.label = langMapFromStore(u"label", e.label, p.name);
    p.info = langMapFromStore(u"info", e.info, p.description);
    p.photo = langMapFromStore(u"photo", e.photo, QString());
    p.photoUrl.clear();
    if (const auto stored = storedById<objectbox::Shop>(store, p.shopId))
        p.shop = Shop::fromObjectBoxSimple(store, *stored);
    return p;
}

#include "moc_Promotion.cpp"
