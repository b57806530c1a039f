#pragma once

#include "features/customers/controllers/CustomerController.h"
#include "platform/ProgramServices.h"
#include "utils/FeatureEntry.h"

// The shop's customers, kept in "customers".
inline void wireCustomers(const FeatureWiring &w)
{
    w.put(std::make_unique<CustomerController>(w.listUses(QStringLiteral("customers"))));
}

// The entry of the shop's customers: its routes, the containers its state is kept in, its wiring and its
// services.
inline FeatureEntry customersEntry()
{
    using namespace entry;
    FeatureEntry e { QStringLiteral("customers"),
        {
            route("/businesses/:shop_id/customers", "CustomersPage", "Customers/CustomersPage.qml")
                .opensFor("view", "Customer"),
            route("/new_customer", "CustomerFormPage", "Customers/CustomerFormPage.qml")
                .opensFor("create", "Customer"),
            route("/businesses/:shop_id/edit_customer/:customerId", "CustomerFormPage",
                "Customers/CustomerFormPage.qml")
                .opensFor("view", "Customer")
                .opensFor("create", "Customer"),
        },
        { QStringLiteral("customers") } };
    e.wire = &wireCustomers;
    e.services = [](ProgramServices &set) { set.putInstances<CustomerController>(); };
    return e;
}
