#include "screens/user/SessionShare.h"

#include "controllers/AuthController.h"
#include "core/i18n/Translator.h"
#include "models/User.h"
#include "platform/cloud/CloudSettings.h"
#include "services/LanguageService.h"

#include <QUrl>

using namespace Qt::StringLiterals;

QString SessionShare::referralLink(const QString &promoCode)
{
    LanguageService *language = LanguageService::instance();
    const QString code = language ? language->loadLanguageFromBox() : u"en"_s;
    // The code is the person's own text: kept from reshaping the address.
    return CloudSettings::load().webBase() + u"/r/"_s + QString::fromUtf8(QUrl::toPercentEncoding(promoCode))
        + u"?&l="_s + code;
}

void SessionShare::shareReferral() const
{
    AuthController *session = AuthController::instance();
    if (!session || session->user().promoCode.isEmpty())
        return;
    const QString link = referralLink(session->user().promoCode);
    Q_EMIT session->shareRequested(
        link, tr_("Hey there! Please install QuorVel to see my wishes. @link", { { u"link"_s, link } }));
}
