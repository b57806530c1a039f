#include "features/customers/controllers/CustomerController.h"

#include "controllers/data/ImportOutbox.h"
#include "controllers/workflow/ListControllerImpl.h"
#include "core/i18n/Translator.h"
#include "core/messages/Navigation.h"
#include "database/objectbox/LocalKey.h"
#include "database/objectbox/ObjectBox.h"
#include "features/orders/controllers/OrderController.h"
#include "models/delivery/Customer.h"
#include "models/shop/Shop.h"
#include "providers/EndpointTable.h"

using namespace Qt::StringLiterals;

template class ListController<Customer>;

KindTraits<Customer> CustomerController::traits()
{
    KindTraits<Customer> t;
    partner::fillTraits(t);
    t.resource = u"Customer"_s;
    t.one = u"customer"_s;
    t.many = u"customers"_s;
    t.list = &endpoints::customer::getCustomers;
    t.get = &endpoints::customer::getCustomer;
    t.statistics = &endpoints::customer::getCustomersStatistics;
    t.save = &endpoints::customer::postCustomer;
    t.action = &endpoints::customer::postAction;
    t.remove = &endpoints::customer::deleteCustomer;
    t.exportPath = u"/customers"_s;
    t.statusColor = &Customer::getStatusColorByStatus;
    t.store = [](objectbox::ObjectBox &box, const Customer &c) { c.toObjectBox(*box.store); };
    // A customer kept here is known by its local key until the server took
    // it; then the kept copy goes, with its addresses, and the server's is
    // stored. One the server knows is known by its id, the key it is stored
    // under: an edit kept here waits in the outbox under that key, so the
    // import sends it and its pull does not write the server's copy over it.
    t.reference = [](const Customer &c) { return c.id > 0 ? QString::number(c.id) : c.localKey; };
    t.outboxKind = QString::fromUtf16(outboxkind::customers);
    t.forget = [](objectbox::ObjectBox &box, Customer c) -> QCoro::Task<> {
        Customer::forgetStored(*box.store, c.localKey);
        co_return;
    };
    t.localPage = [](DataController &hub, qint64 shopId, Pagination paging, ListFilters f) {
        return hub.loadCustomers(shopId, paging, partner::storeFilter(shopId, paging, f));
    };
    t.localCount = [](DataController &hub, qint64 shopId, Pagination paging, ListFilters f) {
        return hub.loadCustomersCount(shopId, paging, partner::storeFilter(shopId, paging, f));
    };
    t.periodTitles = { u"Today Customers"_s, u"This Week Customers"_s, u"This Month Customers"_s,
        u"This Year Customers"_s };
    t.placed = u"Customer saved successfully."_s;
    // A customer saved without a reply is kept here, to be sent again.
    t.keepsUnsent = true;
    t.unsentKept = u"No internet connection. The customer was saved on this machine."_s;
    t.actionNotSent = u"An unknown error occurred. Please try again."_s;
    t.counters = [](const Shop &shop) {
        return QList<FigureCard> {
            { .name = u"customersCount"_s,
                .caption = tr_(u"Customers"_s),
                .text = QString::number(shop.customersCount) },
            { .name = u"prospectsCount"_s,
                .caption = tr_(u"Prospects"_s),
                .text = QString::number(shop.prospectsCount) },
            { .name = u"leadsCount"_s, .caption = tr_(u"Leads"_s), .text = QString::number(shop.leadsCount) },
            { .name = u"suspendedCount"_s,
                .caption = tr_(u"Suspended"_s),
                .text = QString::number(shop.suspendedCustomersCount) },
        };
    };
    return t;
}

const partner::TextFields<Customer> &CustomerController::textFields()
{
    static const partner::TextFields<Customer> fields {
        { u"name", &Customer::name },
        { u"phone", &Customer::phone },
        { u"whatsapp", &Customer::whatsapp },
        { u"email", &Customer::email },
        { u"address", &Customer::address },
    };
    return fields;
}

CustomerController::CustomerController(ListDependencies uses, QObject *parent)
    : PartnerOf(traits(), std::move(uses), parent)
{
}

CustomerController::~CustomerController() = default;

void CustomerController::save(bool silent)
{
    if (current().id == 0 && current().localKey.isEmpty())
        list().editCurrent().localKey = objectbox::newLocalKey();
    PartnerOf::save(silent);
}

void CustomerController::openOrders(const Customer &record)
{
    if (OrderController *orders = list().uses().orders) {
        orders->customers = { record };
        orders->statuses().clear();
        Q_EMIT orders->filtersChanged();
    }
    const QString shop = QString::number(record.shopId);
    Navigation::to(u"/businesses/"_s + shop + u"/orders?&shop_id="_s + shop);
}

void CustomerController::addCounterFlags(ShopFetchQuery &query) const
{
    query.lead = true;
    query.prospect = true;
    query.customer = true;
    query.suspended = true;
    if (filterByStatus())
        query.customerStatus = QString::number(statusTab());
}

#include "moc_CustomerController.cpp"
