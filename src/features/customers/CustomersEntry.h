#pragma once

#include "utils/FeatureEntry.h"

// The entry of the shop's customers: its routes and the containers its state is kept in.
inline FeatureEntry customersEntry()
{
    using namespace entry;
    return { QStringLiteral("customers"),
        {
            route("/businesses/:shop_id/customers", "CustomersPage", "Customers/CustomersPage.qml"),
            route("/new_customer", "CustomerFormPage", "Customers/CustomerFormPage.qml"),
            route("/businesses/:shop_id/edit_customer/:customerId", "CustomerFormPage",
                "Customers/CustomerFormPage.qml"),
        },
        { QStringLiteral("customers") } };
}
