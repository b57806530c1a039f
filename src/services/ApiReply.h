#pragma once

#include "core/json/Json.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <optional>

// A server reply as callers see it. A reply without a status means that no
// answer came (no connection, refused, timed out): the server cannot be
// reached, and callers treat it as offline.
struct ApiReply
{
    std::optional<int> status;
    QString statusText;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray bytes;
    // The decoded JSON when the content type names JSON and the bytes decode;
    // otherwise the body text as a JSON string.
    Json body;
    bool isJson = false;
    // The reply broke one of the client's limits (too large, nested too
    // deeply, redirected off the server's host, not https): the request
    // failed whatever its status, and nothing of its body is kept.
    bool refused = false;

    bool ok() const { return !refused && status && *status >= 200 && *status <= 299; }
    bool offline() const { return !status.has_value(); }
    QString bodyText() const { return QString::fromUtf8(bytes); }
    QByteArray header(const QByteArray &name) const;

    // The body's "message" when it is a non-empty text.
    std::optional<QString> serverMessage() const;
    // What a failed reply shows to the person: the server's "message", else
    // the translated fallback (the common unknown-error text by default).
    QString errorMessage(
        const QString &fallbackKey = QStringLiteral("An unknown error occurred. Please try again.")) const;
};
