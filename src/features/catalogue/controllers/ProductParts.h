#pragma once

// What the parts of ProductController (ProductController.cpp,
// ProductSaving.cpp) share.

#include "features/catalogue/controllers/ProductController.h"
#include "models/catalogue/Product.h"
#include "models/shop/Sell.h"

#include <QList>
#include <QString>

inline const QString kProductUnknownError = QStringLiteral("An unknown error occurred. Please try again.");

inline qint64 shopOf(const Product &p)
{
    return p.shopId.value_or(0);
}

// Puts `product` in place of the entry denoting the same product, else last.
inline void upsertProduct(QList<Product> &list, const Product &product)
{
    for (Product &entry : list) {
        if (ProductController::sameProduct(entry, product)) {
            entry = product;
            return;
        }
    }
    list.append(product);
}

inline bool offerOfProduct(const Sell &offer, const Product &product)
{
    if (offer.shopId != shopOf(product) || offer.type != QStringLiteral("product"))
        return false;
    if (product.id > 0 && offer.typeId == product.id)
        return true;
    return offer.product && product.uid && offer.product->uid == product.uid;
}
