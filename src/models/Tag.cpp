#include "models/Tag.h"

#include "models/support/Fields.h"

using namespace record;

namespace {

using C = Tag;
constexpr auto fields = FieldList {
    field<&C::id>(u"id", rd::Whole {}),
    field<&C::slug>(u"slug", rd::Text {}),
    field<&C::name>(u"name", rd::Text {}),
    field<&C::usageCount>(u"usage_count", rd::Whole {}),
    field<&C::likeCount>(u"like_count", rd::Whole {}),
    field<&C::viewCount>(u"view_count", rd::Whole {}),
};

} // namespace

Tag Tag::fromJson(const JsonIn &in)
{
    Tag tag;
    readFields(tag, in, fields);
    return tag;
}

Json Tag::toJson() const
{
    return writeFields(*this, fields, Full);
}
