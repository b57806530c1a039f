/*
 * Reads and writes a will as JSON in three steps that run in the same order both ways: the head
 * fields, the wished item, then the nested user, wisher and wish. The two field tables do the
 * plain keys, and the item between them goes through helpers shared with Wish.
 */
#include "models/Will.h"

#include "models/Ad.h"
#include "models/Collection.h"
#include "models/Product.h"
#include "models/User.h"
#include "models/Wish.h"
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
    // Runs after the head fields, since the kind held in the will decides which item is read.
    readWishedItem(w, typedReference(in, u"wishable"));
    readFields(w, in, willTailFields);
    return w;
}

Json Will::toJson() const
{
    JsonOut out;
    writeFields(out, *this, willHeadFields, Full);
    // A will without an item writes an empty object here, not null.
    out.json(u"wishable", wishedItemJson(*this).value_or(Json::object()));
    writeFields(out, *this, willTailFields, Full);
    return out.take();
}

#include "moc_Will.cpp"
