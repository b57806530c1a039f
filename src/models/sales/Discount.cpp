/*
 * Carries a discount between three forms: JSON, the plain value and the stored entity. One table
 * describes both routes, with the flags ruling the JSON side and each store link naming the entity
 * member that holds the value. The id is the exception, as the entity keeps it as text in uid, so
 * the two store methods convert it by hand.
 */
#include "models/sales/Discount.h"

#include "core/json/JsonError.h"
#include "database/objectbox/Discount.h"
#include "models/support/Fields.h"
#include "models/support/StoreFields.h"

using namespace record;

namespace {
using DiscountEntity = objectbox::Discount;
// The user and shop ids lack Full but have store links: they survive a trip through the store, not
// one through toJson and fromJson. The id has no link, so the table copies do not touch it.
constexpr auto discountFields = FieldList {
    field<&Discount::id>(u"id", rd::Whole { 1 }, Read | Full),
    field<&Discount::currencyCode>(u"currency_code", rd::AnyText {}, Read | Full)
        .store<&DiscountEntity::currencyCode>(),
    field<&Discount::status>(u"status", rd::Whole {}, Read | Full).store<&DiscountEntity::status>(),
    field<&Discount::price>(u"price", rd::Decimal {}, Read | Full).store<&DiscountEntity::price>(),
    field<&Discount::originalPrice>(u"original_price", rd::Decimal {}, Read | Full)
        .store<&DiscountEntity::originalPrice>(),
    field<&Discount::reduction>(u"reduction", rd::Decimal {}, Read | Full)
        .store<&DiscountEntity::reduction>(),
    field<&Discount::reductionType>(u"reduction_type", rd::AnyText {}, Read | Full)
        .store<&DiscountEntity::reductionType>(),
    field<&Discount::type>(u"type", rd::AnyText {}, Read | Full).store<&DiscountEntity::type>(),
    field<&Discount::comment>(u"comment", rd::AnyText {}, Read | Full).store<&DiscountEntity::comment>(),
    field<&Discount::typeId>(u"type_id", rd::Whole {}, Read | Full).store<&DiscountEntity::typeId>(),
    field<&Discount::userId>(u"user_id", rd::Whole {}, Read).store<&DiscountEntity::userId>(),
    field<&Discount::shopId>(u"shop_id", rd::Whole {}, Read).store<&DiscountEntity::shopId>(),
};
} // namespace

Discount Discount::fromJson(const JsonIn &in)
{
    Discount d;
    readFields(d, in, discountFields);
    return d;
}

Json Discount::toJson() const
{
    return writeFields(*this, discountFields, Full);
}

objectbox::Discount Discount::toObjectBox() const
{
    DiscountEntity e;
    toStore(*this, e, discountFields);
    // Id 42 is stored as "42", which fromObjectBox turns back into 42.
    e.uid = QString::number(id);
    return e;
}

Discount Discount::fromObjectBox(const objectbox::Discount &entity)
{
    Discount d;
    fromStore(entity, d, discountFields);
    bool ok = false;
    d.id = entity.uid.toLongLong(&ok);
    // toLongLong gives 0 for text it cannot convert, such as an empty key, "12a" or a number out
    // of range. Without this test such an entity would pass for the discount with id 0.
    if (!ok)
        throw JsonFormatError(
            QStringLiteral("uid"), QStringLiteral("the stored key is not a whole number: ") + entity.uid);
    return d;
}

#include "moc_Discount.cpp"
