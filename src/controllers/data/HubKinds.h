/*
 * Supplies the compile-time rules that generic hub code looks up through `hub::Kind<T>`, so one
 * template serves many record types without virtual calls. A merge (`DataController::add<T>`) asks
 * `same` for the row to replace, logs if the kind has `logged`, then notifies as `tell` says;
 * `display` labels the rows of the list. Members here hide those inherited from `KindDefaults` or
 * `ReferencedKind` by name alone, so a misspelt one still compiles and leaves the default in
 * force. Nothing here holds run-time state.
 */
#pragma once

// The kinds of record the data hub lists, and what each kind's operations
// differ by. A kind is one row of QUORVEL_HUB_KINDS (the record and the
// names its list, model, merge and write-out take) and one `hub::Kind<T>`
// below (its rules). The hub's list, model, merge and write-out of a kind
// come from the row; its store pages, counts, searches and reference-list
// reads from the rules (`controllers/data/HubPages.h`). A kind a feature
// keeps has no row here: its entry hands the hub its list (HubKind.h).

#include "controllers/data/HubKind.h"
#include "database/objectbox/ObjectBox.h"
#include "models/catalogue/Attribute.h"
#include "models/catalogue/Category.h"
#include "models/catalogue/Feature.h"
#include "models/delivery/Customer.h"
#include "models/delivery/Delivery.h"
#include "models/delivery/Receiver.h"
#include "models/procurement/Batch.h"
#include "models/procurement/Expense.h"
#include "models/procurement/ExpenseCategory.h"
#include "models/procurement/Purchase.h"
#include "models/sales/Order.h"
#include "models/sales/Return.h"
#include "models/shop/Campaign.h"
#include "models/shop/Medium.h"
#include "models/shop/Promotion.h"
#include "models/shop/Sell.h"
#include "models/shop/Source.h"
#include "models/staff/Administrator.h"
#include "models/stocks/Stock.h"
#include "models/stocks/Trackable.h"

#include <QString>

// X(Record, one, many, One, Many): `oneList()`, `manyModel()` and the view
// property `many`, `addOne(record[, start])`, `writeManyToDB()`.
#define QUORVEL_HUB_KINDS(X)                                                                                 \
    X(Order, order, orders, Order, Orders)                                                                   \
    X(Return, return, returns, Return, Returns)                                                              \
    X(Delivery, delivery, deliveries, Delivery, Deliveries)                                                  \
    X(Expense, expense, expenses, Expense, Expenses)                                                         \
    X(Customer, customer, customers, Customer, Customers)                                                    \
    X(Supplier, supplier, suppliers, Supplier, Suppliers)                                                    \
    X(Receiver, receiver, receivers, Receiver, Receivers)                                                    \
    X(Promotion, promotion, promotions, Promotion, Promotions)                                               \
    X(Sell, sell, sells, Sell, Sells)                                                                        \
    X(Medium, medium, mediums, Medium, Mediums)                                                              \
    X(Source, source, sources, Source, Sources)                                                              \
    X(Campaign, campaign, campaigns, Campaign, Campaigns)                                                    \
    X(Feature, feature, features, Feature, Features)                                                         \
    X(Attribute, attribute, attributes, Attribute, Attributes)                                               \
    X(Category, productCategory, productCategories, ProductCategory, ProductCategories)                      \
    X(ExpenseCategory, expenseCategory, expenseCategories, ExpenseCategory, ExpenseCategories)               \
    X(Administrator, administrator, administrators, Administrator, Administrators)                           \
    X(Stock, stock, stocks, Stock, Stocks)                                                                   \
    X(Trackable, trackable, trackables, Trackable, Trackables)                                               \
    X(Purchase, purchase, purchases, Purchase, Purchases)                                                    \
    X(Batch, batch, batches, Batch, Batches)

