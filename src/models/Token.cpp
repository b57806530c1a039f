#include "models/Token.h"

#include "models/support/Fields.h"

using namespace record;

namespace {

// Only the credential store keeps this form: no other stored or printed form carries a token.
constexpr auto tokenFields = FieldList {
    field<&Token::id>(u"id", rd::Whole {}),
    field<&Token::accessToken>(u"access_token", rd::Text {}),
    field<&Token::firebaseToken>(u"firebase_token", rd::Text {}),
};

} // namespace

Token Token::fromJson(const JsonIn &in)
{
    Token t;
    readFields(t, in, tokenFields);
    return t;
}

Json Token::toJson() const
{
    return writeFields(*this, tokenFields, Full);
}

#include "moc_Token.cpp"
