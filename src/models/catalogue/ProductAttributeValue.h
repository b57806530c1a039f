#pragma once

#include "core/Nullable.h"
#include "core/json/Json.h"
#include "models/support/RecordValue.h"

#include <QString>

class JsonIn;
struct Attribute;
struct AttributeValue;
struct Photo;
struct Product;

// A product's priced attribute value as the server embeds it in other records (the purchased item
// of a "product_attribute" purchase line).
struct ProductAttributeValue
{
    qint64 id = 0;
    qint64 productId = 0;
    qint64 attributeId = 0;
    qint64 shopId = 0;
    qint64 valueId = 0;
    qint64 fileId = 0;
    qint64 quantity = 0;
    double price = 0;
    double costPrice = 0;
    // Always 0 and "amount".
    double originalPrice = 0;
    QString currencyCode;
    QString profitType = QStringLiteral("amount");
    double reduction = 0;
    QString reductionType = QStringLiteral("amount");
    Nullable<Product> product;
    Nullable<Attribute> attribute;
    Nullable<AttributeValue> value;
    Nullable<Photo> photo;

    RECORD_VALUE_MEMBERS(ProductAttributeValue);

    static ProductAttributeValue fromJson(const JsonIn &in);
    Json toJson() const;
};
