#include "widgets/CountryChoices.h"

#include "core/json/Json.h"

namespace {
// Shared by every field of the run.
QList<Json> &knownCountries()
{
    static QList<Json> list;
    return list;
}

QList<CountryChoices *> &liveChoices()
{
    static QList<CountryChoices *> all;
    return all;
}

void addCountry(const Json &country)
{
    QList<Json> &known = knownCountries();
    const Json id = country.value(u"id");
    for (const Json &c : std::as_const(known))
        if (c.value(u"id") == id)
            return;
    known.append(country);
}
} // namespace

CountryChoices::CountryChoices(QObject *parent)
    : QObject(parent)
{
    liveChoices().append(this);
}

CountryChoices::~CountryChoices()
{
    liveChoices().removeAll(this);
}

QVariantList CountryChoices::countries() const
{
    QVariantList out;
    for (const Json &c : std::as_const(knownCountries()))
        out.append(c.toVariant());
    return out;
}

void CountryChoices::add(const QVariantList &countries)
{
    const qsizetype before = knownCountries().size();
    for (const QVariant &c : countries)
        addCountry(Json::fromVariant(c));
    if (knownCountries().size() == before)
        return;
    for (CountryChoices *other : std::as_const(liveChoices()))
        Q_EMIT other->changed();
}

void CountryChoices::resetForTests()
{
    knownCountries().clear();
    for (CountryChoices *c : std::as_const(liveChoices()))
        Q_EMIT c->changed();
}
