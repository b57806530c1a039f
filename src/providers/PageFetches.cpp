/*
 * Compiles Provider::fetch for the shared records, one explicit instantiation for each reply type,
 * and defines no function of its own. Code elsewhere that fetches one of these types can link to
 * the copy made here. The model headers are included because decoding a record needs its full
 * definition, which a forward declaration does not give.
 */
#include "providers/Provider.h"

#include "models/Administrator.h"
#include "models/Attribute.h"
#include "models/Batch.h"
#include "models/Campaign.h"
#include "models/Category.h"
#include "models/City.h"
#include "models/Code.h"
#include "models/Collection.h"
#include "models/Country.h"
#include "models/Customer.h"
#include "models/Delivery.h"
#include "models/Discount.h"
#include "models/Expense.h"
#include "models/ExpenseCategory.h"
#include "models/Feature.h"
#include "models/Feed.h"
#include "models/Friend.h"
#include "models/History.h"
#include "models/Interest.h"
#include "models/Language.h"
#include "models/Medium.h"
#include "models/Notification.h"
#include "models/Occasion.h"
#include "models/Order.h"
#include "models/PaymentMethod.h"
#include "models/Photo.h"
#include "models/Product.h"
#include "models/Promotion.h"
#include "models/Purchase.h"
#include "models/Quarter.h"
#include "models/Receiver.h"
#include "models/Return.h"
#include "models/Role.h"
#include "models/Sell.h"
#include "models/Shop.h"
#include "models/Slide.h"
#include "models/Source.h"
#include "models/Stock.h"
#include "models/Supplier.h"
#include "models/Tag.h"
#include "models/Trackable.h"
#include "models/Transporter.h"
#include "models/User.h"
#include "models/Warehouse.h"
#include "models/Wish.h"
#include "models/Zone.h"

// The shared records' exchanges that read a page or a list (declared in Provider.h).
template QCoro::Task<ApiResult<Page<Administrator>>> Provider::fetch<Page<Administrator>>(
    const Endpoint &, Provider::Request);
// A further shared record needs its model header above and a line of this form. An explicit
// instantiation may be defined only once in the whole program, so the same line must not be
// repeated in another source file.
template QCoro::Task<ApiResult<Page<Attribute>>> Provider::fetch<Page<Attribute>>(
    const Endpoint &, Provider::Request);
template QCoro::Task<ApiResult<Page<Batch>>> Provider::fetch<Page<Batch>>(
    const Endpoint &, Provider::Request);
template QCoro::Task<ApiResult<Page<Campaign>>> Provider::fetch<Page<Campaign>>(
    const Endpoint &, Provider::Request);
template QCoro::Task<ApiResult<Page<Category>>> Provider::fetch<Page<Category>>(
    const Endpoint &, Provider::Request);
// The parameter list has to match the template's declaration exactly, the endpoint by const
// reference and the request by value. A change to fetch's signature therefore has to be made in
// every line here, or the file stops compiling.
template QCoro::Task<ApiResult<Page<City>>> Provider::fetch<Page<City>>(const Endpoint &, Provider::Request);
template QCoro::Task<ApiResult<Page<Code>>> Provider::fetch<Page<Code>>(const Endpoint &, Provider::Request);
template QCoro::Task<ApiResult<Page<Collection>>> Provider::fetch<Page<Collection>>(
    const Endpoint &, Provider::Request);
template QCoro::Task<ApiResult<Page<Country>>> Provider::fetch<Page<Country>>(
    const Endpoint &, Provider::Request);
template QCoro::Task<ApiResult<Page<Customer>>> Provider::fetch<Page<Customer>>(
    const Endpoint &, Provider::Request);
template QCoro::Task<ApiResult<Page<Delivery>>> Provider::fetch<Page<Delivery>>(
    const Endpoint &, Provider::Request);
template QCoro::Task<ApiResult<Page<Discount>>> Provider::fetch<Page<Discount>>(
    const Endpoint &, Provider::Request);
template QCoro::Task<ApiResult<Page<Expense>>> Provider::fetch<Page<Expense>>(
    const Endpoint &, Provider::Request);
// ExpenseProvider::getCategories reaches this one when its template argument is this
// ExpenseCategory. The parameter there only shares the name, so a caller that brings its own
// record gets a different specialization.
template QCoro::Task<ApiResult<Page<ExpenseCategory>>> Provider::fetch<Page<ExpenseCategory>>(
    const Endpoint &, Provider::Request);
template QCoro::Task<ApiResult<Page<Feature>>> Provider::fetch<Page<Feature>>(
    const Endpoint &, Provider::Request);
template QCoro::Task<ApiResult<Page<Feed>>> Provider::fetch<Page<Feed>>(const Endpoint &, Provider::Request);
template QCoro::Task<ApiResult<Page<History>>> Provider::fetch<Page<History>>(
    const Endpoint &, Provider::Request);
template QCoro::Task<ApiResult<Page<Interest>>> Provider::fetch<Page<Interest>>(
    const Endpoint &, Provider::Request);
