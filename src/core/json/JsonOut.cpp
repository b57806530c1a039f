#include "core/json/JsonOut.h"

#include "core/Numbers.h"
#include "core/json/JsonInternal.h"

namespace {

OrderedJson decimalString(double value)
{
    std::string text;
    appendDecimalText(text, value);
    return OrderedJson(std::move(text));
}

} // namespace

JsonOut::JsonOut()
    : m_object(Json::object())
{
}
JsonOut::JsonOut(JsonOut &&) noexcept = default;
JsonOut &JsonOut::operator=(JsonOut &&) noexcept = default;
JsonOut::~JsonOut() = default;

static JsonOut &put(JsonOut &out, Json &object, QAnyStringView key, OrderedJson &&value)
{
    OrderedJson &o = JsonAccess::edit(object);
    if (!o.is_object())
        o = OrderedJson::object();
    withUtf8Key(key, [&](std::string_view k) { o[std::string(k)] = std::move(value); });
    return out;
}

JsonOut &JsonOut::whole(Key key, qint64 value)
{
    return put(*this, m_object, key, OrderedJson(value));
}

JsonOut &JsonOut::wholeOpt(Key key, std::optional<qint64> value)
{
    return value ? whole(key, *value) : null(key);
}

JsonOut &JsonOut::decimal(Key key, double value)
{
    return put(*this, m_object, key, decimalString(value));
}

JsonOut &JsonOut::decimalOpt(Key key, std::optional<double> value)
{
    return value ? decimal(key, *value) : null(key);
}

JsonOut &JsonOut::decimalNumber(Key key, double value)
{
    return put(*this, m_object, key, OrderedJson(value));
}

JsonOut &JsonOut::decimalTextOrNullText(Key key, std::optional<double> value)
{
    return value ? decimal(key, *value) : put(*this, m_object, key, OrderedJson("null"));
}

JsonOut &JsonOut::text(Key key, const QString &value)
{
    return put(*this, m_object, key, OrderedJson(value.toStdString()));
}

JsonOut &JsonOut::textOpt(Key key, const std::optional<QString> &value)
{
    return value ? text(key, *value) : null(key);
}

JsonOut &JsonOut::flag10(Key key, bool value)
{
    return put(*this, m_object, key, OrderedJson(qint64(value ? 1 : 0)));
}

JsonOut &JsonOut::boolean(Key key, bool value)
{
    return put(*this, m_object, key, OrderedJson(value));
}

JsonOut &JsonOut::langMapText(Key key, const Json &map)
{
    return map.isNull() ? put(*this, m_object, key, OrderedJson("null")) : encodedText(key, map);
}

JsonOut &JsonOut::encodedText(Key key, const Json &value)
{
    QByteArray text;
    appendJson(text, JsonAccess::get(value));
    return put(*this, m_object, key, OrderedJson(std::string(text.constData(), std::size_t(text.size()))));
}

JsonOut &JsonOut::dateTime(Key key, const MicroDateTime &value)
{
    return text(key, dateTimeText(value));
}

JsonOut &JsonOut::dateTimeOrNullText(Key key, const std::optional<MicroDateTime> &value)
{
    return value ? dateTime(key, *value) : put(*this, m_object, key, OrderedJson("null"));
}

JsonOut &JsonOut::dateTimeOrNull(Key key, const std::optional<MicroDateTime> &value)
{
    return value ? dateTime(key, *value) : null(key);
}

JsonOut &JsonOut::json(Key key, Json value)
{
    OrderedJson v = value.isNull() ? OrderedJson() : std::move(JsonAccess::edit(value));
    return put(*this, m_object, key, std::move(v));
}

JsonOut &JsonOut::null(Key key)
{
    return put(*this, m_object, key, OrderedJson());
}

Json JsonOut::take()
{
    Json out = std::move(m_object);
    m_object = Json::object();
    return out;
}

QByteArray JsonOut::dump() const
{
    return m_object.dump();
}
