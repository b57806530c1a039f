/*
 * Reads a product from JSON, writes it in a full and a server form, and answers questions about
 * its pictures, prices, permissions and variants. One field table serves both readers and both
 * writers, its flags choosing where each line takes part. When the product carries a chosen
 * variant, the price methods hand over to it entirely, and the picture methods prefer its photo.
 * The permission methods ask the current RecordContext, so their answers change with the signed-in
 * user.
 */
#include "models/Product.h"

#include "core/json/JsonIn.h"
#include "core/json/JsonOut.h"
#include "models/Collection.h"
#include "models/Feature.h"
#include "models/Friend.h"
#include "models/ProductVendor.h"
#include "models/Promotion.h"
#include "models/PromotionProduct.h"
#include "models/Shop.h"
#include "models/User.h"
#include "models/support/Commission.h"
#include "models/support/RecordContext.h"
#include "models/support/Fields.h"
#include "models/support/Reduction.h"

#include <QSet>
#include <algorithm>

using namespace record;

RECORD_VALUE_MEMBERS_DEFAULT(Product);

namespace {

// Every list of a product refuses a text that is not JSON, the empty text included.
constexpr ListRule listRule = ListRule::EmptyTextFails;
template<class T> constexpr rd::List<T> productList { listRule };

using P = Product;
// The full form's key order; the server form sends some keys elsewhere and under other rules,
// declared again for it alone. "unsaved_photos" and "collections" are read by hand, as the
// simple reader treats them apart.
constexpr auto fields = std::tuple {
    field<&P::id>(u"id", rd::Whole {}),
    field<&P::uid>(u"uid", rd::TextOpt {}),
    field<&P::sku>(u"sku", rd::Text {}),
    field<&P::quantity>(u"quantity", rd::Whole { 1 }),
    field<&P::collectionPrice>(u"collection_price", rd::Decimal {}),
    field<&P::currencyCode>(u"currency_code", rd::Text {}),
    field<&P::title>(u"title", rd::Text {}),
    field<&P::name>(u"name", rd::LangMap { u"title" }),
    field<&P::info>(u"info", rd::LangMap { u"description" }),
    field<&P::youtubeLink>(u"youtube_link", rd::Text {}),
    field<&P::description>(u"description", rd::Text {}),
    field<&P::price>(u"price", rd::DecimalRequired {}),
    field<&P::stock>(u"stock", rd::Whole {}),
    field<&P::cod>(u"cod", rd::FlagEq1 {}, Read | Full),
    field<&P::maxCod>(u"max_cod", rd::Whole {}, Read | Full),
    field<&P::minCod>(u"min_cod", rd::Whole {}, Read | Full),
    field<&P::costPrice>(u"cost_price", rd::Decimal {}),
    field<&P::originalPrice>(u"original_price", rd::Decimal {}),
    field<&P::reduction>(u"reduction", rd::Decimal {}),
    field<&P::reductionType>(u"reduction_type", rd::TextFormOrNull {}),
    field<&P::orderProductsCount>(u"order_products_count", rd::Whole {}),
    field<&P::wishesCount>(u"wishes_count", rd::Whole {}, Server),
    field<&P::rating>(u"rating", rd::Decimal {}),
    field<&P::reviewsCount>(u"reviews_count", rd::Whole {}),
    field<&P::viewsCount>(u"views_count", rd::Whole {}),
    field<&P::wishesCount>(u"wishes_count", rd::Whole {}, Read | Full),
    field<&P::wish>(u"wish", rd::Whole {}),
    field<&P::link>(u"link", rd::Text {}),
    field<&P::isService>(u"is_service", rd::FlagNot0 {}),
    field<&P::phone>(u"phone", rd::Text {}),
    // The server's names for what the product's own forms call "variantId", "plugs" and
    // "has_variants".
    field<&P::variantId>(u"variant_id", rd::Whole {}).readOnly(),
    field<&P::plugs>(u"friends", productList<Friend>).readOnly(),
    field<&P::hasVariants>(u"has_variant", rd::Whole {}).readOnly(),
    field<&P::variantId>(u"variantId", rd::WholeOpt {}, Full | Server),
    field<&P::promotionProduct>(u"promotable", rd::Nested<PromotionProduct> {}, Read | Full),
    field<&P::variant>(u"variant", rd::Nested<Variant> {}, Read | Full),
    field<&P::category>(u"category", rd::Nested<Category> {}),
    field<&P::cities>(u"cities", productList<City>, Read | Full),
    field<&P::categories>(u"categories", productList<Category>),
    field<&P::photos>(u"photos", productList<Photo>),
    field<&P::unsavedPhotos>(u"unsaved_photos", productList<Photo>, Full),
    field<&P::documents>(u"documents", productList<Photo>),
    field<&P::features>(u"features", productList<Feature>, Server).writes(wr::ServerForms {}),
    field<&P::attributes>(u"attributes", productList<Attribute>).only(Read | Server).writes(wr::ServerForms {}),
    field<&P::variants>(u"variants", productList<Variant>, Server).writes(wr::ServerForms {}),
    field<&P::collections>(u"collections", productList<Collection>, Full),
    field<&P::vendors>(u"vendors", productList<ProductVendor>, Read | Full),
    field<&P::plugs>(u"plugs", productList<Friend>, Full),
    field<&P::shops>(u"shops", productList<Shop>, Read | Full),
    field<&P::variants>(u"variants", productList<Variant>, Read | Full),
    field<&P::features>(u"features", productList<Feature>, Read | Full),
    field<&P::stocks>(u"stocks", productList<Stock>, Read | Full),
    field<&P::status>(u"status", rd::Whole {}),
    field<&P::hasVariants>(u"has_variants", rd::Whole {}, Full | Server),
    field<&P::userId>(u"user_id", rd::Whole {}),
    field<&P::shopId>(u"shop_id", rd::WholeOpt {}),
    field<&P::shop>(u"shop", rd::Nested<Shop> {}, Read | Full),
    field<&P::user>(u"user", rd::Nested<User> {}),
    field<&P::promotion>(u"promotion", rd::Nested<Promotion> {}).readOnly(),
};

} // namespace

