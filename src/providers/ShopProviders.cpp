// Providers of a shop's own records: staff, customers, suppliers, branches, expenses, promotions.

#include "providers/AdministratorProvider.h"
#include "providers/CustomerProvider.h"
#include "providers/ExpenseProvider.h"
#include "providers/PromotionProvider.h"
#include "providers/ShopProvider.h"
#include "providers/SupplierProvider.h"
#include "providers/WarehouseProvider.h"

QCoro::Task<ApiReply> AdministratorProvider::getAdministrators(Json query)
{
    // Both names are plain strings, so a misspelt or wrongly copied one still compiles. Check the
    // pair whenever an operation is added or renamed.
    return call("AdministratorProvider", "getAdministrators", {}, std::move(query));
}

QCoro::Task<ApiReply> AdministratorProvider::getAdministrator(qint64 administratorId, qint64 shopId)
{
    // The order of the ids matters: administrator 7 of shop 3 gives { "7", "3" }. Both are qint64,
    // so the compiler does not notice a swap.
    return call("AdministratorProvider", "getAdministrator",
        { QString::number(administratorId), QString::number(shopId) });
}

QCoro::Task<ApiReply> AdministratorProvider::postAdministrator(Json body)
{
    // No ids are given, so whatever identifies the administrator or the shop has to be in the
    // body.
    return call("AdministratorProvider", "postAdministrator", {}, std::move(body));
}

QCoro::Task<ApiReply> AdministratorProvider::deleteAdministrator(qint64 userId, qint64 shopId)
{
    // The shop again comes second, but the first id is a user's, where getAdministrator takes an
    // administrator's.
    return call(
        "AdministratorProvider", "deleteAdministrator", { QString::number(userId), QString::number(shopId) });
}

QCoro::Task<ApiReply> CustomerProvider::getCustomers(Json query)
{
    return call("CustomerProvider", "getCustomers", {}, std::move(query));
}

QCoro::Task<ApiReply> CustomerProvider::getCustomer(qint64 id)
{
    // QString::number writes plain digits whatever the locale, so 1234567 stays "1234567" with no
    // grouping marks.
    return call("CustomerProvider", "getCustomer", { QString::number(id) });
}

QCoro::Task<ApiReply> CustomerProvider::getCustomersStatistics(Json query)
{
    // The figures come back as a raw ApiReply. A caller has to test ok() before reading the
    // document, as decodeReply does for the typed providers.
    return call("CustomerProvider", "getCustomersStatistics", {}, std::move(query));
}

QCoro::Task<ApiReply> CustomerProvider::postCustomer(Json body)
{
    return call("CustomerProvider", "postCustomer", {}, std::move(body));
}

QCoro::Task<ApiReply> CustomerProvider::deleteCustomer(qint64 id)
{
    // A refused deletion shows only in the reply, so a caller that drops the task's result does
    // not learn of it.
    return call("CustomerProvider", "deleteCustomer", { QString::number(id) });
}

QCoro::Task<ApiReply> ExpenseProvider::getExpenses(Json query)
{
    return call("ExpenseProvider", "getExpenses", {}, std::move(query));
}

QCoro::Task<ApiReply> ExpenseProvider::getExpenseStatistics(Json query)
{
    return call("ExpenseProvider", "getExpenseStatistics", {}, std::move(query));
}

QCoro::Task<ApiReply> ExpenseProvider::getCategories(Json query)
{
    // The operation name does not say whose categories these are; together with the provider name
    // it means those of expenses.
    return call("ExpenseProvider", "getCategories", {}, std::move(query));
}

QCoro::Task<ApiReply> ExpenseProvider::postExpense(ApiForm form)
{
    // The form is the fifth argument, after the ids and the payload, so two empty pairs of braces
    // keep their places. Leaving one out would shift the form into the payload's position.
    return call("ExpenseProvider", "postExpense", {}, {}, std::move(form));
}

