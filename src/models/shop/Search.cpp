/*
 * Reads a saved search from JSON and writes it back through one field table, so a key added there
 * takes part in both directions unless it is limited to Read or Full.
 */
#include "models/shop/Search.h"

#include "models/support/Fields.h"

using namespace record;

namespace {

// The full form writes the picture before "data"; the reader takes it last.
constexpr auto searchFields = FieldList {
    field<&Search::id>(u"id", rd::Whole { -1 }),
    field<&Search::query>(u"query", rd::TextFormOrNull {}),
    field<&Search::term>(u"term", rd::TextFormOrNull {}),
    field<&Search::type>(u"type", rd::TextFormOrNull {}),
    field<&Search::type_id>(u"type_id", rd::Whole {}),
    field<&Search::photo>(u"searchable", rd::Nested<Photo> {}, Full),
    field<&Search::data>(u"data", rd::TextFormOrNull {}),
    field<&Search::labels>(u"labels", rd::List<Label> {}),
    field<&Search::photo>(u"searchable", rd::Nested<Photo> {}, Read),
};

} // namespace

Search Search::fromJson(const JsonIn &in)
{
    Search search;
    // The table gives the id a fallback of -1, while a Search made in code starts at 0.
    readFields(search, in, searchFields);
    return search;
}

Json Search::toJson() const
{
    return writeFields(*this, searchFields, Full);
}

#include "moc_Search.cpp"
