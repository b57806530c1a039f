#include "services/ApiReply.h"

#include "core/i18n/Translator.h"
#include "core/json/JsonDoc.h"
#include "core/json/JsonError.h"

ApiReply ApiReply::received(int status, const QByteArray &contentType, QByteArray bytes)
{
    ApiReply out;
    out.status = status;
    out.bytes = std::move(bytes);
    if (contentType.contains("application/json")) {
        // Room for the parser first: the reply's bytes and its document then
        // share one buffer.
        if (out.bytes.capacity() - out.bytes.size() < JsonDoc::padding)
            out.bytes.reserve(out.bytes.size() + JsonDoc::padding);
        try {
            out.doc = std::make_shared<const JsonDoc>(JsonDoc::parse(out.bytes));
        } catch (const JsonLimitError &) {
            throw;
        } catch (const JsonError &) {
            // Announced as JSON but not JSON: it stays text.
        }
    }
    return out;
}

QByteArray ApiReply::header(const QByteArray &name) const
{
    for (const auto &[key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return {};
}

JsonIn ApiReply::json() const
{
    return doc ? doc->root() : JsonIn();
}

std::optional<QString> ApiReply::serverMessage() const
{
    const JsonIn root = json();
    if (!root.isObject())
        return std::nullopt;
    const JsonIn message = root.member(u"message");
    if (!message.isString())
        return std::nullopt;
    const QString text = message.textForm();
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

QString ApiReply::errorMessage(const QString &fallbackKey) const
{
    if (const auto message = serverMessage())
        return *message;
    return tr_(fallbackKey);
}
