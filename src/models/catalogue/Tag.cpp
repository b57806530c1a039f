/*
 * Reads and writes a tag through one shared field table, so that each JSON key, its place in the
 * order and its value kind are stated once and the two directions cannot drift apart.
 */
#include "models/catalogue/Tag.h"

#include "models/support/Fields.h"

using namespace record;

namespace {

constexpr auto tagFields = FieldList {
    field<&Tag::id>(u"id", rd::Whole {}),
    field<&Tag::slug>(u"slug", rd::Text {}),
    field<&Tag::name>(u"name", rd::Text {}),
    field<&Tag::usageCount>(u"usage_count", rd::Whole {}),
    field<&Tag::likeCount>(u"like_count", rd::Whole {}),
    field<&Tag::viewCount>(u"view_count", rd::Whole {}),
};

} // namespace

Tag Tag::fromJson(const JsonIn &in)
{
    Tag tag;
    readFields(tag, in, tagFields);
    return tag;
}

Json Tag::toJson() const
{
    return writeFields(*this, tagFields, Full);
}

#include "moc_Tag.cpp"
