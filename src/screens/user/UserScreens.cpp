#include "screens/user/UserScreens.h"

#include "platform/ProgramServices.h"
#include "platform/cloud/CloudSettings.h"
#include "platform/cloud/RemoteConfig.h"

bool UserScreens::remoteFlag(const QString &key) const
{
    const RemoteConfig *config = ProgramServices::of(this).find<RemoteConfig>();
    return config ? config->getBool(key) : true;
}

QString UserScreens::remoteText(const QString &key) const
{
    const RemoteConfig *config = ProgramServices::of(this).find<RemoteConfig>();
    return config ? config->getString(key) : QString();
}

QString UserScreens::makerSite() const
{
    static const QString site = CloudSettings::load().makerSite;
    return site;
}

#include "moc_UserScreens.cpp"
