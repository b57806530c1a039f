/*
 * Converts a discount between JSON, the struct and its ObjectBox entity through one field table.
 * The id is the exception: the entity keeps it as decimal text in uid, so one direction formats it
 * and the other parses it. toObjectBox only builds the entity and takes no store, so putting it is
 * up to the caller.
 */
#include "models/Discount.h"

#include "core/json/JsonError.h"
#include "database/objectbox/Discount.h"
#include "models/support/Fields.h"
#include "models/support/StoreFields.h"

using namespace record;

namespace {
using C = Discount;
using E = objectbox::Discount;
// user_id and shop_id are marked for reading alone: they come in from JSON and reach the store,
// but toJson leaves them out.
constexpr auto discountFields = FieldList {
    field<&C::id>(u"id", rd::Whole { 1 }, Read | Full),
    field<&C::currencyCode>(u"currency_code", rd::AnyText {}, Read | Full).store<&E::currencyCode>(),
    field<&C::status>(u"status", rd::Whole {}, Read | Full).store<&E::status>(),
    field<&C::price>(u"price", rd::Decimal {}, Read | Full).store<&E::price>(),
    field<&C::originalPrice>(u"original_price", rd::Decimal {}, Read | Full).store<&E::originalPrice>(),
    field<&C::reduction>(u"reduction", rd::Decimal {}, Read | Full).store<&E::reduction>(),
    field<&C::reductionType>(u"reduction_type", rd::AnyText {}, Read | Full).store<&E::reductionType>(),
    field<&C::type>(u"type", rd::AnyText {}, Read | Full).store<&E::type>(),
    field<&C::comment>(u"comment", rd::AnyText {}, Read | Full).store<&E::comment>(),
    field<&C::typeId>(u"type_id", rd::Whole {}, Read | Full).store<&E::typeId>(),
    field<&C::userId>(u"user_id", rd::Whole {}, Read).store<&E::userId>(),
    field<&C::shopId>(u"shop_id", rd::Whole {}, Read).store<&E::shopId>(),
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
    E e;
    toStore(*this, e, discountFields);
    e.uid = QString::number(id);
    return e;
}

Discount Discount::fromObjectBox(const objectbox::Discount &entity)
{
    Discount d;
    fromStore(entity, d, discountFields);
    bool ok = false;
    // toLongLong returns 0 on failure, so the number alone cannot tell a stored "0" from bad text;
    // the flag does. "42" gives 42, while "4x" throws instead of yielding a discount with id 0.
    d.id = entity.uid.toLongLong(&ok);
    if (!ok)
        throw JsonFormatError(QStringLiteral("uid"), QStringLiteral("the stored key is not a whole number: ") + entity.uid);
    return d;
}
