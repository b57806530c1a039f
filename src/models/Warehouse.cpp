#include "models/Warehouse.h"

#include "database/objectbox/StaffStore.h"
#include "database/objectbox/Warehouse.h"
#include "models/support/Fields.h"
#include "models/support/StoreFields.h"
#include "models/support/StoreKeys.h"

using namespace record;

namespace {

// The branch's numbers: missing, null or the text "null" give 0, any other value is read through
// its text, so 12, 12.5 and "12.5" all count.
struct BranchNumber
{
    std::optional<double> operator()(const JsonIn &in, Key k) const { return in.decimalStat(k); }
};
struct BranchFigure
{
    double operator()(const JsonIn &in, Key k) const { return in.decimalStat(k); }
};
// A text that is read as present even when missing, null giving the empty text.
struct PresentText
{
    std::optional<QString> operator()(const JsonIn &in, Key k) const { return in.text(k); }
};

using W = Warehouse;
using E = objectbox::Warehouse;
constexpr auto fields = FieldList {
    field<&W::id>(u"id", rd::WholeOpt {}, Read | Full),
    field<&W::code>(u"code", rd::Text {}, Read | Full).store<&E::code>(),
    field<&W::name>(u"name", rd::Text {}, Read | Full).store<&E::name>(),
    field<&W::shopId>(u"shop_id", rd::WholeOpt {}, Read | Full).store<&E::shopId>(),
    field<&W::address>(u"address", rd::Text {}, Read | Full).store<&E::address>(),
    field<&W::thumbnail>(u"thumbnail", PresentText {}, Read | Full).store<&E::thumbnail>(),
    field<&W::latitude>(u"latitude", BranchNumber {}, Read | Full).writes(wr::NumberOrNull {}).store<&E::latitude>(),
    field<&W::longitude>(u"longitude", BranchNumber {}, Read | Full).writes(wr::NumberOrNull {}).store<&E::longitude>(),
    field<&W::ordersSum>(u"orders_sum", BranchFigure {}, Read).store<&E::ordersSum>(),
    field<&W::stocksSum>(u"stocks_sum", BranchFigure {}, Read).store<&E::stocksSum>(),
    field<&W::todaySales>(u"today_sales", BranchFigure {}, Read).store<&E::todaySales>(),
    field<&W::weekSales>(u"week_sales", BranchFigure {}, Read).store<&E::weekSales>(),
    field<&W::monthSales>(u"month_sales", BranchFigure {}, Read).store<&E::monthSales>(),
    field<&W::yearSales>(u"year_sales", BranchFigure {}, Read).store<&E::yearSales>(),
};

} // namespace

Warehouse Warehouse::fromJson(const JsonIn &in)
{
    Warehouse w;
    readFields(w, in, fields);
    return w;
}

Json Warehouse::toJson() const
{
    return writeFields(*this, fields, Full);
}

objectbox::Warehouse Warehouse::toObjectBox(objectstore::Store &store) const
{
    objectbox::Warehouse e;
    e.uid = storeKeyOf(id);
    if (const std::optional<objectbox::Warehouse> stored = objectbox::getWarehouse(store, *e.uid))
        e.id = stored->id;
    toStore(*this, e, fields);
    store.box<objectbox::Warehouse>().put(e);
    return e;
}

Warehouse Warehouse::fromObjectBox(const objectbox::Warehouse &entity)
{
    Warehouse w;
    if (entity.uid)
        w.id = optionalIdOfStoreKey(*entity.uid);
    fromStore(entity, w, fields);
    return w;
}