Product Product::fromJson(const JsonIn &in)
{
    return read(in, false);
}

Product Product::fromJsonSimple(const JsonIn &in)
{
    return read(in, true);
}

// The two readers differ only in how a broken "unsaved_photos" list is handled and in whether
// collections are read. The table goes first, since the steps after it fill gaps and derive values
// from what it read.
Product Product::read(const JsonIn &in, bool simple)
{
    Product p;
    readFields(p, in, fields);
    // Unsaved photos are a convenience of this machine: a broken list must not lose the product.
    p.unsavedPhotos = in.list<Photo>(
        u"unsaved_photos", simple ? ListRule::LogFailureAsEmpty : ListRule::AnyFailureIsEmpty);
    // The simple reader leaves the collections empty even when the key is present, so a broken
    // list there cannot fail the read.
    p.collections = simple ? QList<Collection>() : in.list<Collection>(u"collections", listRule);
    // Photos not uploaded yet stand in only when the regular list is empty, so that the picture
    // methods have something to show. This has to come after both lists are read.
    if (p.photos->isEmpty() && !p.unsavedPhotos.isEmpty())
        p.photos = p.unsavedPhotos;
    // The plain margin, before any reduction or commission: a price of 1000 and a cost of 700 give
    // 300. getProfit takes both into account and can give another figure.
    p.profit = p.price - p.costPrice;
    return p;
}

Json Product::toJson() const
{
    return writeFields(*this, fields, Full);
}

// Features, attributes and variants go out in their own server forms here. Fields flagged Read and
// Full only, such as the cities and the cash on delivery limits, are left out.
Json Product::toJsonServer() const
{
    return writeFields(*this, fields, Server);
}

namespace {

using PhotoAddress = std::optional<QString> Photo::*;

// A picture address of a product: the variant's own when it has one; else,
// when the first photo knows any of `known` or a local path, the first
// non-empty of `preferred`, falling back to the path.
QString pictureAddress(const Product &p, PhotoAddress own, std::initializer_list<PhotoAddress> known,
    std::initializer_list<PhotoAddress> preferred)
{
    // Being set is enough here: an address that is set but empty is returned too, and ends the
    // search before the product's own photos.
    if (p.variant && p.variant->photo && ((*p.variant->photo).*own))
        return *((*p.variant->photo).*own);
    if (!p.photos || p.photos->isEmpty())
        return {};
    const Photo &first = p.photos->first();
    // This also tests only whether an address is set, not whether it has text. A first photo with
    // an empty url and the path "/a/b.jpg" passes, finds nothing among the preferred addresses and
    // yields the path.
    const bool anyKnown = first.path
        || std::any_of(known.begin(), known.end(), [&](PhotoAddress a) { return bool(first.*a); });
    if (!anyKnown)
        return {};
    for (PhotoAddress a : preferred)
        if ((first.*a) && !(first.*a)->isEmpty())
            return *(first.*a);
    return first.path.value_or(QString());
}

} // namespace

QString Product::getPhotoUrl() const
{
    return pictureAddress(*this, &Photo::url, { &Photo::url }, { &Photo::url });
}

QString Product::getThumbnailUrl() const
{
    return pictureAddress(*this, &Photo::thumbnail, { &Photo::url }, { &Photo::thumbnail });
}

// The fallback from the small picture to the full one applies to the product's first photo only. A
// variant photo without a url150 is passed over, even if it has a url.
QString Product::getPhotoUrl150() const
{
    return pictureAddress(
        *this, &Photo::url150, { &Photo::url150, &Photo::url }, { &Photo::url150, &Photo::url });
}

