/*
 * Reads and writes the sign-in credentials through one field table, so both directions use the
 * same keys, then measures both token texts against the byte limit after reading.
 */
#include "models/people/Token.h"

#include "models/support/Fields.h"

#include <utility>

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
    for (const auto &[key, value] : { std::pair { u"access_token", &t.accessToken },
             std::pair { u"firebase_token", &t.firebaseToken } }) {
        // A UTF-16 unit becomes at most 3 bytes of UTF-8, so with a limit of 8128 a text of up to
        // 2709 units fits without being encoded; from 2710 on the real size is counted.
        if (value->size() * 3 <= Token::mostBytes)
            continue;
        if (const qsizetype bytes = value->toUtf8().size(); bytes > Token::mostBytes)
            in.formatError(QStringView(key),
                QStringLiteral("a token of %1 bytes, longer than the %2 a request's header may carry")
                    .arg(bytes)
                    .arg(Token::mostBytes));
    }
    return t;
}

Json Token::toJson() const
{
    return writeFields(*this, tokenFields, Full);
}

#include "moc_Token.cpp"
