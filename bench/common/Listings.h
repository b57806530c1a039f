#pragma once

// Generated listings for the benches that search them, and the plain loop's
// search: every row's title and description read and lower-cased, the rows
// holding the text copied out.

#include "models/catalogue/Product.h"
#include "models/shop/Sell.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace benchlistings {

inline Sell listing(int id)
{
    static const QStringList names { QStringLiteral("Chocolate cake"), QStringLiteral("Rye bread"),
        QStringLiteral("Green tea"), QStringLiteral("Leather shoe"), QStringLiteral("Cotton shirt"),
        QStringLiteral("Ceramic cup") };
    Sell s;
    s.id = id;
    s.type = QStringLiteral("product");
    s.typeId = id;
    s.shopId = 5;
    s.price = 100 + id % 900;
    Product p;
    p.id = id;
    p.title = names.at(id % names.size()) + QStringLiteral(" ") + QString::number(id);
    p.description = QStringLiteral("Fresh from the shop, number ") + QString::number(id);
    p.sku = QStringLiteral("SKU-") + QString::number(id);
    s.product = p;
    return s;
}

inline QList<Sell> rows(int from, int count)
{
    QList<Sell> out;
    out.reserve(count);
    for (int i = from; i < from + count; ++i)
        out.append(listing(i));
    return out;
}

// What a person types, one keystroke at a time.
inline const QStringList &typed()
{
    static const QStringList words { QStringLiteral("c"), QStringLiteral("ch"), QStringLiteral("cho"),
        QStringLiteral("choc"), QStringLiteral("t"), QStringLiteral("te"), QStringLiteral("tea") };
    return words;
}

inline void plainShown(const QList<Sell> &records, const QString &text, QList<Sell> &shown)
{
    shown.clear();
    const QString term = text.toLower();
    for (const Sell &s : records)
        if (s.getTitle().toLower().contains(term) || s.getDescription().toLower().contains(term))
            shown.append(s);
}

} // namespace benchlistings
