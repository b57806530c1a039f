#include "models/support/LangMap.h"

#include "core/json/JsonError.h"

Json twoLanguageMap(const Json &value)
{
    Json map = Json::object();
    map.set(u"en", value);
    map.set(u"fr", value);
    return map;
}

Json langMapOr(const Json &map, const Json &fallback)
{
    return map.isNull() ? twoLanguageMap(fallback) : map;
}

Json langMapOfText(const std::optional<QString> &text)
{
    if (!text || text->isEmpty())
        return {};
    try {
        Json map = Json::parse(text->toUtf8());
        if (map.isObject())
            return map;
    } catch (const JsonError &) {
    }
    return {};
}

QString langMapStoreText(const Json &map, const QString &fallback)
{
    return langMapOr(map, Json(fallback)).dumpText();
}

Json langMapFromStore(QStringView key, const std::optional<QString> &text, const QString &fallback)
{
    if (!text || text->isEmpty())
        return twoLanguageMap(Json(fallback));
    Json map = langMapOfText(text);
    if (map.isNull())
        throw JsonFormatError(key.toString(), QStringLiteral("the stored text is no two-language map"));
    return map;
}
