#pragma once

// The pickers the workflow lists' filter sheets share, each with its
// texts, its server path and query, and whether it reads the store
// offline and scans.

#include "controllers/workflow/KindTraits.h"

namespace filterpickers {

using Tile = FilterPicker::Tile;

inline FilterPicker status()
{
    return { "statuses", "status", "Select a status", "Tap here to select a status", "", "", false, false,
        Tile::Listed, "Status" };
}

// The branches: their codes joined, over the first one's phone. Offline
// they are the store's.
inline FilterPicker branch(const char *query = "shop,shop_id,available=1")
{
    return { "warehouses", "warehouse", "Select a branch", "Tap here to select a branch", "/warehouses",
        query, true, false, Tile::Joined, "", "Branches" };
}

// The branches under a title of their own, their codes below.
inline FilterPicker namedBranch(const char *title, const char *query)
{
    return { "warehouses", "warehouse", title, "Tap here to select a branch", "/warehouses", query, true,
        false, Tile::Listed, title, "Branches" };
}

inline FilterPicker customer()
{
    return { "customers", "customer", "Select a customer", "Tap here to select a customer", "/customers",
        "shop_id,shop", true };
}

inline FilterPicker staff(const char *key, const char *title, const char *hint)
{
    return { key, "administrator", title, hint, "/administrators", "shop,shop_id,available=1" };
}

inline FilterPicker creator()
{
    return staff("creators", "Select a creator", "Tap here to select a creator");
}

inline FilterPicker validator()
{
    return staff("validators", "Select a validator", "Tap here to select a validator");
}

inline FilterPicker stock(const char *title = "Select a stock",
    const char *hint = "Tap here to select a stock", const char *query = "shop,per_page=50,shop_id")
{
    return { "stocks", "stock", title, hint, "/shop/stocks", query, true, true };
}

inline FilterPicker receiver(const char *query)
{
    return { "receivers", "receiver", "Select a receiver", "Tap here to select a receiver", "/receivers",
        query, true };
}

inline FilterPicker supplier(bool stored)
{
    return { "suppliers", "supplier", "Select a supplier", "Tap here to select a supplier", "/suppliers",
        "shop_id,shop", stored };
}

// The shop's payment methods, as the settings hold them; chosen by code.
inline FilterPicker paymentMethod()
{
    return { "payment_methods", "payment_method", "Select a payment method",
        "Tap here to select a payment method", "", "", false, false, Tile::Listed, "Payment method",
        "Payment methods" };
}

// The shop's own offers, services aside, with their variants.
inline FilterPicker product()
{
    return { "sells", "sell", "Select a product", "Tap here to select a product", "/sells",
        "shop_id,shop,per_page=50,my=true,no_service=true", true, true };
}

} // namespace filterpickers
