#include "models/ShopType.h"

#include "models/support/Fields.h"

using namespace record;

namespace {

using C = ShopType;
// Read in the order of the members; the full form puts "shop_id" and "code" first, so those two
// are declared once for each.
constexpr auto fields = std::tuple {
    field<&C::id>(u"id", rd::WholeOpt {}),
    field<&C::shopId>(u"shop_id", rd::WholeOpt {}, Full),
    field<&C::code>(u"code", rd::TextFormOrNull {}, Full),
    field<&C::name>(u"name", rd::TextFormOrNull {}),
    field<&C::code>(u"code", rd::TextFormOrNull {}, Read),
    field<&C::photo>(u"photo", rd::TextFormOrNull {}),
    field<&C::description>(u"description", rd::TextFormOrNull {}),
    field<&C::status>(u"status", rd::Whole {}),
    field<&C::sellsCount>(u"sells_count", rd::Whole {}),
    field<&C::childrenCount>(u"children_count", rd::Whole {}),
    field<&C::shopId>(u"shop_id", rd::WholeOpt {}, Read),
    field<&C::label>(u"label", rd::LangMap { u"name" }),
    field<&C::info>(u"info", rd::LangMap { u"description" }),
};

} // namespace

ShopType ShopType::fromJson(const JsonIn &in)
{
    ShopType type;
    readFields(type, in, fields);
    return type;
}

Json ShopType::toJson() const
{
    return writeFields(*this, fields, Full);
}
