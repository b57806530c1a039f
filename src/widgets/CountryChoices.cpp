/*
 * Keeps one list of countries for the run and mirrors it into the row model of each live
 * CountryChoices. A new object copies the shared list and registers itself; add() appends to the
 * shared list, then reassigns the models and signals. Reads go to the object's own model, so a
 * change to the shared list shows once it is assigned there.
 */
#include "widgets/CountryChoices.h"

#include "core/json/Json.h"
#include "core/json/JsonDoc.h"
#include "core/json/JsonError.h"

#include <QDebug>

namespace {
// Shared by every field of the run.
QList<Country> &knownCountries()
{
    static QList<Country> list;
    return list;
}

QList<CountryChoices *> &liveChoices()
{
    static QList<CountryChoices *> all;
    return all;
}

qint64 countryKey(const Country &c)
{
    return c.idOrZero();
}

// A row of a server page, or a typed value handed back by a view.
std::optional<Country> countryFromView(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<Country>())
        return value.value<Country>();
    try {
        return readJson<Country>(Json::fromVariant(value).dump());
    } catch (const JsonError &e) {
        qInfo().noquote() << QStringLiteral("A country could not be read:") << QString::fromUtf8(e.what());
        return std::nullopt;
    }
}
} // namespace

CountryChoices::CountryChoices(QObject *parent)
    : QObject(parent)
    , m_model(&countryKey)
{
    m_model.assign(knownCountries());
    liveChoices().append(this);
}

CountryChoices::~CountryChoices()
{
    // add() and resetForTests() call through these pointers, so a destroyed object must not stay
    // listed.
    liveChoices().removeAll(this);
}

QVariantList CountryChoices::countries() const
{
    return m_model.values();
}

void CountryChoices::add(const QVariantList &countries)
{
    QList<Country> &known = knownCountries();
    const qsizetype before = known.size();
    for (const QVariant &value : countries) {
        const std::optional<Country> country = countryFromView(value);
        if (!country)
            continue;
        // The list grows inside the loop, so a repeat within one batch is dropped too: with ids 1
        // and 2 held, adding 2, 3, 3 leaves 1, 2, 3.
        const bool held = std::any_of(
            known.cbegin(), known.cend(), [&](const Country &c) { return c.id == country->id; });
        if (!held)
            known.append(*country);
    }
    // The loop above only appends, so an equal size means nothing new.
    if (known.size() == before)
        return;
    for (CountryChoices *other : std::as_const(liveChoices())) {
        other->m_model.assign(known);
        Q_EMIT other->changed();
    }
}

Country CountryChoices::byId(double id) const
{
    if (const std::optional<qsizetype> row = m_model.rowOf(qint64(id)))
        return m_model.at(*row);
    return {};
}

void CountryChoices::resetForTests()
{
    knownCountries().clear();
    for (CountryChoices *c : std::as_const(liveChoices())) {
        c->m_model.clear();
        Q_EMIT c->changed();
    }
}
