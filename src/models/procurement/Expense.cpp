/*
 * Converts an expense between JSON, the local store and memory, and turns its status into the
 * text, colour and next action shown to staff. A shared field table copies the plain values;
 * times, the reference number, photo names and linked records need steps of their own. A save
 * parses the times, settles the key, completes the staff ids and only then writes the row,
 * followed by the linked records. A load reverses this, finding the linked records through the
 * names and ids kept in the row. The status text and colour depend on `id` too, as an expense
 * without one counts as not saved.
 */
#include "models/procurement/Expense.h"

#include "database/objectbox/Expense.h"
#include "database/objectbox/ExpenseCategory.h"
#include "database/objectbox/LocalKey.h"
#include "database/objectbox/Photo.h"
#include "database/objectbox/Supplier.h"
#include "database/objectbox/User.h"
#include "models/catalogue/Photo.h"
#include "models/people/User.h"
#include "models/shop/Shop.h"
#include "models/support/Fields.h"
#include "models/support/HeldTimes.h"
#include "models/support/SalesStoreHelpers.h"
#include "models/support/StatusColours.h"
#include "models/support/StoreFields.h"
#include "models/support/StoreLinks.h"
#include "models/support/StoredUsers.h"
#include "models/support/Translate.h"

using namespace Qt::StringLiterals;
using namespace record;

RECORD_VALUE_MEMBERS_DEFAULT(Expense);

namespace {

using X = Expense;
using E = objectbox::Expense;
constexpr unsigned RS = Read | Server;
// Entries are written in table order, which is why some keys appear twice with different flags.
// The reference number and both times have no store mapping and are handled in toObjectBox() and
// fromObjectBox(). The creator, validator and rejector ids are marked Read only: they are taken
// from JSON and stored, but go into neither written form.
constexpr auto fields = FieldList {
    field<&X::id>(u"id", rd::WholeOpt {}).store<&E::uid>(),
    field<&X::reference_number>(u"reference_number", rd::Text {}),
    field<&X::currencyCode>(u"currency_code", rd::Text {}).store<&E::currencyCode>(),
    field<&X::status>(u"status", rd::Whole {}, Read | Full).store<&E::status>(),
    field<&X::userId>(u"user_id", rd::Whole {}, Read | Full).store<&E::userId>(),
    field<&X::supplierId>(u"supplier_id", rd::Whole {}).store<&E::supplierId>(),
    field<&X::status>(u"status", rd::Whole {}, Server), // the flat form sends it after the supplier
    field<&X::userId>(u"user_id", rd::Whole {}, Server),
    field<&X::photos>(u"photos", rd::ListOrEmpty<Photo> {}),
    field<&X::amount>(u"amount", rd::Decimal {}).store<&E::amount>(),
    field<&X::description>(u"description", rd::Text {}).store<&E::description>(),
    field<&X::paymentMethod>(u"payment_method", rd::Text {}).store<&E::paymentMethod>(),
    field<&X::createdAt>(u"created_at", rd::Raw {}),
    field<&X::date>(u"date", rd::Raw {}, Read | Full),
    field<&X::date>(u"date", rd::Raw {}, Server).writes(wr::HeldTimeText {}),
    field<&X::shopId>(u"shop_id", rd::Whole {}).store<&E::shopId>(),
    field<&X::shop>(u"shop", rd::Nested<Shop> {}, Read | Full),
    field<&X::categoryId>(u"expense_category_id", rd::Whole {}, RS | Full).store<&E::categoryId>(),
    field<&X::category>(u"category", rd::Nested<ExpenseCategory> {}, Read | Full),
    field<&X::creator>(u"creator", rd::Nested<User> {}, Read | Full),
    field<&X::validator>(u"validator", rd::Nested<User> {}, Read | Full),
    field<&X::rejector>(u"rejector", rd::Nested<User> {}, Read | Full),
    field<&X::supplier>(u"supplier", rd::Nested<Supplier> {}, Read | Full),
    field<&X::creatorId>(u"creator_id", rd::Whole {}, Read).store<&E::creatorId>(),
    field<&X::validatorId>(u"validator_id", rd::Whole {}, Read).store<&E::validatorId>(),
    field<&X::rejectorId>(u"rejector_id", rd::Whole {}, Read).store<&E::rejectorId>(),
};

// A stored time as the expense holds it: its local text, the text "null" when unset.
Json expenseTimeOf(const std::optional<QDateTime> &stored)
{
    return stored ? heldTimeOf(stored) : Json(u"null"_s);
}

} // namespace

