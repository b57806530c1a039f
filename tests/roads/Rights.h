#pragma once

// The rights a shop's staff can hold, as the service names them: an action,
// "-" and the resource ("view-Order", "edit_product_price-Order"), and what
// each role of the demo gives. The service's checks and the program's
// `can(action, resource)` ask these very names; a name outside the table is
// one no staff member can ever hold.

#include <QString>
#include <QStringList>

#include <initializer_list>

namespace rights {

struct Family
{
    const char *action;
    std::initializer_list<const char *> resources;
};

// Every action, with the resources it is held on.
inline const std::initializer_list<Family> &families()
{
    static const std::initializer_list<Family> table {
        { "view",
            { "Administrator", "Batch", "Branch", "Customer", "Delivery", "Expense", "Order", "Promotion",
                "Report", "Review", "Stock", "Supplier" } },
        { "create",
            { "Batch", "Collection", "Customer", "Delivery", "Expense", "Order", "Product", "Promotion",
                "Purchase", "Return", "Supplier", "Warehouse" } },
        { "edit",
            { "Administrator", "Attribute", "Batch", "Campaign", "Category", "Collection", "Customer",
                "Expense", "ExpenseCategory", "Feature", "Medium", "Order", "Product", "Promotion",
                "Purchase", "Return", "Shop", "Source", "Stock", "Supplier", "Warehouse" } },
        { "process", { "Batch", "Delivery", "Purchase", "Return" } },
        { "validate", { "Expense" } },
        { "add", { "Payment" } },
        { "add_admin", { "Shop" } },
        { "edit_auto_validate", { "Shop" } },
        { "edit_documents", { "Shop" } },
        { "edit_features", { "Product" } },
        { "edit_product_price", { "Order" } },
    };
    return table;
}

// The right that holds every other one.
inline QString all()
{
    return QStringLiteral("manage-all");
}

// Every name of the table, "manage-all" first.
inline QStringList names()
{
    QStringList out { all() };
    for (const Family &f : families())
        for (const char *resource : f.resources)
            out.append(QString::fromLatin1(f.action) + u'-' + QString::fromLatin1(resource));
    return out;
}

inline bool known(const QString &name)
{
    static const QStringList held = names();
    return held.contains(name);
}

// The roles of a shop's staff, by name, with what each shows as.
struct Role
{
    const char *name;
    const char *displayName;
    std::initializer_list<const char *> rights;
};

inline const std::initializer_list<Role> &roles()
{
    // A cashier sells at the counter and keeps the shop's customers; a stock
    // keeper keeps the stock and receives the supplies from the suppliers.
    static const std::initializer_list<Role> table {
        { "shop_admin", "Administrator", { "manage-all" } },
        { "cashier", "Cashier",
            { "create-Order", "view-Order", "edit-Order", "add-Payment", "view-Customer", "create-Customer",
                "edit-Customer", "view-Stock" } },
        { "stock_keeper", "Stock keeper",
            { "view-Stock", "edit-Stock", "view-Supplier", "view-Batch", "create-Batch", "edit-Batch",
                "process-Batch" } },
    };
    return table;
}

// What a role gives; nothing for a role the shop does not have.
inline QStringList ofRole(const QString &role)
{
    for (const Role &r : roles())
        if (role == QLatin1String(r.name)) {
            QStringList out;
            for (const char *right : r.rights)
                out.append(QString::fromLatin1(right));
            return out;
        }
    return {};
}

} // namespace rights
