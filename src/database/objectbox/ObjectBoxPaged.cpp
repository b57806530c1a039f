// The paged lists and their counts. Each pair builds its condition in one
// function, so that a count always counts what its list pages through.

#include "database/objectbox/ObjectBox.h"
#include "database/objectbox/ObjectBoxSupport.h"
#include "database/objectbox/OrderPage.h"

#include <algorithm>

namespace objectbox {

using objectstore::Condition;
using support::dateRange;
using support::oneOfWhenAny;

namespace {

// Trimming serves the test only. A term such as " ab " counts as filled and is later searched with
// its spaces.
bool isBlankTerm(const QString &text)
{
    return text.trimmed().isEmpty();
}

// The text condition of a list: one of the properties holds the term, in
// any case, as the server's search finds a part of a name however it is
// typed.
template<typename... Contained> Condition termGroup(const QString &term, const Contained &...contained)
{
    // The pack expands to one contains test per property, joined by "or". With name and phone, the
    // term "ana" matches a record whose name is "Susana" even if its phone does not contain it.
    // The term is used as given, so callers that want blank terms ignored must test for that
    // themselves.
    return Condition::any({ contained.contains(term, Qt::CaseInsensitive)... });
}

// One alternative of the order search: the reference, the description or
// the search text holds it.
Condition orderTermGroup(const QString &text)
{
    return termGroup(text, SaleOrder_::reference, SaleOrder_::description, SaleOrder_::indexes);
}

// Shared by the awaited page, the page read at once and the count of orders, so a new filter added
// here reaches all three.
Condition orderListCondition(const OrderFilter &f)
{
    // These parts are joined by "and", and a filter left empty adds no restriction. Payment
    // methods test for emptiness by hand and pass an empty Condition, where the other lists leave
    // that to oneOfWhenAny.
    std::vector<Condition> parts { SaleOrder_::shopId.equals(f.shopId),
        dateRange(SaleOrder_::createdAt, f.startDate, f.endDate),
        oneOfWhenAny(SaleOrder_::warehouseId, f.warehouses), oneOfWhenAny(SaleOrder_::status, f.statuses),
        f.paymentMethods.isEmpty() ? Condition() : SaleOrder_::paymentMethod.oneOf(f.paymentMethods),
        oneOfWhenAny(SaleOrder_::customerId, f.customers), oneOfWhenAny(SaleOrder_::creatorId, f.creators),
        oneOfWhenAny(SaleOrder_::validatorId, f.validators),
        oneOfWhenAny(SaleOrder_::processorId, f.processors), oneOfWhenAny(SaleOrder_::shipperId, f.shippers),
        oneOfWhenAny(SaleOrder_::promotionId, f.promotions) };
    // The whole term, unchanged, then each of its words, lower-cased: a
    // record must hold the term and every word.
    if (!isBlankTerm(f.term))
        parts.push_back(orderTermGroup(f.term));
    // For the term "Red Shoe" three groups are added in all: "Red Shoe", "red" and "shoe". A
    // single word is added twice, once as typed and once in lower case, which does not change the
    // result because the search ignores case.
    const QStringList words = f.term.toLower().split(QLatin1Char(' '));
    // Splitting on single spaces yields empty pieces when spaces are doubled or stand at the ends;
    // the blank test drops them.
    for (const QString &word : words)
        if (!isBlankTerm(word))
            parts.push_back(orderTermGroup(word));
    // The vector is moved because it is not needed again. It is never empty, since the shop
    // condition and the other fixed parts are put in at the start.
    return Condition::all(std::move(parts));
}

// Returns are keyed by uid, so the term is looked for there, where the other documents search
// their reference.
Condition returnListCondition(const ReturnFilter &f)
{
    return Condition::all({ Return_::shopId.equals(f.shopId),
        dateRange(Return_::createdAt, f.startDate, f.endDate), oneOfWhenAny(Return_::creatorId, f.creators),
        oneOfWhenAny(Return_::validatorId, f.validators), oneOfWhenAny(Return_::customerId, f.customers),
        oneOfWhenAny(Return_::warehouseId, f.warehouses), oneOfWhenAny(Return_::status, f.statuses),
        termGroup(f.term, Return_::uid, Return_::indexes, Return_::description) });
}

// The dates bound the arrival date, not the day the record was made. getBatchesPaginated sorts by
// the same property, so the filter and the order of the list speak of the same day.
Condition batchListCondition(const SupplyFilter &f)
{
    return Condition::all({ Batch_::shopId.equals(f.shopId),
        dateRange(Batch_::arrivalDate, f.startDate, f.endDate), oneOfWhenAny(Batch_::creatorId, f.creators),
        oneOfWhenAny(Batch_::validatorId, f.validators), oneOfWhenAny(Batch_::supplierId, f.suppliers),
        oneOfWhenAny(Batch_::warehouseId, f.warehouses), oneOfWhenAny(Batch_::status, f.statuses),
        termGroup(f.term, Batch_::reference, Batch_::indexes, Batch_::description) });
}

// The count uses this condition too, supplier name included, so that a
// purchase found by its supplier's name is also counted.
Condition purchaseListCondition(const SupplyFilter &f)
{
    // Takes the same filter type as batches, but the dates apply to the purchase date. A part of
    // the supplier's name is enough to match.
    return Condition::all({ Purchase_::shopId.equals(f.shopId),
        dateRange(Purchase_::purchaseDate, f.startDate, f.endDate),
        oneOfWhenAny(Purchase_::creatorId, f.creators), oneOfWhenAny(Purchase_::validatorId, f.validators),
        oneOfWhenAny(Purchase_::supplierId, f.suppliers), oneOfWhenAny(Purchase_::warehouseId, f.warehouses),
        oneOfWhenAny(Purchase_::status, f.statuses),
        termGroup(f.term, Purchase_::reference, Purchase_::supplierName, Purchase_::indexes,
            Purchase_::description) });
}

// The dates bound deliveredDate, which is also the property the list is sorted by. Creation time
// plays no part in either.
Condition deliveryListCondition(const DeliveryFilter &f)
{
    return Condition::all({ Delivery_::shopId.equals(f.shopId),
        dateRange(Delivery_::deliveredDate, f.startDate, f.endDate),
        oneOfWhenAny(Delivery_::creatorId, f.creators), oneOfWhenAny(Delivery_::validatorId, f.validators),
        oneOfWhenAny(Delivery_::receiverId, f.receivers), oneOfWhenAny(Delivery_::warehouseId, f.warehouses),
        oneOfWhenAny(Delivery_::status, f.statuses),
        termGroup(f.term, Delivery_::reference, Delivery_::indexes, Delivery_::description) });
}

// Expenses can also be narrowed by who rejected them. Their term is looked for in the reference
// number and the description only, without the separate search text used for most other documents.
Condition expenseListCondition(const ExpenseFilter &f)
{
    return Condition::all({ Expense_::shopId.equals(f.shopId),
        dateRange(Expense_::date, f.startDate, f.endDate), oneOfWhenAny(Expense_::warehouseId, f.warehouses),
        oneOfWhenAny(Expense_::categoryId, f.categories), oneOfWhenAny(Expense_::creatorId, f.creators),
        oneOfWhenAny(Expense_::validatorId, f.validators), oneOfWhenAny(Expense_::rejectorId, f.rejectors),
        oneOfWhenAny(Expense_::status, f.statuses),
        termGroup(f.term, Expense_::reference_number, Expense_::description) });
}

// The count uses the branch and stock filters too: a count that ignored
// them would not agree with the list it counts.
Condition trackableListCondition(const TrackableFilter &f)
{
    // The dates bound the last update, so a trackable moves into a later range once its updatedAt
    // changes.
    return Condition::all(
        { Trackable_::shopId.equals(f.shopId), dateRange(Trackable_::updatedAt, f.startDate, f.endDate),
            oneOfWhenAny(Trackable_::status, f.statuses), oneOfWhenAny(Trackable_::warehouseId, f.warehouses),
            oneOfWhenAny(Trackable_::stockId, f.stocks),
            termGroup(f.term, Trackable_::code, Trackable_::identifier) });
}

// A customer or supplier of no branch in particular (none was named when it
// was made) belongs to every branch: the chosen branches list it too, as the
// server's list, which no branch narrows, does.
template<typename Handle> Condition ofBranchesOrNone(const Handle &warehouseId, QList<qint64> branches)
{
    // Branches 3 and 5 become 3, 5 and 0, where 0 stands for no branch. An empty list must stay
    // empty: adding 0 to it would turn "all branches" into "only contacts without a branch". The
    // list is taken by value, so the filter's own list is not touched.
    if (!branches.isEmpty())
        branches.append(0);
    return oneOfWhenAny(warehouseId, branches);
}

// Serves both customers and suppliers through their property classes. A property named here must
// exist under the same name in both, otherwise one of the two does not compile.
template<typename Props> Condition contactListCondition(const ContactFilter &f)
{
    // A contact has one status filter rather than a list. Only a value above anyStatus restricts
    // the list; anyStatus itself and anything below it let every status through.
    return Condition::all(
        { Props::shopId.equals(f.shopId), dateRange(Props::createdAt, f.startDate, f.endDate),
            f.status > ContactFilter::anyStatus ? Props::status.equals(f.status) : Condition(),
            ofBranchesOrNone(Props::warehouseId, f.warehouses),
            termGroup(f.term, Props::name, Props::phone, Props::whatsapp, Props::email, Props::address) });
}

// Chosen branches are matched strictly here: unlike customers and suppliers, a receiver with
// warehouse id 0 drops out as soon as a branch is chosen. No date or status filter applies.
Condition receiverListCondition(const ReceiverFilter &f)
{
    return Condition::all(
        { Receiver_::shopId.equals(f.shopId), oneOfWhenAny(Receiver_::warehouseId, f.warehouses),
            termGroup(f.term, Receiver_::name, Receiver_::phone, Receiver_::whatsapp, Receiver_::email,
                Receiver_::address) });
}

Condition stockListCondition(const StockFilter &f)
{
    // The level state must match in full and in case, and an empty one adds no restriction. Stock
    // whose level is 0 is not excluded, in contrast to the lookups by code.
    return Condition::all(
        { Stock_::shopId.equals(f.shopId), dateRange(Stock_::updatedAt, f.startDate, f.endDate),
            f.levelState.isEmpty() ? Condition() : Stock_::levelState.equals(f.levelState, Qt::CaseSensitive),
            termGroup(f.term, Stock_::sku, Stock_::indexes) });
}

Condition sellListCondition(const SellFilter &f)
{
    // Stays an empty condition, which restricts nothing, unless one of the two prices is above 0.
    // With both at 0, listings of any price are shown.
    Condition price;
    // The bounds may arrive in either order: 900 and 200 are read as 200 to 900. Sorting them
    // first matters because a range whose lower end exceeds its upper end would match nothing.
    if (f.lowerPrice > 0 || f.upperPrice > 0)
        price = Sell_::price.between(
            std::min(f.lowerPrice, f.upperPrice), std::max(f.lowerPrice, f.upperPrice));
    // The type is matched by part and in any case, so "rent" also finds "Rental". An empty type or
    // term is replaced by an empty condition and so leaves the list as it is.
    return Condition::all({ Sell_::shopId.equals(f.shopId), oneOfWhenAny(Sell_::userId, f.users),
        f.type.isEmpty() ? Condition() : Sell_::type.contains(f.type, Qt::CaseInsensitive), price,
        f.term.isEmpty() ? Condition() : termGroup(f.term, Sell_::description, Sell_::indexes) });
}

// The dates are compared with the day a promotion starts. One that began before the range is left
// out even if it is still running within it.
Condition promotionListCondition(const PromotionFilter &f)
{
    return Condition::all(
        { Promotion_::shopId.equals(f.shopId), dateRange(Promotion_::startDate, f.startDate, f.endDate),
            oneOfWhenAny(Promotion_::status, f.statuses),
            termGroup(f.term, Promotion_::name, Promotion_::description) });
}

// Campaigns have a title where mediums and sources have a name, which is why they cannot share the
// template below.
Condition campaignListCondition(const ChannelFilter &f)
{
    return Condition::all(
        { Campaign_::shopId.equals(f.shopId), termGroup(f.term, Campaign_::title, Campaign_::description) });
}

// Used for mediums and sources. The shop must match exactly, so the shared records with shop id 0
// that getMediumsByShop and getSourcesByShop add do not appear in these pages or counts.
template<typename Props> Condition channelListCondition(const ChannelFilter &f)
{
    return Condition::all(
        { Props::shopId.equals(f.shopId), termGroup(f.term, Props::name, Props::description) });
}

// One page, latest first by `property`.
template<typename T, typename Handle>
QCoro::Task<std::vector<T>> latestPage(const objectstore::Box<T> &box, Condition condition,
    const Handle &property, std::int64_t page, std::int64_t pageSize)
{
    objectstore::Query<T> query = box.query(std::move(condition));
    // The second argument asks for descending order. It is set on the query itself, so the page is
    // cut from the sorted list; sorting after the cut would only rearrange an arbitrary page.
    // Records with equal values have no further order between them.
    query.order(property, true);
    return support::window(query, page, pageSize).findAsync();
}

// For lists without a sort property of their own: the pages follow whatever order the store
// returns.
template<typename T>
QCoro::Task<std::vector<T>> storeOrderPage(
    const objectstore::Box<T> &box, Condition condition, std::int64_t page, std::int64_t pageSize)
{
    objectstore::Query<T> query = box.query(std::move(condition));
    return support::window(query, page, pageSize).findAsync();
}

// Neither order nor window is applied, so the result is the number of all matches and not the size
// of one page. It must be given the same condition as the list.
template<typename T> QCoro::Task<std::int64_t> countOf(const objectstore::Box<T> &box, Condition condition)
{
    return support::countNow(box.query(std::move(condition)));
}

// The order list's page: its condition, its order and its window.
objectstore::Query<SaleOrder> orderPageQuery(const objectstore::Box<SaleOrder> &orderBox,
    const OrderFilter &filter, std::int64_t page, std::int64_t pageSize, const QString &orderBy,
    const QString &direction)
{
    // The query is only built here and not run, so that one caller can await it while the other
    // reads it at once.
    objectstore::Query<SaleOrder> query = orderBox.query(orderListCondition(filter));
    // "desc" and "DESC" both mean descending; any other text, an empty one included, means
    // ascending.
    const bool descending = direction.toUpper() == QLatin1String("DESC");
    // Both names sort by the creation time. The names are compared exactly, so "Total" is not
    // "total": it falls through to the last branch, which sorts by creation time, newest first,
    // and ignores the direction asked for.
    if (orderBy == QLatin1String("updated_at") || orderBy == QLatin1String("created_at"))
        query.order(SaleOrder_::createdAt, descending);
    else if (orderBy == QLatin1String("total"))
        query.order(SaleOrder_::total, descending);
    else if (orderBy == QLatin1String("order_total"))
        query.order(SaleOrder_::orderTotal, descending);
    else if (orderBy == QLatin1String("transport"))
        query.order(SaleOrder_::transport, descending);
    else if (orderBy == QLatin1String("status"))
        query.order(SaleOrder_::status, descending);
    else if (orderBy == QLatin1String("paymentMethod"))
        query.order(SaleOrder_::paymentMethod, descending);
    else if (orderBy == QLatin1String("warehouseId"))
        query.order(SaleOrder_::warehouseId, descending);
    else if (orderBy == QLatin1String("address"))
        query.order(SaleOrder_::address, descending);
    else
        query.order(SaleOrder_::createdAt, true);
    // The result is dropped because the window is set on `query` itself, which is then returned.
    support::window(query, page, pageSize);
    return query;
}

} // namespace

QCoro::Task<std::vector<SaleOrder>> ObjectBox::getOrdersPaginated(const OrderFilter &filter,
    std::int64_t page, std::int64_t pageSize, const QString &orderBy, const QString &direction) const
{
    // This is a plain function and not a coroutine: the filter is turned into a query during the
    // call, and only the search is left to the returned task.
    return orderPageQuery(orderBox, filter, page, pageSize, orderBy, direction).findAsync();
}

// The same page as getOrdersPaginated, but read before the function returns, for callers that
// cannot await. It holds up the calling thread for the whole search.
std::vector<SaleOrder> readOrdersPage(const ObjectBox &objects, const OrderFilter &filter, std::int64_t page,
    std::int64_t pageSize, const QString &orderBy, const QString &direction)
{
    return orderPageQuery(objects.orderBox, filter, page, pageSize, orderBy, direction).find();
}

QCoro::Task<std::int64_t> ObjectBox::getOrdersCount(const OrderFilter &filter) const
{
    // Sorting and paging are left out on purpose of counting, but the condition is the page's own.
    // Any filter change must be made in orderListCondition, not here.
    return countOf(orderBox, orderListCondition(filter));
}

QCoro::Task<std::vector<Return>> ObjectBox::getReturnsPaginated(
    const ReturnFilter &filter, std::int64_t page, std::int64_t pageSize) const
{
    // The sort property is chosen per list, here the creation time; it matches the property that
    // the date range of the same condition tests.
    return latestPage(returnBox, returnListCondition(filter), Return_::createdAt, page, pageSize);
}

QCoro::Task<std::int64_t> ObjectBox::getReturnsCount(const ReturnFilter &filter) const
{
    return countOf(returnBox, returnListCondition(filter));
}

QCoro::Task<std::vector<Batch>> ObjectBox::getBatchesPaginated(
    const SupplyFilter &filter, std::int64_t page, std::int64_t pageSize) const
{
    return latestPage(batchBox, batchListCondition(filter), Batch_::arrivalDate, page, pageSize);
}

QCoro::Task<std::int64_t> ObjectBox::getBatchesCount(const SupplyFilter &filter) const
{
    return countOf(batchBox, batchListCondition(filter));
}

QCoro::Task<std::vector<Purchase>> ObjectBox::getPurchasesPaginated(
    const SupplyFilter &filter, std::int64_t page, std::int64_t pageSize) const
{
    // Sorted by the day of purchase, so a purchase entered late with an old date appears among the
    // old ones, not at the top.
    return latestPage(purchaseBox, purchaseListCondition(filter), Purchase_::purchaseDate, page, pageSize);
}

QCoro::Task<std::int64_t> ObjectBox::getPurchasesCount(const SupplyFilter &filter) const
{
    return countOf(purchaseBox, purchaseListCondition(filter));
}

QCoro::Task<std::vector<Delivery>> ObjectBox::getDeliveriesPaginated(
    const DeliveryFilter &filter, std::int64_t page, std::int64_t pageSize) const
{
    // Sorted by the delivery date, the same value the filter's dates are compared with.
    return latestPage(deliveryBox, deliveryListCondition(filter), Delivery_::deliveredDate, page, pageSize);
}

QCoro::Task<std::int64_t> ObjectBox::getDeliveriesCount(const DeliveryFilter &filter) const
{
    return countOf(deliveryBox, deliveryListCondition(filter));
}

QCoro::Task<std::vector<Expense>> ObjectBox::getExpensesPaginated(
    const ExpenseFilter &filter, std::int64_t page, std::int64_t pageSize) const
{
    return latestPage(expenseBox, expenseListCondition(filter), Expense_::date, page, pageSize);
}

QCoro::Task<std::int64_t> ObjectBox::getExpensesCount(const ExpenseFilter &filter) const
{
    return countOf(expenseBox, expenseListCondition(filter));
}

QCoro::Task<std::vector<Trackable>> ObjectBox::getTrackablesPaginated(
    const TrackableFilter &filter, std::int64_t page, std::int64_t pageSize) const
{
    // The most recently updated come first, so a record that is updated between two page reads can
    // move to an earlier page.
    return latestPage(trackableBox, trackableListCondition(filter), Trackable_::updatedAt, page, pageSize);
}

QCoro::Task<std::int64_t> ObjectBox::getTrackablesCount(const TrackableFilter &filter) const
{
    return countOf(trackableBox, trackableListCondition(filter));
}

QCoro::Task<std::vector<Customer>> ObjectBox::getCustomersPaginated(
    const ContactFilter &filter, std::int64_t page, std::int64_t pageSize) const
{
    // The property class has to be named explicitly, since the compiler cannot work it out from
    // the filter, which customers and suppliers share.
    return latestPage(
        customerBox, contactListCondition<Customer_>(filter), Customer_::createdAt, page, pageSize);
}

QCoro::Task<std::int64_t> ObjectBox::getCustomersCount(const ContactFilter &filter) const
{
    return countOf(customerBox, contactListCondition<Customer_>(filter));
}

QCoro::Task<std::vector<Supplier>> ObjectBox::getSuppliersPaginated(
    const ContactFilter &filter, std::int64_t page, std::int64_t pageSize) const
{
    return latestPage(
        supplierBox, contactListCondition<Supplier_>(filter), Supplier_::createdAt, page, pageSize);
}

QCoro::Task<std::int64_t> ObjectBox::getSuppliersCount(const ContactFilter &filter) const
{
    return countOf(supplierBox, contactListCondition<Supplier_>(filter));
}

QCoro::Task<std::vector<Receiver>> ObjectBox::getReceiversPaginated(
    const ReceiverFilter &filter, std::int64_t page, std::int64_t pageSize) const
{
    // Sorted by creation time although the receiver filter itself has no date range.
    return latestPage(receiverBox, receiverListCondition(filter), Receiver_::createdAt, page, pageSize);
}

QCoro::Task<std::int64_t> ObjectBox::getReceiversCount(const ReceiverFilter &filter) const
{
    return countOf(receiverBox, receiverListCondition(filter));
}

QCoro::Task<std::vector<Stock>> ObjectBox::getStocksPaginated(
    const StockFilter &filter, std::int64_t page, std::int64_t pageSize) const
{
    // Sorted by last update, so stock that has just changed rises to the first page.
    return latestPage(stockBox, stockListCondition(filter), Stock_::updatedAt, page, pageSize);
}

QCoro::Task<std::int64_t> ObjectBox::getStocksCount(const StockFilter &filter) const
{
    return countOf(stockBox, stockListCondition(filter));
}

QCoro::Task<std::vector<Sell>> ObjectBox::getSellsPaginated(
    const SellFilter &filter, std::int64_t page, std::int64_t pageSize) const
{
    // Listings are sorted by their id, highest first, and not by a date as the other sorted lists
    // are.
    return latestPage(sellBox, sellListCondition(filter), Sell_::id, page, pageSize);
}

QCoro::Task<std::int64_t> ObjectBox::getSellsCount(const SellFilter &filter) const
{
    return countOf(sellBox, sellListCondition(filter));
}

QCoro::Task<std::vector<Promotion>> ObjectBox::getPromotionsPaginated(
    const PromotionFilter &filter, std::int64_t page, std::int64_t pageSize) const
{
    // The latest start date leads, so promotions planned for the future come before those already
    // running.
    return latestPage(promotionBox, promotionListCondition(filter), Promotion_::startDate, page, pageSize);
}

QCoro::Task<std::int64_t> ObjectBox::getPromotionsCount(const PromotionFilter &filter) const
{
    return countOf(promotionBox, promotionListCondition(filter));
}

QCoro::Task<std::vector<Campaign>> ObjectBox::getCampaignsPaginated(
    const ChannelFilter &filter, std::int64_t page, std::int64_t pageSize) const
{
    // Campaigns, mediums and sources are paged without a sort, so the newest record is not
    // necessarily on the first page.
    return storeOrderPage(campaignBox, campaignListCondition(filter), page, pageSize);
}

QCoro::Task<std::int64_t> ObjectBox::getCampaignsCount(const ChannelFilter &filter) const
{
    return countOf(campaignBox, campaignListCondition(filter));
}

QCoro::Task<std::vector<Medium>> ObjectBox::getMediumsPaginated(
    const ChannelFilter &filter, std::int64_t page, std::int64_t pageSize) const
{
    return storeOrderPage(mediumBox, channelListCondition<Medium_>(filter), page, pageSize);
}

QCoro::Task<std::int64_t> ObjectBox::getMediumsCount(const ChannelFilter &filter) const
{
    // The template argument must name the same kind as the box. Each count has to repeat the
    // pairing that its list uses, here Medium_ with mediumBox.
    return countOf(mediumBox, channelListCondition<Medium_>(filter));
}

QCoro::Task<std::vector<Source>> ObjectBox::getSourcesPaginated(
    const ChannelFilter &filter, std::int64_t page, std::int64_t pageSize) const
{
    return storeOrderPage(sourceBox, channelListCondition<Source_>(filter), page, pageSize);
}

QCoro::Task<std::int64_t> ObjectBox::getSourcesCount(const ChannelFilter &filter) const
{
    return countOf(sourceBox, channelListCondition<Source_>(filter));
}

} // namespace objectbox
