/*
 * Looks a map place up in the country and city lists, each on its own, so either can be found
 * without the other.
 */
#include "features/shop/pages/ShopPlace.h"

#include "features/location/controllers/LocationController.h"

namespace {

bool sameText(const QString &a, const QString &b)
{
    // Without the empty check, a place with no code would match the first entry that has none
    // either.
    return !a.isEmpty() && a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

KnownPlace knownPlaceOf(LocationController *places, const Address &place)
{
    KnownPlace known;
    if (!places)
        return known;
    for (const Country &c : places->countries()) {
        if (sameText(c.code, place.countryCode) || sameText(c.name, place.countryName)) {
            known.country = c;
            break;
        }
    }
    for (const City &c : places->cities()) {
        if (sameText(c.code, place.cityCode) || sameText(c.name, place.cityName)) {
            known.city = c;
            break;
        }
    }
    return known;
}
