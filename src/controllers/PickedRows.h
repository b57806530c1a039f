#pragma once

#include "controllers/DataController.h"
#include "core/json/Json.h"
#include "core/json/JsonDoc.h"
#include "core/json/JsonError.h"
#include "platform/Log.h"

#include <QVariant>
#include <QVariantList>
#include <QtDebug>

#include <optional>

// The rows of a paged picker whose kind hands its records to views as JSON
// maps (expense categories, branches), read back as records.

// A picker's row (a JSON map) as its record; none for a row that does not read.
template<class T> std::optional<T> recordOfRow(const QVariant &row)
{
    try {
        const JsonDoc doc = JsonDoc::parse(Json::fromVariant(row).dump());
        return T::fromJson(doc.root());
    } catch (const JsonError &e) {
        qCWarning(lcControllers).noquote() << QStringLiteral("a picked row does not read:") << e.what();
        return std::nullopt;
    }
}

// The rows a picker loaded, upserted into the hub through `add`.
template<class T, class Add> void keepRows(DataController *hub, const QVariantList &rows, Add add)
{
    if (!hub)
        return;
    for (const QVariant &row : rows)
        if (const std::optional<T> record = recordOfRow<T>(row))
            add(*hub, *record);
}
