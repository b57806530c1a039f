/*
 * Turns each query, form or path into a request and hands it with a row of endpoints::expense to
 * the inherited fetch, which decodes the reply as the type in its template argument. Queries go in
 * `payload`, the new expense in `form` and an action in `path`, and the request members left out
 * keep their defaults.
 */
#pragma once

#include "providers/Provider.h"

// The server's expenses and expense categories.
// A template parameter names the record a reply is read as, for the records
// its callers bring.
class ExpenseProvider : public Provider
{
public:
    static ExpenseProvider &instance() { return taken<ExpenseProvider>(); }

    template<class Expense> QCoro::Task<ApiResult<Page<Expense>>> getExpenses(Json query) const
    {
        return fetch<Page<Expense>>(endpoints::expense::getExpenses, { .payload = std::move(query) });
    }

    template<class Point> QCoro::Task<ApiResult<QList<Point>>> getExpenseStatistics(Json query) const
    {
        return fetch<QList<Point>>(endpoints::expense::getExpenseStatistics, { .payload = std::move(query) });
    }

    template<class ExpenseCategory>
    QCoro::Task<ApiResult<Page<ExpenseCategory>>> getCategories(Json query) const
    {
        return fetch<Page<ExpenseCategory>>(
            endpoints::expense::getCategories, { .payload = std::move(query) });
    }

    template<class Expense> QCoro::Task<ApiResult<Expense>> postExpense(ApiForm form) const
    {
        return fetch<Expense>(endpoints::expense::postExpense, { .form = std::move(form) });
    }

    // No body is sent: the caller writes what to do, and to which expense, into `path`.
    template<class Expense> QCoro::Task<ApiResult<Expense>> postAction(QString path) const
    {
        return fetch<Expense>(endpoints::expense::postAction, { .path = std::move(path) });
    }

private:
    // The constructor is private, so code in Provider needs this friendship to build the object.
    friend class Provider;
    ExpenseProvider() = default;
};
