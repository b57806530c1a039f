// The returns' and deliveries' reference tables of SettingController, read
// in the current language each time they are asked for.
#include "controllers/SettingController.h"

#include "core/i18n/Translator.h"

using namespace Qt::StringLiterals;

namespace {

// The colour may be left out, as the reasons and actions below do, and is then an empty text.
ReferenceRow row(qint64 id, const char *label, const QString &color = {})
{
    return ReferenceRow { .id = id, .label = tr_(label), .color = color };
}

} // namespace

// Each row is wrapped whole as a ReferenceRow, not turned into a map, and keeps its place in the
// list.
QVariantList referenceVariants(const QList<ReferenceRow> &rows)
{
    QVariantList out;
    out.reserve(rows.size());
    for (const ReferenceRow &r : rows)
        out.append(QVariant::fromValue(r));
    return out;
}

QList<ReferenceRow> SettingController::returnStatuses()
{
    return { row(-1, "Rejected", u"#FFF44336"_s), row(0, "Created", u"#FFFF5722"_s),
        row(1, "Validated", u"#FF4CAF50"_s) };
}

// From 0 upwards the ids follow the delivery's progress; -1 stands apart for a cancelled one.
QList<ReferenceRow> SettingController::deliveryStatuses()
{
    return { row(-1, "Cancelled", u"#FFF44336"_s), row(0, "Pending", u"#FFFFC107"_s),
        row(1, "Processed", u"#FFCDDC39"_s), row(2, "Shipped", u"#FF8BC34A"_s),
        row(3, "Delivered", u"#FF4CAF50"_s) };
}

QList<ReferenceRow> SettingController::returnReasons()
{
    return { row(1, "Wrong choice"), row(2, "Broken"), row(3, "Delayed delivery") };
}

QList<ReferenceRow> SettingController::returnActions()
{
    return { row(1, "Exchange"), row(2, "Restock"), row(3, "Discard") };
}

// The first row with the id decides. For deliveryStatuses(), id 2 gives the translated "Shipped",
// while an unknown id such as 9 gives an empty text.
QString SettingController::labelOf(const QList<ReferenceRow> &rows, qint64 id)
{
    for (const ReferenceRow &r : rows)
        if (r.id == id)
            return r.label;
    return {};
}
