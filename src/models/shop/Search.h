#pragma once

#include "core/Nullable.h"
#include "core/json/Json.h"
#include "models/catalogue/Label.h"
#include "models/catalogue/Photo.h"

#include <QList>
#include <QObject>
#include <QString>

class JsonIn;

// A saved search: a text query, a search term, or a photo search with the
// photo searched and the labels recognised in it. Recent queries are kept on
// the machine with the type "suggestion".
struct Search
{
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString query MEMBER query)
    Q_PROPERTY(QString term MEMBER term)
    Q_PROPERTY(QString type MEMBER type)
    Q_PROPERTY(qint64 type_id MEMBER type_id)
    Q_PROPERTY(QString data MEMBER data)

public:
    qint64 id = 0;
    QString query;
    QString term;
    QString type;
    qint64 type_id = 0;
    // Attached by the server; written back unchanged.
    QString data;
    QList<Label> labels;
    // The photo searched ("searchable" on the wire).
    Nullable<Photo> photo;

    static Search fromJson(const JsonIn &in);
    Json toJson() const;

    bool operator==(const Search &) const = default;
};
