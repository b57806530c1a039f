/*
 * Sets up the shared partner list for suppliers and adds the steps particular to them. The
 * constructor passes traits() to the base, which thereby gets the endpoints, the local store's
 * readers and the texts. Opening a supplier's purchases runs the filter callback and then
 * navigates, and the counter flags tell a shop fetch which figures to bring.
 */
#include "features/suppliers/controllers/SupplierController.h"

#include "controllers/workflow/ListControllerImpl.h"
#include "core/i18n/Translator.h"
#include "core/messages/Navigation.h"
#include "features/suppliers/providers/SuppliersEndpoints.h"
#include "models/procurement/Supplier.h"
#include "models/shop/Shop.h"
#include "providers/EndpointTable.h"

using namespace Qt::StringLiterals;

// Explicit instantiation compiles the frame's members for Supplier here, so their definitions must
// be visible at this point.
template class ListController<Supplier>;

KindTraits<Supplier> SupplierController::traits()
{
    KindTraits<Supplier> t;
    // Called first, so that the supplier's own values below have the last word over anything it
    // fills in.
    partner::fillTraits(t);
    t.resource = u"Supplier"_s;
    t.one = u"supplier"_s;
    t.many = u"suppliers"_s;
    t.list = &endpoints::supplier::getSuppliers;
    t.get = &endpoints::supplier::getSupplier;
    t.statistics = &endpoints::supplier::getSuppliersStatistics;
    t.save = &endpoints::supplier::postSupplier;
    t.action = &endpoints::supplier::postAction;
    t.remove = &endpoints::supplier::deleteSupplier;
    t.exportPath = u"/suppliers"_s;
    t.statusColor = &Supplier::getStatusColorByStatus;
    // What the import and the local pages read; a save writes nothing here.
    t.store = [](objectbox::ObjectBox &box, const Supplier &s) { s.toObjectBox(*box.store); };
    t.storesSaved = false;
    t.localPage = [](DataController &hub, qint64 shopId, Pagination paging, ListFilters f) {
        return hub.loadSuppliers(shopId, paging, partner::storeFilter(shopId, paging, f));
    };
    // Builds its filter exactly as localPage does, so the count and the pages describe the same
    // suppliers. Change the two together.
    t.localCount = [](DataController &hub, qint64 shopId, Pagination paging, ListFilters f) {
        return hub.loadSuppliersCount(shopId, paging, partner::storeFilter(shopId, paging, f));
    };
    t.periodTitles = { u"Today Suppliers"_s, u"This Week Suppliers"_s, u"This Month Suppliers"_s,
        u"This Year Suppliers"_s };
    // A saved supplier is not announced; one the server never got is
    // neither kept nor listed, and the person is told.
    t.holdsUnsent = false;
    t.unsentHeld = u"An unknown error occurred. Please try again."_s;
    // Copies the text set just above, so it must stay after that line.
    t.actionNotSent = t.unsentHeld;
    // The captions are translated when the cards are built, not when the traits are.
    t.counters = [](const Shop &shop) {
        return QList<FigureCard> {
            { .name = u"suppliersCount"_s,
                .caption = tr_(u"Active"_s),
                .text = QString::number(shop.suppliersCount) },
            { .name = u"suspendedSuppliersCount"_s,
                .caption = tr_(u"Inactive"_s),
                .text = QString::number(shop.suspendedSuppliersCount) },
        };
    };
    return t;
}

const partner::TextFields<Supplier> &SupplierController::textFields()
{
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid. Each entry pairs a field key with the member it stands for.
    static const partner::TextFields<Supplier> fields {
        { u"name", &Supplier::name },
        { u"contact_name", &Supplier::contactName },
        { u"phone", &Supplier::phone },
        { u"whatsapp", &Supplier::whatsapp },
        { u"email", &Supplier::email },
        { u"website", &Supplier::website },
        { u"address", &Supplier::address },
    };
    return fields;
}

SupplierController::SupplierController(ListDependencies uses, QObject *parent)
    : PartnerOf(traits(), std::move(uses), parent)
{
}

SupplierController::~SupplierController() = default;

void SupplierController::openPurchases(const Supplier &record)
{
    // Runs before the navigation, so the purchases page opens with the filter already in place.
    if (m_purchaseFilter)
        m_purchaseFilter(record);
    const QString shop = QString::number(record.shopId);
    // Shop 5 gives "/businesses/5/purchases?&shop_id=5".
    Navigation::to(u"/businesses/"_s + shop + u"/purchases?&shop_id="_s + shop);
}

void SupplierController::addCounterFlags(ShopFetchQuery &query) const
{
    query.lead = true;
    query.prospect = true;
    query.supplier = true;
    query.suspended = true;
    query.suspendedSupplier = true;
    // The status tab goes along only while the status filter is on; otherwise the query's
    // supplierStatus is left as it came.
    if (filterByStatus())
        query.supplierStatus = QString::number(statusTab());
}

#include "moc_SupplierController.cpp"
