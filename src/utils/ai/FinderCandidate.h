#pragma once

#include "core/json/Json.h"
#include "models/catalogue/Attribute.h"
#include "models/catalogue/Category.h"
#include "models/catalogue/Feature.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

class JsonIn;

// One product the finder's search proposed for a product's photos. Every
// key is optional: a missing list leaves the product's own as it is.
struct FinderCandidate
{
    Q_GADGET
    Q_PROPERTY(double price MEMBER price)
    Q_PROPERTY(int stock READ stockNumber)
    // As shown: filled as the candidate enters the finder's list.
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString text MEMBER text)

public:
    Json name; // language code -> text; null when missing
    Json description;
    double price = 0;
    qint64 stock = 0;
    std::optional<QList<Category>> categories;
    std::optional<QList<Feature>> features;
    std::optional<QList<Attribute>> attributes;
    QString title;
    QString text;

    int stockNumber() const { return int(stock); }

    static FinderCandidate fromJson(const JsonIn &in);

    // The map's entry for `language`; empty when the map or the entry is
    // missing.
    static QString entryOf(const Json &map, const QString &language);
    // As the options page shows a map: empty without the map, "Unknown"
    // when it has no entry for the language.
    static QString shownEntryOf(const Json &map, const QString &language);

    bool operator==(const FinderCandidate &) const = default;
};
