/*
 * Carries out the actions of the profile page: language, sign-out, account deletion, saving,
 * avatar and shop pages. Actions that wait for the server are started detached and return at once;
 * their work sits in coroutines such as saveNow() and deleteAccountNow(), whose bool result tells
 * an awaiting caller how it went. The user comes from AuthController, and failed saves and
 * deletions are shown through MessageService. A successful deletion goes through the same sign-out
 * as logout().
 */
#include "pages/profile/ProfileActions.h"

#include "controllers/AuthController.h"
#include "controllers/LocationController.h"
#include "controllers/SettingController.h"
#include "controllers/ShopController.h"
#include "controllers/UserController.h"
#include "core/i18n/Translator.h"
#include "core/messages/Detached.h"
#include "core/messages/MessageService.h"
#include "core/messages/Navigation.h"
#include "platform/kvstore/KvContainer.h"
#include "platform/kvstore/KvStore.h"
#include "providers/UserProvider.h"
#include "screens/NavController.h"
#include "services/BaseService.h"
#include "services/LanguageService.h"

#include <QLocale>
#include <QPointer>
#include <QUrl>

using namespace Qt::StringLiterals;

ProfileActions::ProfileActions(QObject *parent)
    : QObject(parent)
{
}

void ProfileActions::reloadUser()
{
    AuthController *auth = AuthController::instance();
    // A reload that is already running is not started a second time.
    if (auth && !auth->isLoadingUser())
        startDetached(auth->loadUser(), u"Reloading the profile"_s);
}

void ProfileActions::chooseLanguage(const QString &code)
{
    startDetached(switchLanguage(code), u"Switching the language"_s);
}

// `code` is taken by value because the coroutine goes on after chooseLanguage() has returned, when
// a reference to its argument could dangle.
QCoro::Task<> ProfileActions::switchLanguage(QString code)
{
    // Any other code ends here, before anything is stored or sent.
    if (code != u"en" && code != u"fr")
        co_return;
    if (KvStore *store = BaseService::environment().store)
        if (KvContainer *box = store->container())
            box->write(u"language"_s, Json(code).dump());
    AuthController *auth = AuthController::instance();
    // The session's user is edited before it is turned into JSON below, so the posted record
    // carries the new code.
    if (auth && auth->isLogged())
        auth->editUser([&code](User &u) { u.lang = code; });
    // The locale, "language" in its own container and the reference data
    // in the new language; the profile once the server has the user's new
    // language.
    QPointer<LanguageService> language(LanguageService::instance());
    if (language)
        language->switchLanguageBeforeSending(code);
    const Json user = auth && auth->isLogged() ? auth->user().toJson() : User().toJson();
    auto posting = UserProvider::instance().postUser(user);
    co_await posting;
    if (language)
        language->reloadProfile();
}

void ProfileActions::logout()
{
    startDetached(logoutNow(), u"Signing out"_s);
}

QCoro::Task<> ProfileActions::logoutNow()
{
    AuthController *auth = AuthController::instance();
    if (!auth)
        co_return;
    LoaderHandle loader = MessageService::instance()->showLoader(true);
    auto leaving = auth->logout();
    co_await leaving;
    // The loader is closed before the page changes, so it does not stay over the first page.
    loader.close();
    co_await afterLogout();
}

QCoro::Task<> ProfileActions::afterLogout()
{
    if (NavController *nav = NavController::instance())
        nav->moveToPage(0);
    co_return;
}

void ProfileActions::deleteAccount()
{
    startDetached(deleteAccountNow(), u"Deleting the account"_s);
}

QCoro::Task<bool> ProfileActions::deleteAccountNow()
{
    MessageService *bars = MessageService::instance();
    LoaderHandle loader = bars->showLoader(false);
    auto deleting = UserProvider::instance().deleteAccount();
    const ApiResult<Done> reply = co_await deleting;
    // Closed before either outcome: an error is not shown under the loader, and logoutNow() opens
    // one of its own.
    loader.close();
    if (!reply.ok()) {
        bars->showError(reply.offline()
                ? tr_(u"Error deleting account. Please try later"_s)
                : reply.errorMessage(tr_(u"An unknown error occurred. Please try later"_s)));
        co_return false;
    }
    // Reached only after the server accepted the deletion; a refused one leaves the user signed
    // in.
    co_await logoutNow();
    co_return true;
}

// Returns the first problem found, or an empty string when the names are acceptable. Lengths count
// after trimming, so " Al " has 2 characters and fails the minimum of 3. A name equal to the phone
// number is refused too: "5550100 " with phone "5550100" is invalid.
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
    AuthController *auth = AuthController::instance();
    if (!auth)
        co_return false;
    // A copy, so the check and the posted JSON work on the same state of the user.
    const User user = auth->user();
    MessageService *bars = MessageService::instance();
    if (const QString why = invalidReason(user.name, user.firstname, user.phone); !why.isEmpty()) {
        bars->showError(why);
        co_return false;
    }
    LoaderHandle loader = bars->showLoader(true);
    auto posting = UserProvider::instance().postUser(user.toJson());
    const ApiResult<Done> reply = co_await posting;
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
        paths.append(url.isLocalFile() ? url.toLocalFile() : file);
    }
    // Only the first file is uploaded, still passed as a list; an empty choice uploads nothing.
    if (!paths.isEmpty())
        if (UserController *users = UserController::instance())
            users->uploadAvatar(paths.mid(0, 1));
}

void ProfileActions::loadShops()
{
    if (AuthController *auth = AuthController::instance())
        auth->getShopsFromServer();
    // The guest's next page of cities, if any: the list is not started again.
    if (LocationController *places = LocationController::instance())
        places->moreCities();
}

void ProfileActions::openShops()
{
    if (AuthController *auth = AuthController::instance())
        auth->loadUserData();
    // The shop pages match places against the cities: from their first page.
    if (LocationController *places = LocationController::instance())
        places->reloadCities();
    Navigation::to(u"/myshops"_s);
}

void ProfileActions::openShopList(const Shop &shop, const QString &list)
{
    // Only these three names may become part of the route; anything else is ignored.
    if (list != u"customers" && list != u"stocks" && list != u"histories")
        return;
    // The customers list also needs its shop set as the current one before the page opens.
    if (list == u"customers")
        if (ShopController *shops = ShopController::instance())
            shops->setCurrentShop(shop);
    // Shop 12 with "stocks" leads to "/businesses/12/stocks?&shop_id=12".
    const QString id = QString::number(shop.id);
    Navigation::to(u"/businesses/"_s + id + u"/"_s + list + u"?&shop_id="_s + id);
}
