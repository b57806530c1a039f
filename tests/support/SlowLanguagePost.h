#pragma once

#include "support/FakeServer.h"

#include <QTimer>

#include <memory>

// A server that takes a user's new language only as it answers the post of
// the user, a while after the post came: until then the profile it gives
// (`profile`, a JSON object without its closing brace) keeps "lang" "en".
inline void takeTheLanguageAsThePostIsAnswered(FakeServer &server, const QByteArray &profile)
{
    auto took = std::make_shared<bool>(false);
    server.handle("POST", QStringLiteral("/api/users"), [&server, took](const FakeRequest &) {
        QTimer::singleShot(300, &server, [took] { *took = true; });
        return FakeReply::json("{}").delayed(300);
    });
    server.handle("GET", QStringLiteral("/api/v1/profile"), [profile, took](const FakeRequest &) {
        return FakeReply::json(profile + (*took ? R"(,"lang":"fr"})" : R"(,"lang":"en"})"));
    });
}
