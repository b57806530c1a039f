/*
 * Reads and writes a Search through one field list, so both directions share the same keys and
 * types.
 */
#include "models/Search.h"

#include "models/support/Fields.h"

using namespace record;

namespace {

using C = Search;
// The full form writes the picture before "data"; the reader takes it last.
constexpr auto fields = FieldList {
    field<&C::id>(u"id", rd::Whole { -1 }),
    field<&C::query>(u"query", rd::TextFormOrNull {}),
    field<&C::term>(u"term", rd::TextFormOrNull {}),
    field<&C::type>(u"type", rd::TextFormOrNull {}),
    field<&C::type_id>(u"type_id", rd::Whole {}),
    field<&C::photo>(u"searchable", rd::Nested<Photo> {}, Full),
    field<&C::data>(u"data", rd::TextFormOrNull {}),
    field<&C::labels>(u"labels", rd::List<Label> {}),
    field<&C::photo>(u"searchable", rd::Nested<Photo> {}, Read),
};

} // namespace

Search Search::fromJson(const JsonIn &in)
{
    Search search;
    readFields(search, in, fields);
    return search;
}

Json Search::toJson() const
{
    // The "searchable" entry flagged Full is used here and the one flagged Read is passed over, so
    // the key is written once.
    return writeFields(*this, fields, Full);
}
