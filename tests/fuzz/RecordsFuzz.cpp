// Every record reader of the server's replies, over one JSON text: as the
// object itself, as a list of them and under "data".
#include "FuzzTarget.h"

#include "core/json/JsonDoc.h"
#include "core/json/JsonError.h"
#include "models/Account.h"
#include "models/Administrator.h"
#include "models/AgeRange.h"
#include "models/Attribute.h"
#include "models/AttributeValue.h"
#include "models/Campaign.h"
#include "models/Category.h"
#include "models/Collection.h"
#include "models/Division.h"
#include "models/Feature.h"
#include "models/FeatureValue.h"
#include "models/Follow.h"
#include "models/Friend.h"
#include "models/Guest.h"
#include "models/Interest.h"
#include "models/Label.h"
#include "models/Language.h"
#include "models/Medium.h"
#include "models/Occasion.h"
#include "models/Option.h"
#include "models/Pagination.h"
#include "models/Photo.h"
#include "models/Product.h"
#include "models/ProductAttributeValue.h"
#include "models/ProductVendor.h"
#include "models/Promotion.h"
#include "models/PromotionProduct.h"
#include "models/Role.h"
#include "models/Search.h"
#include "models/Sell.h"
#include "models/Service.h"
#include "models/Setting.h"
#include "models/Shop.h"
#include "models/ShopType.h"
#include "models/Slide.h"
#include "models/Source.h"
#include "models/Tag.h"
#include "models/Token.h"
#include "models/User.h"
#include "models/Variant.h"
#include "models/Will.h"
#include "models/Wish.h"

const char *const quorvelFuzzSeeds[] = {
    R"({"id":7,"title":"Boutique","price":"1500.0","shop":{"id":2,"title":"S"},"photos":[{"id":1,"url":"u"}],)"
    R"("created_at":"2024-03-01 10:00:00","updated_at":"2024-03-01T10:00:00.000000Z","status":1})",
    R"({"id":5,"name":"Ama","email":"a@b.c","shops":[{"id":8,"title":"Boutique"}],"access_token":"t"})",
    nullptr,
};

namespace {

template<class T> void readAs(const JsonIn &in)
{
    try {
        (void)T::fromJson(in);
    } catch (const JsonError &) {
    }
}

template<class... T> void readAll(const JsonIn &in)
{
    (readAs<T>(in), ...);
}

void readEvery(const JsonIn &in)
{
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
        const JsonDoc doc = JsonDoc::parse(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
        const JsonIn root = doc.root();
        if (root.isObject()) {
            readEvery(root);
            readEvery(root.member(u"data"));
        } else if (root.isArray()) {
            for (qsizetype i = 0; i < root.size() && i < 4; ++i)
                readEvery(root.at(i));
        }
    } catch (const JsonError &) {
    }
    return 0;
}
