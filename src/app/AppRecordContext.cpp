#include "app/AppRecordContext.h"

#include "controllers/AuthController.h"
#include "platform/cloud/RemoteConfig.h"

double AppRecordContext::remoteDouble(const QString &key) const
{
    const RemoteConfig *config = RemoteConfig::instance();
    return config ? config->getDouble(key) : builtInRemoteDouble(key);
}

bool AppRecordContext::isSignedIn() const
{
    const AuthController *auth = AuthController::instance();
    return auth && auth->isLogged();
}

qint64 AppRecordContext::signedInUserId() const
{
    const AuthController *auth = AuthController::instance();
    return auth ? auth->userId() : 0;
}
