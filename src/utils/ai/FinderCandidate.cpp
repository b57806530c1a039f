/*
 * Reads a candidate from JSON and picks the text of one language out of its language maps.
 * fromJson() leaves title and text empty, since they depend on a language it is not given.
 */
#include "utils/ai/FinderCandidate.h"

#include "core/i18n/Translator.h"
#include "core/json/JsonIn.h"

FinderCandidate FinderCandidate::fromJson(const JsonIn &in)
{
    FinderCandidate c;
    // Anything but an object, such as a plain string, is ignored, so the map stays null.
    if (in.member(u"name").isObject())
        c.name = in.raw(u"name");
    if (in.member(u"description").isObject())
        c.description = in.raw(u"description");
    c.price = in.decimal(u"price");
    c.stock = in.wholeParsed(u"stock");
    c.categories = in.listOrNone<Category>(u"categories");
    c.features = in.listOrNone<Feature>(u"features");
    c.attributes = in.listOrNone<Attribute>(u"attributes");
    return c;
}

QString FinderCandidate::entryOf(const Json &map, const QString &language)
{
    return map.value(language).toText();
}

QString FinderCandidate::shownEntryOf(const Json &map, const QString &language)
{
    if (!map.isObject())
        return QString();
    return map.contains(language) ? map.value(language).toText() : tr_(QStringLiteral("Unknown"));
}

#include "moc_FinderCandidate.cpp"
