#pragma once

#include "models/support/Fields.h"

// Age ranges, interests and occasions (the criteria of a gift search) share one shape and one
// JSON form; T has the fields id, name, photo, description, status and sellsCount.
namespace record {

template<class T>
constexpr auto giftCriterionFields = FieldList {
    field<&T::id>(u"id", rd::WholeOpt {}),
    field<&T::name>(u"name", rd::TextFormOrNull {}),
    field<&T::photo>(u"photo", rd::TextFormOrNull {}),
    field<&T::description>(u"description", rd::TextFormOrNull {}),
    field<&T::status>(u"status", rd::Whole {}),
    field<&T::sellsCount>(u"sells_count", rd::Whole {}),
};

} // namespace record

template<class T> T readGiftCriterion(const JsonIn &in)
{
    T record;
    record::readFields(record, in, record::giftCriterionFields<T>);
    return record;
}

template<class T> Json writeGiftCriterion(const T &record)
{
    return record::writeFields(record, record::giftCriterionFields<T>, record::Full);
}
