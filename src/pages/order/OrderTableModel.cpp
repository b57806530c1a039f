#include "pages/order/OrderTableModel.h"

#include "controllers/OrderController.h"
#include "core/format/Format.h"
#include "core/i18n/Translator.h"
#include "core/messages/Detached.h"
#include "core/messages/Navigation.h"
#include "services/LanguageService.h"

#include <QCoro/QCoroTask>

using namespace Qt::StringLiterals;

namespace {

QString tablePrice(double amount)
{
    // The table's prices carry no currency sign.
    return formatPrice(QString(), amount);
}

QList<PagedTableModel::Column> orderColumns()
{
    const auto column = [](const char *key, const char *title, bool sortable) {
        return PagedTableModel::Column { QString::fromLatin1(key), tr_(QString::fromLatin1(title)), sortable };
    };
    return {
        column("act", "Products", false),
        column("customer", "Customer", true),
        column("total", "Sub Total", true),
        column("transport", "Transport", true),
        column("order_total", "Order Total", true),
        column("payments", "Payments", false),
        column("payments_left", "Amount left", true),
        column("status", "Status", true),
        column("created_at", "Date", true),
        column("payment_method", "Payment method", true),
        column("warehouse", "Branch", true),
        column("address", "Address", true),
        column("quarter", "Quarter", true),
        column("city", "City", true),
        column("country", "Country", true),
    };
}

QString tableLanguage()
{
    LanguageService *language = LanguageService::instance();
    return language ? language->loadLanguageFromBox() : u"en"_s;
}

} // namespace

OrderTableModel::OrderTableModel(QObject *parent)
    : OrderTableModel(OrderController::instance(), parent)
{
}

OrderTableModel::OrderTableModel(OrderController *orders, QObject *parent)
    : QObject(parent)
    , m_controller(orders)
{
    m_table.setColumns(orderColumns());
    m_table.setFrozenColumns(2);
    m_table.setFetch([this](int size, PagedTableModel::Sort sort, QString token) { return fetch(size, sort, token); });
    m_paging.perPage = 20;
    m_paging.orderBy = u"updated_at"_s;
}

void OrderTableModel::setShopId(qint64 id)
{
    if (m_shopId == id)
        return;
    m_shopId = id;
    m_paging.shopId = id;
    Q_EMIT shopIdChanged();
}

void OrderTableModel::setStaff(const Administrator &member)
{
    if (!m_controller)
        return;
    m_controller->creators = { member };
    Q_EMIT m_controller->filtersChanged();
    Q_EMIT m_controller->changed();
}

void OrderTableModel::reload()
{
    m_table.refresh();
}

QCoro::Task<PagedTableModel::Page> OrderTableModel::fetch(int size, PagedTableModel::Sort sort, QString token)
{
    Pagination paging;
    paging.id = 0;
    paging.shopId = m_shopId;
    paging.perPage = size;
    paging.to = 1;
    paging.total = 0;
    paging.currentPage = 0;
    paging.lastPage = 0;
    paging.page = token.isEmpty() ? 0 : token.toLongLong();
    paging.direction = sort.order == PagedTableModel::Ascending ? u"ASC"_s : u"DESC"_s;
    paging.orderBy = sort.key.isEmpty() || sort.order == PagedTableModel::None ? u"updated_at"_s : sort.key;
    paging.term = m_searchText;
    paging.my = false;
    PagedTableModel::Page page;
    if (!m_controller)
        co_return page;
    QPointer<OrderTableModel> self(this);
    auto loading = m_controller->loadData(paging);
    const QVariantMap result = co_await loading;
    if (!self)
        co_return page;
    const QList<Order> orders = result.value(u"orders"_s).value<QList<Order>>();
    m_paging = result.contains(u"pagination"_s) ? result.value(u"pagination"_s).value<Pagination>() : paging;
    m_orders = orders;
    Q_EMIT pagingChanged();
    const QString language = tableLanguage();
    for (const Order &order : orders)
        page.rows.append(rowOf(order, language));
    // A token is always given: the table treats every page as having a next.
    page.nextToken = QString::number(m_paging.page);
    page.total = m_paging.total;
    co_return page;
}

QVariantMap OrderTableModel::rowOf(const Order &order, const QString &language)
{
    QVariantMap row;
    row[u"act"_s] = u"("_s + QString::number(order.products ? order.products->size() : 0) + u")"_s;
    row[u"customer"_s] = order.getTitle() + u" · "_s + order.reference;
    row[u"total"_s] = tablePrice(order.getTotal());
    row[u"transport"_s] = tablePrice(order.transport);
    row[u"order_total"_s] = tablePrice(order.orderTotal);
    row[u"payments"_s] = tablePrice(order.getTotalPayments());
    const double left = order.getTotal() - order.getTotalPayments();
    row[u"payments_left"_s] = order.advanced && left > 0 ? tablePrice(left) : u"-"_s;
    row[u"status"_s] = order.getStatusText();
    row[u"created_at"_s] = formatDateToShortLocale(order.createdDate().dateTime, language, true);
    QStringList methods;
    if (!order.paymentMethod.isEmpty() && order.payments.size() != 1)
        methods.append(order.paymentMethod);
    for (qsizetype i = 0; i < order.payments.size() && i < 4; ++i)
        methods.append(order.payments.at(i).operator_);
    row[u"payment_method"_s] = methods.join(u" "_s);
    row[u"warehouse"_s] = order.warehouse ? order.warehouse->code : u"-"_s;
    const Customer *customer = order.customer ? &*order.customer : nullptr;
    row[u"address"_s] = customer && !customer->address.isEmpty() ? customer->address : order.address;
    row[u"quarter"_s] = customer && customer->quarter ? customer->quarter->name : QString();
    row[u"city"_s] = customer && customer->city ? customer->city->name : QString();
    row[u"country"_s] = customer && customer->country ? customer->country->name : order.customerName;
    return row;
}

