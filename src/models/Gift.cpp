/*
 * Converts gift requests and gift ideas to and from JSON through field tables. A gift's table is
 * split in two so that the "giftable" object can be written between the halves in the full form.
 * The server form uses the same two tables but leaves out "giftable" and the nested people, and
 * sends the lists as ids. Reading runs both halves in turn and fills no requester type, so that
 * has to be set on the gift afterwards.
 */
#include "models/Gift.h"

#include "models/Guest.h"
#include "models/Sell.h"
#include "models/Shop.h"
#include "models/User.h"
#include "models/support/Fields.h"

using namespace record;

RECORD_VALUE_MEMBERS_DEFAULT(GiftIdea);
RECORD_VALUE_MEMBERS_DEFAULT(Gift);

namespace {

using I = GiftIdea;
constexpr auto giftIdeaFields = FieldList {
    field<&I::id>(u"id", rd::WholeOpt {}),
    field<&I::name>(u"name", rd::TextFormOrNull {}),
    field<&I::term>(u"term", rd::TextFormOrNull {}),
    field<&I::photo>(u"photo", rd::TextFormOrNull {}),
    field<&I::description>(u"description", rd::TextFormOrNull {}),
    field<&I::loaded>(u"loaded", rd::Whole {}),
    field<&I::status>(u"status", rd::Whole {}),
    field<&I::sellsCount>(u"sells_count", rd::Whole {}),
    field<&I::sells>(u"sells", rd::List<Sell> {}),
    field<&I::shops>(u"shops", rd::List<Shop> {}),
};

using G = Gift;
// Marks entries that are read and written in full but stay out of the server form. The four lists
// have a second entry for that form, so both entries must be kept when a list is added.
constexpr unsigned RF = Read | Full;
// Up to "giftable", which is written by hand between the two tables.
constexpr auto giftHeadFields = FieldList {
    field<&G::id>(u"id", rd::Whole { 1 }),
    field<&G::userId>(u"user_id", rd::Whole {}),
    field<&G::receiverId>(u"receiver_id", rd::Whole {}),
    field<&G::productsCount>(u"products_count", rd::Whole {}),
    field<&G::status>(u"status", rd::Whole { 1 }),
    field<&G::wrapping>(u"wrapping", rd::Whole {}),
    field<&G::info>(u"info", rd::Text {}),
    field<&G::gender>(u"gender", rd::Text {}),
    field<&G::duration>(u"duration", rd::Whole { 24 }),
    field<&G::durationUnit>(u"duration_unit", rd::Text { u"H" }),
    field<&G::age>(u"age", rd::Text {}),
    field<&G::preferences>(u"preferences", rd::Text {}),
    field<&G::budget>(u"budget", rd::Decimal {}),
    field<&G::user>(u"user", rd::Nested<User> {}, RF),
    field<&G::guest>(u"guest", rd::Nested<Guest> {}, Full),
    field<&G::receiver>(u"receiver", rd::Nested<User> {}, RF),
};
// The full form carries the lists' full forms, the server form only their ids.
constexpr auto giftListFields = FieldList {
    field<&G::occasions>(u"occasions", rd::List<Occasion> {}, RF),
    field<&G::interests>(u"interests", rd::List<Interest> {}, RF),
    field<&G::ageranges>(u"ageranges", rd::List<AgeRange> {}, RF),
    field<&G::ideas>(u"ideas", rd::List<GiftIdea> {}, RF),
    field<&G::occasions>(u"occasions", rd::List<Occasion> {}, Server).writes(wr::IdsText {}),
    field<&G::interests>(u"interests", rd::List<Interest> {}, Server).writes(wr::IdsText {}),
    field<&G::ageranges>(u"ageranges", rd::List<AgeRange> {}, Server).writes(wr::IdsText {}),
    field<&G::ideas>(u"ideas", rd::List<GiftIdea> {}, Server).writes(wr::IdsText {}),
};

} // namespace

GiftIdea GiftIdea::fromJson(const JsonIn &in)
{
    GiftIdea i;
    readFields(i, in, giftIdeaFields);
    return i;
}

Json GiftIdea::toJson() const
{
    return writeFields(*this, giftIdeaFields, Full);
}

Gift Gift::fromJson(const JsonIn &in)
{
    // A "giftable" sent back by the server is not read: the requester is set by the finder.
    Gift g;
    // The guest is marked for the full form only, so it is written by toJson but not picked up
    // here.
    readFields(g, in, giftHeadFields);
    readFields(g, in, giftListFields);
    return g;
}

Json Gift::toJson() const
{
    JsonOut out;
    writeFields(out, *this, giftHeadFields, Full);
    // Starts as an empty object, which is what gets written when the type is neither "user" nor
    // "guest", or when the matching record is missing. A type of "user" with only a guest set
    // therefore still gives an empty object.
    Json giftable = Json::object();
    if (type == u"user" && user)
        giftable = user->toJson();
    else if (type == u"guest" && guest)
        giftable = guest->toJson();
    // This has to stay between the two table writes to keep the key in its place in the output.
    out.json(u"giftable", giftable);
    writeFields(out, *this, giftListFields, Full);
    return out.take();
}

Json Gift::toServerJson() const
{
    JsonOut out;
    // The Server mask drops the user, guest and receiver objects; their ids in user_id and
    // receiver_id are what remains.
    writeFields(out, *this, giftHeadFields, Server);
    writeFields(out, *this, giftListFields, Server);
    return out.take();
}
