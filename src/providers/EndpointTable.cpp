/*
 * Turns an endpoint row and a request into one call on the shared client, and lists the shared
 * rows in a table. Provider::send picks the path, fills its placeholders with the ids, then lets
 * the row's sends value decide which part of the request goes out and through which client method.
 * The client's reply is returned as it came.
 */
#include "providers/EndpointTable.h"

#include "providers/Provider.h"
#include "providers/ProviderLog.h"

#include <QUrl>

// With the threshold at info, this category's debug lines, such as those of startHook, stay silent
// until a logging rule turns them on.
Q_LOGGING_CATEGORY(lcProviders, "quorvel.providers", QtInfoMsg)

namespace {
// Fills %1, %2, ... in one pass, each id as one path segment: an id's own
// text can neither add segments or a query nor be taken for a placeholder.
QString fillPath(const QString &path, const QStringList &ids)
{
    QString out;
    out.reserve(path.size());
    for (qsizetype i = 0; i < path.size(); ++i) {
        const QChar c = path.at(i);
        // A placeholder is a % and a single digit: %12 reads as %1 followed by a 2, so a path can
        // take nine ids at most.
        if (c == u'%' && i + 1 < path.size() && path.at(i + 1).isDigit()) {
            const qsizetype n = path.at(i + 1).digitValue();
            // %0, or a number beyond the ids given, is copied as it stands: with one id, %2 stays
            // in the path.
            if (n >= 1 && n <= ids.size()) {
                // Placeholders count from 1 and the list from 0. An id of a/b comes out as a%2Fb.
                out += QString::fromLatin1(QUrl::toPercentEncoding(ids.at(n - 1)));
                // Steps over the digit; the loop's own step covers only the %.
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}
} // namespace

const QList<Endpoint> &endpointTable()
{
    using namespace endpoints;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. A row added to the header is not in the table until it is named here too.
    static const QList<Endpoint> table {
        administrator::getAdministrators,
        administrator::getAdministrator,
        administrator::postAdministrator,
        administrator::deleteAdministrator,
        customer::getCustomers,
        customer::getCustomer,
        customer::getCustomersStatistics,
        customer::postCustomer,
        customer::deleteCustomer,
        customer::postAction,
        expense::getExpenses,
        expense::getExpenseStatistics,
        expense::getCategories,
        expense::postExpense,
        expense::postAction,
        follow::postFollow,
        home::getData,
        home::getRoles,
        home::importProducts,
        home::printCode,
        setup::postType,
        setup::postAttribute,
        setup::postFeature,
        setup::postMedium,
        setup::postSource,
        setup::postCampaign,
        setup::postExpenseCategory,
        notification::getNotifications,
        notification::getNotification,
        notification::readNotification,
        order::getOrders,
        order::getOrder,
        order::getOrderProducts,
        order::postOrder,
        order::postPayment,
        order::markReceived,
        order::postAction,
        product::findProduct,
        sell::getSells,
        sell::getSellsFromImage,
        sell::postSell,
        sell::deleteSell,
        shop::getShops,
        shop::getShop,
        shop::getMyShops,
        shop::getShopIncomeStatement,
        shop::postShop,
        shop::postGetShopInfo,
        shop::verifyShop,
        stock::getStocks,
        stock::getStock,
        stock::postStock,
        stock::addTrackableToStock,
        stock::deleteTrackableFromStock,
        stock::getTrackables,
        stock::getHistories,
        stock::findCode,
        user::getMe,
        user::getUser,
        user::login,
        user::connect,
        user::deviceToken,
        user::deviceNoAuthToken,
        user::postUser,
        user::postGuest,
        user::postReferrer,
        user::postCreateUsername,
        user::postCreateReferrer,
        user::postWish,
        user::postWill,
        user::postLensoraUserRequest,
        user::refreshContacts,
        user::deleteAccount,
        view::postView,
        view::getViews,
        view::getViewsStatistics,
        warehouse::getWarehouses,
        warehouse::getWarehouse,
        warehouse::postWarehouse,
    };
    return table;
}

void Provider::startHook() const
{
    // A provider without a hook line logs nothing. The line is passed as an argument, so a % in it
    // is not read as a format.
    if (m_hookLine)
        qCDebug(lcProviders, "%s", m_hookLine);
}

QCoro::Task<ApiReply> Provider::send(const Endpoint &row, Request request)
{
    BaseService &client = BaseService::shared();
    // A path in the request wins over the row's; rows with an empty path, such as
    // order::postAction, depend on that. Placeholders are filled in either.
    const QString target
        = fillPath(request.path.isEmpty() ? QString::fromLatin1(row.path) : request.path, request.ids);
    switch (row.sends) {
    // A payload or form in the request is ignored here. Only a delete passes the client key on;
    // the reads do not take it.
    case Sends::Nothing:
        if (row.method == BaseService::Method::Delete) {
            auto task = client.del(target, std::move(request.clientKey));
            co_return co_await task;
        }
        {
            auto task = client.get(target);
            co_return co_await task;
        }
    case Sends::Query: {
        // Null and an empty object differ: only null takes this branch, while {} goes on to the
        // call with a query map.
        if (request.payload.isNull()) { // no map: a query written into the path stays
            auto task = client.get(target);
            co_return co_await task;
        }
        auto task = client.get(target, std::move(request.payload));
        co_return co_await task;
    }
    case Sends::Body: {
        auto task = client.post(target, std::move(request.payload), std::move(request.clientKey));
        co_return co_await task;
    }
    case Sends::EmptyBody: {
        // Posts {} whatever payload the request holds.
        auto task = client.post(target, Json::object(), std::move(request.clientKey));
        co_return co_await task;
    }
    case Sends::Form: {
        auto task = client.post(target, std::move(request.form), std::move(request.clientKey));
        co_return co_await task;
    }
    }
    // Reached only when sends holds a value outside the enum, since each case above returns; the
    // reply is then a default one and nothing was sent.
    co_return ApiReply {};
}
