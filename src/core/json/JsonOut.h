#pragma once

#include "core/Nullable.h"
#include "core/json/Json.h"
#include "core/json/JsonDate.h"

#include <QAnyStringView>
#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// Builds one JSON object, its keys in call order; a key written twice keeps
// its first place and takes the new value. One method per writing rule.
// Records write through this class only.
class JsonOut
{
public:
    using Key = QAnyStringView;

    JsonOut();
    JsonOut(const JsonOut &) = delete;
    JsonOut &operator=(const JsonOut &) = delete;
    JsonOut(JsonOut &&) noexcept;
    JsonOut &operator=(JsonOut &&) noexcept;
    ~JsonOut();

    JsonOut &whole(Key key, qint64 value);
    JsonOut &wholeOpt(Key key, std::optional<qint64> value); // number or null
    JsonOut &decimal(Key key, double value); // the text "1500.0"
    JsonOut &decimalOpt(Key key, std::optional<double> value); // decimal text or null
    JsonOut &decimalNumber(Key key, double value); // a JSON number
    JsonOut &decimalTextOrNullText(Key key, std::optional<double> value); // decimal text or "null"
    JsonOut &text(Key key, const QString &value);
    JsonOut &textOpt(Key key, const std::optional<QString> &value); // text or null
    JsonOut &flag10(Key key, bool value); // 1 or 0
    JsonOut &boolean(Key key, bool value);
    JsonOut &langMapText(Key key, const Json &map); // the map's encoding, or "null" for a null map
    // Date-times as dateTimeText(): "2024-05-01 10:00:00.000", a none as the
    // text "null" or as JSON null.
    JsonOut &dateTime(Key key, const MicroDateTime &value);
    JsonOut &dateTimeOrNullText(Key key, const std::optional<MicroDateTime> &value);
    JsonOut &dateTimeOrNull(Key key, const std::optional<MicroDateTime> &value);
    JsonOut &json(Key key, Json value); // any value as it is
    JsonOut &null(Key key);

    // T::toJson() as an object, or null.
    template<class T> JsonOut &nested(Key key, const Nullable<T> &value)
    {
        return value ? json(key, value->toJson()) : null(key);
    }
    // ONE JSON text holding the array of the elements' toJson() objects.
    template<class T> JsonOut &listText(Key key, const QList<T> &values)
    {
        return encodedText(key, elementsOf(values));
    }
    // As listText(), and the text "null" when there is no list.
    template<class T> JsonOut &listTextOrNull(Key key, const std::optional<QList<T>> &values)
    {
        return values ? listText(key, *values) : text(key, QStringLiteral("null"));
    }
    // A real JSON array of the elements' toJson() objects.
    template<class T> JsonOut &listArray(Key key, const QList<T> &values)
    {
        return json(key, elementsOf(values));
    }

    // The object built so far; take() leaves this empty.
    Json take();
    QByteArray dump() const;

private:
    // The value's compact encoding, as a JSON text.
    JsonOut &encodedText(Key key, const Json &value);

    template<class T> static Json elementsOf(const QList<T> &values)
    {
        Json array = Json::array();
        for (const T &value : values)
            array.append(value.toJson());
        return array;
    }

    Json m_object;
};
