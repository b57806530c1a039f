/*
 * Reads and writes a wish in the same three steps both ways: leading fields, wished item, trailing
 * fields. The item sits in product, collection or ad, as type says, so type has to be read before
 * it. The getters give the views what they show of that item, or an empty text or 0.
 */
#include "models/people/Wish.h"

#include "models/catalogue/Collection.h"
#include "models/catalogue/Product.h"
#include "models/people/User.h"
#include "models/shop/Ad.h"
#include "models/support/Fields.h"
#include "models/support/SocialJson.h"

using namespace record;

RECORD_VALUE_MEMBERS_DEFAULT(Wish);

namespace {

// "wishable" is read and written by hand between the two tables, by the kind `type` names.
constexpr auto wishHeadFields = typedReferenceHeadFields<Wish>;
constexpr auto wishTailFields = FieldList {
    field<&Wish::willsCount>(u"wills_count", rd::Whole {}),
    field<&Wish::user>(u"user", rd::Nested<User> {}),
    field<&Wish::will>(u"will", rd::Whole {}),
    field<&Wish::createdAt>(u"created_at", rd::CreatedAt {}),
};

} // namespace

Wish Wish::fromJson(const JsonIn &in)
{
    Wish w;
    readFields(w, in, wishHeadFields);
    readWishedItem(w, typedReference(in, u"wishable"));
    readFields(w, in, wishTailFields);
    return w;
}

Json Wish::toJson() const
{
    JsonOut out;
    writeFields(out, *this, wishHeadFields, Full);
    out.json(u"wishable", wishedItemJson(*this).value_or(Json::object()));
    writeFields(out, *this, wishTailFields, Full);
    return out.take();
}

QString Wish::getTitle() const
{
    return wishedItemTitle(*this).value_or(QString());
}

QString Wish::getPhoto() const
{
    return wishedItemPhoto(*this).value_or(QString());
}

QString Wish::getDescription() const
{
    // Both tests are needed: type may name a product that this record does not hold. An ad falls
    // through to the empty text.
    if (type == u"product" && product)
        return product->description;
    if (type == u"collection" && collection)
        return collection->description;
    return {};
}

double Wish::getRating() const
{
    // An ad or an absent item gives 0, which a caller cannot tell from an item rated 0.
    if (type == u"product" && product)
        return product->rating;
    if (type == u"collection" && collection)
        return collection->rating;
    return 0;
}

#include "moc_Wish.cpp"
