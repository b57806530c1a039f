#include "models/support/LangMap.h"

#include "core/json/JsonError.h"
#include "platform/Log.h"

#include <QDebug>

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
    } catch (const JsonError &error) {
        // Our writers store a map or nothing, so unreadable text is damage. The record still
        // opens, showing its own text in place of the map (or, through langMapFromStore, failing
        // under the property's name), and the log says what was wrong.
        qCWarning(lcModels) << "A stored two-language map is no JSON, read as none:" << error.what();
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
