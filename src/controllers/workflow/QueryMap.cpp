/*
 * Keeps text pairs in the order their keys were first set and writes them out as JSON or as an
 * encoded query string. Writes go through set(), which looks the key up first, so a key appears
 * once and a repeated one keeps its place with the new value.
 */
#include "controllers/workflow/QueryMap.h"

qsizetype QueryMap::indexOf(const QString &key) const
{
    for (qsizetype i = 0; i < m_items.size(); ++i)
        if (m_items.at(i).first == key)
            return i;
    return -1;
}

void QueryMap::set(const QString &key, const QString &value)
{
    const qsizetype at = indexOf(key);
    if (at >= 0)
        m_items[at].second = value;
    else
        m_items.append({ key, value });
}

void QueryMap::setAll(const Json &object)
{
    for (const QString &key : object.keys())
        set(key, object.value(key).textForm());
}

QString QueryMap::value(const QString &key) const
{
    const qsizetype at = indexOf(key);
    return at >= 0 ? m_items.at(at).second : QString();
}

QStringList QueryMap::keys() const
{
    QStringList out;
    for (const auto &item : m_items)
        out.append(item.first);
    return out;
}

Json QueryMap::toJson() const
{
    Json out = Json::object();
    for (const auto &item : m_items)
        out.set(item.first, Json(item.second));
    return out;
}

QString QueryMap::encode(const QString &text)
{
    // Letters, digits and - . _ ~ pass unchanged, a space becomes +, and other bytes become % with
    // two hex digits. An é is two UTF-8 bytes and gives %C3%A9.
    static const char hex[] = "0123456789ABCDEF";
    QString out;
    const QByteArray bytes = text.toUtf8();
    out.reserve(bytes.size());
    for (const char c : bytes) {
        // Unsigned, because a negative char would index outside the hex table.
        const auto b = static_cast<unsigned char>(c);
        if ((b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9') || b == '-' || b == '.'
            || b == '_' || b == '~') {
            out.append(QLatin1Char(char(b)));
        } else if (b == ' ') {
            out.append(u'+');
        } else {
            out.append(u'%');
            out.append(QLatin1Char(hex[b >> 4]));
            out.append(QLatin1Char(hex[b & 0xF]));
        }
    }
    return out;
}

QString QueryMap::encoded() const
{
    QStringList parts;
    for (const auto &item : m_items)
        parts.append(encode(item.first) + u'=' + encode(item.second));
    return parts.join(u'&');
}