QCoro::Task<ApiReply> PromotionProvider::getPromotions(Json query)
{
    return call("PromotionProvider", "getPromotions", {}, std::move(query));
}

QCoro::Task<ApiReply> PromotionProvider::getPromotion(qint64 id)
{
    // This sends the same single id as deletePromotion, and only the operation name separates
    // reading from deleting.
    return call("PromotionProvider", "getPromotion", { QString::number(id) });
}

QCoro::Task<ApiReply> PromotionProvider::postPromotion(Json body)
{
    // A promotion goes as a JSON payload, in the fourth place, unlike an expense, which goes as a
    // form.
    return call("PromotionProvider", "postPromotion", {}, std::move(body));
}

QCoro::Task<ApiReply> PromotionProvider::deletePromotion(qint64 id)
{
    return call("PromotionProvider", "deletePromotion", { QString::number(id) });
}

QCoro::Task<ApiReply> ShopProvider::getShops(Json query, QString path)
{
    return call("ShopProvider", "getShops", {}, std::move(query), {}, std::move(path));
}

QCoro::Task<ApiReply> ShopProvider::getShop(qint64 id, Json data)
{
    return call("ShopProvider", "getShop", { QString::number(id) }, std::move(data));
}

QCoro::Task<ApiReply> ShopProvider::getMyShops()
{
    return call("ShopProvider", "getMyShops");
}

QCoro::Task<ApiReply> ShopProvider::getShopIncomeStatement(qint64 shopId, Json query)
{
    return call("ShopProvider", "getShopIncomeStatement", { QString::number(shopId) }, std::move(query));
}

QCoro::Task<ApiReply> ShopProvider::postShop(ApiForm form)
{
    return call("ShopProvider", "postShop", {}, {}, std::move(form));
}

QCoro::Task<ApiReply> ShopProvider::postGetShopInfo(ApiForm form)
{
    return call("ShopProvider", "postGetShopInfo", {}, {}, std::move(form));
}

QCoro::Task<ApiReply> ShopProvider::verifyShop(qint64 id, Json body)
{
    return call("ShopProvider", "verifyShop", { QString::number(id) }, std::move(body));
}

QCoro::Task<ApiReply> SupplierProvider::getSuppliers(Json query)
{
    // The query is taken by value and moved on, so a caller that passes a temporary or moves its
    // own object in avoids a copy of the JSON.
    return call("SupplierProvider", "getSuppliers", {}, std::move(query));
}

QCoro::Task<ApiReply> SupplierProvider::getSupplier(qint64 id)
{
    return call("SupplierProvider", "getSupplier", { QString::number(id) });
}

QCoro::Task<ApiReply> SupplierProvider::getSuppliersStatistics(Json query)
{
    return call("SupplierProvider", "getSuppliersStatistics", {}, std::move(query));
}

QCoro::Task<ApiReply> SupplierProvider::postSupplier(Json body)
{
    // The body is passed on as it came: nothing here checks its fields, so a mistake in them shows
    // first in the server's reply.
    return call("SupplierProvider", "postSupplier", {}, std::move(body));
}

QCoro::Task<ApiReply> SupplierProvider::deleteSupplier(qint64 id)
{
    return call("SupplierProvider", "deleteSupplier", { QString::number(id) });
}

QCoro::Task<ApiReply> WarehouseProvider::getWarehouses(Json query)
{
    return call("WarehouseProvider", "getWarehouses", {}, std::move(query));
}

QCoro::Task<ApiReply> WarehouseProvider::getWarehouse(qint64 id)
{
    // The braces build a list of ids holding one entry; a second id would be added inside them, in
    // the order the path expects.
    return call("WarehouseProvider", "getWarehouse", { QString::number(id) });
}

QCoro::Task<ApiReply> WarehouseProvider::postWarehouse(ApiForm form)
{
    // A warehouse is sent as a form, like an expense, and the path is left at its default.
    return call("WarehouseProvider", "postWarehouse", {}, {}, std::move(form));
}
