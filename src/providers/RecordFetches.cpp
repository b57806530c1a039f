/*
 * Compiles the decoding of single-record replies once for the whole program. Provider.h declares
 * these same instantiations extern, so units that include it emit no code of their own and link to
 * the definitions here. The model headers are needed because decoding creates and fills a value of
 * the record, which the forward declarations in Provider.h do not allow. Pages and lists of
 * records are separate instantiations and do not come from here.
 */
#include "providers/Provider.h"

#include "models/Administrator.h"
#include "models/Attribute.h"
#include "models/AttributeValue.h"
#include "models/Batch.h"
#include "models/Campaign.h"
#include "models/Collection.h"
#include "models/Customer.h"
#include "models/Delivery.h"
#include "models/Expense.h"
#include "models/ExpenseCategory.h"
#include "models/Feature.h"
#include "models/FeatureValue.h"
#include "models/Follow.h"
#include "models/Gift.h"
#include "models/IncomeStatement.h"
#include "models/Medium.h"
#include "models/Order.h"
#include "models/Product.h"
#include "models/Promotion.h"
#include "models/Purchase.h"
#include "models/Return.h"
#include "models/Sell.h"
#include "models/Shop.h"
#include "models/ShopType.h"
#include "models/Source.h"
#include "models/Stock.h"
#include "models/Supplier.h"
#include "models/Trackable.h"
#include "models/User.h"
#include "models/Variant.h"
#include "models/Warehouse.h"
#include "models/Will.h"
#include "models/Wish.h"

// The shared records' exchanges that read one record (declared in Provider.h).
template QCoro::Task<ApiResult<Done>> Provider::fetch<Done>(const Endpoint &, Provider::Request);
// An explicit instantiation emits the body of fetch and, through it, the
// decodeReply<Administrator> that fetch calls. It may be defined only once in a program, so no
// other source should repeat a line of this list.
template QCoro::Task<ApiResult<Administrator>> Provider::fetch<Administrator>(
    const Endpoint &, Provider::Request);
template QCoro::Task<ApiResult<Attribute>> Provider::fetch<Attribute>(const Endpoint &, Provider::Request);
// Instantiating Attribute does not cover AttributeValue: each record type has its own fetch and
// needs its own line, with the signature matching the extern declaration exactly.
template QCoro::Task<ApiResult<AttributeValue>> Provider::fetch<AttributeValue>(
    const Endpoint &, Provider::Request);
template QCoro::Task<ApiResult<Batch>> Provider::fetch<Batch>(const Endpoint &, Provider::Request);
template QCoro::Task<ApiResult<Campaign>> Provider::fetch<Campaign>(const Endpoint &, Provider::Request);
template QCoro::Task<ApiResult<Collection>> Provider::fetch<Collection>(const Endpoint &, Provider::Request);
template QCoro::Task<ApiResult<Customer>> Provider::fetch<Customer>(const Endpoint &, Provider::Request);
template QCoro::Task<ApiResult<Delivery>> Provider::fetch<Delivery>(const Endpoint &, Provider::Request);
template QCoro::Task<ApiResult<Expense>> Provider::fetch<Expense>(const Endpoint &, Provider::Request);
// Page<ExpenseCategory> is a different R from ExpenseCategory, so a caller wanting the list does
// not use this definition.
template QCoro::Task<ApiResult<ExpenseCategory>> Provider::fetch<ExpenseCategory>(
    const Endpoint &, Provider::Request);
template QCoro::Task<ApiResult<Feature>> Provider::fetch<Feature>(const Endpoint &, Provider::Request);
template QCoro::Task<ApiResult<FeatureValue>> Provider::fetch<FeatureValue>(
    const Endpoint &, Provider::Request);
template QCoro::Task<ApiResult<Follow>> Provider::fetch<Follow>(const Endpoint &, Provider::Request);
template QCoro::Task<ApiResult<Gift>> Provider::fetch<Gift>(const Endpoint &, Provider::Request);
// In ShopProvider::getShopIncomeStatement the name IncomeStatement is a template parameter that
// hides this struct. That method reaches this instantiation only when its caller passes this
// record as the argument; another record makes its own fetch.
template QCoro::Task<ApiResult<IncomeStatement>> Provider::fetch<IncomeStatement>(
    const Endpoint &, Provider::Request);
template QCoro::Task<ApiResult<Medium>> Provider::fetch<Medium>(const Endpoint &, Provider::Request);
template QCoro::Task<ApiResult<Order>> Provider::fetch<Order>(const Endpoint &, Provider::Request);
template QCoro::Task<ApiResult<Product>> Provider::fetch<Product>(const Endpoint &, Provider::Request);
template QCoro::Task<ApiResult<Promotion>> Provider::fetch<Promotion>(const Endpoint &, Provider::Request);
template QCoro::Task<ApiResult<Purchase>> Provider::fetch<Purchase>(const Endpoint &, Provider::Request);
template QCoro::Task<ApiResult<Return>> Provider::fetch<Return>(const Endpoint &, Provider::Request);
// SellProvider::postSell links to this one, while its getSells reads Page<Sell> and so needs the
// page instantiation.
template QCoro::Task<ApiResult<Sell>> Provider::fetch<Sell>(const Endpoint &, Provider::Request);
// Four ShopProvider operations share this one definition: getShop, postShop, postGetShopInfo and
// verifyShop. They differ in the row and the request they pass, not in the decoding.
template QCoro::Task<ApiResult<Shop>> Provider::fetch<Shop>(const Endpoint &, Provider::Request);
template QCoro::Task<ApiResult<ShopType>> Provider::fetch<ShopType>(const Endpoint &, Provider::Request);
template QCoro::Task<ApiResult<Source>> Provider::fetch<Source>(const Endpoint &, Provider::Request);
template QCoro::Task<ApiResult<Stock>> Provider::fetch<Stock>(const Endpoint &, Provider::Request);
template QCoro::Task<ApiResult<Supplier>> Provider::fetch<Supplier>(const Endpoint &, Provider::Request);
template QCoro::Task<ApiResult<Trackable>> Provider::fetch<Trackable>(const Endpoint &, Provider::Request);
template QCoro::Task<ApiResult<User>> Provider::fetch<User>(const Endpoint &, Provider::Request);
// Variant has no entry in the shared page list, so a unit fetching Page<Variant> would compile
// that decoding itself.
template QCoro::Task<ApiResult<Variant>> Provider::fetch<Variant>(const Endpoint &, Provider::Request);
template QCoro::Task<ApiResult<Warehouse>> Provider::fetch<Warehouse>(const Endpoint &, Provider::Request);
template QCoro::Task<ApiResult<Will>> Provider::fetch<Will>(const Endpoint &, Provider::Request);
// To add a record, extend four places together: the forward declaration and the record macro in
// Provider.h, then the model include and the instantiation here. An entry in the macro without its
// line here leaves callers with an unresolved symbol at link time.
template QCoro::Task<ApiResult<Wish>> Provider::fetch<Wish>(const Endpoint &, Provider::Request);
