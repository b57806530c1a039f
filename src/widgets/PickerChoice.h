#pragma once

// What the attribute, feature and variant forms share.
//
// The pickers: the choice of one definition (an attribute, a feature) and
// one of its values. `Record` has `id`, `name`, `values`, `valueId` and
// `value`; each value has `id` and `name`. What tells the forms apart comes
// in as data: the texts of a missing choice, the values other records have
// taken, a search term.
//
// The priced records (an attribute value, a variant): their price texts and
// the choice of one of the product's photos.

#include "core/format/Format.h"
#include "core/i18n/Translator.h"
#include "models/catalogue/Photo.h"
#include "models/catalogue/Product.h"

#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <algorithm>
#include <optional>

namespace choice {

// A picker's row: "id", "name", "selected".
inline QVariantMap pickerRow(qint64 id, const QString &name, bool selected)
{
    return QVariantMap { { QStringLiteral("id"), double(id) }, { QStringLiteral("name"), name },
        { QStringLiteral("selected"), selected } };
}

// Whether `name` holds `term` in any case; an empty term matches every name.
inline bool nameMatches(const QString &name, const QString &term)
{
    return name.toLower().contains(term.toLower());
}

// The rows of the offered definitions whose name holds `term`, the chosen one selected.
template<class Record>
QVariantList definitionRows(const Record &chosen, const QList<Record> &offered, const QString &term = {})
{
    QVariantList rows;
    for (const Record &r : offered)
        if (nameMatches(r.name, term))
            rows.append(pickerRow(r.id, r.name, chosen.id != 0 && chosen.id == r.id));
    return rows;
}

// The chosen definition's values that none of `taken` holds as its value.
template<class Record> auto freeValues(const Record &chosen, const QList<Record> &taken)
{
    decltype(chosen.values) free;
    for (const auto &v : chosen.values)
        if (std::none_of(taken.cbegin(), taken.cend(), [&v](const Record &t) { return t.valueId == v.id; }))
            free.append(v);
    return free;
}

// The rows of the free values whose name holds `term`, the chosen one selected.
template<class Record>
QVariantList valueRows(const Record &chosen, const QString &term = {}, const QList<Record> &taken = {})
{
    QVariantList rows;
    for (const auto &v : freeValues(chosen, taken))
        if (nameMatches(v.name, term))
            rows.append(pickerRow(v.id, v.name, v.id == chosen.valueId));
    return rows;
}

// Takes the name of the offered definition `id` and, when it is another
// definition than the chosen one, its values with none of them chosen. The
// row taken; null when none has that id (nothing changes).
template<class Record> const Record *chooseDefinition(Record &chosen, const QList<Record> &offered, qint64 id)
{
    const auto row
        = std::find_if(offered.cbegin(), offered.cend(), [id](const Record &r) { return r.id == id; });
    if (row == offered.cend())
        return nullptr;
    chosen.name = row->name;
    if (row->id != chosen.id) {
        chosen.id = row->id;
        chosen.values = row->values;
        chosen.valueId = 0;
        chosen.value = nullptr;
    }
    return &*row;
}

// Takes the chosen definition's value `id`; false when it has none such.
template<class Record> bool chooseValue(Record &chosen, qint64 id)
{
    for (const auto &v : chosen.values)
        if (v.id == id) {
            chosen.valueId = v.id;
            chosen.value = v;
            return true;
        }
    return false;
}

// What a form says of a missing definition or value (translation keys).
struct MissingTexts
{
    const char *definition = nullptr;
    const char *value = nullptr;
};

// The translated text of the first missing choice; none when both are made.
template<class Record> std::optional<QString> missingChoice(const Record &chosen, const MissingTexts &texts)
{
    if (chosen.id == 0)
        return tr_(texts.definition);
    if (chosen.valueId == 0)
        return tr_(texts.value);
    return std::nullopt;
}

// The reduced price in the record's currency.
template<class Priced> QString priceText(const Priced &r)
{
    return formatPrice(r.currencyCode, r.getPriceWithReduction());
}

// The price before its reduction; "" without a reduction.
template<class Priced> QString originalPriceText(const Priced &r)
{
    if (r.reduction <= 0)
        return {};
    return formatPrice(r.currencyCode, r.price);
}

// The product's photos that the server holds (those with an id).
inline QList<Photo> savedPhotos(const Product &product)
{
    QList<Photo> saved;
    for (const Photo &photo : product.photos.value_or(QList<Photo> {}))
        if (photo.id)
            saved.append(photo);
    return saved;
}

// Takes the photo `id` of `photos` as the record's; false when none has it.
template<class Pictured> bool choosePhoto(Pictured &r, const QList<Photo> &photos, qint64 id)
{
    for (const Photo &p : photos)
        if (p.id.value_or(0) == id) {
            r.fileId = id;
            r.photo = p;
            return true;
        }
    return false;
}

} // namespace choice
