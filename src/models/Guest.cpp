/*
 * Converts a guest between JSON and its local store row through one field table. The id becomes
 * the row's text key, and the token appears in JSON but is left out of the row, so a guest read
 * from the store has no token from there.
 */
#include "models/Guest.h"

#include "database/objectbox/Guest.h"
#include "models/support/Fields.h"
#include "models/support/StoreFields.h"
#include "models/support/StoreLinks.h"

using namespace record;

namespace {

using G = Guest;
using E = objectbox::Guest;
// The token is written in the full form the session works with, but never stored: it lives in
// the credential store.
constexpr auto guestFields = FieldList {
    field<&G::id>(u"id", rd::Whole {}),
    field<&G::token>(u"token", rd::Text {}),
    field<&G::username>(u"username", rd::Text { u"wisher" }).store<&E::username>(),
    field<&G::name>(u"name", rd::Text { u"Wisher" }).store<&E::name>(),
    field<&G::tel>(u"tel", rd::Text {}).store<&E::tel>(),
    field<&G::whatsapp>(u"whatsapp", rd::Text {}).store<&E::whatsapp>(),
    field<&G::email>(u"email", rd::Text {}).store<&E::email>(),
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
    E e;
    // The decimal text of the id is the key that putByKey works with, so guest 12 is stored under
    // "12". Reading relies on the same form.
    e.uid = QString::number(id);
    toStore(*this, e, guestFields);
    e.token.clear();
    return putByKey(store, std::move(e));
}

Guest Guest::fromObjectBox(const objectbox::Guest &entity)
{
    Guest g;
    // A key that is not a whole number gives id 0.
    g.id = entity.uid.toLongLong();
    fromStore(entity, g, guestFields);
    return g;
}
