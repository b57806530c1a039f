#include "providers/UserProvider.h"

#include "providers/ProviderLog.h"
#include <QDebug>

using namespace Qt::StringLiterals;

SignIn SignIn::fromJson(const JsonIn &in)
{
    if (in.contains(u"message") && in.contains(u"error")) {
        const JsonIn message = in.member(u"message");
        SignIn refused;
        refused.refusalMessage = message.isString() ? message.textForm() : QString();
        return refused;
    }
    SignIn out { Token::fromJson(in), User::fromJson(in), std::nullopt, std::nullopt };
    const JsonIn shops = in.member(u"shops");
    if (shops.isArray()) {
        QList<Shop> list;
        for (qsizetype i = 0; i < shops.size(); ++i) {
            try {
                list.append(Shop::fromJson(shops.at(i)));
            } catch (const JsonError &e) {
                qCWarning(lcProviders).noquote()
                    << u"A shop of the sign-in reply cannot be read:"_s << e.what();
            }
        }
        out.shops = list;
    }
    return out;
}

Profile Profile::fromJson(const JsonIn &in)
{
    Profile out;
    try {
        out.user = User::fromJson(in);
    } catch (const JsonError &e) {
        qCWarning(lcProviders).noquote() << u"The profile cannot be read:"_s << e.what();
    }
    const JsonIn shops = in.member(u"shops");
    if (shops.isArray()) {
        try {
            out.shops = ReplyReader<QList<Shop>>::read(shops);
        } catch (const JsonError &e) {
            qCWarning(lcProviders).noquote() << u"The profile's shops cannot be read:"_s << e.what();
        }
    }
    return out;
}