namespace hub {

using objectbox::ObjectBox;

// An order is matched by its reference first, then by a server id above 0. An entry "A1" with id 0
// is replaced when "A1" arrives with id 57, while two orders with empty references and id 0 both
// stay in the list.
template<> struct Kind<Order> : ReferencedKind<Order, &Order::reference>
{
    // `add` prints these names because this kind has `logged`: a new order A1 appended as the
    // third row gives "added order A1", then "orders 3". They pass through QLatin1String, so they
    // must stay plain Latin-1 text.
    static constexpr const char *one = "order", *many = "orders";
    using Entity = objectbox::SaleOrder;
    using Filter = objectbox::OrderFilter;
    // `auto` takes its type from the function's address, so the name must not be overloaded in
    // ObjectBox; a second overload would leave the type undeducible. The same holds for each
    // `page`, `count` and `shared` below.
    static constexpr auto page = &ObjectBox::getOrdersPaginated;
    static constexpr auto count = &ObjectBox::getOrdersCount;
    // Naming one field leaves the others at LoaderShape's defaults, so the term line and the
    // refresh without a paging record both stay on.
    static constexpr LoaderShape shape { .restartAtFirstPage = true };
    // A merge ends with `notifyListeners()` and skips the list's extra `refresh()`; the list's own
    // row signals have gone out by then.
    static constexpr Tell tell = Tell::Hub;
    // Each merge is also a console line naming the order.
    static QString logged(const Order &order) { return order.reference; }
    // Hides the default of false, so the offline pages of orders are narrowed by branch.
    static constexpr bool branched = true;
};

// The `one` token of this kind's row is the C++ keyword `return`, so a macro passed as X may paste
// it into a longer name or turn it into a string, but cannot use it alone as an identifier.
template<> struct Kind<Return> : KindDefaults<Return>
{
    static constexpr const char *one = "return", *many = "returns";
    using Entity = objectbox::Return;
    using Filter = objectbox::ReturnFilter;
    static constexpr auto page = &ObjectBox::getReturnsPaginated;
    static constexpr auto count = &ObjectBox::getReturnsCount;
    // Without an id a return is never the same as another.
    static bool same(const Return &entry, const Return &record)
    {
        // Two empty optionals compare equal, so without the `has_value()` test a second return
        // lacking an id would overwrite the first instead of being added.
        return entry.id.has_value() && entry.id == record.id;
    }
};

// Takes the default `Tell::List`: the views get `valuesChanged` from the row change and once more
// from `refresh()` at the end of the merge.
template<> struct Kind<Delivery> : ReferencedKind<Delivery, &Delivery::reference>
{
    static constexpr const char *one = "delivery", *many = "deliveries";
    using Entity = objectbox::Delivery;
    using Filter = objectbox::DeliveryFilter;
    static constexpr auto page = &ObjectBox::getDeliveriesPaginated;
    static constexpr auto count = &ObjectBox::getDeliveriesCount;
};

// The field that serves as the reference is a template argument, so this kind can match and label
// its rows by `reference_number` with no code of its own.
template<> struct Kind<Expense> : ReferencedKind<Expense, &Expense::reference_number>
{
    static constexpr const char *one = "expense", *many = "expenses";
    using Entity = objectbox::Expense;
    using Filter = objectbox::ExpenseFilter;
    static constexpr auto page = &ObjectBox::getExpensesPaginated;
    static constexpr auto count = &ObjectBox::getExpensesCount;
    // Reading a page without a paging record leaves the list unrefreshed for this kind.
    static constexpr LoaderShape shape { .refreshWithoutRecord = false };
};

template<> struct Kind<Customer> : KindDefaults<Customer>
{
    static constexpr const char *one = "customer", *many = "customers";
    using Entity = objectbox::Customer;
    using Filter = objectbox::ContactFilter;
    static constexpr auto page = &ObjectBox::getCustomersPaginated;
    static constexpr auto count = &ObjectBox::getCustomersCount;
    static constexpr LoaderShape shape { .termLine = false };
    // With `Row`, `add` sends neither the hub's notification nor the extra refresh; views hear
    // only what `replaceAt` or `insertAt` emits.
    static constexpr Tell tell = Tell::Row;
    static constexpr bool branched = true;
    // There is no fallback to the id, so a customer with an empty name has an empty label.
    static QString display(const Customer &customer) { return customer.name; }
};

template<> struct Kind<Supplier> : KindDefaults<Supplier>
{
    static constexpr const char *one = "supplier", *many = "suppliers";
    using Entity = objectbox::Supplier;
    using Filter = objectbox::ContactFilter;
    static constexpr auto page = &ObjectBox::getSuppliersPaginated;
    static constexpr auto count = &ObjectBox::getSuppliersCount;
    static constexpr LoaderShape shape { .termLine = false };
    // Both branches at the end of `add` apply: the hub's listeners are told first, then the list
    // is refreshed.
    static constexpr Tell tell = Tell::HubAndList;
    static constexpr bool branched = true;
};

template<> struct Kind<Receiver> : KindDefaults<Receiver>
{
    static constexpr const char *one = "receiver", *many = "receivers";
    using Entity = objectbox::Receiver;
    using Filter = objectbox::ReceiverFilter;
    static constexpr auto page = &ObjectBox::getReceiversPaginated;
    static constexpr auto count = &ObjectBox::getReceiversCount;
    static constexpr Tell tell = Tell::HubAndList;
    // Receivers are narrowed by branch offline like customers and suppliers, though they are paged
    // with a filter type of their own.
    static constexpr bool branched = true;
};

template<> struct Kind<Promotion> : KindDefaults<Promotion>
{
    static constexpr const char *one = "promotion", *many = "promotions";
    using Entity = objectbox::Promotion;
    using Filter = objectbox::PromotionFilter;
    static constexpr auto page = &ObjectBox::getPromotionsPaginated;
    static constexpr auto count = &ObjectBox::getPromotionsCount;
    static constexpr LoaderShape shape { .termLine = false };
    static constexpr Tell tell = Tell::Row;
    static QString display(const Promotion &promotion) { return promotion.name; }
    // The same promotion by its server id; one not yet on the server by the key it was kept
    // under here, and without one it is always added.
    static bool same(const Promotion &entry, const Promotion &record)
    {
        // A positive id on the entry settles the question alone: entry 12 matches record 12 even
        // if their uids differ.
        if (entry.id > 0)
            return entry.id == record.id;
        // Reached when the entry's id is not positive. Two promotions with id 0 and uid "k1" are
        // the same; with both uids empty they are not, because the `isEmpty()` test stops blank
        // keys from matching each other.
        return entry.id == record.id && !entry.uid.isEmpty() && entry.uid == record.uid;
    }
};

// Matches by id alone and labels rows with the id, both taken from `KindDefaults`.
template<> struct Kind<Sell> : KindDefaults<Sell>
{
    static constexpr const char *one = "sell", *many = "sells";
    using Entity = objectbox::Sell;
    using Filter = objectbox::SellFilter;
    static constexpr auto page = &ObjectBox::getSellsPaginated;
    static constexpr auto count = &ObjectBox::getSellsCount;
    static constexpr LoaderShape shape { .refreshWithoutRecord = false };
};

template<> struct Kind<Medium> : KindDefaults<Medium>
{
    static constexpr const char *one = "medium", *many = "mediums";
    using Entity = objectbox::Medium;
    using Filter = objectbox::ChannelFilter;
    static constexpr auto page = &ObjectBox::getMediumsPaginated;
    static constexpr auto count = &ObjectBox::getMediumsCount;
    // Having `shared` as well as `page` and `count` gives this kind both the paged reads and the
    // read of a shop's whole reference list.
    static constexpr auto shared = &ObjectBox::getMediumsByShop;
    static QString display(const Medium &medium) { return medium.name; }
};

// Without a `display` of its own, a source's row shows its id, whereas a medium's shows its name.
template<> struct Kind<Source> : KindDefaults<Source>
{
    static constexpr const char *one = "source", *many = "sources";
    using Entity = objectbox::Source;
    using Filter = objectbox::ChannelFilter;
    static constexpr auto page = &ObjectBox::getSourcesPaginated;
    static constexpr auto count = &ObjectBox::getSourcesCount;
    static constexpr auto shared = &ObjectBox::getSourcesByShop;
};

template<> struct Kind<Campaign> : KindDefaults<Campaign>
{
    static constexpr const char *one = "campaign", *many = "campaigns";
    using Entity = objectbox::Campaign;
    using Filter = objectbox::ChannelFilter;
    static constexpr auto page = &ObjectBox::getCampaignsPaginated;
    static constexpr auto count = &ObjectBox::getCampaignsCount;
    static constexpr auto shared = &ObjectBox::getCampaignsByShop;
};

// With no `page`, `count`, `Entity` or `Filter`, paged operations do not exist for this kind.
// Leaving out `one` and `many` is fine for merging, since `add` reads them only for kinds that
// have `logged`.
template<> struct Kind<Feature> : KindDefaults<Feature>
{
    static constexpr auto shared = &ObjectBox::getFeaturesByShop;
};

template<> struct Kind<Attribute> : KindDefaults<Attribute>
{
    static constexpr auto shared = &ObjectBox::getAttributesByShop;
};

// The record type is Category, but its row in the macro names the list and merge after
// `productCategory`, which keeps them apart from those of ExpenseCategory.
template<> struct Kind<Category> : KindDefaults<Category>
{
    static constexpr auto shared = &ObjectBox::getCategoriesByShop;
    static constexpr Tell tell = Tell::Row;
};

template<> struct Kind<ExpenseCategory> : KindDefaults<ExpenseCategory>
{
    static constexpr auto shared = &ObjectBox::getExpenseCategories;
    static constexpr Tell tell = Tell::Row;
};

// Staff are read with their roles (DataController::loadAdministrators).
template<> struct Kind<Administrator> : KindDefaults<Administrator>
{
    // Merging a staff member changes just the row, with no further notification to the hub or the
    // list.
    static constexpr Tell tell = Tell::Row;
    static QString display(const Administrator &member) { return member.username; }
};

template<> struct Kind<Stock> : KindDefaults<Stock>
{
    static constexpr const char *one = "stock", *many = "stocks";
    using Entity = objectbox::Stock;
    using Filter = objectbox::StockFilter;
    static constexpr auto page = &ObjectBox::getStocksPaginated;
    static constexpr auto count = &ObjectBox::getStocksCount;
    // Designated initialisers must follow the order in which LoaderShape declares its fields, so
    // swapping these two would not compile.
    static constexpr LoaderShape shape { .restartAtFirstPage = true, .refreshWithoutRecord = false };
    static constexpr Tell tell = Tell::Row;
    // A stock without a sku falls back to its id, so the row still has a label when an id is
    // present.
    static QString display(const Stock &stock) { return stock.sku.isEmpty() ? idText(stock) : stock.sku; }
};

// Two assets that both lack an id are the same one.
template<> struct Kind<Trackable> : KindDefaults<Trackable>
{
    static constexpr const char *one = "trackable", *many = "trackables";
    using Entity = objectbox::Trackable;
    using Filter = objectbox::TrackableFilter;
    static constexpr auto page = &ObjectBox::getTrackablesPaginated;
    static constexpr auto count = &ObjectBox::getTrackablesCount;
    static constexpr LoaderShape shape { .refreshWithoutRecord = false };
    static constexpr Tell tell = Tell::Row;
    static QString display(const Trackable &asset)
    {
        // If the code is empty and the id is an unset optional, `idText` returns an empty string,
        // and so the label is empty too.
        return asset.code.isEmpty() ? idText(asset) : asset.code;
    }
};

// Purchases and batches share SupplyFilter and keep the default loader shape and `Tell::List`;
// each is matched by its own `reference`, then by a positive id.
template<> struct Kind<Purchase> : ReferencedKind<Purchase, &Purchase::reference>
{
    static constexpr const char *one = "purchase", *many = "purchases";
    using Entity = objectbox::Purchase;
    using Filter = objectbox::SupplyFilter;
    static constexpr auto page = &ObjectBox::getPurchasesPaginated;
    static constexpr auto count = &ObjectBox::getPurchasesCount;
};

// Since the lists are separate per type, a batch and a purchase with equal references never
// replace each other.
template<> struct Kind<Batch> : ReferencedKind<Batch, &Batch::reference>
{
    static constexpr const char *one = "batch", *many = "batches";
    using Entity = objectbox::Batch;
    using Filter = objectbox::SupplyFilter;
    static constexpr auto page = &ObjectBox::getBatchesPaginated;
    static constexpr auto count = &ObjectBox::getBatchesCount;
};

} // namespace hub
