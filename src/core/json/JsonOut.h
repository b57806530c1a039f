#pragma once

#include "core/Nullable.h"
#include "core/json/Json.h"
#include "core/json/JsonDate.h"

#include <QAnyStringView>
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QVarLengthArray>

#include <array>
#include <optional>

// Writes one JSON object straight to its compact encoding, keys in call
// order; a key written twice keeps its first place and takes the new value.
// One method per writing rule. Records write through this class only.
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
    JsonOut &json(Key key, const Json &value); // any value as it is
    // The same; a record's written form handed over is written and its
    // buffer kept for the next record this thread writes.
    JsonOut &json(Key key, Json &&value);
    JsonOut &null(Key key);

    // T::toJson() as an object, or null.
    template<class T> JsonOut &nested(Key key, const Nullable<T> &value)
    {
        return value ? json(key, value->toJson()) : null(key);
    }
    // ONE JSON text holding the array of the elements' toJson() objects.
    template<class T> JsonOut &listText(Key key, const QList<T> &values)
    {
        return list(key, values, ElementForm::Text);
    }
    // As listText(), and the text "null" when there is no list.
    template<class T> JsonOut &listTextOrNull(Key key, const std::optional<QList<T>> &values)
    {
        return values ? listText(key, *values) : text(key, QStringLiteral("null"));
    }
    // A real JSON array of the elements' toJson() objects.
    template<class T> JsonOut &listArray(Key key, const QList<T> &values)
    {
        return list(key, values, ElementForm::Array);
    }

    // The object written so far; take() leaves this empty.
    Json take();
    QByteArray dump() const;

private:
    // Where one member's key and value lie in m_bytes.
    struct Member
    {
        quint32 hash;
        qsizetype keyStart;
        qsizetype keyEnd;
        qsizetype valueStart;
        qsizetype valueEnd;
    };

    // A member is written as beginMember(), its value appended to m_bytes,
    // then endMember() with what beginMember() returned (where the member's
    // comma or key begins).
    qsizetype beginMember(Key key);
    JsonOut &endMember(qsizetype start);
    // The same for a value of at most `valueRoom` bytes, written straight
    // after the key: returns where it goes, and endMember() takes where it
    // ends.
    char *beginMember(Key key, qsizetype valueRoom, qsizetype &start);
    JsonOut &endMember(qsizetype start, const char *valueEnd);
    // `more` bytes added at the end, to be written; returns where they begin.
    char *grow(qsizetype more);
    // Keys up to this length are copied without a check of their length.
    static constexpr qsizetype maxPlainKey = 256;
    // Writes the opening brace of a new object.
    void openObject();
    // A value of ready-made bytes.
    JsonOut &literal(Key key, QByteArrayView bytes);
    // The bytes as a JSON text.
    JsonOut &encodedText(Key key, QByteArrayView utf8);

    // A list's elements go into the bytes one by one, as they are or, for a
    // list written as text, escaped as the text's characters: the array
    // itself is never built apart.
    enum class ElementForm { Array, Text };
    template<class T> JsonOut &list(Key key, const QList<T> &values, ElementForm form)
    {
        const qsizetype start = beginMember(key);
        openList(form);
        bool first = true;
        for (const T &value : values) {
            appendElement(value.toJson(), first, form);
            first = false;
        }
        closeList(form);
        return endMember(start);
    }
    void openList(ElementForm form);
    void closeList(ElementForm form);
    void appendElement(Json &&element, bool first, ElementForm form);
    // Room for `more` bytes. A buffer growing past a megabyte continues in
    // the thread's spare one when that is large enough: large writes then
    // reuse memory that is already mapped instead of fresh pages.
    void makeRoom(qsizetype more);
    // Hands a large buffer to the thread's spare once this writer is done.
    void releaseBuffer();

    QByteArray m_bytes; // "{" and the members so far, without the closing brace; empty after take()
    QVarLengthArray<Member, 64> m_members;
    Member m_open {}; // the member being written
    // One bit per key hash modulo 1024: most keys are new, and a clear bit
    // says so without a search.
    std::array<quint64, 16> m_seen {};
};
