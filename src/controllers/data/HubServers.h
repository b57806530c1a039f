#pragma once

#include "controllers/DataController.h"
#include "features/branches/providers/WarehouseProvider.h"
#include "features/customers/providers/CustomerProvider.h"
#include "features/expenses/providers/ExpenseProvider.h"
#include "features/listings/providers/SellProvider.h"
#include "features/staff/providers/AdministratorProvider.h"
#include "providers/StockProvider.h"

// The program's server resources the data hub pulls the shop's lists from:
// what start-up hands the hub it builds, and what a view loaded without
// start-up (or a test) hands its own.
inline DataController::Servers programHubServers()
{
    return { .staff = &AdministratorProvider::instance(),
        .branches = &WarehouseProvider::instance(),
        .sells = &SellProvider::instance(),
        .customers = &CustomerProvider::instance(),
        .expenses = &ExpenseProvider::instance(),
        .stocks = &StockProvider::instance() };
}
