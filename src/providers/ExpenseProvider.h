#pragma once

#include "providers/EndpointTable.h"

// The server's expenses and expense categories.
class ExpenseProvider : public ApiProvider
{
public:
    static std::unique_ptr<ExpenseProvider> instance() { return makeProvider<ExpenseProvider>(); }

    QCoro::Task<ApiReply> getExpenses(Json query);
    QCoro::Task<ApiReply> getExpenseStatistics(Json query);
    QCoro::Task<ApiReply> getCategories(Json query);
    QCoro::Task<ApiReply> postExpense(ApiForm form);
};
