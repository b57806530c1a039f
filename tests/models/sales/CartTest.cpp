/*
 * Checks a cart and its lines: how they are read, the forms they are written in, and the sums
 * worked out from them. Reading and writing start from one cart fixture with two lines, while the
 * amount due is tested on carts built by hand. The amount due is computed from the stored total,
 * and recomputing that total from the lines is a separate call. The expected JSON also shows where
 * cart and line follow different reading rules.
 */
#include "SalesTestSupport.h"

#include "models/catalogue/Collection.h"
#include "models/catalogue/Product.h"
#include "models/sales/Cart.h"
#include "models/sales/CartProduct.h"
#include "models/sales/Code.h"
#include "models/sales/Discount.h"

namespace {

Cart fixtureCart()
{
    return readJson<Cart>(salesFixture(u"cart.json"_s));
}

TEST(CartRecord, ReadsLinesDiscountsAndCodeFromTheFixture)
{
    const Cart cart = fixtureCart();
    ASSERT_TRUE(cart.products);
    ASSERT_EQ(cart.products->size(), 2);
    const CartProduct &scarf = cart.products->at(0);
    ASSERT_TRUE(scarf.product); // read from "buyable" alone
    EXPECT_EQ(scarf.product->title, u"Kente scarf");
    // The product line and the collection line are both filled from the same "buyable" key, with
    // the record landing in the member that matches the line.
    const CartProduct &bundle = cart.products->at(1);
    ASSERT_TRUE(bundle.collection);
    EXPECT_EQ(bundle.collection->title, u"Market bundle"); // "buyable" wins over "collection"
    ASSERT_TRUE(cart.discounts); // from the text of an array
    EXPECT_EQ(cart.discounts->first().price, 900);
    ASSERT_TRUE(cart.code);
    EXPECT_EQ(cart.code->title, u"WELCOME10");
    EXPECT_EQ(cart.groupId, 88);
    EXPECT_EQ(cart.cartQuantity(), 3);
}

TEST(CartRecord, FullFormReadsBackToTheSameCart)
{
    const Cart cart = fixtureCart();
    const Json full = cart.toJson();
    EXPECT_EQ(full.keys(),
        keysOf("id,status,user_id,guest_id,group_id,code_id,products,discounts,currency_code,total,reduction_"
               "type,"
               "total_without_reduction_price,reduction,reduction_price,shop_id,shop,code"));
    // Lines are packed as JSON text and sums are written as decimal text, so both must be unpacked
    // with toText rather than compared as arrays or numbers.
    EXPECT_TRUE(full.value(u"products").isString());
    EXPECT_EQ(full.value(u"total").toText(), u"3000.0");

    Cart expected = cart;
    // The loop changes only the expected copy: the non-const access detaches the list it shares
    // with the original cart.
    for (Discount &d : *expected.discounts) { // the proposals' full form carries neither
        d.userId = 0;
        d.shopId = 0;
    }
    EXPECT_EQ(throughCache(cart), expected);

    Cart blank;
    // A cart with no list and one with an empty list are written differently, as "null" and "[]".
    // The difference is lost on reading, where "null" gives an empty list that is present.
    EXPECT_EQ(blank.toJson().value(u"products").toText(), u"null");
    EXPECT_TRUE(throughCache(blank).products->isEmpty());
    EXPECT_EQ(throughCache(blank).groupId, 0); // none reads back as 0
    blank.products = QList<CartProduct>();
    EXPECT_EQ(blank.toJson().value(u"products").toText(), u"[]");
}

TEST(CartRecord, ReadsMissingSumsAsZeroAndAnEmptyReductionType)
{
    // A cart is lenient about its lists: the text "null" and even a bare number for the discounts
    // do not fail the read.
    const Cart cart = readText<Cart>(R"({"products": "null", "discounts": 5})");
    EXPECT_EQ(cart.total, 0);
    EXPECT_EQ(cart.reduction, 0);
    EXPECT_EQ(cart.reductionType, u"");
    EXPECT_TRUE(cart.products->isEmpty());
    // Each entry gives the input, the expected outcome and the path to the failing key. The path
    // runs through nested records, with an index for list items, as in products[0].price.
    expectOutcomes<Cart>({ { R"({"status": "1"})", Outcome::TypeError, "status" },
        { R"({"currency_code": 5})", Outcome::TypeError, "currency_code" },
        { R"({"total": "lots"})", Outcome::FormatError, "total" },
        { R"({"code": {"amount": 1, "reduction": 1}})", Outcome::TypeError, "code.reduction_type" },
        { R"({"products": [{"id": 1}]})", Outcome::FormatError, "products[0].price" } });
}

// The amount due of a cart: its total less the reduction and the proposals.
TEST(CartRecord, AmountDueTable)
{
    // The reduction is floored before it is taken off, so the result can be higher than exact
    // arithmetic gives: 1555 less 10 percent is 1400, not 1399.5.
    struct Case
    {
        double total;
        double reduction;
        const char *type;
        double expected;
        const char *why;
    };
    const Case cases[] = {
        { 1555, 10, "percentage", 1400, "1555 - floor(0.1 x 1555 = 155.5) = 1555 - 155" },
        { 100, 29, "percentage", 72, "(29 / 100) x 100 = 28.999999999999996, floored to 28: 100 - 28" },
        { 1555, 200, "amount", 1355, "1555 - 200" },
        { 1555, 10, "", 1400, "the empty type is a percentage: 1555 - 155" },
        { 1555, 0, "amount", 1555, "no reduction" },
        { 1555, -5, "percentage", 1555, "a negative reduction takes nothing" },
        { 1005, 10, "percentage", 905, "1005 - floor(100.5)" },
        { 100, 150, "amount", -50, "not clamped: 100 - 150" },
    };
    for (const Case &c : cases) {
        // A fresh cart for each row has no proposals, so only the total and the reduction play a
        // part.
        Cart cart;
        cart.total = c.total;
        cart.reduction = c.reduction;
        cart.reductionType = QString::fromLatin1(c.type);
        EXPECT_EQ(cart.getTotal(), c.expected) << c.why;
    }
    // A declined proposal counts too: 1555 - 0 - (1000 - 900).
    Cart cart;
    cart.total = 1555;
    Discount declined;
    declined.originalPrice = 1000;
    declined.price = 900;
    declined.status = -1;
    cart.discounts = QList<Discount> { declined };
    EXPECT_EQ(cart.getTotal(), 1455);
}

TEST(CartRecord, RecomputesItsSumsFromItsLinesOnly)
{
    Cart cart = fixtureCart();
    // Overwrites the three sums with those of the lines, but leaves the reduction alone.
    cart.calCulate();
    EXPECT_EQ(cart.total, 3000); // 2000 + 1000
    EXPECT_EQ(cart.totalWithoutReductionPrice, 3400); // 2200 + 1200
    EXPECT_EQ(cart.reductionPrice, 400); // 200 + 200
    EXPECT_EQ(cart.reduction, 10); // the cart-wide reduction is the server's

    // With no lines to add up, the stored total of 700 is kept rather than set to 0.
    Cart empty = readText<Cart>(R"({"total": 700})");
    empty.calCulate();
    EXPECT_EQ(empty.total, 700);
}

TEST(CartLineRecord, FormsAndTheSoldRecord)
{
    // Taken as a copy because the cart is a temporary: a reference into its list would dangle
    // after this statement.
    const CartProduct scarf = fixtureCart().products->at(0);
    const Json full = scarf.toJson();
    EXPECT_EQ(full.keys(),
        keysOf("id,type,type_id,price,total_price,status,quantity,product_id,variant_id,collection_id,cart_"
               "id,group_id,"
               "user_id,guest_id,buy,reduction_type,total_without_reduction_price,reduction,reduction_price,"
               "product,"
               "variant,collection,shop_id,shop,buyable,products"));
    EXPECT_EQ(full.value(u"price").toText(), u"1000.0");
    // Unlike the price, the reduction stays a JSON number.
    EXPECT_TRUE(full.value(u"reduction").isNumber());
    EXPECT_EQ(throughCache(scarf), scarf);

    const Json server = scarf.toServerJson();
    // The server form drops the nested records and also type and type_id, leaving the product,
    // variant and collection ids to say what was bought.
    EXPECT_EQ(server.keys(),
        keysOf(
            "id,price,total_price,status,quantity,variant_id,product_id,collection_id,cart_id,group_id,user_"
            "id,"
            "guest_id,buy,reduction_type,total_without_reduction_price,reduction,reduction_price,shop_id"));

    // The type is neither a product nor a collection, so the buyable record is not kept: the line
    // writes an empty object in its place and the id 9 is gone.
    const CartProduct other
        = readText<CartProduct>(R"({"id": 3, "type": "service", "price": 1, "total_price": 1,
        "total_without_reduction_price": 1, "reduction": 0, "reduction_price": 0, "buyable": {"id": 9}})");
    EXPECT_FALSE(other.product);
    EXPECT_FALSE(other.collection);
    EXPECT_EQ(other.quantity, 0);
    EXPECT_TRUE(other.toJson().value(u"buyable").isObject());
    EXPECT_EQ(other.toJson().value(u"buyable").keys().size(), 0);

