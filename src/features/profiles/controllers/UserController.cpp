#include "features/profiles/controllers/UserController.h"

#include "controllers/AuthController.h"
#include "controllers/ContainerKeys.h"
#include "core/Numbers.h"
#include "core/Required.h"
#include "core/Upsert.h"
#include "core/json/JsonDoc.h"
#include "core/json/JsonError.h"
#include "core/json/StoredJson.h"
#include "core/messages/Detached.h"
#include "platform/kvstore/KvContainer.h"
#include "platform/kvstore/KvStore.h"
#include "platform/media/LocalFiles.h"
#include "providers/UploadProvider.h"
#include "providers/UserProvider.h"
#include "services/BaseService.h"

#include <QDebug>
#include <QJsonDocument>
#include <QPointer>
#include <QRegularExpression>

namespace {

const QString &kContainer = Containers::user;
const QString &kUsers = ContainerKeys::users;

KvContainer *usersContainer()
{
    KvStore *store = BaseService::environment().store;
    return store ? store->container(kContainer) : nullptr;
}

QVariantMap dateMap(QDate date)
{
    return { { QStringLiteral("year"), date.year() }, { QStringLiteral("month"), date.month() },
        { QStringLiteral("day"), date.day() } };
}
} // namespace

InvalidUserId::InvalidUserId(const QString &id)
    : std::invalid_argument(QStringLiteral("not a user id: \"%1\"").arg(id).toStdString())
{
}

UserController::UserController(Dependencies uses, QObject *parent)
    : QObject(parent)
    , m_auth(uses.auth)
    , m_provider(required(uses.users, "UserController::users"))
    , m_uploads(required(uses.uploads, "UserController::uploads"))
    , m_usersModel([](const User &u) { return u.id; })
{
    connect(this, &UserController::usersChanged, this, [this] { m_usersModel.assign(m_users); });
}

UserController::~UserController() { }

void UserController::onInit()
{
    // An unreadable list leaves the users as they are; it is written anew on the next change.
    if (std::optional<QList<User>> restored
        = storedList<User>(usersContainer(), kUsers, BadEntry::DropsList)) {
        m_users = std::move(*restored);
        m_usersModel.assign(m_users);
    }
    if (!m_watching) {
        m_watching = true;
        connect(this, &UserController::usersChanged, this, &UserController::storeUsers);
    }
}

void UserController::notifyListeners()
{
    Q_EMIT changed();
}

void UserController::storeUsers() const
{
    KvContainer *box = usersContainer();
    if (!box)
        return;
    box->write(kUsers, jsonArrayOf(m_users).dump());
}

QCoro::Task<std::optional<User>> UserController::getUser(std::optional<QString> id)
{
    if (!id)
        co_return std::nullopt;
    const std::optional<qint64> userId = wholeFromText(*id);
    if (!userId)
        throw InvalidUserId(*id);

    for (const User &known : std::as_const(m_users)) {
        if (known.id == *userId) {
            m_user = known;
            notifyListeners();
            // A copy: the task library moves from a non-local named in co_return.
            const User shown = m_user;
            co_return shown;
        }
    }

    auto fetching = fetchUser(*userId);
    const std::optional<User> fetched = co_await fetching;
    co_return fetched;
}

QCoro::Task<std::optional<User>> UserController::fetchUser(qint64 userId)
{
    QPointer<UserController> self(this);
    const quint64 session = m_session;
    m_loading = true;
    m_error.clear();
    notifyListeners();
    auto request = m_provider->getUser(userId);
    const ApiResult<User> reply = co_await request;
    if (!self)
        co_return std::nullopt;
    // Asked for by someone who has signed out since: not for the next person.
    if (session != m_session)
        co_return std::nullopt;
    m_loading = false;
    if (!reply.ok()) {
        m_error = reply.errorMessage();
        notifyListeners();
        co_return std::nullopt;
    }
    const User fetched = reply.value();
    // A lookup of the same id that answered first has added it already: keep one entry.
    addUser(fetched);
    m_user = fetched;
    notifyListeners();
    co_return fetched;
}

void UserController::addUser(const User &user)
{
    upsertById(m_users, user);
    Q_EMIT usersChanged();
    notifyListeners();
}

void UserController::forget()
{
    ++m_session;
    m_users.clear();
    m_user = User();
    m_error.clear();
    m_loading = false;
    Q_EMIT usersChanged();
    // Written even when nothing was looked up in this run: the stored list
    // may be an earlier run's.
    storeUsers();
    notifyListeners();
}

void UserController::changeTabIndex(int index)
{
    m_tabIndex = index;
    notifyListeners();
}

void UserController::uploadAvatar(const QStringList &paths)
{
    for (const QString &path : paths)
        LocalFiles::noteOwn(path); // the view's file dialog picked them
    // Runs on its own; the avatar is set whenever the server answers.
    auto run = [](QPointer<UserController> self, QStringList files) -> QCoro::Task<> {
        if (!self)
            co_return;
        // Named first: a temporary inside co_await is destroyed twice by g++ 12.
        auto uploads = self->uploadAvatars(std::move(files));
        co_await uploads;
    };
    startDetached(
        run(QPointer<UserController>(this), paths), QStringLiteral("Uploading the avatar"), TellUser::Yes);
}

QCoro::Task<> UserController::uploadAvatars(QStringList paths)
{
    QPointer<UserController> self(this);
    for (const QString &path : paths) {
        auto upload = m_uploads->imageUpload(path, QStringLiteral("/users/"));
        const std::optional<Photo> photo = co_await upload;
        if (!self)
            co_return;
        if (!photo || !photo->url || photo->url->isEmpty())
            continue; // the upload has shown its own message
        if (AuthController *auth = authController())
            auth->editUser([&](User &u) { u.avatar = *photo->url; });
    }
}

AuthController *UserController::authController() const
{
    return m_auth;
}

QDate UserController::defaultBirthDate(QDate today)
{
    return today.addDays(-4380);
}

QDate UserController::firstBirthDate(QDate today)
{
    return QDate(today.addDays(-73000).year(), 1, 1);
}

QDate UserController::lastBirthDate(QDate today)
{
    return QDate(today.addDays(-3650).year(), 1, 1);
}

std::optional<QDate> UserController::birthDateOf(const User &user)
{
    if (user.yearOfBirth == 0 || user.monthOfBirth == 0 || user.dayOfBirth == 0)
        return std::nullopt;
    User derived = user;
    derived.dob.reset();
    derived.deriveBirthDate();
    return derived.dob;
}

QVariantMap UserController::initialBirthDate(const User &user) const
{
    return dateMap(birthDateOf(user).value_or(defaultBirthDate(QDate::currentDate())));
}

QVariantMap UserController::firstBirthDate() const
{
    return dateMap(firstBirthDate(QDate::currentDate()));
}

QVariantMap UserController::lastBirthDate() const
{
    return dateMap(lastBirthDate(QDate::currentDate()));
}

#include "moc_UserController.cpp"