template QCoro::Task<ApiResult<Page<Language>>> Provider::fetch<Page<Language>>(
    const Endpoint &, Provider::Request);
template QCoro::Task<ApiResult<Page<Medium>>> Provider::fetch<Page<Medium>>(
    const Endpoint &, Provider::Request);
// NotificationProvider::getNotifications<Notification> ends here. Its two other calls read their
// reply as Done and so use another specialization.
template QCoro::Task<ApiResult<Page<Notification>>> Provider::fetch<Page<Notification>>(
    const Endpoint &, Provider::Request);
template QCoro::Task<ApiResult<Page<Occasion>>> Provider::fetch<Page<Occasion>>(
    const Endpoint &, Provider::Request);
// Covers the page that OrderProvider::getOrders reads. A single order, as getOrder and postOrder
// return it, is fetch<Order>, a separate function that this line does not produce.
template QCoro::Task<ApiResult<Page<Order>>> Provider::fetch<Page<Order>>(
    const Endpoint &, Provider::Request);
template QCoro::Task<ApiResult<Page<PaymentMethod>>> Provider::fetch<Page<PaymentMethod>>(
    const Endpoint &, Provider::Request);
// The endpoint is an ordinary argument, not part of the type, so this one function serves any row
// that answers with a page of products.
template QCoro::Task<ApiResult<Page<Product>>> Provider::fetch<Page<Product>>(
    const Endpoint &, Provider::Request);
template QCoro::Task<ApiResult<Page<Promotion>>> Provider::fetch<Page<Promotion>>(
    const Endpoint &, Provider::Request);
template QCoro::Task<ApiResult<Page<Purchase>>> Provider::fetch<Page<Purchase>>(
    const Endpoint &, Provider::Request);
template QCoro::Task<ApiResult<Page<Quarter>>> Provider::fetch<Page<Quarter>>(
    const Endpoint &, Provider::Request);
template QCoro::Task<ApiResult<Page<Receiver>>> Provider::fetch<Page<Receiver>>(
    const Endpoint &, Provider::Request);
template QCoro::Task<ApiResult<Page<Return>>> Provider::fetch<Page<Return>>(
    const Endpoint &, Provider::Request);
// HomeProvider::getRoles takes the whole reply type as R, so its caller writes
// getRoles<Page<Role>>, while getOrders<Order> adds the Page itself. Both styles arrive at a
// fetch<Page<...>> like these.
template QCoro::Task<ApiResult<Page<Role>>> Provider::fetch<Page<Role>>(const Endpoint &, Provider::Request);
// A photo search that reads a page of listings does not pass through here: matched() in
// ImageMatches.h calls decodeReply on the matcher's answer without using fetch.
template QCoro::Task<ApiResult<Page<Sell>>> Provider::fetch<Page<Sell>>(const Endpoint &, Provider::Request);
template QCoro::Task<ApiResult<Page<Shop>>> Provider::fetch<Page<Shop>>(const Endpoint &, Provider::Request);
template QCoro::Task<ApiResult<Page<Slide>>> Provider::fetch<Page<Slide>>(
    const Endpoint &, Provider::Request);
template QCoro::Task<ApiResult<Page<Source>>> Provider::fetch<Page<Source>>(
    const Endpoint &, Provider::Request);
template QCoro::Task<ApiResult<Page<Stock>>> Provider::fetch<Page<Stock>>(
    const Endpoint &, Provider::Request);
template QCoro::Task<ApiResult<Page<Supplier>>> Provider::fetch<Page<Supplier>>(
    const Endpoint &, Provider::Request);
template QCoro::Task<ApiResult<Page<Tag>>> Provider::fetch<Page<Tag>>(const Endpoint &, Provider::Request);
template QCoro::Task<ApiResult<Page<Trackable>>> Provider::fetch<Page<Trackable>>(
    const Endpoint &, Provider::Request);
template QCoro::Task<ApiResult<Page<Transporter>>> Provider::fetch<Page<Transporter>>(
    const Endpoint &, Provider::Request);
template QCoro::Task<ApiResult<Page<User>>> Provider::fetch<Page<User>>(const Endpoint &, Provider::Request);
template QCoro::Task<ApiResult<Page<Warehouse>>> Provider::fetch<Page<Warehouse>>(
    const Endpoint &, Provider::Request);
template QCoro::Task<ApiResult<Page<Wish>>> Provider::fetch<Page<Wish>>(const Endpoint &, Provider::Request);
template QCoro::Task<ApiResult<Page<Zone>>> Provider::fetch<Page<Zone>>(const Endpoint &, Provider::Request);
// From here on the reply is read as a bare list instead of a Page. The two are distinct types, so
// fetch<Page<Friend>> is not covered by this line.
template QCoro::Task<ApiResult<QList<Friend>>> Provider::fetch<QList<Friend>>(
    const Endpoint &, Provider::Request);
// Photo, like Friend, has only the list form here. Lists of a caller's own record, such as the
// points of getExpenseStatistics, are not among these instantiations.
template QCoro::Task<ApiResult<QList<Photo>>> Provider::fetch<QList<Photo>>(
    const Endpoint &, Provider::Request);
