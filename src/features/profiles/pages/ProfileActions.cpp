/*
 * Carries out the profile pages' actions for QML: the invokable methods either start a coroutine
 * detached or hand the work to a controller. The controllers are held as guarded pointers and may
 * be null, so they are tested before use and the step that needs an absent one is skipped. The
 * message service, by contrast, is required and looked up when an action needs it. Deleting the
 * account ends in the same logoutNow() that a plain sign-out runs.
 */
#include "features/profiles/pages/ProfileActions.h"

#include "controllers/AuthController.h"
#include "controllers/SettingController.h"
#include "controllers/shop/ShopController.h"
#include "core/i18n/Translator.h"
#include "core/messages/Detached.h"
#include "core/messages/MessageService.h"
#include "core/messages/Navigation.h"
#include "features/location/controllers/LocationController.h"
#include "features/profiles/controllers/UserController.h"
#include "platform/ProgramServices.h"
#include "platform/kvstore/KvContainer.h"
#include "platform/kvstore/KvStore.h"
#include "providers/UserProvider.h"
#include "screens/NavController.h"
#include "services/BaseService.h"
#include "services/LanguageService.h"

#include <QLocale>
#include <QPointer>
#include <QQmlEngine>
#include <QUrl>

using namespace Qt::StringLiterals;

ProfileActions::ProfileActions(const ProgramServices &services, QObject *parent)
    : QObject(parent)
    , m_session(services.find<AuthController>())
    , m_users(services.find<UserController>())
    , m_places(services.find<LocationController>())
    , m_shops(services.find<ShopController>())
    , m_nav(services.find<NavController>())
    , m_server(services.find<UserProvider>())
{
}

ProfileActions *ProfileActions::create(QQmlEngine *engine, QJSEngine *)
{
    // Made without a parent, since the QML engine takes ownership of what a singleton's create()
    // returns.
    return new ProfileActions(ProgramServices::of(engine));
}

void ProfileActions::reloadUser()
{
    AuthController *auth = m_session;
    if (auth && !auth->isLoadingUser())
        startDetached(auth->loadUser(), u"Reloading the profile"_s);
}

void ProfileActions::chooseLanguage(const QString &code)
{
    startDetached(switchLanguage(code), u"Switching the language"_s);
}

QCoro::Task<> ProfileActions::switchLanguage(QString code)
{
    // Another code ends here silently, before it is stored, put into the user or sent.
    if (code != u"en" && code != u"fr")
        co_return;
    // Written as JSON text, so the stored value includes the quotes around the code.
    if (KvStore *store = BaseService::environment().store)
        if (KvContainer *box = store->container())
            box->write(u"language"_s, Json(code).dump());
    AuthController *auth = m_session;
    if (auth && auth->isLogged())
        auth->editUser([&code](User &u) { u.lang = code; });
    // The locale, "language" in its own container and the reference data
    // in the new language; the profile once the server has the user's new
    // language.
    QPointer<LanguageService> language(ProgramServices::findFor<LanguageService>(this));
    if (language)
        language->switchLanguageBeforeSending(code);
    // Taken after editUser() so that the record sent carries the new language. A guest sends a
    // default User.
    const Json user = auth && auth->isLogged() ? auth->user().toJson() : User().toJson();
    // Without the server the profile is reloaded as after a refused send.
    if (UserProvider *server = m_server) {
        auto posting = server->postUser(user);
        // The wait is for the order only: the profile must not be reloaded before the server has
        // answered. The answer itself is not looked at, so a refusal leads to the reload too.
        co_await posting;
    }
    if (language)
        language->reloadProfile();
}

void ProfileActions::logout()
{
    startDetached(
        logoutNow(m_session, m_nav, &ProgramServices::needFor<MessageService>(this)), u"Signing out"_s);
}

QCoro::Task<> ProfileActions::logoutNow(
    QPointer<AuthController> auth, QPointer<NavController> nav, MessageService *bars)
{
    if (!auth)
        co_return;
    LoaderHandle loader = bars->showLoader(true);
    auto leaving = auth->logout();
    co_await leaving;
    loader.close();
    // Tested only after the wait, because the pager may have gone during the sign-out; the session
    // is ended either way.
    if (nav)
        nav->moveToPage(0);
}

void ProfileActions::deleteAccount()
{
    startDetached(deleteAccountNow(), u"Deleting the account"_s);
}

