/*
 * Reads and writes one cart line in two shapes: a full record that fromJson can read back, and a
 * flat one for the server. The field table drives the full shape, while the sold record under
 * "buyable" is handled by hand because its kind depends on the line's type. toServerJson does not
 * use the table but lists its keys itself, so a new field that the server needs has to be added in
 * both places.
 */
#include "models/sales/CartProduct.h"

#include "models/catalogue/Collection.h"
#include "models/catalogue/Product.h"
#include "models/catalogue/Variant.h"
#include "models/shop/Shop.h"
#include "models/support/Fields.h"

using namespace record;

// Stands here and not in the header, where the records held in Nullable are only forward-declared;
// the includes above complete their types first.
RECORD_VALUE_MEMBERS_DEFAULT(CartProduct);

namespace {
// In the full form's order; "buyable" and "products" are written by hand after them.
constexpr auto cartLineFields = FieldList {
    field<&CartProduct::id>(u"id", rd::WholeRequired {}, Read | Full),
    field<&CartProduct::type>(u"type", rd::Text {}, Read | Full),
    field<&CartProduct::typeId>(u"type_id", rd::Whole {}, Read | Full),
    field<&CartProduct::price>(u"price", rd::DecimalRequired {}, Read | Full),
    field<&CartProduct::totalPrice>(u"total_price", rd::DecimalRequired {}, Read | Full),
    field<&CartProduct::status>(u"status", rd::Whole {}, Read | Full),
    field<&CartProduct::quantity>(u"quantity", rd::Whole {}, Read | Full),
    field<&CartProduct::productId>(u"product_id", rd::Whole {}, Read | Full),
    field<&CartProduct::variantId>(u"variant_id", rd::Whole {}, Read | Full),
    field<&CartProduct::collectionId>(u"collection_id", rd::Whole {}, Read | Full),
    field<&CartProduct::cartId>(u"cart_id", rd::Whole {}, Read | Full),
    field<&CartProduct::groupId>(u"group_id", rd::Whole {}, Read | Full),
    field<&CartProduct::userId>(u"user_id", rd::Whole {}, Read | Full),
    field<&CartProduct::guestId>(u"guest_id", rd::Whole {}, Read | Full),
    field<&CartProduct::buy>(u"buy", rd::BoolOrFalse {}, Read | Full),
    field<&CartProduct::reductionType>(u"reduction_type", rd::Text {}, Read | Full),
    field<&CartProduct::totalWithoutReductionPrice>(
        u"total_without_reduction_price", rd::DecimalRequired {}, Read | Full)
        .writes(wr::Number {}),
    field<&CartProduct::reduction>(u"reduction", rd::DecimalRequired {}, Read | Full).writes(wr::Number {}),
    field<&CartProduct::reductionPrice>(u"reduction_price", rd::DecimalRequired {}, Read | Full)
        .writes(wr::Number {}),
    field<&CartProduct::product>(u"product", rd::Nested<Product> {}, Read | Full),
    field<&CartProduct::variant>(u"variant", rd::Nested<Variant> {}, Read | Full),
    field<&CartProduct::collection>(u"collection", rd::Nested<Collection> {}, Read | Full),
    field<&CartProduct::shopId>(u"shop_id", rd::Whole {}, Read | Full),
    field<&CartProduct::shop>(u"shop", rd::Nested<Shop> {}, Read | Full),
    field<&CartProduct::products>(u"products", rd::List<Product> { ListRule::NullTextFails }, Read),
};
} // namespace

// The table has to be read before "buyable" is looked at, since the line's type, which says how to
// read that record, comes from the table.
CartProduct CartProduct::fromJson(const JsonIn &in)
{
    CartProduct line;
    readFields(line, in, cartLineFields);
    // The sold record may come under "buyable", which then wins over its own key.
    if (in.has(u"buyable")) {
        // A type that is neither of the two leaves "buyable" unread, and the line keeps what the
        // table gave it.
        if (line.type == u"product")
            line.product = in.nested<Product>(u"buyable");
        else if (line.type == u"collection")
            line.collection = in.nested<Collection>(u"buyable");
    }
    return line;
}

// Writes the sold record twice, under its own key and under "buyable". A line of type "product"
// carries the same product in both places, so fromJson, which prefers "buyable", gets the same
// record back.
Json CartProduct::toJson() const
{
    JsonOut out;
    writeFields(out, *this, cartLineFields, Full);
    // The key is written for every type: a line with an empty or other type gets an empty object,
    // which fromJson then ignores.
    if (type == u"product")
        out.nested(u"buyable", product);
    else if (type == u"collection")
        out.nested(u"buyable", collection);
    else
        out.json(u"buyable", Json::object());
    // The table marks this field Read without Full, so the table's write leaves it out and it has
    // to be added before the object is taken.
    out.listText(u"products", products);
    return out.take();
}

// The product, variant, collection and shop go out by id alone, and typeId stays behind together
// with the type. The three reduction amounts use decimalNumber where the two prices use decimal,
// the same split that the table makes with its number writer.
Json CartProduct::toServerJson() const
{
    return JsonOut()
        .whole(u"id", id)
        .decimal(u"price", price)
        .decimal(u"total_price", totalPrice)
        .whole(u"status", status)
        .whole(u"quantity", quantity)
        .whole(u"variant_id", variantId)
        .whole(u"product_id", productId)
        .whole(u"collection_id", collectionId)
        .whole(u"cart_id", cartId)
        .whole(u"group_id", groupId)
        .whole(u"user_id", userId)
        .whole(u"guest_id", guestId)
        .boolean(u"buy", buy)
        .text(u"reduction_type", reductionType)
        .decimalNumber(u"total_without_reduction_price", totalWithoutReductionPrice)
        .decimalNumber(u"reduction", reduction)
        .decimalNumber(u"reduction_price", reductionPrice)
        .whole(u"shop_id", shopId)
        .take();
}

#include "moc_CartProduct.cpp"
