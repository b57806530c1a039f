/*
 * Builds a pledge from JSON and writes it back in three steps: the leading fields, the wished item
 * under "wishable", then the nested users and wish.
 */
#include "models/people/Will.h"

#include "models/catalogue/Collection.h"
#include "models/catalogue/Product.h"
#include "models/people/User.h"
#include "models/people/Wish.h"
#include "models/shop/Ad.h"
#include "models/support/Fields.h"
#include "models/support/SocialJson.h"

using namespace record;

RECORD_VALUE_MEMBERS_DEFAULT(Will);

namespace {

// "wishable" is read and written by hand between the two tables, by the kind `type` names.
constexpr auto willHeadFields = typedReferenceHeadFields<Will>;
constexpr auto willTailFields = FieldList {
    field<&Will::user>(u"user", rd::Nested<User> {}),
    field<&Will::wisher>(u"wisher", rd::Nested<User> {}),
    field<&Will::wish>(u"wish", rd::Nested<Wish> {}),
};

} // namespace

Will Will::fromJson(const JsonIn &in)
{
    Will w;
    readFields(w, in, willHeadFields);
    // Needs type, which the leading fields have just set, to know which of product, collection or
    // ad to fill.
    readWishedItem(w, typedReference(in, u"wishable"));
    readFields(w, in, willTailFields);
    return w;
}

Json Will::toJson() const
{
    JsonOut out;
    writeFields(out, *this, willHeadFields, Full);
    // With no item to write, an empty object stands under the key.
    out.json(u"wishable", wishedItemJson(*this).value_or(Json::object()));
    writeFields(out, *this, willTailFields, Full);
    return out.take();
}

#include "moc_Will.cpp"
