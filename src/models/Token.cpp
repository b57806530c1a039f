#include "models/Token.h"

#include "core/json/JsonIn.h"
#include "core/json/JsonOut.h"

Token Token::fromJson(const JsonIn &in)
{
    Token t;
    t.id = in.whole(u"id");
    t.accessToken = in.text(u"access_token");
    t.firebaseToken = in.text(u"firebase_token");
    return t;
}

Json Token::toJson() const
{
    return JsonOut()
        .whole(u"id", id)
        .text(u"access_token", accessToken)
        .text(u"firebase_token", firebaseToken)
        .take();
}
