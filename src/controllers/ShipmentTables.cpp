// The returns' and deliveries' reference tables of SettingController, read
// in the current language each time they are asked for.
#include "controllers/SettingController.h"

#include "core/i18n/Translator.h"

using namespace Qt::StringLiterals;

namespace {

QVariantMap entry(qint64 id, const char *label, const QString &color = {})
{
    QVariantMap out { { u"id"_s, id }, { u"label"_s, tr_(label) } };
    if (!color.isEmpty())
        out.insert(u"color"_s, color);
    return out;
}

} // namespace

QVariantList SettingController::returnStatuses() const
{
    return { entry(-1, "Rejected", u"#FFF44336"_s), entry(0, "Created", u"#FFFF5722"_s),
        entry(1, "Validated", u"#FF4CAF50"_s) };
}

QVariantList SettingController::deliveryStatuses() const
{
    return { entry(-1, "Cancelled", u"#FFF44336"_s), entry(0, "Pending", u"#FFFFC107"_s),
        entry(1, "Processed", u"#FFCDDC39"_s), entry(2, "Shipped", u"#FF8BC34A"_s),
        entry(3, "Delivered", u"#FF4CAF50"_s) };
}

QVariantList SettingController::returnReasons() const
{
    return { entry(1, "Wrong choice"), entry(2, "Broken"), entry(3, "Delayed delivery") };
}

QVariantList SettingController::returnActions() const
{
    return { entry(1, "Exchange"), entry(2, "Restock"), entry(3, "Discard") };
}
