#pragma once

#include "core/RecordListModel.h"
#include "models/people/User.h"
#include "platform/Singleton.h"

#include <QCoro/QCoroTask>
#include <QDate>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <optional>
#include <stdexcept>

class AuthController;
class UploadProvider;
class UserProvider;

// A user id that is not decimal text: the user's page shows its error screen.
class InvalidUserId : public std::invalid_argument
{
public:
    explicit InvalidUserId(const QString &id);
};

// Other people's profiles: the ones already looked up (kept in the "user"
// container under "users" across runs), the one shown on the user's page,
// and the page on screen of the profile wizard.
//
// One change signal, changed(), stands for every field. The wizard's page
// lives here for the whole run, so reopening the wizard comes back to the
// page it was left on.
class UserController : public QObject, public Singleton<UserController>
{
    Q_OBJECT
    Q_PROPERTY(RecordListModelBase *users READ usersModel CONSTANT)
    Q_PROPERTY(User user READ user NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    // Why the last lookup on the server gave no user: the server's message.
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(int pageCount READ pageCount NOTIFY changed)
    Q_PROPERTY(int tabIndex READ tabIndex NOTIFY changed)

public:
    struct Dependencies
    {
        // The session whose user an avatar upload edits; none: an uploaded
        // picture becomes nobody's avatar.
        AuthController *auth = nullptr;
        // The server's users; required.
        UserProvider *users = nullptr;
        // The avatars' uploads; required.
        UploadProvider *uploads = nullptr;
    };

    explicit UserController(Dependencies uses, QObject *parent = nullptr);
    ~UserController() override;

    AuthController *authController() const;

    // Start hook: restores "users" from the "user" container and from then on
    // writes the list back after every change.
    void onInit();

    const QList<User> &users() const { return m_users; }
    const User &user() const { return m_user; }
    bool loading() const { return m_loading; }
    QString error() const { return m_error; }
    int pageCount() const { return m_pageCount; }
    int tabIndex() const { return m_tabIndex; }

    // `users` as the views list them.
    RecordListModelBase *usersModel() { return &m_usersModel; }

    // The user with that id, from the users already looked up, else from the
    // server (GET "/users/<id>"); it becomes `user`. None without an id or
    // when the server gives no user. Throws InvalidUserId, before any
    // request, when `id` is not decimal text.
    QCoro::Task<std::optional<User>> getUser(std::optional<QString> id);
    // The user asked of the server whatever is kept (a refresh); it joins
    // the users looked up and becomes `user`. None when refused (`error`
    // then says why).
    QCoro::Task<std::optional<User>> fetchUser(qint64 id);
    // The entry with the same id is replaced in place, else `user` is appended.
    void addUser(const User &user);
    // The wizard's page on screen.
    Q_INVOKABLE void changeTabIndex(int index);
    // Sign-out: the profiles this person looked up and the one on screen
    // go, the stored list with them.
    void forget();

    // Uploads each picked picture in turn to "/users/"; every one that the
    // server takes becomes the session user's "avatar".
    Q_INVOKABLE void uploadAvatar(const QStringList &paths);
    QCoro::Task<> uploadAvatars(QStringList paths);

    // Birth-date rules of the profile forms, as {"year", "month", "day"} maps
    // for the views. A date is offered from 1 January 200 years back (73000
    // days) to 1 January 10 years back (3650 days); without one the field
    // starts 12 years back (4380 days).
    static QDate defaultBirthDate(QDate today);
    static QDate firstBirthDate(QDate today);
    static QDate lastBirthDate(QDate today);
    // The user's birth date from the three birth numbers when none is 0
    // (days and months past the end roll over), else none.
    static std::optional<QDate> birthDateOf(const User &user);

    // The date form's dates, as {"year", "month", "day"} maps: a JavaScript
    // date made from a QDate would fall on the day before west of UTC.
    Q_INVOKABLE QVariantMap initialBirthDate(const User &user) const;
    Q_INVOKABLE QVariantMap firstBirthDate() const;
    Q_INVOKABLE QVariantMap lastBirthDate() const;

    void notifyListeners();

Q_SIGNALS:
    void changed();
    // `users` changed: the watcher stores the list.
    void usersChanged();

private:
    void storeUsers() const;

    AuthController *m_auth = nullptr;
    UserProvider *m_provider;
    UploadProvider *m_uploads;
    QList<User> m_users;
    RecordListModel<User> m_usersModel;
    User m_user;
    QString m_error;
    bool m_loading = false;
    int m_pageCount = 5;
    int m_tabIndex = 0;
    bool m_watching = false;
    // Counts sign-outs: a lookup that lands after one is dropped.
    quint64 m_session = 0;
};