// The variant's price and reduction replace the product's own; the two are never combined.
double Product::getPriceWithReduction() const
{
    if (variant)
        return variant->getPriceWithReduction();
    return priceAfterReduction(price, reduction, reductionType);
}

double Product::getReductionPercentage() const
{
    if (variant)
        return variant->getReductionPercentage();
    return reductionPercentage(price, reduction, reductionType);
}

// Gives what is left of the price once the commission is taken, not the commission itself, which
// is why getProfit can subtract the cost from it. The reduction comes off first: if 1000 is
// reduced to 900 and 855 remains after commission, a cost of 700 leaves a profit of 155.
double Product::getCommission() const
{
    if (variant)
        return variant->getCommission();
    return priceAfterCommission(getPriceWithReduction());
}

double Product::getProfit() const
{
    if (variant)
        return variant->getProfit();
    return getCommission() - costPrice;
}

// The limit itself is still allowed: with maxCod 5, a quantity of 5 passes and 6 does not. A
// maxCod of 0 refuses every positive quantity.
bool Product::canCod(qint64 quantity, qint64 cityId) const
{
    // Only the maximum limits cash on delivery; the minimum is informative.
    if (!cod || maxCod < quantity)
        return false;
    // A city of 0 skips the city check. For any other city the product must list it, so a product
    // with no cities is refused.
    if (cityId == 0)
        return true;
    return std::any_of(
        cities.cbegin(), cities.cend(), [cityId](const City &city) { return city.id == cityId; });
}

// The cases run from the freest to the strictest, and the first that fits decides. Nobody may edit
// without being signed in.
bool Product::canEdit() const
{
    const RecordContext &context = RecordContext::current();
    if (!context.isSignedIn())
        return false;
    // A product with id 0 has not been saved yet, so any signed-in user may work on it.
    if (id == 0)
        return true;
    // A product without a shop, whether unset or 0, belongs to the user who made it, who needs no
    // further right.
    if ((!shopId || *shopId == 0) && userId == context.signedInUserId())
        return true;
    if (shopId)
        return context.can(QStringLiteral("create"), QStringLiteral("Product"));
    return false;
}

// Stricter than canEdit, as a shop id must be set: a new product without one can be edited but not
// given variants.
bool Product::canAddVariant() const
{
    const RecordContext &context = RecordContext::current();
    if (!context.isSignedIn() || !shopId)
        return false;
    return context.can(QStringLiteral("create"), QStringLiteral("Product"));
}

// Features have a right of their own, "edit_features", so a user who may create products does not
// automatically pass here.
bool Product::canAddFeatures() const
{
    const RecordContext &context = RecordContext::current();
    if (!context.isSignedIn() || !shopId)
        return false;
    return context.can(QStringLiteral("edit_features"), QStringLiteral("Product"));
}

bool Product::canGenerateContent() const
{
    if (!canEdit() || !shopId)
        return false;
    // The right to edit is not enough: the product must belong to the shop currently in use. An
    // unset shop was already refused above.
    return RecordContext::current().currentShopId() == shopId;
}

namespace {

// Keeps the first record of each id and the order of the list: ids 4, 7, 4 give 4, 7. The list
// passed in is left unchanged.
template<class T> QList<T> withoutRepeatedIds(const QList<T> &records)
{
    QList<T> kept;
    QSet<qint64> seen;
    for (const T &record : records) {
        if (seen.contains(record.id))
            continue;
        seen.insert(record.id);
        kept.append(record);
    }
    return kept;
}

} // namespace

QList<Attribute> Product::getAttributes() const
{
    return withoutRepeatedIds(attributes);
}

QList<Feature> Product::getFeatures() const
{
    // The features are optional; an unset list reads as an empty one.
    return features ? withoutRepeatedIds(*features) : QList<Feature>();
}

QList<Variant> Product::getVariants() const
{
    return withoutRepeatedIds(variants);
}

// Searches the list as it stands, so repeated ids that getVariants would drop stay in the result.
QList<Variant> Product::getShopVariants(const Shop &shop) const
{
    QList<Variant> found;
    for (const Variant &candidate : variants) {
        if (candidate.shopId == shop.id)
            found.append(candidate);
    }
    return found;
}

// Replaces a variant already held, keeping its place in the list, or else appends the new one.
// Only the first match is replaced.
void Product::addVariant(const Variant &added)
{
    for (Variant &existing : variants) {
        // Either match is enough, so a variant held with id 0 and uid "a" is replaced by one with
        // id 12 and the same uid. The guards against 0 and the empty uid keep two unsaved variants
        // from being taken for the same one.
        const bool sameId = existing.id > 0 && existing.id == added.id;
        const bool sameUid = !existing.uid.isEmpty() && existing.uid == added.uid;
        if (sameId || sameUid) {
            existing = added;
            return;
        }
    }
    variants.append(added);
}
