#include "services/ApiReply.h"

#include "core/i18n/Translator.h"

QByteArray ApiReply::header(const QByteArray &name) const
{
    for (const auto &[key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return {};
}

std::optional<QString> ApiReply::serverMessage() const
{
    if (!body.isObject())
        return std::nullopt;
    const Json message = body.value(u"message");
    if (!message.isString() || message.toText().isEmpty())
        return std::nullopt;
    return message.toText();
}

QString ApiReply::errorMessage(const QString &fallbackKey) const
{
    if (const auto message = serverMessage())
        return *message;
    return tr_(fallbackKey);
}
