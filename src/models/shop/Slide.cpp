#include "models/shop/Slide.h"

#include "models/support/Fields.h"

using namespace record;

namespace {

// A slide built in code may leave texts unset; they are written as null, which reads back as the
// empty text. The full form orders its keys apart from the reader.
constexpr auto slideFields = FieldList {
    field<&Slide::id>(u"id", rd::WholeOpt {}),
    field<&Slide::name>(u"name", rd::Text {}),
    field<&Slide::description>(u"description", rd::Text {}, Read),
    field<&Slide::url>(u"url", rd::Text {}),
    field<&Slide::thumbnail>(u"thumbnail", rd::Text {}, Read),
    field<&Slide::path>(u"path", rd::Text {}),
    field<&Slide::to>(u"to", rd::Text {}),
    field<&Slide::thumbnail>(u"thumbnail", rd::Text {}, Full),
    field<&Slide::description>(u"description", rd::Text {}, Full),
};

} // namespace

Slide Slide::fromJson(const JsonIn &in)
{
    Slide slide;
    readFields(slide, in, slideFields);
    return slide;
}

Json Slide::toJson() const
{
    return writeFields(*this, slideFields, Full);
}

#include "moc_Slide.cpp"
