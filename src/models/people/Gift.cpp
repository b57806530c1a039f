#include "models/people/Gift.h"

#include "models/people/Guest.h"
#include "models/people/User.h"
#include "models/shop/Sell.h"
#include "models/shop/Shop.h"
#include "models/support/Fields.h"

using namespace record;

RECORD_VALUE_MEMBERS_DEFAULT(GiftIdea);
RECORD_VALUE_MEMBERS_DEFAULT(Gift);

namespace {

constexpr auto giftIdeaFields = FieldList {
    field<&GiftIdea::id>(u"id", rd::WholeOpt {}),
    field<&GiftIdea::name>(u"name", rd::TextFormOrNull {}),
    field<&GiftIdea::term>(u"term", rd::TextFormOrNull {}),
    field<&GiftIdea::photo>(u"photo", rd::TextFormOrNull {}),
    field<&GiftIdea::description>(u"description", rd::TextFormOrNull {}),
    field<&GiftIdea::loaded>(u"loaded", rd::Whole {}),
    field<&GiftIdea::status>(u"status", rd::Whole {}),
    field<&GiftIdea::sellsCount>(u"sells_count", rd::Whole {}),
    field<&GiftIdea::sells>(u"sells", rd::List<Sell> {}),
    field<&GiftIdea::shops>(u"shops", rd::List<Shop> {}),
};

// Up to "giftable", which is written by hand between the two tables.
constexpr auto giftHeadFields = FieldList {
    field<&Gift::id>(u"id", rd::Whole { 1 }),
    field<&Gift::userId>(u"user_id", rd::Whole {}),
    field<&Gift::receiverId>(u"receiver_id", rd::Whole {}),
    field<&Gift::productsCount>(u"products_count", rd::Whole {}),
    field<&Gift::status>(u"status", rd::Whole { 1 }),
    field<&Gift::wrapping>(u"wrapping", rd::Whole {}),
    field<&Gift::info>(u"info", rd::Text {}),
    field<&Gift::gender>(u"gender", rd::Text {}),
    field<&Gift::duration>(u"duration", rd::Whole { 24 }),
    field<&Gift::durationUnit>(u"duration_unit", rd::Text { u"H" }),
    field<&Gift::age>(u"age", rd::Text {}),
    field<&Gift::preferences>(u"preferences", rd::Text {}),
    field<&Gift::budget>(u"budget", rd::Decimal {}),
    field<&Gift::user>(u"user", rd::Nested<User> {}, RF),
    field<&Gift::guest>(u"guest", rd::Nested<Guest> {}, Full),
    field<&Gift::receiver>(u"receiver", rd::Nested<User> {}, RF),
};
// The full form carries the lists' full forms, the server form only their ids.
constexpr auto giftListFields = FieldList {
    field<&Gift::occasions>(u"occasions", rd::List<Occasion> {}, RF),
    field<&Gift::interests>(u"interests", rd::List<Interest> {}, RF),
    field<&Gift::ageranges>(u"ageranges", rd::List<AgeRange> {}, RF),
    field<&Gift::ideas>(u"ideas", rd::List<GiftIdea> {}, RF),
    field<&Gift::occasions>(u"occasions", rd::List<Occasion> {}, Server).writes(wr::IdsText {}),
    field<&Gift::interests>(u"interests", rd::List<Interest> {}, Server).writes(wr::IdsText {}),
    field<&Gift::ageranges>(u"ageranges", rd::List<AgeRange> {}, Server).writes(wr::IdsText {}),
    field<&Gift::ideas>(u"ideas", rd::List<GiftIdea> {}, Server).writes(wr::IdsText {}),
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
    readFields(g, in, giftHeadFields);
    readFields(g, in, giftListFields);
    return g;
}

Json Gift::toJson() const
{
    JsonOut out;
    writeFields(out, *this, giftHeadFields, Full);
    Json giftable = Json::object();
    if (type == u"user" && user)
        giftable = user->toJson();
    else if (type == u"guest" && guest)
        giftable = guest->toJson();
    out.json(u"giftable", giftable);
    writeFields(out, *this, giftListFields, Full);
    return out.take();
}

Json Gift::toServerJson() const
{
    JsonOut out;
    writeFields(out, *this, giftHeadFields, Server);
    writeFields(out, *this, giftListFields, Server);
    return out.take();
}

#include "moc_Gift.cpp"
