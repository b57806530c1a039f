#include "models/Category.h"

#include "models/Product.h"
#include "models/support/Fields.h"

using namespace record;

RECORD_VALUE_MEMBERS_DEFAULT(Category);

namespace {

using C = Category;
constexpr auto fields = std::tuple {
    field<&C::products>(u"products", rd::List<Product> {}).readOnly(),
    field<&C::id>(u"id", rd::WholeOpt {}),
    field<&C::shopId>(u"shop_id", rd::WholeOpt {}),
    field<&C::parentId>(u"parent_id", rd::WholeOpt {}),
    field<&C::name>(u"name", rd::TextFormOrNull {}),
    field<&C::photo>(u"photo", rd::TextFormOrNull {}),
    field<&C::description>(u"description", rd::TextFormOrNull {}),
    field<&C::status>(u"status", rd::Whole {}),
    field<&C::sellsCount>(u"sells_count", rd::Whole {}),
    field<&C::childrenCount>(u"children_count", rd::Whole {}),
    field<&C::viewsCount>(u"views_count", rd::Whole {}),
    field<&C::followsCount>(u"follows_count", rd::Whole {}),
    field<&C::followed>(u"followed", rd::Whole {}),
    field<&C::label>(u"label", rd::LangMap { u"name" }),
    field<&C::info>(u"info", rd::LangMap { u"description" }),
};

} // namespace

Category Category::fromJson(const JsonIn &in)
{
    Category category;
    readFields(category, in, fields);
    return category;
}

Json Category::toJson() const
{
    return writeFields(*this, fields, Full);
}