Expense Expense::fromJson(const JsonIn &in)
{
    Expense x;
    readFields(x, in, fields);
    return x;
}

Json Expense::toJson() const
{
    return writeFields(*this, fields, Full);
}

Json Expense::toServerJson() const
{
    // The nested shop, supplier, category and staff entries lack the Server flag, so the supplier
    // and category go out only as ids.
    return writeFields(*this, fields, Server);
}

objectbox::Expense Expense::toObjectBox(objectstore::Store &store) const
{
    objectbox::Expense e;
    // Both times are checked before anything is written.
    e.createdAt = storedTimeOf(createdAt, u"created_at");
    e.date = storedTimeOf(date, u"date");
    // The server gives the reference number; until then the expense keeps a key of its own, so
    // that two expenses saved offline do not replace each other.
    e.reference_number = objectbox::keyOrLocal(reference_number);
    // Reusing the id of the row with the same reference number turns the put() below into an
    // update; with no match the expense becomes a new row.
    constexpr auto key = objectstore::queryProperty<&objectbox::Expense::reference_number>();
    if (const std::optional<objectbox::Expense> stored
        = store.box<objectbox::Expense>().query(key.equals(e.reference_number)).findFirst())
        e.id = stored->id;
    // Has to run before the staff loop below, which tests the ids copied here against 0.
    toStore(*this, e, fields);
    // The row keeps photo names only, and fromObjectBox() finds the photos again by them. A photo
    // without a name adds an empty text.
    if (photos)
        for (const Photo &p : *photos)
            e.photos.append(p.name.value_or(QString()));
    e.warehouseId = 0;
    // The people are kept by id and found again by it: the full JSON form
    // carries them without their ids, which they give.
    for (const auto &[person, id] : { std::pair { &creator, &e.creatorId },
             std::pair { &validator, &e.validatorId }, std::pair { &rejector, &e.rejectorId } })
        if (*person && (*person)->id > 0 && *id == 0)
            *id = (*person)->id;
    // Comes after the loop so that the row holds the completed ids. An id already set wins:
    // creatorId 0 with a creator of id 7 is stored as 7, while creatorId 5 stays 5.
    store.box<objectbox::Expense>().put(e);
    if (photos)
        for (const Photo &p : *photos)
            p.toObjectBox(store);
    if (category)
        category->toObjectBox(store);
    // Stored too, so that fromObjectBox() can turn the ids in the row back into people.
    for (const Nullable<User> *person : { &creator, &validator, &rejector })
        if (*person)
            (*person)->toObjectBox(store);
    if (supplier)
        supplier->putAsPart(store);
    // The expense itself is const and does not learn a key made for it above; the returned entity
    // carries that key.
    return e;
}

