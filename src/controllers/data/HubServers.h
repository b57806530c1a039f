#pragma once

#include "controllers/DataController.h"
#include "providers/AdministratorProvider.h"
#include "providers/CustomerProvider.h"
#include "providers/ExpenseProvider.h"
#include "providers/SellProvider.h"
#include "providers/StockProvider.h"
#include "providers/WarehouseProvider.h"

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
