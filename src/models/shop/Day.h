#pragma once

#include "core/json/Json.h"
#include "models/support/RecordValue.h"

#include <QList>
#include <QObject>
#include <QString>

class JsonIn;
struct Product;

// One opening day of a shop: the week day (1 Monday to 7 Sunday), its hours and what the shop
// offers that day.
struct Day
{
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(qint64 day MEMBER day)
    Q_PROPERTY(qint64 start MEMBER start)
    Q_PROPERTY(qint64 end MEMBER end)
    Q_PROPERTY(QString name MEMBER name)

public:
    qint64 id = 0;
    qint64 day = 0;
    qint64 start = 0; // opening time
    qint64 end = 0; // closing time
    qint64 shopId = 0;
    QString name; // the week day's name in the current language; never written
    QList<Product> products;
    QList<qint64> mealsIds;

    RECORD_VALUE_MEMBERS(Day);

    // A week day outside 1 to 7 fails as a JsonFormatError of "day".
    static Day fromJson(const JsonIn &in);
    Json toJson() const;
};
