/*
 * Reads a stock movement from JSON and writes it back through one field table. Two fields bring
 * their own converters: the shop id, which can be absent, and the stock, which is replaced by an
 * empty one when absent. The two accessors apply similar fallbacks, so their callers need no null
 * checks.
 */
#include "models/stocks/History.h"

#include "models/shop/Shop.h"
#include "models/support/Fields.h"
#include "models/support/HeldTimes.h"

using namespace record;

namespace {

// A shop id read from its text form; absent stays absent.
struct ParsedIdOpt
{
    std::optional<qint64> operator()(const JsonIn &in, Key k) const
    {
        // Decides between none and a number by the key's presence alone; the value of a present
        // key is left to wholeParsed.
        if (!in.has(k))
            return std::nullopt;
        return in.wholeParsed(k);
    }
};

// The movement's stock, an empty one when none came; written in its full form.
struct StockOrEmpty
{
    Nullable<Stock> operator()(const JsonIn &in, Key k) const
    {
        Nullable<Stock> read = in.nested<Stock>(k);
        return read ? read : Nullable<Stock>(Stock {});
    }
    static void write(JsonOut &out, Key k, const Nullable<Stock> &v)
    {
        // `stock` is a public member and can be set to null after reading, so the fallback is
        // repeated here. The key then still holds a whole stock object with the defaults of Stock,
        // such as alert_level 1 and max_level 100.
        out.json(k, v ? v->toJson() : Stock {}.toJson());
    }
};

constexpr auto movementFields = FieldList {
    field<&History::id>(u"id", rd::Whole {}, RF),
    field<&History::status>(u"status", rd::Whole {}, RF),
    field<&History::type>(u"type", rd::Text {}, RF),
    field<&History::quantity>(u"quantity", rd::DecimalStat {}, RF),
    field<&History::currentLevel>(u"current_level", rd::DecimalStat {}, RF),
    field<&History::previousLevel>(u"previous_level", rd::DecimalStat {}, RF),
    field<&History::shopId>(u"shop_id", ParsedIdOpt {}, RF),
    field<&History::stockId>(u"stock_id", rd::WholeParsed {}, RF),
    field<&History::description>(u"description", rd::Text {}, RF),
    field<&History::unitPrice>(u"unit_price", rd::DecimalStat {}, RF),
    field<&History::totalPrice>(u"total_price", rd::DecimalStat {}, RF),
    field<&History::locationCode>(u"location_code", rd::Text {}, RF),
    field<&History::warehouseCode>(u"warehouse_code", rd::Text {}, RF),
    field<&History::shop>(u"shop", rd::Nested<Shop> {}, RF),
    field<&History::stock>(u"stock", StockOrEmpty {}, RF),
    field<&History::createdAt>(u"created_at", rd::Raw {}, RF),
    field<&History::updatedAt>(u"updated_at", rd::Raw {}, RF),
    field<&History::transfer>(u"transfer", rd::FlagEq1 {}, RF).writes(wr::Boolean {}),
};

} // namespace

History History::fromJson(const JsonIn &in)
{
    History h;
    readFields(h, in, movementFields);
    return h;
}

Json History::toJson() const
{
    return writeFields(*this, movementFields, Full);
}

QDateTime History::updatedDate() const
{
    return heldTimeOrNow(updatedAt);
}

Stock History::stockRecord() const
{
    // Guards the dereference, since the member can be null; the caller gets a Stock of its own.
    return stock ? *stock : Stock {};
}

#include "moc_History.cpp"
