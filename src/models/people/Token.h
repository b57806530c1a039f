#pragma once

#include "core/json/Json.h"

#include <QObject>
#include <QString>

class JsonIn;

// The credentials kept after sign-in: the server's bearer token and the device's messaging token.
// Both are secrets: keep them out of logs and plain files.
struct Token
{
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)

public:
    qint64 id = 0;
    QString accessToken;
    QString firebaseToken;

    // The most bytes a token may hold. The access token goes in a header of
    // every request, and a header longer than the ones the program sends of
    // its own (servers commonly take 8 KB a line) gets every request refused.
    static constexpr qsizetype mostBytes = 8 * 1024 - 64;

    // A token longer than mostBytes is a format error: the session is never
    // opened on it.
    static Token fromJson(const JsonIn &in);
    Json toJson() const;

    bool operator==(const Token &) const = default;
};
