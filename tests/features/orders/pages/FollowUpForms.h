#pragma once

#include "features/orders/controllers/OrderFollowUps.h"

#include <QStringList>

// Follow-up forms that note the route they were opened with: the return
// form is left without saving, the delivery form saves `saved`. The rest of
// `uses` is kept; a new delivery is dated 5 March 2024.
inline OrderFollowUps::Uses withFollowUpForms(OrderFollowUps::Uses uses, QStringList &routes, Delivery saved)
{
    uses.today = [] { return QDate(2024, 3, 5); };
    uses.returnForm = [&routes](QString route) -> QCoro::Task<std::optional<Return>> {
        routes.append(route);
        co_return std::nullopt;
    };
    uses.deliveryForm = [&routes, saved](QString route) -> QCoro::Task<std::optional<Delivery>> {
        routes.append(route);
        co_return saved;
    };
    return uses;
}
