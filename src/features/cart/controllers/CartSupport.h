#pragma once

#include "core/i18n/Translator.h"
#include "services/ApiReply.h"

#include <QString>

#include <cmath>

// Small helpers the basket, checkout and wallet controllers share.
namespace cartsupport {

// A 2xx answer that says the wallet is short, as bare text or as a JSON string.
inline bool insufficientFunds(const ApiReply &reply)
{
    if (!reply.ok())
        return false;
    const QByteArray body = reply.bytes.trimmed();
    return body == "INSUFFICIENT_FUNDS" || body == "\"INSUFFICIENT_FUNDS\"";
}

// A phone or WhatsApp number the profile leaves "Unset" counts as none.
inline QString setNumber(const QString &number)
{
    return number == u"Unset" ? QString() : number;
}

// An amount a group may hold: a number, and not below nothing.
inline bool isAmount(double amount)
{
    return std::isfinite(amount) && amount >= 0;
}

inline const QString kUnknownError = QStringLiteral("An unknown error occurred. Please try again.");

// What a buyer paying by mobile money is told before the request reaches the
// phone, at checkout and for a wallet top-up alike.
inline QString mobileMoneyRequest(const QString &amount, const QString &number)
{
    return tr_(QStringLiteral("You are going to receive a request to pay @amount on @number"),
        { { QStringLiteral("amount"), amount }, { QStringLiteral("number"), number } });
}

} // namespace cartsupport
