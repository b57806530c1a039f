// Every record reader of the server's replies, over one JSON text: as the
// object itself, as a list of them and under "data".
#include "FuzzTarget.h"

#include "core/json/JsonDoc.h"
#include "core/json/JsonError.h"
#include "models/catalogue/Attribute.h"
#include "models/catalogue/AttributeValue.h"
#include "models/catalogue/Category.h"
#include "models/catalogue/Collection.h"
#include "models/catalogue/Feature.h"
#include "models/catalogue/FeatureValue.h"
#include "models/catalogue/Label.h"
#include "models/catalogue/Option.h"
#include "models/catalogue/Photo.h"
#include "models/catalogue/Product.h"
#include "models/catalogue/ProductAttributeValue.h"
#include "models/catalogue/ProductVendor.h"
#include "models/catalogue/Tag.h"
#include "models/catalogue/Variant.h"
#include "models/people/Account.h"
#include "models/people/Follow.h"
#include "models/people/Friend.h"
#include "models/people/Guest.h"
#include "models/people/Token.h"
#include "models/people/User.h"
#include "models/people/Will.h"
#include "models/people/Wish.h"
#include "models/shop/AgeRange.h"
#include "models/shop/Campaign.h"
#include "models/shop/Division.h"
#include "models/shop/Interest.h"
#include "models/shop/Language.h"
#include "models/shop/Medium.h"
#include "models/shop/Occasion.h"
#include "models/shop/Pagination.h"
#include "models/shop/Promotion.h"
#include "models/shop/PromotionProduct.h"
#include "models/shop/Search.h"
#include "models/shop/Sell.h"
#include "models/shop/Service.h"
#include "models/shop/Setting.h"
#include "models/shop/Shop.h"
#include "models/shop/ShopType.h"
#include "models/shop/Slide.h"
#include "models/shop/Source.h"
#include "models/staff/Administrator.h"
#include "models/staff/Role.h"

// The two adjacent raw literals join into one product-like object, so the comma closing the first
// half has to stay. The second seed is a separate user-like object. The null pointer ends the
// list, and a reader of it walks on until it meets that.
const char *const quorvelFuzzSeeds[] = {
    R"({"id":7,"title":"Boutique","price":"1500.0","shop":{"id":2,"title":"S"},"photos":[{"id":1,"url":"u"}],)"
    R"("created_at":"2024-03-01 10:00:00","updated_at":"2024-03-01T10:00:00.000000Z","status":1})",
    R"({"id":5,"name":"Ama","email":"a@b.c","shops":[{"id":8,"title":"Boutique"}],"access_token":"t"})",
    nullptr,
};

namespace {

// The try block sits around one type at a time, so a JsonError from one reader does not keep the
// next from seeing the same value. An exception of another type is not caught here and ends the
// run as a fault.
template<class T> void readAs(const JsonIn &in)
{
    try {
        (void)T::fromJson(in);
    } catch (const JsonError &) {
    }
}

// The fold over the comma operator calls readAs once per type, from left to right.
template<class... T> void readAll(const JsonIn &in)
{
    (readAs<T>(in), ...);
}

void readEvery(const JsonIn &in)
{
    // A record type is exercised only if it is named here, so a new one needs its include above
    // and its name in this list.
    readAll<Account, Administrator, AgeRange, Attribute, AttributeValue, Campaign, Category, Collection,
        Division, Feature, FeatureValue, Follow, Friend, Guest, Interest, Label, Language, Medium, Occasion,
        Option, Pagination, Photo, Product, ProductAttributeValue, ProductVendor, Promotion, PromotionProduct,
        Role, Search, Sell, Service, Setting, Shop, ShopType, Slide, Source, Tag, Token, User, Variant, Will,
        Wish>(in);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    try {
        // The document is a named local because root and the members taken from it are views that
        // are read until the end of the block.
        const JsonDoc doc = JsonDoc::parse(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
        const JsonIn root = doc.root();
        if (root.isObject()) {
            readEvery(root);
            // This is asked of any object, with or without such a member. A JsonError from the
            // lookup itself arises outside readAs and ends in the outer catch.
            readEvery(root.member(u"data"));
        } else if (root.isArray()) {
            // Four elements bound the cost: each goes through 42 readers, so a list of 1000 makes
            // 168 calls instead of 42000.
            for (qsizetype i = 0; i < root.size() && i < 4; ++i)
                readEvery(root.at(i));
        }
    } catch (const JsonError &) {
    }
    // Text that is not JSON and a root that is a bare number or string end here too, as ordinary
    // results.
    return 0;
}