Expense Expense::fromObjectBox(objectstore::Store &store, const objectbox::Expense &e)
{
    Expense x;
    fromStore(e, x, fields);
    // A key made locally is not a number from the server, so the expense is left without a
    // reference number.
    if (!objectbox::isLocalKey(e.reference_number))
        x.reference_number = e.reference_number;
    x.createdAt = expenseTimeOf(e.createdAt);
    x.date = expenseTimeOf(e.date);
    QList<Photo> receipts;
    // With no names there is nothing to query. A name that matches no stored photo is simply left
    // out of the result.
    if (!e.photos.isEmpty()) {
        constexpr auto name = objectstore::queryProperty<&objectbox::Photo::name>();
        for (const objectbox::Photo &p : store.box<objectbox::Photo>().query(name.oneOf(e.photos)).find())
            receipts.append(Photo::fromObjectBox(p));
    }
    // Set even when nothing was found, so an expense saved with no photo list comes back with an
    // empty one.
    x.photos = receipts;
    // The lookups from here on rely on the ids that fromStore() copied above.
    x.shop = storedShopOf(store, x.shopId);
    if (const auto s = storedByKey<objectbox::Supplier>(store, QString::number(x.supplierId)))
        x.supplier = Supplier::fromObjectBox(store, *s);
    if (const auto c = storedByKey<objectbox::ExpenseCategory>(store, QString::number(x.categoryId)))
        x.category = ExpenseCategory::fromObjectBox(*c);
    x.creator = storedUserOf(store, x.creatorId);
    x.validator = storedUserOf(store, x.validatorId);
    x.rejector = storedUserOf(store, x.rejectorId);
    return x;
}

QString Expense::getPhoto() const
{
    if (!photos || photos->isEmpty())
        return {};
    return photos->first().url.value_or(QString());
}

QString Expense::getTitle() const
{
    return category ? category->name : QString();
}

QDateTime Expense::createdDate() const
{
    // An unset stored time is held as the text "null", which does not parse as a date, so the
    // current time is returned for it.
    return heldTimeOrNow(createdAt);
}

QDateTime Expense::datePassed() const
{
    return heldTimeOrNow(date);
}

namespace {
// The named statuses first: an expense shows only their colours, the status filter the later
// workflow steps' too.
std::span<const statusColour::Entry> expenseColours()
{
    namespace shade = statusColour::shade;
    // Static because the function returns a span, which only points at the entries; a plain local
    // array would be gone by the time the caller reads it.
    static constexpr statusColour::Entry colours[] = {
        { ExpenseStatus::Created, shade::orange },
        { ExpenseStatus::Validated, shade::green },
        { ExpenseStatus::Cancelled, shade::red },
        { 2, shade::purple },
        { 3, shade::blue },
        { 4, shade::lime },
        { 5, shade::lightGreen },
        { 6, shade::green },
        { 7, shade::green },
    };
    // getStatusColor() takes the first three entries, so an entry added ahead of them would push a
    // named status out of its reach.
    return colours;
}
} // namespace

QString Expense::getStatusTextByStatus(qint64 status)
{
    // The later workflow steps have no text of their own: status 2 gives "-" here, though
    // getStatusColorByStatus() has a colour for it.
    switch (status) {
    case ExpenseStatus::Created:
        return translate(u"Created"_s);
    case ExpenseStatus::Validated:
        return translate(u"Validated"_s);
    case ExpenseStatus::Cancelled:
        return translate(u"Canceled"_s);
    default:
        return translate(u"-"_s);
    }
}

QString Expense::getStatusText() const
{
    // Tested first because a new expense has status 0 and would otherwise read as "Created".
    if (!id)
        return translate(u"Not saved"_s);
    return getStatusTextByStatus(status);
}

QString Expense::getStatusColorByStatus(qint64 status)
{
    return statusColour::of(expenseColours(), status);
}

QString Expense::getStatusColor() const
{
    if (!id)
        return statusColour::red();
    // Looks only among the named statuses. Status 3 matches blue in the full table but has no
    // entry in this part of it.
    return statusColour::of(expenseColours().first(3), status);
}

QString Expense::getActionText() const
{
    // The three action getters test the same condition and have to change together, or the button,
    // its question and its path would disagree. "-" stands for no action.
    return status == ExpenseStatus::Created ? translate(u"Validate"_s) : u"-"_s;
}

QString Expense::getActionTextDescription() const
{
    return status == ExpenseStatus::Created ? translate(u"Are you sure to validate to this expense?"_s)
                                            : u"-"_s;
}

QString Expense::getActionUrl() const
{
    if (status != ExpenseStatus::Created)
        return u"-"_s;
    // An expense with id 42 gives "/expense/action/validate/42".
    return u"/expense/action/validate/"_s + QString::number(id.value_or(0));
}

#include "moc_Expense.cpp"
