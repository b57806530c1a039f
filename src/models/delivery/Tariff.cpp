/*
 * Reads and writes a tariff as JSON through one field table, with a small reader of its own for
 * the two divisions.
 */
#include "models/delivery/Tariff.h"

#include "models/support/Fields.h"

using namespace record;

namespace {

// A division, or an empty one when missing; written in full.
struct DivisionOrEmpty
{
    Division operator()(const JsonIn &in, Key k) const
    {
        const std::optional<JsonIn> division = in.object(k);
        // A missing division becomes a default one, which write then sends out as an object, so
        // the tariff's JSON has both divisions even when the input had none.
        return division ? Division::fromJson(*division) : Division();
    }
    static void write(JsonOut &out, Key k, const Division &v) { out.json(k, v.toJson()); }
};

// The price names its own writer, replacing the one its reader would bring; the other entries
// write in the way of their reader.
constexpr auto tariffFields = FieldList {
    field<&Tariff::id>(u"id", rd::WholeOpt {}),
    field<&Tariff::price>(u"price", rd::DecimalRequired {}).writes(wr::Number {}),
    field<&Tariff::type>(u"type", rd::TextOpt {}),
    field<&Tariff::sourceId>(u"source_id", rd::WholeOpt {}),
    field<&Tariff::destinationId>(u"destination_id", rd::WholeOpt {}),
    field<&Tariff::source>(u"source", DivisionOrEmpty {}),
    field<&Tariff::destination>(u"destination", DivisionOrEmpty {}),
};

} // namespace

Tariff Tariff::fromJson(const JsonIn &in)
{
    Tariff t;
    readFields(t, in, tariffFields);
    return t;
}

Json Tariff::toJson() const
{
    return writeFields(*this, tariffFields, Full);
}
