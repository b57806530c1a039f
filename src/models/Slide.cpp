#include "models/Slide.h"

#include "models/support/Fields.h"

using namespace record;

namespace {

using C = Slide;
// A slide built in code may leave texts unset; they are written as null, which reads back as the
// empty text. The full form orders its keys apart from the reader.
constexpr auto fields = FieldList {
    field<&C::id>(u"id", rd::WholeOpt {}),
    field<&C::name>(u"name", rd::Text {}),
    field<&C::description>(u"description", rd::Text {}, Read),
    field<&C::url>(u"url", rd::Text {}),
    field<&C::thumbnail>(u"thumbnail", rd::Text {}, Read),
    field<&C::path>(u"path", rd::Text {}),
    field<&C::to>(u"to", rd::Text {}),
    field<&C::thumbnail>(u"thumbnail", rd::Text {}, Full),
    field<&C::description>(u"description", rd::Text {}, Full),
};

} // namespace

Slide Slide::fromJson(const JsonIn &in)
{
    Slide slide;
    readFields(slide, in, fields);
    return slide;
}

Json Slide::toJson() const
{
    return writeFields(*this, fields, Full);
}
