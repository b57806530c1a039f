#include "models/Tariff.h"

#include "models/support/Fields.h"

using namespace record;

namespace {

// A division, or an empty one when missing; written in full.
struct DivisionOrEmpty
{
    Division operator()(const JsonIn &in, Key k) const
    {
        const std::optional<JsonIn> division = in.object(k);
        return division ? Division::fromJson(*division) : Division();
    }
    static void write(JsonOut &out, Key k, const Division &v) { out.json(k, v.toJson()); }
};

using T = Tariff;
constexpr auto fields = FieldList {
    field<&T::id>(u"id", rd::WholeOpt {}),
    field<&T::price>(u"price", rd::DecimalRequired {}).writes(wr::Number {}),
    field<&T::type>(u"type", rd::TextOpt {}),
    field<&T::sourceId>(u"source_id", rd::WholeOpt {}),
    field<&T::destinationId>(u"destination_id", rd::WholeOpt {}),
    field<&T::source>(u"source", DivisionOrEmpty {}),
    field<&T::destination>(u"destination", DivisionOrEmpty {}),
};

} // namespace

Tariff Tariff::fromJson(const JsonIn &in)
{
    Tariff t;
    readFields(t, in, fields);
    return t;
}

Json Tariff::toJson() const
{
    return writeFields(*this, fields, Full);
}
