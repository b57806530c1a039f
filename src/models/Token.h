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

    static Token fromJson(const JsonIn &in);
    Json toJson() const;

    bool operator==(const Token &) const = default;
};