    // The five amounts a line needs, spliced in at %1 so that each case below fails for its own
    // reason and not for a missing amount.
    const char *amounts
        = R"("price": 1, "total_price": 1, "total_without_reduction_price": 1, "reduction": 0, "reduction_price": 0)";
    // A line is stricter than a cart: the text "null" for its products is a type error, and buy
    // must be a real boolean, not 1. The temporaries behind constData() live until this whole
    // statement ends, so the pointers stay valid during the call.
    expectOutcomes<CartProduct>({
        { QStringLiteral(R"({"id": 1, %1, "products": "[]"})")
                .arg(QString::fromLatin1(amounts))
                .toLatin1()
                .constData(),
            Outcome::Reads },
        { QStringLiteral(R"({"id": 1, %1, "products": "null"})")
                .arg(QString::fromLatin1(amounts))
                .toLatin1()
                .constData(),
            Outcome::TypeError, "products" },
        { R"({"id": 1, "total_price": 1, "total_without_reduction_price": 1, "reduction": 0, "reduction_price": 0})",
            Outcome::FormatError, "price" },
        { QStringLiteral(R"({%1})").arg(QString::fromLatin1(amounts)).toLatin1().constData(),
            Outcome::TypeError, "id" },
        { QStringLiteral(R"({"id": 1, %1, "buy": 1})")
                .arg(QString::fromLatin1(amounts))
                .toLatin1()
                .constData(),
            Outcome::TypeError, "buy" },
    });
}

} // namespace
