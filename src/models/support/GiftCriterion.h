#pragma once

#include "core/json/JsonIn.h"
#include "core/json/JsonOut.h"

// Age ranges, interests and occasions (the criteria of a gift search) share
// one shape and one JSON form; T has the fields id, name, photo, description,
// status and sellsCount.
template<class T> T readGiftCriterion(const JsonIn &in)
{
    T record;
    record.id = in.wholeOpt(u"id");
    record.name = in.textFormOrNull(u"name");
    record.photo = in.textFormOrNull(u"photo");
    record.description = in.textFormOrNull(u"description");
    record.status = in.whole(u"status");
    record.sellsCount = in.whole(u"sells_count");
    return record;
}

template<class T> Json writeGiftCriterion(const T &record)
{
    JsonOut out;
    out.wholeOpt(u"id", record.id)
        .text(u"name", record.name)
        .text(u"photo", record.photo)
        .text(u"description", record.description)
        .whole(u"status", record.status)
        .whole(u"sells_count", record.sellsCount);
    return out.take();
}
