/*
 * Carries an expense category between server JSON, memory and the local store. One field table
 * drives reading, writing and most store columns, so a plain field needs a single entry there to
 * travel every way. The key, a missing shop and the two-language texts do not fit that scheme, so
 * the store methods settle them by hand after the table has been applied.
 */
#include "models/procurement/ExpenseCategory.h"

#include "database/objectbox/ExpenseCategory.h"
#include "models/support/Fields.h"
#include "models/support/StoreFields.h"
#include "models/support/StoreKeys.h"
#include "models/support/StoreLinks.h"

using namespace record;

RECORD_VALUE_MEMBERS_DEFAULT(ExpenseCategory);

namespace {

using ExpenseCategoryEntity = objectbox::ExpenseCategory;
// Entries without a store part are the ones toObjectBox fills itself: id becomes the key uid,
// while label and info become text.
constexpr auto expenseCategoryFields = FieldList {
    field<&ExpenseCategory::id>(u"id", rd::WholeOpt {}),
    field<&ExpenseCategory::shopId>(u"shop_id", rd::WholeOpt {}).store<&ExpenseCategoryEntity::shopId>(),
    field<&ExpenseCategory::name>(u"name", rd::TextFormOrNull {}).store<&ExpenseCategoryEntity::name>(),
    field<&ExpenseCategory::photo>(u"photo", rd::TextFormOrNull {}).store<&ExpenseCategoryEntity::photo>(),
    field<&ExpenseCategory::description>(u"description", rd::TextFormOrNull {})
        .store<&ExpenseCategoryEntity::description>(),
    field<&ExpenseCategory::status>(u"status", rd::Whole {}).store<&ExpenseCategoryEntity::status>(),
    field<&ExpenseCategory::expensesCount>(u"expenses_count", rd::Whole {})
        .store<&ExpenseCategoryEntity::expensesCount>(),
    field<&ExpenseCategory::label>(u"label", rd::LangMap { u"name" }),
    field<&ExpenseCategory::info>(u"info", rd::LangMap { u"description" }),
};

} // namespace

ExpenseCategory ExpenseCategory::fromJson(const JsonIn &in)
{
    ExpenseCategory category;
    readFields(category, in, expenseCategoryFields);
    return category;
}

Json ExpenseCategory::toJson() const
{
    return writeFields(*this, expenseCategoryFields, Full);
}

objectbox::ExpenseCategory ExpenseCategory::toObjectBox(objectstore::Store &store) const
{
    ExpenseCategoryEntity e;
    toStore(*this, e, expenseCategoryFields);
    e.uid = storeKeyOf(id);
    // A missing shop and shop 0 mean the same to offeredTo, so the category is still offered to
    // every shop after being saved and loaded.
    e.shopId = shopId.value_or(0);
    e.label = langMapStoreText(label, name);
    e.info = langMapStoreText(info, description);
    // The entity is moved into the call, so e must not be read after this line.
    return putByKey(store, std::move(e));
}

ExpenseCategory ExpenseCategory::fromObjectBox(const objectbox::ExpenseCategory &e)
{
    ExpenseCategory category = readNamed<ExpenseCategory>(e, expenseCategoryFields);
    category.id = optionalIdOfStoreKey(e.uid);
    return category;
}

#include "moc_ExpenseCategory.cpp"