QVariantList OrderTableModel::rowActions(int row) const
{
    QVariantList out;
    if (row < 0 || row >= m_orders.size())
        return out;
    const Order &order = m_orders.at(row);
    const bool hasId = order.id.has_value() && *order.id != 0;
    const auto entry = [&out](const QString &action, const QString &text, const QString &question = {}) {
        out.append(QVariantMap { { u"action"_s, action }, { u"text"_s, text }, { u"question"_s, question } });
    };
    // A step the record has no path for is not offered: no button says "-".
    if (hasId && order.status >= -2 && order.status <= 4 && order.hasAction())
        entry(u"next"_s, order.getActionText(), order.getActionTextDescription());
    if (hasId && *order.id > 0)
        entry(u"view"_s, tr_(u"View Order"_s));
    if (!hasId || order.status < 3)
        entry(u"edit"_s, tr_(u"Edit Order"_s));
    entry(u"products"_s, tr_(u"Products"_s));
    // Only an order paid in advance keeps a list of payments.
    if (order.advanced)
        entry(u"payments"_s, tr_(u"Payments"_s));
    if (order.customer)
        entry(u"customer"_s, tr_(u"Customer"_s));
    return out;
}

void OrderTableModel::runAction(int row, const QString &action)
{
    if (!m_controller || row < 0 || row >= m_orders.size())
        return;
    const Order order = m_orders.at(row);
    if (action == u"next") {
        m_controller->action(order);
    } else if (action == u"view" || action == u"edit") {
        m_controller->setOrder(order);
        const QString shop = QString::number(order.shopId);
        const QString route = u"/businesses/"_s + shop + u"/edit_order/"_s + order.reference + u"?&shop_id="_s + shop;
        if (action == u"view") {
            Navigation::to(route);
            return;
        }
        auto edit = [](QPointer<OrderTableModel> self, QPointer<OrderController> orders, QString route, int row)
            -> QCoro::Task<> {
            if (!orders)
                co_return;
            auto opening = orders->openFormRoute(route);
            const std::optional<Order> saved = co_await opening;
            if (!saved || !self || !orders)
                co_return;
            orders->addShopOrder(*saved);
            if (row < self->m_orders.size()) {
                self->m_orders[row] = *saved;
                self->m_table.replaceRow(row, rowOf(*saved, tableLanguage()));
            }
        };
        startDetached(edit(this, m_controller, route, row), u"orders: editing an order"_s);
    } else if (action == u"customer") {
        toggleCustomer(row);
    }
}

QString OrderTableModel::rowReference(int row) const
{
    return row >= 0 && row < m_orders.size() ? m_orders.at(row).reference : QString();
}

QVariantList OrderTableModel::rowLines(int row) const
{
    QVariantList out;
    if (row < 0 || row >= m_orders.size() || !m_orders.at(row).products)
        return out;
    const Order &order = m_orders.at(row);
    for (const OrderProduct &line : *order.products) {
        const QString title = line.getTitle();
        out.append(QVariantMap { { u"title"_s, title.isEmpty() ? tr_(u"Unknown"_s) : title },
            { u"detail"_s, QString::number(line.quantity) + u" x "_s + formatPrice(order.currencyCode, line.price) },
            { u"total"_s, formatPrice(order.currencyCode, line.totalPrice) } });
    }
    return out;
}

QVariantList OrderTableModel::rowPayments(int row) const
{
    QVariantList out;
    if (row < 0 || row >= m_orders.size())
        return out;
    const Order &order = m_orders.at(row);
    const QString language = tableLanguage();
    for (const Payment &payment : order.payments)
        out.append(QVariantMap { { u"operator"_s, payment.operator_ },
            { u"amount"_s, formatPrice(order.currencyCode, payment.amount) },
            { u"date"_s, formatDateToLocale(payment.createdDate().dateTime, language) },
            { u"paid"_s, payment.status == 2 } });
    return out;
}

bool OrderTableModel::owesPayment(int row) const
{
    return row >= 0 && row < m_orders.size() && m_orders.at(row).getTotalPayments() < m_orders.at(row).orderTotal;
}

Order OrderTableModel::rowOrder(int row) const
{
    return row >= 0 && row < m_orders.size() ? m_orders.at(row) : Order();
}

void OrderTableModel::paymentSaved(int row, const Order &order)
{
    if (m_controller)
        m_controller->addShopOrder(order);
    if (row >= 0 && row < m_orders.size()) {
        m_orders[row] = order;
        m_table.replaceRow(row, rowOf(order, tableLanguage()));
    }
}

void OrderTableModel::toggleCustomer(int row)
{
    if (!m_controller || row < 0 || row >= m_orders.size())
        return;
    const Order &order = m_orders.at(row);
    if (!order.customer)
        return;
    QList<Customer> &chosen = m_controller->customers;
    bool removed = false;
    for (qsizetype i = 0; i < chosen.size(); ++i)
        if (chosen.at(i).id == order.customerId) {
            chosen.removeAt(i);
            removed = true;
            break;
        }
    if (!removed)
        chosen.append(*order.customer);
    Q_EMIT m_controller->filtersChanged();
    Q_EMIT m_controller->changed();
    reload();
}
