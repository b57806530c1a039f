// What the signed-in person does through the session: wishes, follows,
// wills, their username and promo code, the code of whoever invited them,
// sharing their profile and asking for photo-search access. The lists
// themselves (addWish, addFollow, addWill) are kept by AuthController.cpp.

#include "controllers/AuthController.h"

#include "core/i18n/Translator.h"
#include "core/json/Json.h"
#include "core/json/JsonDoc.h"
#include "core/json/JsonError.h"
#include "core/messages/Detached.h"
#include "core/messages/MessageService.h"
#include "models/people/Follow.h"
#include "models/people/User.h"
#include "models/people/Will.h"
#include "models/people/Wish.h"
#include "platform/cloud/Analytics.h"
#include "platform/cloud/CloudSettings.h"
#include "platform/cloud/RemoteConfig.h"
#include "providers/FollowProvider.h"
#include "providers/UserProvider.h"
#include "services/LanguageService.h"

#include <QDebug>
#include <QPointer>
#include <QUrl>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// The server's answers to a new username or promo code: the accepted text
// itself, or one of these markers.
const QString takenMarker = u"@#EXIST"_s;
const QString refusedMarker = u"@#INVALID"_s;
const char *const tryAgain = "An error occurred. Try again";

QString languageCode(LanguageService *language)
{
    return language ? language->loadLanguageFromBox() : u"en"_s;
}

QString webBase()
{
    return CloudSettings::load().webBase();
}

// The referral link in the language `language` keeps.
QString referralLinkIn(LanguageService *language, const QString &promoCode)
{
    // The code is the person's own text: kept from reshaping the address.
    return webBase() + u"/r/"_s + QString::fromUtf8(QUrl::toPercentEncoding(promoCode)) + u"?&l="_s
        + languageCode(language);
}

// Hands the link to the share page, with the message that goes with it.
void shareLink(AuthController *session, const QString &link)
{
    // A short link is not asked for here, so the long link is the one shared.
    Q_EMIT session->shareRequested(
        link, tr_("Hey there! Please install QuorVel to see my wishes. @link", { { u"link"_s, link } }));
}

QCoro::Task<> shareAppLink(QPointer<AuthController> session, Analytics *analytics, LanguageService *language)
{
    if (analytics) {
        // Named first: g++ 12 cannot keep a braced temporary across co_await.
        QVariantMap parameters;
        parameters.insert(u"content_type"_s, u"App Link"_s);
        parameters.insert(u"item_id"_s, u"app"_s);
        parameters.insert(u"method"_s, u"profile"_s);
        auto logged = analytics->logEvent(u"share"_s, std::move(parameters));
        co_await logged;
    }
    if (!session)
        co_return;
    shareLink(session, webBase() + u"/?&l="_s + languageCode(language));
}

QCoro::Task<> postPromoterCode(const UserProvider &users, MessageService *messages, QString code)
{
    LoaderHandle loader = messages->showLoader(true);
    Json body = Json::object();
    body.set(u"referrer", Json(code));
    auto posting = users.postReferrer(std::move(body));
    const ApiResult<Done> reply = co_await posting;
    // Whatever the answer, the person is not bothered with it; a request that
    // got no answer leaves the (dismissible) loader for the person to close.
    if (!reply.offline())
        loader.close();
}

// A name the person claims (their promo code or their username): the server
// answers with the name itself when it is theirs now, or with a marker.
struct Claim
{
    QCoro::Task<ApiResult<QString>> (UserProvider::*post)(Json) const;
    QString key; // of the posted body
    QString value;
    const char *taken;
    const char *refused;
    std::function<void(AuthController *)> accepted;
};

QCoro::Task<> postClaim(
    const UserProvider &users, QPointer<AuthController> session, MessageService *messages, Claim claim)
{
    LoaderHandle loader = messages->showLoader(true);
    Json body = Json::object();
    body.set(claim.key, Json(claim.value));
    auto posting = (users.*claim.post)(std::move(body));
    const ApiResult<QString> reply = co_await posting;
    loader.close();
    if (!session)
        co_return;
    const QString answer = reply.ok() ? reply.value() : QString();
    // Every failure leaves the dialog open for another try.
    if (reply.ok() && answer == claim.value)
        claim.accepted(session);
    else if (reply.ok() && answer == takenMarker)
        messages->showError(tr_(claim.taken));
    else if (reply.ok() && answer == refusedMarker)
        messages->showError(tr_(claim.refused));
    else
        messages->showError(tr_(tryAgain));
}

QCoro::Task<> postLensoraRequest(const UserProvider &users, MessageService *messages)
{
    LoaderHandle loader = messages->showLoader(true);
    auto posting = users.postLensoraUserRequest(Json::object());
    const ApiResult<Done> reply = co_await posting;
    loader.close();
    // A refused or unanswered request must not read as sent.
    if (reply.ok())
        messages->showSuccess(
            tr_("Request sent successfully. We will let you know once your request is accepted."));
    else
        messages->showError(tr_(tryAgain));
}

} // namespace

