#pragma once

#include "core/json/JsonIn.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <memory>
#include <optional>

class JsonDoc;

// A server reply as callers see it. A reply without a status means that no
// answer came (no connection, refused, timed out): the server cannot be
// reached, and callers treat it as offline.
//
// The body is parsed once, when the reply arrives: `doc` holds the bytes and
// their tree, shared by every copy of the reply, and records are read from
// json() on whichever thread decodes them (one reader at a time per view).
struct ApiReply
{
    std::optional<int> status;
    QString statusText;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray bytes;
    // The parsed body when the content type names JSON and the bytes parse;
    // none otherwise (the body is then only text).
    std::shared_ptr<const JsonDoc> doc;
    // The reply broke one of the client's limits (too large, nested too
    // deeply, redirected off the server's host, not https): the request
    // failed whatever its status, and nothing of its body is kept.
    bool refused = false;
    // How many times the client sent the request (its own re-sends after a
    // 401 included; the network layer never sends a POST twice).
    int sends = 1;

    // A reply that arrived with `status` and these bytes: parsed once when the
    // content type names JSON. Throws JsonLimitError for a body nested too
    // deeply (the caller refuses the reply); a body that is no JSON text stays
    // text.
    static ApiReply received(int status, const QByteArray &contentType, QByteArray bytes);

    bool ok() const { return !refused && status && *status >= 200 && *status <= 299; }
    bool offline() const { return !status.has_value(); }
    QString bodyText() const { return QString::fromUtf8(bytes); }
    QByteArray header(const QByteArray &name) const;
    // The top value of the parsed body; a null view when the body is no JSON.
    JsonIn json() const;

    // The body's "message" when it is a non-empty text.
    std::optional<QString> serverMessage() const;
    // What a failed reply shows to the person: the server's "message", else
    // the translated fallback (the common unknown-error text by default).
    QString errorMessage(
        const QString &fallbackKey = QStringLiteral("An unknown error occurred. Please try again.")) const;
};
