#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QUrl>

#include <functional>

class ShortLinks;
class RemoteConfig;

// The kind of a file address, told by its extension.
enum class UrlType { IMAGE, VIDEO, AUDIO, UNKNOWN };

struct UrlTypeHelper
{
    // The last extension of the address's path, letter case ignored;
    // UNKNOWN for none, for one in no list and for an address that does not
    // parse.
    static UrlType getType(const QString &address);
};

// Where a tapped address goes.
struct LinkDecision
{
    enum Kind { Route, External, Invalid };
    Kind kind = Invalid;
    QString target; // the route, or the address to hand to the platform
};

// A path of the program itself: one "/" first, never "//" (which names
// another host).
bool isInAppPath(const QString &location);

// Links leave the program only for these schemes; anything else a record,
// chat or profile carries is refused with "Not a valid link".
bool mayLeaveProgram(const QUrl &url);

// An in-app path opens its route; an address on the service's own web host
// that is not a media file opens the route of its path (unless `open`);
// any other allowed address opens outside the program.
LinkDecision decideLink(const QString &address, const QString &webHost, bool open);

class LinkOpener
{
public:
    struct Hooks
    {
        std::function<void(const QString &route)> navigate;
        std::function<bool(const QUrl &url)> openExternal; // false: the platform could not open it
        std::function<void(const QString &message)> showError;
        QString webHost;
    };

    // Start-up installs the router, the platform opener and the message bar.
    static void setHooks(Hooks hooks);
    static const Hooks &hooks();

    // `notInApp` asks for an in-app web view; the program has none, so such
    // an address opens outside like any other.
    static void openLink(const QString &address, bool notInApp = false, bool open = false);

    // A WhatsApp conversation with the number: the application's address,
    // else the public web address with the error bar "whatsapp no installed".
    static void openwhatsapp(const QString &number, const QString &message = {});
    static QUrl whatsappAppLink(const QString &number, const QString &message);
    static QUrl whatsappWebLink(const QString &number, const QString &message);
};

// The link to share: the long link unless `shortLink`; otherwise the short
// link from the short-link service, with the loader shown while it is asked
// for, and the long link on any failure.
QCoro::Task<QString> buildDynamicLinks(QString description, QString image, QString title, QString longLink,
    bool shortLink, ShortLinks *service, QString apiKey);

// The program's short-link service, set by start-up.
ShortLinks *shortLinkService();
void setShortLinkService(ShortLinks *service);
