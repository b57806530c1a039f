/*
 * Converts records between the form a request sends, the form that is held and the form that is
 * answered, driven by constant tables that give each kind of record its keys, value kinds and
 * required keys. readBody takes an incoming body, checks it and turns loosely typed input into the
 * values to hold. shape goes the other way, writing out a held record key by key and filling in
 * defaults. Both descend into nested records through the tables named for them, and both use the
 * same tolerant readers for numbers and lists. A kind without a table passes through either one
 * unchanged.
 */
#include "Fields.h"

#include <QDateTime>
#include <QHash>
#include <QJsonDocument>

#include <cmath>

namespace sandbox {

namespace {

using K = Kind;

// One table per kind the sandbox keeps. Keys and kinds as the service
// answers them; the rest of a held record is not answered.
const QList<Table> &tables()
{
    // Built on the first call and kept for the life of the program. A field is its key, its kind
    // and, for Object and List, the name of the table its nested records follow; a name that
    // matches no table would let those records through unfiltered. The last list of a table holds
    // the keys readBody insists on, and they need not be fields: "sell" requires "object", which
    // is checked but not copied. Tables may refer to each other in a circle, as "order" and
    // "delivery" do, because the recursion follows the records at hand and ends where they end.
    static const QList<Table> all {
        { "user",
            { { "id", K::Whole }, { "name", K::Text }, { "firstname", K::Text }, { "lastname", K::Text },
                { "username", K::Text }, { "email", K::Text }, { "phone", K::Text }, { "whatsapp", K::Text },
                { "avatar", K::Text }, { "city_id", K::Whole }, { "currency_code", K::Text },
                { "balance", K::Decimal }, { "language", K::Text } },
            {} },
        { "photo",
            { { "id", K::Whole }, { "name", K::Text }, { "url", K::Text }, { "thumbnail", K::Text },
                { "url100", K::Text }, { "url150", K::Text }, { "url200", K::Text }, { "url300", K::Text },
                { "type", K::Text } },
            {} },
        { "shop",
            { { "id", K::Whole }, { "title", K::Text }, { "slug", K::Text }, { "description", K::Text },
                { "currency_code", K::Text }, { "phone", K::Text }, { "whatsapp", K::Text },
                { "email", K::Text }, { "image", K::Text }, { "photos", K::List, "photo" },
                { "address", K::Text }, { "latitude", K::Any }, { "longitude", K::Any },
                { "city_id", K::Whole }, { "user_id", K::Whole }, { "warehouses_count", K::Whole },
                { "status", K::Whole }, { "verified", K::Whole }, { "city", K::Object, "city" },
                { "zone_id", K::Whole }, { "zone", K::Object, "zone" }, { "country_id", K::Whole },
                { "country", K::Object, "country" },
                // The shop as a seller of one product: its offer.
                { "price", K::Decimal }, { "reduction", K::Decimal }, { "reduction_type", K::Text },
                { "cost_price", K::Decimal }, { "stock", K::Whole }, { "selling_description", K::Text },
                // The figures (Statistics.cpp): present only when computed.
                { "products_count", K::Any }, { "promotions_count", K::Any }, { "stocks_sum", K::Any },
                { "order_products_count", K::Any }, { "stock_in", K::Any }, { "stock_out", K::Any },
                { "customers_count", K::Any }, { "prospects_count", K::Any }, { "leads_count", K::Any },
                { "suspended_customers_count", K::Any }, { "suppliers_count", K::Any },
                { "suspended_suppliers_count", K::Any }, { "purchases_count", K::Any },
                { "expenses_count", K::Any }, { "pending_deliveries_count", K::Any },
                { "today_deliveries_count", K::Any }, { "upcoming_deliveries_count", K::Any },
                { "completed_deliveries_count", K::Any }, { "delayed_deliveries_count", K::Any },
                { "cancelled_deliveries_count", K::Any }, { "today_sales", K::Any }, { "week_sales", K::Any },
                { "month_sales", K::Any }, { "year_sales", K::Any }, { "today_purchases", K::Any },
                { "week_purchases", K::Any }, { "month_purchases", K::Any }, { "year_purchases", K::Any },
                { "today_expenses", K::Any }, { "week_expenses", K::Any }, { "month_expenses", K::Any },
                { "year_expenses", K::Any }, { "today_batches", K::Any }, { "week_batches", K::Any },
                { "month_batches", K::Any }, { "year_batches", K::Any }, { "today_returns", K::Any },
                { "week_returns", K::Any }, { "month_returns", K::Any }, { "year_returns", K::Any },
                { "today_views", K::Any }, { "week_views", K::Any }, { "month_views", K::Any },
                { "year_views", K::Any } },
            {} },
        { "warehouse",
            { { "id", K::Whole }, { "name", K::Text }, { "code", K::Text }, { "shop_id", K::Whole },
                { "address", K::Text }, { "thumbnail", K::Text }, { "latitude", K::Any },
                { "longitude", K::Any }, { "phone", K::Text }, { "whatsapp", K::Text }, { "email", K::Text },
                { "country_id", K::Whole }, { "city_id", K::Whole }, { "country", K::Object, "country" },
                { "city", K::Object, "city" }, { "status", K::Whole }, { "orders_sum", K::Decimal },
                { "stocks_sum", K::Decimal }, { "today_sales", K::Decimal }, { "week_sales", K::Decimal },
                { "month_sales", K::Decimal }, { "year_sales", K::Decimal } },
            {} },
        { "role",
            { { "id", K::Whole }, { "name", K::Text }, { "display_name", K::Text },
                { "description", K::Text }, { "status", K::Whole } },
            {} },
        { "administrator",
            { { "id", K::Whole }, { "status", K::Whole }, { "user_id", K::Whole }, { "shop_id", K::Whole },
                { "warehouse_id", K::Whole }, { "username", K::Text }, { "user_roles_names", K::Texts },
                { "permissions", K::Texts }, { "roles", K::List, "role" }, { "user", K::Object, "user" },
                { "warehouse", K::Object, "warehouse" } },
            { "shop_id" } },
        { "category",
            { { "id", K::Whole }, { "name", K::Text }, { "title", K::Text }, { "slug", K::Text },
                { "type", K::Text }, { "photo", K::Text }, { "description", K::Text },
                { "status", K::Whole } },
            {} },
        { "product",
            { { "id", K::Whole }, { "uid", K::Text }, { "sku", K::Text }, { "quantity", K::Whole },
                { "currency_code", K::Text }, { "title", K::Text }, { "description", K::Text },
                { "price", K::Decimal }, { "stock", K::Whole }, { "cod", K::Flag }, { "max_cod", K::Whole },
                { "cost_price", K::Decimal }, { "original_price", K::Decimal }, { "reduction", K::Decimal },
                { "reduction_type", K::Text }, { "order_products_count", K::Whole }, { "rating", K::Decimal },
                { "reviews_count", K::Whole }, { "views_count", K::Whole }, { "wishes_count", K::Whole },
                { "wish", K::Whole }, { "status", K::Whole }, { "user_id", K::Whole },
                { "shop_id", K::Whole }, { "photos", K::List, "photo" },
                { "categories", K::List, "category" }, { "category", K::Object, "category" },
                { "shop", K::Object, "shop" }, { "shops", K::List, "shop" }, { "stocks", K::List, "stock" },
                { "name", K::Map }, { "info", K::Map }, { "variants", K::List, "variant" },
                { "has_variant", K::Whole }, { "features", K::List, "feature" },
                { "attributes", K::List, "attribute" } },
            { "title", "price", "shop_id" } },
        { "variant",
            { { "id", K::Whole }, { "uid", K::Text }, { "sku", K::Text }, { "name", K::Text },
                { "description", K::Text }, { "stock", K::Whole }, { "product_id", K::Whole },
                { "shop_id", K::Whole }, { "file_id", K::Whole }, { "price", K::Decimal },
                { "cost_price", K::Decimal }, { "original_price", K::Decimal }, { "reduction", K::Decimal },
                { "reduction_type", K::Text }, { "currency_code", K::Text }, { "label", K::Map },
                { "info", K::Map }, { "photo", K::Object, "photo" }, { "attributes", K::List, "attribute" },
                { "features", K::List, "feature" } },
            {} },
        { "feature",
            { { "id", K::Whole }, { "name", K::Text }, { "code", K::Text }, { "description", K::Text },
                { "type", K::Text }, { "shop_id", K::Whole }, { "type_id", K::Whole },
                { "value_id", K::Whole }, { "file_id", K::Whole }, { "label", K::Map }, { "info", K::Map },
                { "value", K::Object, "feature_value" }, { "values", K::List, "feature_value" } },
            {} },
        { "feature_value",
            { { "id", K::Whole }, { "name", K::Text }, { "value", K::Text }, { "feature_id", K::Whole },
                { "shop_id", K::Whole }, { "label", K::Map } },
            {} },
        { "attribute",
            { { "id", K::Whole }, { "currency_code", K::Text }, { "name", K::Text }, { "code", K::Text },
                { "description", K::Text }, { "type", K::Text }, { "price", K::Decimal },
                { "cost_price", K::Decimal }, { "original_price", K::Decimal }, { "reduction", K::Decimal },
                { "reduction_type", K::Text }, { "quantity", K::Whole }, { "product_id", K::Whole },
                { "product_attribute_id", K::Whole }, { "variant_id", K::Whole }, { "shop_id", K::Whole },
                { "value_id", K::Whole }, { "file_id", K::Whole }, { "value", K::Object, "attribute_value" },
                { "values", K::List, "attribute_value" } },
            {} },
        { "attribute_value",
            { { "id", K::Whole }, { "name", K::Text }, { "value", K::Text }, { "attribute_id", K::Whole },
                { "shop_id", K::Whole }, { "label", K::Map } },
            {} },
        { "stock",
            { { "id", K::Whole }, { "stockable_type", K::Text }, { "stockable_id", K::Whole },
                { "shop_id", K::Whole }, { "status", K::Whole }, { "level", K::Whole },
                { "alert_level", K::Whole }, { "min_level", K::Whole }, { "max_level", K::Whole },
                { "stock_in", K::Whole }, { "stock_out", K::Whole }, { "warehouse_id", K::Whole },
                { "warehouse_code", K::Text }, { "sku", K::Text }, { "code", K::Text },
                { "unit_cost", K::Decimal }, { "stock_value", K::Decimal }, { "sales", K::Decimal },
                { "stockable", K::Object, "product" }, { "warehouse", K::Object, "warehouse" } },
            {} },
        { "sell",
            { { "id", K::Whole }, { "type", K::Text }, { "type_id", K::Whole }, { "shop_id", K::Whole },
                { "price", K::Decimal }, { "cost_price", K::Decimal }, { "reduction", K::Decimal },
                { "reduction_type", K::Text }, { "stock", K::Whole }, { "description", K::Text },
                { "status", K::Whole }, { "currency_code", K::Text }, { "sellable", K::Object, "product" },
                { "shop", K::Object, "shop" } },
            { "type", "object", "shop" } },
        // A partner's places and picture are sent as ids (and its places
        // as a JSON text) and answered as the records they name.
        { "customer",
            { { "id", K::Whole }, { "uid", K::Text }, { "name", K::Text }, { "phone", K::Text },
                { "email", K::Text }, { "whatsapp", K::Text }, { "address", K::Text },
                { "shop_id", K::Whole }, { "city_id", K::Whole }, { "status", K::Whole }, { "type", K::Text },
                { "type_id", K::Whole }, { "country_id", K::Whole }, { "quarter_id", K::Whole },
                { "photo_id", K::Whole }, { "warehouse_id", K::Whole }, { "addresses", K::Texts },
                { "city", K::Object, "city" }, { "country", K::Object, "country" },
                { "quarter", K::Object, "zone" }, { "photo", K::Object, "photo" },
                { "orders_count", K::Whole }, { "orders_sum", K::Decimal }, { "updated_at", K::Text },
                { "created_at", K::Text } },
            { "name", "shop_id" } },
        { "supplier",
            { { "id", K::Whole }, { "uid", K::Text }, { "name", K::Text }, { "contact_name", K::Text },
                { "phone", K::Text }, { "whatsapp", K::Text }, { "email", K::Text }, { "website", K::Text },
                { "address", K::Text }, { "shop_id", K::Whole }, { "status", K::Whole }, { "type", K::Text },
                { "type_id", K::Whole }, { "country_id", K::Whole }, { "city_id", K::Whole },
                { "quarter_id", K::Whole }, { "photo_id", K::Whole }, { "warehouse_id", K::Whole },
                { "addresses", K::Texts }, { "city", K::Object, "city" }, { "country", K::Object, "country" },
                { "quarter", K::Object, "zone" }, { "photo", K::Object, "photo" },
                { "purchases_count", K::Whole }, { "purchases_sum", K::Decimal },
                { "expenses_sum", K::Decimal }, { "updated_at", K::Text }, { "created_at", K::Text } },
            { "name", "shop_id" } },
        { "payment",
            { { "id", K::Whole }, { "amount", K::Decimal }, { "tax", K::Decimal }, { "source", K::Text },
                { "operator", K::Text }, { "phone", K::Text }, { "currency_code", K::Text },
                { "payable_id", K::Whole }, { "payable_type", K::Text }, { "created_at", K::Text },
                { "status", K::Whole }, { "payable", K::Any } },
            {} },
        { "payment_method",
            { { "id", K::Whole }, { "code", K::Text }, { "name", K::Text }, { "title", K::Text },
                { "description", K::Text }, { "image", K::Text }, { "status", K::Whole } },
            {} },
        { "printer",
            { { "id", K::Whole }, { "code", K::Text }, { "name", K::Text }, { "type", K::Text },
                { "size", K::Text }, { "mode", K::Text }, { "printerAddress", K::Text },
                { "printerPort", K::Text } },
            {} },
        { "order_product",
            { { "id", K::Whole }, { "uid", K::Text }, { "order_id", K::Whole }, { "product_id", K::Whole },
                { "variant_id", K::Whole }, { "collection_id", K::Whole }, { "user_id", K::Whole },
                { "cart_id", K::Whole }, { "quantity", K::Whole }, { "price", K::Decimal },
                { "total_price", K::Decimal }, { "total_without_reduction_price", K::Decimal },
                { "reduction_type", K::Text }, { "reduction", K::Decimal }, { "reduction_price", K::Decimal },
                { "status", K::Whole }, { "warehouse_id", K::Whole }, { "shop_id", K::Whole },
                { "type", K::Text }, { "type_id", K::Whole }, { "stock_id", K::Whole },
                { "product_name", K::Text }, { "product_sku", K::Text },
                { "delivery_products_count", K::Whole }, { "product", K::Object, "product" },
                { "stock", K::Object, "stock" } },
            { "quantity", "price", "total_price" } },
        { "order",
            { { "id", K::Whole }, { "reference", K::Text }, { "currency_code", K::Text },
                { "status", K::Whole }, { "user_id", K::Whole }, { "receiver_id", K::Whole },
                { "cart_id", K::Whole }, { "group_id", K::Any }, { "payment_id", K::Whole },
                { "relay_id", K::Whole }, { "warehouse_id", K::Whole }, { "address", K::Text },
                { "delivery_type", K::Text }, { "delivery_speed", K::Text }, { "description", K::Text },
                { "express_fee", K::Decimal }, { "premium_fee", K::Decimal }, { "normal_fee", K::Decimal },
                { "relay_fee", K::Decimal }, { "contact_phone", K::Any }, { "customer_name", K::Text },
                { "payment_phone", K::Text }, { "payment_method", K::Text }, { "payment_completed", K::Flag },
                { "products", K::List, "order_product" }, { "payments", K::List, "payment" },
                { "reduction_type", K::Text }, { "transport", K::Decimal }, { "distance", K::Decimal },
                { "total", K::Decimal }, { "order_total", K::Decimal },
                { "total_without_reduction_price", K::Decimal }, { "reduction", K::Decimal },
                { "reduction_price", K::Decimal }, { "cash_returned", K::Decimal },
                { "cash_received", K::Decimal }, { "created_at", K::Text }, { "updated_at", K::Text },
                { "shop_id", K::Whole }, { "customer_id", K::Whole }, { "city_id", K::Whole },
                { "quarter_id", K::Whole }, { "creator_id", K::Whole }, { "validator_id", K::Whole },
                { "shop", K::Object, "shop" }, { "customer", K::Object, "customer" },
                { "user", K::Object, "user" }, { "warehouse", K::Object, "warehouse" },
                { "deliveries", K::List, "delivery" }, { "city", K::Object, "city" },
                // Where a home delivery goes.
                { "latitude", K::Any }, { "longitude", K::Any } },
            { "reference", "shop_id", "products", "total", "order_total" } },
        { "cart_product",
            { { "id", K::Whole }, { "product_id", K::Whole }, { "collection_id", K::Whole },
                { "variant_id", K::Whole }, { "cart_id", K::Whole }, { "user_id", K::Whole },
                { "quantity", K::Whole }, { "price", K::Decimal }, { "total_price", K::Decimal },
                { "total_without_reduction_price", K::Decimal }, { "reduction_type", K::Text },
                { "reduction", K::Decimal }, { "reduction_price", K::Decimal }, { "status", K::Whole },
                { "shop_id", K::Whole }, { "type", K::Text }, { "type_id", K::Whole },
                { "group_id", K::Whole }, { "product", K::Object, "product" },
                { "collection", K::Object, "collection" }, { "shop", K::Object, "shop" } },
            {} },
        { "cart",
            { { "id", K::Whole }, { "user_id", K::Whole }, { "status", K::Whole }, { "total", K::Decimal },
                { "total_without_reduction_price", K::Decimal }, { "currency_code", K::Text },
                { "reduction_type", K::Text }, { "reduction", K::Decimal }, { "reduction_price", K::Decimal },
                { "products", K::List, "cart_product" }, { "shop_id", K::Whole },
                { "shop", K::Object, "shop" }, { "group_id", K::Any } },
            {} },
        { "group",
            { { "id", K::Whole }, { "reference", K::Text }, { "currency_code", K::Text },
                { "status", K::Whole }, { "user_id", K::Whole }, { "payment_id", K::Whole },
                { "orders", K::List, "order" }, { "carts", K::List, "cart" }, { "total", K::Decimal },
                { "advance", K::Decimal }, { "transport", K::Decimal }, { "relay_fee", K::Decimal },
                { "normal_fee", K::Decimal }, { "express_fee", K::Decimal }, { "premium_fee", K::Decimal },
                { "group_total", K::Decimal }, { "reduction_type", K::Text },
                { "total_without_reduction_price", K::Decimal }, { "reduction", K::Decimal },
                { "reduction_price", K::Decimal }, { "city_id", K::Whole }, { "address", K::Text },
                { "delivery_type", K::Text }, { "delivery_speed", K::Text }, { "payment_method", K::Text },
                { "payment_type", K::Text }, { "payment_phone", K::Text }, { "contact_phone", K::Text },
                { "customer_name", K::Text }, { "created_at", K::Text }, { "city", K::Object, "city" } },
            {} },
        { "delivery_product",
            { { "id", K::Whole }, { "delivery_id", K::Whole }, { "order_product_id", K::Whole },
                { "quantity", K::Whole }, { "status", K::Whole } },
            {} },
        { "delivery",
            { { "id", K::Whole }, { "reference", K::Text }, { "status", K::Whole }, { "shop_id", K::Whole },
                { "order_id", K::Whole }, { "warehouse_id", K::Whole }, { "user_id", K::Whole },
                { "receiver_id", K::Whole }, { "transport", K::Decimal }, { "total", K::Decimal },
                { "total_amount", K::Decimal }, { "currency_code", K::Text }, { "description", K::Text },
                { "customer_name", K::Text }, { "address", K::Text }, { "delivery_type", K::Text },
                { "payment_method", K::Text }, { "created_at", K::Text }, { "delivered_date", K::Any },
                { "city_id", K::Whole }, { "quarter_id", K::Whole }, { "contact_phone", K::Text },
                { "products", K::Any }, { "order", K::Object, "order" },
                { "receiver", K::Object, "receiver" }, { "city", K::Object, "city" } },
            { "shop_id", "reference" } },
        // Who a shop's deliveries go to: a person or business of its own,
        // or one of the service's accounts ("type", "type_id").
        { "receiver",
            { { "id", K::Whole }, { "name", K::Text }, { "contact_name", K::Text }, { "phone", K::Text },
                { "whatsapp", K::Text }, { "email", K::Text }, { "address", K::Text }, { "website", K::Text },
                { "notes", K::Text }, { "type", K::Text }, { "type_id", K::Whole }, { "status", K::Whole },
                { "shop_id", K::Whole }, { "warehouse_id", K::Whole }, { "photo_id", K::Whole },
                { "orders_count", K::Whole }, { "deliveries_count", K::Whole }, { "quarter_id", K::Whole },
                { "city_id", K::Whole }, { "orders_sum", K::Decimal }, { "deliveries_sum", K::Decimal },
                { "expenses_sum", K::Decimal }, { "created_at", K::Text }, { "updated_at", K::Text },
                { "city", K::Object, "city" }, { "country", K::Object, "country" },
                { "quarter", K::Object, "zone" }, { "photo", K::Object, "photo" } },
            {} },
        { "return_product",
            { { "id", K::Whole }, { "order_id", K::Whole }, { "order_item_id", K::Whole },
                { "return_id", K::Whole }, { "warehouse_id", K::Whole }, { "quantity", K::Whole },
                { "quantity_left", K::Whole }, { "total_amount", K::Decimal }, { "status", K::Whole },
                { "shop_id", K::Whole }, { "type", K::Text }, { "type_id", K::Whole },
                { "stock_id", K::Whole }, { "order_item", K::Object, "order_product" },
                { "stock", K::Object, "stock" }, { "returnable", K::Any } },
            { "order_item_id", "quantity" } },
        { "return",
            { { "id", K::Whole }, { "user_id", K::Whole }, { "status", K::Whole }, { "reason_id", K::Whole },
                { "action_id", K::Whole }, { "total", K::Decimal }, { "total_amount", K::Decimal },
                { "description", K::Text }, { "payment_method", K::Text }, { "created_at", K::Text },
                { "products", K::List, "return_product" }, { "warehouse_id", K::Whole },
                { "order_id", K::Whole }, { "shop_id", K::Whole }, { "customer_id", K::Whole },
                { "order", K::Object, "order" } },
            { "shop_id", "order_id" } },
        { "purchase_product",
            { { "id", K::Whole }, { "quantity", K::Whole }, { "total_amount", K::Decimal },
                { "unit_price", K::Decimal }, { "status", K::Whole }, { "batch_items_count", K::Whole },
                { "purchase_id", K::Whole }, { "user_id", K::Whole }, { "discount_type", K::Text },
                { "type", K::Text }, { "type_id", K::Whole }, { "shop_id", K::Whole },
                { "sell_id", K::Whole }, { "purchaseable", K::Object, "product" } },
            { "quantity", "unit_price", "total_amount" } },
        { "purchase",
            { { "id", K::Whole }, { "reference", K::Text }, { "status", K::Whole }, { "shop_id", K::Whole },
                { "supplier_id", K::Whole }, { "warehouse_id", K::Whole }, { "currency_code", K::Text },
                { "total_amount", K::Decimal }, { "description", K::Text }, { "created_at", K::Text },
                { "purchase_date", K::Text }, { "delivery_date", K::Text },
                { "products", K::List, "purchase_product" }, { "supplier", K::Object, "supplier" },
                { "creator_id", K::Whole }, { "validator_id", K::Whole }, { "creator", K::Object, "user" },
                { "validator", K::Object, "user" } },
            { "shop_id", "reference" } },
        { "batch_product",
            { { "id", K::Whole }, { "total_amount", K::Decimal }, { "status", K::Whole },
                { "quantity", K::Whole }, { "quantity_left", K::Whole }, { "purchase_id", K::Whole },
                { "batch_id", K::Whole }, { "warehouse_id", K::Whole }, { "user_id", K::Whole },
                { "currency_code", K::Text }, { "type", K::Text }, { "type_id", K::Whole },
                { "stock_id", K::Whole }, { "purchase_item_id", K::Whole }, { "shop_id", K::Whole },
                { "expiration_date", K::Any }, { "batchable", K::Object, "product" },
                { "purchase_item", K::Object, "purchase_product" } },
            { "quantity", "total_amount" } },
        { "batch",
            { { "id", K::Whole }, { "reference", K::Text }, { "status", K::Whole }, { "shop_id", K::Whole },
                { "purchase_id", K::Whole }, { "supplier_id", K::Whole }, { "warehouse_id", K::Whole },
                { "currency_code", K::Text }, { "total_amount", K::Decimal }, { "created_at", K::Text },
                { "description", K::Text }, { "arrival_date", K::Text },
                { "products", K::List, "batch_product" }, { "purchase", K::Object, "purchase" },
                { "supplier", K::Object, "supplier" }, { "creator_id", K::Whole },
                { "validator_id", K::Whole }, { "creator", K::Object, "user" },
                { "validator", K::Object, "user" } },
            { "shop_id", "reference" } },
        { "promotion",
            { { "id", K::Whole }, { "name", K::Any }, { "description", K::Any }, { "shop_id", K::Whole },
                { "reduction", K::Decimal }, { "reduction_type", K::Text }, { "start_date", K::Text },
                { "end_date", K::Text }, { "is_flash", K::Flag }, { "only_customers", K::Flag },
                { "only_followers", K::Flag }, { "photo_url", K::Any }, { "photo", K::Any },
                { "label", K::Any }, { "info", K::Any }, { "items", K::Any }, { "status", K::Whole } },
            {} },
        { "guest", { { "id", K::Whole }, { "token", K::Text }, { "name", K::Text } }, {} },
        { "wish",
            { { "id", K::Whole }, { "status", K::Whole }, { "type", K::Text }, { "type_id", K::Whole },
                { "user_id", K::Whole }, { "description", K::Text }, { "wills_count", K::Whole },
                { "wishable", K::Any }, { "user", K::Object, "user" }, { "created_at", K::Text },
                // The wish list it was put in, and the variant wished.
                { "ownable_type", K::Text }, { "ownable_id", K::Whole }, { "variant_id", K::Whole } },
            { "type", "type_id" } },
        { "collection",
            { { "id", K::Whole }, { "title", K::Text }, { "description", K::Text }, { "sku", K::Text },
                { "name", K::Map }, { "info", K::Map }, { "currency_code", K::Text }, { "status", K::Whole },
                { "user_id", K::Whole }, { "shop_id", K::Whole }, { "price", K::Decimal },
                { "cost_price", K::Decimal }, { "original_price", K::Decimal }, { "can_buy", K::Bool },
                { "reduction", K::Decimal }, { "reduction_type", K::Text }, { "stock", K::Whole },
                { "products_count", K::Whole }, { "wishes_count", K::Whole }, { "photos", K::List, "photo" },
                { "products", K::List, "product" }, { "shop", K::Object, "shop" },
                { "user", K::Object, "user" }, { "items", K::Any } },
            { "title" } },
        { "feed",
            { { "id", K::Whole }, { "status", K::Whole }, { "currency_code", K::Text }, { "type", K::Text },
                { "type_id", K::Whole }, { "user_id", K::Whole }, { "shop_id", K::Whole },
                { "stock", K::Whole }, { "description", K::Text }, { "reduction_type", K::Text },
                { "price", K::Decimal }, { "reduction", K::Decimal }, { "feedable", K::Any } },
            {} },
        { "chat",
            { { "id", K::Whole }, { "status", K::Whole }, { "type", K::Text }, { "type_id", K::Whole },
                { "creator_id", K::Whole }, { "description", K::Text }, { "users", K::List, "user" },
                { "messages", K::List, "message" }, { "chatable", K::Any }, { "created_at", K::Text },
                { "updated_at", K::Text } },
            {} },
        { "message",
            { { "id", K::Whole }, { "status", K::Whole }, { "chat_id", K::Whole }, { "user_id", K::Whole },
                { "me", K::Whole }, { "type", K::Text }, { "uuid", K::Text }, { "messageable", K::Any },
                { "user", K::Object, "user" }, { "created_at", K::Text }, { "updated_at", K::Text } },
            {} },
        { "notification",
            { { "id", K::Text }, { "to", K::Text }, { "title", K::Text }, { "body", K::Text },
                { "content_type", K::Text }, { "avatar", K::Text }, { "notifiable_type", K::Text },
                { "notifiable_id", K::Whole }, { "created_at", K::Text }, { "read_at", K::Any } },
            {} },
        { "review",
            { { "id", K::Whole }, { "status", K::Whole }, { "type", K::Text }, { "type_id", K::Whole },
                { "user_id", K::Whole }, { "score", K::Decimal }, { "description", K::Text },
                // Its photo, its video with the video's thumbnail, and a
                // spoken comment: addresses of uploaded files, kept as sent.
                { "image", K::Text }, { "video", K::Text }, { "thumb", K::Text }, { "audio", K::Text },
                { "user", K::Object, "user" }, { "created_at", K::Text }, { "updated_at", K::Text } },
            { "type", "type_id", "score" } },
        { "view",
            { { "id", K::Whole }, { "type", K::Text }, { "type_id", K::Whole }, { "city_id", K::Whole },
                { "country_id", K::Whole }, { "created_at", K::Text } },
            {} },
        { "expense_category",
            { { "id", K::Whole }, { "name", K::Text }, { "description", K::Text }, { "shop_id", K::Whole } },
            { "name", "shop_id" } },
        { "expense",
            { { "id", K::Whole }, { "reference_number", K::Text }, { "status", K::Whole },
                { "shop_id", K::Whole }, { "amount", K::Decimal }, { "currency_code", K::Text },
                { "description", K::Text }, { "payment_method", K::Text }, { "date", K::Text },
                { "created_at", K::Text }, { "expense_category_id", K::Whole }, { "supplier_id", K::Whole },
                { "user_id", K::Whole }, { "creator_id", K::Whole }, { "validator_id", K::Whole },
                { "category", K::Object, "expense_category" }, { "supplier", K::Object, "supplier" } },
            { "shop_id", "amount" } },
        { "withdraw",
            { { "id", K::Whole }, { "status", K::Whole }, { "user_id", K::Whole }, { "amount", K::Decimal },
                { "tax", K::Decimal }, { "currency_code", K::Text }, { "tel", K::Text }, { "email", K::Text },
                { "type", K::Text }, { "created_at", K::Text } },
            { "amount" } },
        { "city",
            { { "id", K::Whole }, { "name", K::Text }, { "country_id", K::Whole },
                { "home_deliveries", K::Flag }, { "status", K::Whole }, { "deliveries_count", K::Whole } },
            {} },
        { "zone",
            { { "id", K::Whole }, { "name", K::Text }, { "city_id", K::Whole }, { "country_id", K::Whole } },
            {} },
        { "country",
            { { "id", K::Whole }, { "code", K::Text }, { "name", K::Text }, { "currency", K::Text },
                { "timezones", K::Any }, { "status", K::Whole } },
            {} },
    };
    // The same list every time, by reference: table() hands out pointers to its elements, and they
    // stay valid because nothing changes the list once it is built.
    return all;
}

// Gives one held value the form its kind is answered in. The readers are called without ok, so
// nothing is reported from here: a Whole held as "abc" is simply answered as 0. shape passes
// Undefined for a key the record lacks, which is how the defaults come about. A record already in
// answer form can be shaped again without changing: 12.5 becomes "12.50", and readDecimal takes
// that back to 12.5.
QJsonValue shapeValue(const Field &f, const QJsonValue &v)
{
    switch (f.kind) {
    case K::Whole:
        return v.isNull() || v.isUndefined() ? QJsonValue(0) : QJsonValue(readWhole(v));
    // Answered as text with two decimals, not as a JSON number, so 3 goes out as "3.00" and an
    // absent or null amount as "0.00".
    case K::Decimal:
        return decimalText(readDecimal(v));
    // A number is turned into its text, so 75 is answered as "75". Null, an absent key, a bool, a
    // list or an object all give an empty text, never null.
    case K::Text:
        return v.isString() ? v : QJsonValue(v.isDouble() ? QString::number(v.toDouble()) : QString());
    // Answered as the number 1 or 0, unlike Bool below. Only true and what reads as exactly 1
    // count as set: "1" gives 1, while 2 gives 0.
    case K::Flag:
        return (v.isBool() ? v.toBool() : readWhole(v) == 1) ? 1 : 0;
    // toBool() gives false for whatever is not a JSON bool, so a held 1 or "true" would be
    // answered as false. readBody therefore has to store a real bool for this kind.
    case K::Bool:
        return v.toBool();
    // Goes out as a list even when held as JSON text or not at all. The entries themselves are not
    // checked for being text.
    case K::Texts:
        return readList(v);
    // Only a whole record is answered here, cut down by its own table. An id or other plain value
    // held under the key is answered as null.
    case K::Object:
        return v.isObject() ? QJsonValue(shape(QString::fromLatin1(f.nested), v.toObject())) : QJsonValue();
    // Rows follow the nested table, and an absent or null value becomes an empty list, so a reader
    // of the answer can loop over it without testing for null.
    case K::List:
        return shapeList(QString::fromLatin1(f.nested), readList(v));
    // Passed on as held, with no filtering inside it. The rows under "products" of a "delivery"
    // therefore keep every key they have, although "delivery_product" has a table. Undefined is
    // turned to null because QJsonObject removes a key when Undefined is inserted.
    case K::Any:
        return v.isUndefined() ? QJsonValue() : v;
    // The keys inside are free, so the object is not filtered. What is not an object is answered
    // as null, and since shape does not skip this kind, so is an absent key.
    case K::Map:
        return v.isObject() ? v : QJsonValue();
    }
    // Reached only by a kind that has no case above; it is answered as null.
    return {};
}

} // namespace

// Finds the table of a kind by exact, case-sensitive name, or null when there is none. shape and
// readBody both test for that null before using it. The pointer leads into the static list, so the
// caller must not delete it and may keep it as long as it likes.
const Table *table(const QString &name)
{
    // A plain scan from the top, so if two tables had the same name the first would win. The loop
    // variable must stay a reference: the address returned has to be that of the element in the
    // list, not of a local copy.
    for (const Table &t : tables())
        if (name == QLatin1String(t.name))
            return &t;
    return nullptr;
}

// The present moment in the text form the records use for dates, with no zone marker: the value is
// local time. The parts run from year to second at fixed width, so two such texts compare in time
// order as long as the local offset stays the same.
QString nowText()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// Shorthand for reading a whole number, such as an id, out of a record. An absent key, a null, a
// text that is no number and a real 0 all come back as 0, so a caller who must tell them apart has
// to look at the record itself.
qint64 wholeAt(const QJsonObject &record, const char *key)
{
    // value() gives Undefined for a key that is not there, which readWhole takes as 0.
    return readWhole(record.value(QString::fromLatin1(key)));
}

// The one place where the form of answered amounts is set. The 'f' format avoids exponents, so ten
// million is "10000000.00", and QString::number writes a point for the decimals whatever the
// system's locale. readDecimal can read the result back.
QString decimalText(double value)
{
    return QString::number(value, 'f', 2);
}

// Reads an amount from a JSON number or from text. ok is optional, and it is what separates a real
// 0 from a failure, since a text such as "abc" gives 0 as well. Null, an absent value, an empty
// text and the text "null" count as 0 and as valid; a bool, a list or an object does not.
double readDecimal(const QJsonValue &v, bool *ok)
{
    // Set before the first return, so that the early returns below leave a valid result without
    // each having to say so.
    if (ok)
        *ok = true;
    if (v.isDouble())
        return v.toDouble();
    // No amount is an amount of 0, not an error. readBody relies on this: a Decimal sent as null
    // is held as 0, while a Whole sent as null stays null.
    if (v.isNull() || v.isUndefined())
        return 0;
    if (v.isString()) {
        // Nothing may arrive as an empty text or as the word null, so both are taken like a JSON
        // null. Without this test they would fail the parse below and be reported as not valid.
        if (v.toString() == QLatin1String("null") || v.toString().isEmpty())
            return 0;
        bool good = false;
        const double d = v.toString().toDouble(&good);
        // Text such as "nan" or "inf" parses as a double but is no amount, and JSON has no number
        // for it. Clearing ok here makes readBody report the field.
        if (ok)
            *ok = good && std::isfinite(d);
        return good ? d : 0;
    }
    // Left for a bool, a list or an object. readWhole differs here: it takes a bool as 1 or 0.
    if (ok)
        *ok = false;
    return 0;
}

// Reads a whole number from a JSON number, a bool or text. It follows the same agreement as
// readDecimal: ok may be null, and nothing sent, in any of its forms, is a valid 0. Flags are read
// through it too, in shapeValue as well as in readBody.
qint64 readWhole(const QJsonValue &v, bool *ok)
{
    if (ok)
        *ok = true;
    // JSON does not tell 3 from 3.0, so any number is taken. The cast cuts toward zero: 2.9 gives
    // 2 and -2.9 gives -2, with ok still true.
    if (v.isDouble())
        return qint64(v.toDouble());
    if (v.isNull() || v.isUndefined())
        return 0;
    // Lets a flag sent as true be held as 1, the form in which shapeValue answers it.
    if (v.isBool())
        return v.toBool() ? 1 : 0;
    if (v.isString()) {
        // Must come before the parse, which would otherwise turn down both of these texts.
        if (v.toString() == QLatin1String("null") || v.toString().isEmpty())
            return 0;
        bool good = false;
        // Tried first because it is exact over the whole 64-bit range. A double holds whole
        // numbers exactly only up to 2^53, so "9007199254740993" would come back as
        // 9007199254740992 if it went through the parse below.
        const qint64 n = v.toString().toLongLong(&good);
        if (!good) {
            // Second try, for whole numbers written in another way: "3.00", as decimalText would
            // write it, gives 3, and "1e3" gives 1000. good is overwritten by this parse and then
            // stands for its outcome.
            const double d = v.toString().toDouble(&good);
            if (good && d == std::floor(d))
                return qint64(d);
        }
        // A text such as "abc" has failed both parses by now, so good is false, ok is cleared and
        // 0 is returned.
        if (ok)
            *ok = good;
        return good ? n : 0;
    }
    // Only a list or an object comes this far.
    if (ok)
        *ok = false;
    return 0;
}

// Reads a list sent either as a JSON array or as text holding one, the way a form has to send it.
// Only text that does not hold a list clears ok; any other value that is not an array gives an
// empty list and leaves ok true. The entries are returned as they are, so checking them is up to
// the caller.
QJsonArray readList(const QJsonValue &v, bool *ok)
{
    if (ok)
        *ok = true;
    if (v.isArray())
        return v.toArray();
    // An empty text and the word null mean that no list was sent. They skip the parse, which would
    // refuse them, and end as a valid empty list.
    if (v.isString() && v.toString() != QLatin1String("null") && !v.toString().isEmpty()) {
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(v.toString().toUtf8(), &error);
        // One test covers both failures, because a document that did not parse is not an array
        // either. "[4,7]" gives the list of 4 and 7; "[4," and "{}" both go on to clear ok.
        if (doc.isArray())
            return doc.array();
        if (ok)
            *ok = false;
    }
    // Also reached after ok was cleared above, so an empty result alone does not tell whether the
    // input was good.
    return {};
}

// Builds the answer for one held record: the keys of its table and no others, each in the form of
// its kind. The held record is left untouched. Nested records come back here through shapeValue,
// so the same filtering holds at any depth, except inside Any and Map values.
QJsonObject shape(const QString &kind, const QJsonObject &record)
{
    const Table *t = table(kind);
    // With no table there is nothing to filter by, so every held key goes out. A new kind needs
    // its table before its records are cut down.
    if (!t)
        return record;
    QJsonObject out;
    for (const Field &f : t->fields) {
        const QString key = QString::fromLatin1(f.key);
        // Looked up by iterator so that an absent key can be told from one held as null: an absent
        // "city" is left out of the answer, while a "city" held as null is answered as null.
        const auto at = record.constFind(key);
        if (at == record.constEnd()) {
            // These two kinds have no default to fall back on. Leaving the key out is also what
            // keeps a figure that was not computed out of a "shop"; as Whole it would be answered
            // as 0.
            if (f.kind == K::Object || f.kind == K::Any)
                continue; // absent nested records stay absent
            // Asking for the shape of nothing gives the default of the kind: 0 for Whole and Flag,
            // "0.00" for Decimal, an empty text for Text, false for Bool, an empty list for Texts
            // and List, and null for Map. The answer so has a steady set of keys however little is
            // held.
            out.insert(key, shapeValue(f, QJsonValue::Undefined));
            continue;
        }
        out.insert(key, shapeValue(f, *at));
    }
    return out;
}

// Shapes each record of a list and keeps their order. The result can be shorter than the input, so
// an index into one is no index into the other.
QJsonArray shapeList(const QString &kind, const QJsonArray &records)
{
    QJsonArray out;
    // Entries that are not objects are dropped: a list of a record, the number 7 and a null gives
    // a list of one. readBody does hold such plain rows, but they are not answered.
    for (const QJsonValue &v : records)
        if (v.isObject())
            out.append(shape(kind, v.toObject()));
    return out;
}

// Turns a sent body into the values to hold, and puts the first thing wrong with it into problem.
// It does not stop at a problem: the result is filled in either way, so the caller has to look at
// problem before keeping it. problem may be null, and otherwise must be empty on entry, since a
// text already in it is never replaced.
QJsonObject readBody(const QString &kind, const QJsonObject &body, QString *problem)
{
    const Table *t = table(kind);
    QJsonObject out;
    // No table means no required keys and no conversions; problem is left as it was.
    if (!t)
        return body;
    // Runs before any value is converted, so at this level a missing key is reported ahead of one
    // that is not valid.
    for (const char *key : t->required) {
        const QJsonValue v = body.value(QString::fromLatin1(key));
        // Only absent, null and empty text count as missing. A 0, a false or an empty list passes,
        // so an "order" whose "products" is an empty list is not refused here.
        if (v.isUndefined() || v.isNull() || (v.isString() && v.toString().isEmpty())) {
            // The first message stays, in the order of the table's list: a "product" sent with
            // neither "title" nor "price" gets "The title field is required."
            if (problem && problem->isEmpty())
                *problem = QStringLiteral("The %1 field is required.").arg(QString::fromLatin1(key));
        }
    }
    // Walks the table rather than the body, so a sent key that is no field of the kind is dropped
    // without a message.
    for (const Field &f : t->fields) {
        const QString key = QString::fromLatin1(f.key);
        // Keys that were not sent stay out of the result, in contrast to shape, which fills in
        // defaults. That lets a caller tell a field left alone from one set to 0 or to an empty
        // text.
        if (!body.contains(key))
            continue;
        const QJsonValue v = body.value(key);
        // Starts as true for each field, and the readers clear it through the pointer. The cases
        // that never touch it accept whatever they are given.
        bool ok = true;
        switch (f.kind) {
        // A null is held as null, not as 0, though shape answers it as 0 later. Otherwise "5"
        // becomes 5 and true becomes 1. A flag is not narrowed here: 2 is held as 2 and only
        // answered as 0.
        case K::Whole:
        case K::Flag:
            out.insert(key, v.isNull() ? QJsonValue() : QJsonValue(readWhole(v, &ok)));
            break;
        // Held as a number and not as text, so it can be counted with; shapeValue adds the two
        // decimals when it is answered.
        case K::Decimal:
            out.insert(key, readDecimal(v, &ok));
            break;
        // Each row that is an object is read by the nested table, with the same problem, so a
        // fault in a row refuses the whole body. An "order" with a row lacking "quantity" gets
        // "The quantity field is required.", which names the key in the row and not "products".
        // Rows that are not objects, such as plain ids, are held as sent.
        case K::List: {
            QJsonArray rows;
            // readList runs once, before the first row, and sets ok for the list as a whole. If
            // the text held no list there are no rows, and the message after the switch names the
            // list's own key.
            for (const QJsonValue &row : readList(v, &ok))
                rows.append(row.isObject()
                        ? QJsonValue(readBody(QString::fromLatin1(f.nested), row.toObject(), problem))
                        : row);
            out.insert(key, rows);
            break;
        }
        // Stored as a real list even when it came as JSON text, so a held record has one form for
        // both ways of sending it.
        case K::Texts:
            out.insert(key, readList(v, &ok));
            break;
        // Always stored as a JSON bool, since shapeValue answers false for anything else. "true",
        // "1" and 1 give true; other texts, other numbers and null give false. ok is not touched,
        // so a field of this kind is never reported as not valid.
        case K::Bool:
            // A form sends a flag as its text ("true", "1").
            out.insert(key,
                v.isBool()
                    ? v
                    : QJsonValue(v.isString() ? v.toString() == QLatin1String("true") || v.toString() == u'1'
                                              : readWhole(v) == 1));
            break;
        case K::Map: {
            // Kept as the object its text holds; "null" or no text keeps none.
            const QJsonDocument map
                = v.isString() ? QJsonDocument::fromJson(v.toString().toUtf8()) : QJsonDocument(v.toObject());
            // Text holding an object is stored as that object, "{}" included. An empty text or the
            // word null stores nothing, and the key is then missing from the result without a
            // message. Other text, such as "[1]" or "abc", clears ok.
            if (v.isObject() || map.isObject())
                out.insert(key, map.object());
            else
                ok = v.isNull() || v == QLatin1String("null") || v == QLatin1String("");
            break;
        }
        // The nested record goes through its own table but with no problem passed on, so its
        // required keys do not count against the body: an "order" may carry a "customer" with just
        // an "id", although "customer" on its own requires "name" and "shop_id".
        case K::Object: {
            // A form sends a nested record as its JSON text; it is kept, and
            // read back, as the record. What is no record (an id alone) is
            // not kept: the service answers a record there or nothing.
            const QJsonObject nested
                = v.isString() ? QJsonDocument::fromJson(v.toString().toUtf8()).object() : v.toObject();
            // Null or an empty text is stored as null, so the key is present in the result and can
            // clear a record held before. Sending an id alone instead leaves the key out
            // altogether.
            if (v.isNull() || (v.isString() && v.toString().isEmpty()))
                out.insert(key, QJsonValue());
            else if (v.isObject() || !nested.isEmpty())
                out.insert(key, readBody(QString::fromLatin1(f.nested), nested, nullptr));
            break;
        }
        // Text and Any end here and are held just as sent. A number sent for a Text field stays a
        // number and is turned into text only when shapeValue answers it.
        default:
            out.insert(key, v);
        }
        // Checked once for the cases above, and again only the first message is kept. The value
        // has already been stored by then: a "price" of "abc" passes the test for required keys,
        // is held as 0 and is reported here as not valid.
        if (!ok && problem && problem->isEmpty())
            *problem = QStringLiteral("The %1 field is not valid.").arg(key);
    }
    // Holds only what was sent, even when problem was set, and may be empty. It is not in answer
    // form yet: a record built from it still has to go through shape.
    return out;
}

} // namespace sandbox
