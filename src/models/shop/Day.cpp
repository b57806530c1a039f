#include "models/shop/Day.h"

#include "core/json/JsonError.h"
#include "models/catalogue/Product.h"
#include "models/support/Fields.h"
#include "models/support/Translate.h"
#include "platform/Log.h"

#include <QDebug>

#include <array>

using namespace Qt::StringLiterals;
using namespace record;

RECORD_VALUE_MEMBERS_DEFAULT(Day);

namespace {

// A list of products as an array or as the JSON text of one; the text "null" is no list.
struct DayProducts
{
    QList<Product> operator()(const JsonIn &in, Key k) const
    {
        return in.list<Product>(k, ListRule::NullTextFails);
    }
};
// An array of whole numbers, or the JSON text of one; missing gives none.
struct MealIds
{
    QList<qint64> operator()(const JsonIn &in, Key k) const
    {
        if (!in.has(k))
            return {};
        if (!in.member(k).isArray())
            (void)in.text(k); // anything but an array or a text is a type error
        return in.wholeList(k, ListRule::NullTextFails);
    }
    static void write(JsonOut &out, Key k, const QList<qint64> &ids)
    {
        Json array = Json::array();
        for (qint64 id : ids)
            array.append(Json(id));
        out.text(k, array.dumpText());
    }
};

constexpr auto dayFields = FieldList {
    field<&Day::products>(u"products", DayProducts {}, Read),
    field<&Day::id>(u"id", rd::WholeRequired {}),
    field<&Day::day>(u"day", rd::WholeRequired {}),
    field<&Day::start>(u"start", rd::WholeRequired {}),
    field<&Day::end>(u"end", rd::WholeRequired {}),
    field<&Day::products>(u"products", DayProducts {}, Full),
    field<&Day::mealsIds>(u"meals_ids", MealIds {}),
    field<&Day::shopId>(u"shop_id", rd::Whole {}),
};

} // namespace

Day Day::fromJson(const JsonIn &in)
{
    qCDebug(lcModels).noquote() << in.raw(u"meals_ids").dumpText();
    Day d;
    readFields(d, in, dayFields);
    if (d.day < 1 || d.day > 7)
        throw JsonFormatError(u"day"_s, u"not a day of the week (1 to 7): "_s + QString::number(d.day));
    static constexpr std::array<const char16_t *, 7> names { u"Monday", u"Tuesday", u"Wednesday", u"Thursday",
        u"Friday", u"Saturday", u"Sunday" };
    d.name = translate(QString::fromUtf16(names[std::size_t(d.day - 1)]));
    return d;
}

Json Day::toJson() const
{
    return writeFields(*this, dayFields, Full);
}

#include "moc_Day.cpp"