QCoro::Task<bool> ProfileActions::deleteAccountNow()
{
    // These copies are taken before the first wait. After it the coroutine works on its locals
    // alone, so the sign-out still follows if this object is destroyed meanwhile; reading
    // m_session or m_nav further down would break that.
    QPointer<AuthController> auth = m_session;
    QPointer<NavController> nav = m_nav;
    MessageService *bars = &ProgramServices::needFor<MessageService>(this);
    LoaderHandle loader = bars->showLoader(false);
    // Without the server, no answer: said as a reply that never came.
    ApiResult<Done> reply;
    if (UserProvider *server = m_server) {
        auto deleting = server->deleteAccount();
        reply = co_await deleting;
    }
    loader.close();
    // The session ends only after the server has accepted the deletion; on a failure the person
    // stays signed in and can try again.
    if (!reply.ok()) {
        bars->showError(reply.offline()
                ? tr_(u"Error deleting account. Please try later"_s)
                : reply.errorMessage(tr_(u"An unknown error occurred. Please try later"_s)));
        co_return false;
    }
    auto leaving = logoutNow(auth, nav, bars);
    co_await leaving;
    co_return true;
}

// Both names are trimmed first, so spaces neither count towards the 3 characters nor hide a phone
// number: the name " 677 " with the phone "677" is refused. The display name is checked first, so
// when both names are wrong only its message appears. An empty phone never matches, as a name that
// short has already failed on length.
QString ProfileActions::invalidReason(const QString &name, const QString &firstname, const QString &phone)
{
    const QString number = phone.trimmed();
    const QString shown = name.trimmed();
    if (shown.size() < 3 || shown == number)
        return tr_(u"Invalid display name"_s);
    const QString first = firstname.trimmed();
    if (first.size() < 3 || first == number)
        return tr_(u"Invalid first name"_s);
    return {};
}

void ProfileActions::save()
{
    startDetached(saveNow(), u"Saving the profile"_s);
}

QCoro::Task<bool> ProfileActions::saveNow()
{
    AuthController *auth = m_session;
    if (!auth)
        co_return false;
    // The form's values are not passed in: they have to be in the session's user before save() is
    // called. The copy keeps the checked record and the sent one the same.
    const User user = auth->user();
    MessageService *bars = &ProgramServices::needFor<MessageService>(this);
    if (const QString why = invalidReason(user.name, user.firstname, user.phone); !why.isEmpty()) {
        bars->showError(why);
        co_return false;
    }
    LoaderHandle loader = bars->showLoader(true);
    // Stays a failed reply when there is no server, so the person sees an error and the result is
    // false.
    ApiResult<Done> reply;
    if (UserProvider *server = m_server) {
        auto posting = server->postUser(user.toJson());
        reply = co_await posting;
    }
    loader.close();
    if (!reply.ok()) {
        bars->showError(reply.errorMessage());
        co_return false;
    }
    co_return true;
}

void ProfileActions::pickAvatar(const QStringList &files)
{
    QStringList paths;
    for (const QString &file : files) {
        const QUrl url(file);
        // A URL with the file scheme is turned into its path. A plain path has no scheme, so it is
        // not taken for a local file URL and passes unchanged.
        paths.append(url.isLocalFile() ? url.toLocalFile() : file);
    }
    // Only the first picture goes on: each upload the server takes becomes the avatar, so further
    // ones would replace it in turn.
    if (!paths.isEmpty())
        if (UserController *users = m_users)
            users->uploadAvatar(paths.mid(0, 1));
}

void ProfileActions::loadShops()
{
    if (AuthController *auth = m_session)
        auth->getShopsFromServer();
    // The guest's next page of cities, if any: the list is not started again.
    if (LocationController *places = m_places)
        places->moreCities();
}

void ProfileActions::openShops()
{
    if (AuthController *auth = m_session)
        auth->loadUserData();
    // The shop pages match places against the cities: from their first page.
    if (LocationController *places = m_places)
        places->reloadCities();
    // Neither call above is awaited, so the page must cope with shops and cities that arrive after
    // it has opened.
    Navigation::to(u"/myshops"_s);
}

void ProfileActions::openShopList(const Shop &shop, const QString &list)
{
    // The name becomes part of the route below, so anything but these three is ignored.
    if (list != u"customers" && list != u"stocks" && list != u"histories")
        return;
    // Set before the navigation, so the customers' page finds its shop when it opens.
    if (list == u"customers")
        if (ShopController *shops = m_shops)
            shops->setCurrentShop(shop);
    // The id goes into both the path and the query: shop 12 with "stocks" opens
    // "/businesses/12/stocks?&shop_id=12".
    const QString id = QString::number(shop.id);
    Navigation::to(u"/businesses/"_s + id + u"/"_s + list + u"?&shop_id="_s + id);
}

#include "moc_ProfileActions.cpp"
