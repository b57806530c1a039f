#pragma once

#include "core/json/Json.h"

#include <QList>

#include <optional>

class JsonIn;

// Lets the list writers write a list through the elements' server forms: JsonOut writes each
// element's toJson(), and this view answers it with the record's server form, toServerJson().
template<class T> struct AsServerForm
{
    const T *record = nullptr;
    Json toJson() const { return record->toServerJson(); }
};

template<class T> QList<AsServerForm<T>> serverForms(const QList<T> &records)
{
    QList<AsServerForm<T>> forms;
    forms.reserve(records.size());
    for (const T &record : records)
        forms.append(AsServerForm<T> { &record });
    return forms;
}

template<class T> std::optional<QList<AsServerForm<T>>> serverForms(const std::optional<QList<T>> &records)
{
    if (!records)
        return std::nullopt;
    return serverForms(*records);
}

// Lets the list readers read a list through a reader other than T::fromJson (the reduced readers).
template<class T, T (*Reader)(const JsonIn &)> struct ReadWith
{
    T record;
    static ReadWith fromJson(const JsonIn &in) { return ReadWith { Reader(in) }; }
};

template<class T, T (*Reader)(const JsonIn &)> QList<T> recordsOf(const QList<ReadWith<T, Reader>> &read)
{
    QList<T> records;
    records.reserve(read.size());
    for (const auto &entry : read)
        records.append(entry.record);
    return records;
}
