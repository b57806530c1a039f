#include "models/people/Guest.h"

#include "database/objectbox/Guest.h"
#include "models/support/Fields.h"
#include "models/support/StoreFields.h"
#include "models/support/StoreLinks.h"

using namespace record;

namespace {

using GuestEntity = objectbox::Guest;
// The token is written in the full form the session works with, but never stored: it lives in
// the credential store.
constexpr auto guestFields = FieldList {
    field<&Guest::id>(u"id", rd::Whole {}),
    field<&Guest::token>(u"token", rd::Text {}),
    field<&Guest::username>(u"username", rd::Text { u"wisher" }).store<&GuestEntity::username>(),
    field<&Guest::name>(u"name", rd::Text { u"Wisher" }).store<&GuestEntity::name>(),
    field<&Guest::tel>(u"tel", rd::Text {}).store<&GuestEntity::tel>(),
    field<&Guest::whatsapp>(u"whatsapp", rd::Text {}).store<&GuestEntity::whatsapp>(),
    field<&Guest::email>(u"email", rd::Text {}).store<&GuestEntity::email>(),
};

} // namespace

Guest Guest::fromJson(const JsonIn &in)
{
    Guest g;
    readFields(g, in, guestFields);
    return g;
}

Json Guest::toJson() const
{
    return writeFields(*this, guestFields, Full);
}

objectbox::Guest Guest::toObjectBox(objectstore::Store &store) const
{
    GuestEntity e;
    e.uid = QString::number(id);
    toStore(*this, e, guestFields);
    e.token.clear();
    return putByKey(store, std::move(e));
}

Guest Guest::fromObjectBox(const objectbox::Guest &entity)
{
    Guest g;
    g.id = entity.uid.toLongLong();
    fromStore(entity, g, guestFields);
    return g;
}

#include "moc_Guest.cpp"