QCoro::Task<std::optional<std::variant<Wish, SessionRefusal>>> AuthController::addToWishList(
    std::optional<qint64> collection, QString description, std::optional<qint64> objectId, bool status,
    QString type, std::optional<qint64> ownableId, QString ownableType, std::optional<qint64> variantId)
{
    if (type.isEmpty() || !objectId)
        co_return std::nullopt;
    QPointer<AuthController> self(this);
    const auto idOrNull = [](const std::optional<qint64> &id) { return id ? Json(*id) : Json(nullptr); };
    Json body = Json::object();
    body.set(u"type", Json(type));
    body.set(u"object", Json(*objectId));
    body.set(u"status", Json(status));
    body.set(u"description", Json(description));
    body.set(u"collection", idOrNull(collection));
    body.set(u"ownable_type", ownableType.isEmpty() ? Json(nullptr) : Json(ownableType));
    body.set(u"ownable_id", idOrNull(ownableId));
    body.set(u"variant_id", idOrNull(variantId));
    auto posting = users().postWish(std::move(body));
    const ApiResult<Wish> wish = co_await posting;
    // A refusal, and a reply that is no wish, both read as "not added"; the
    // caller shows the server's word.
    if (!wish.ok())
        co_return std::variant<Wish, SessionRefusal>(SessionRefusal { wish.errorMessage() });
    if (self) {
        self->addWish(wish.value());
        Q_EMIT self->wishFiled(wish.value());
    }
    const Wish added = wish.value();
    co_return added;
}

QCoro::Task<std::optional<std::variant<Follow, SessionRefusal>>> AuthController::follow(
    std::optional<qint64> targetId, bool status, QString type)
{
    if (type.isEmpty())
        co_return std::nullopt;
    QPointer<AuthController> self(this);
    Json body = Json::object();
    body.set(u"type", Json(type));
    body.set(u"type_id", targetId ? Json(*targetId) : Json());
    body.set(u"status", Json(status));
    auto posting = dependencies().follows->postFollow(std::move(body));
    const ApiResult<Follow> follow = co_await posting;
    if (!follow.ok())
        co_return std::variant<Follow, SessionRefusal>(SessionRefusal { follow.errorMessage() });
    if (self) {
        self->addFollow(follow.value());
        Q_EMIT self->followFiled(follow.value());
    }
    const Follow added = follow.value();
    co_return added;
}

QCoro::Task<std::variant<Will, SessionRefusal>> AuthController::createWill(qint64 wishId)
{
    QPointer<AuthController> self(this);
    Json body = Json::object();
    body.set(u"wish", Json(wishId));
    auto posting = users().postWill(std::move(body));
    const ApiResult<Will> will = co_await posting;
    if (!will.ok())
        co_return std::variant<Will, SessionRefusal>(SessionRefusal { will.errorMessage() });
    if (self)
        self->addWill(will.value());
    const Will added = will.value();
    co_return added;
}

void AuthController::referrer()
{
    Q_EMIT dialogRequested(u"referrer"_s);
}

void AuthController::savePromoterCode()
{
    Q_EMIT dialogClosed(u"referrer"_s);
    startDetached(
        postPromoterCode(users(), messages(), promoterCode()), u"Saving the inviter's code"_s, TellUser::Yes);
}

void AuthController::createReferrer()
{
    Q_EMIT dialogRequested(u"createReferrer"_s);
}

void AuthController::savePromoCode()
{
    const QString code = promoCode();
    auto claiming = postClaim(users(), QPointer<AuthController>(this), messages(),
        Claim { &UserProvider::postCreateReferrer, u"referrer"_s, code, "This code is already taken",
            "This code is not allowed", [code](AuthController *session) {
                Q_EMIT session->dialogClosed(u"createReferrer"_s);
                User user = session->user();
                user.promoCode = code;
                session->setUser(user);
                session->notifyListeners();
                // Shows the new code.
                session->shareProfile();
            } });
    startDetached(std::move(claiming), u"Claiming a promo code"_s, TellUser::Yes);
}

bool AuthController::isReferral() const
{
    const QString phone = user().phone;
    if (phone.size() <= 4)
        return false;
    RemoteConfig *config = remoteConfig();
    const QString countries = config ? config->getString(u"referral_countries"_s) : QString();
    return countries.contains(phone.left(3));
}

void AuthController::createUserName()
{
    setUsername(user().username);
    Q_EMIT dialogRequested(u"createUserName"_s);
}

void AuthController::saveUserName()
{
    const QString name = username();
    auto claiming = postClaim(users(), QPointer<AuthController>(this), messages(),
        Claim { &UserProvider::postCreateUsername, u"username"_s, name, "This @username is already taken",
            "This @username is not allowed", [name](AuthController *session) {
                User user = session->user();
                user.username = name;
                session->setUser(user);
                session->notifyListeners();
                Q_EMIT session->dialogClosed(u"createUserName"_s);
            } });
    startDetached(std::move(claiming), u"Claiming a username"_s, TellUser::Yes);
}

void AuthController::shareProfile()
{
    RemoteConfig *config = remoteConfig();
    const bool program = config && config->getBool(u"quorvel_referral_program"_s);
    if (isLogged() && program && isReferral()) {
        if (!user().promoCode.isEmpty())
            Q_EMIT dialogRequested(u"promoCode"_s);
        else
            createReferrer();
        return;
    }
    startDetached(shareAppLink(QPointer<AuthController>(this), analytics(), language()),
        u"Sharing the app link"_s, TellUser::Yes);
}

QString AuthController::referralLink(const QString &promoCode) const
{
    return referralLinkIn(language(), promoCode);
}

void AuthController::shareReferralLink()
{
    if (!user().promoCode.isEmpty())
        shareLink(this, referralLink(user().promoCode));
}

void AuthController::sendLensoraRequest()
{
    startDetached(
        postLensoraRequest(users(), messages()), u"Asking for photo-search access"_s, TellUser::Yes);
}
