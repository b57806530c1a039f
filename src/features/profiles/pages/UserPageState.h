#pragma once

#include "core/RecordListModel.h"
#include "models/people/User.h"
#include "models/people/Wish.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

#include <memory>

class UserController;
class ViewProvider;
class WishController;

// What another person's page shows of its person: loading, the person, or
// why they cannot be shown (a route id that is no number, the server's
// refusal).
class UserPageState : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString userId READ userId WRITE setUserId NOTIFY changed)
    // "loading", "loaded" or "failed".
    Q_PROPERTY(QString status READ status NOTIFY changed)
    Q_PROPERTY(User user READ user NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    // The person's wishes loaded so far.
    Q_PROPERTY(RecordListModelBase *wishes READ wishesModel CONSTANT)

public:
    explicit UserPageState(QObject *parent = nullptr);

    QString userId() const { return m_userId; }
    void setUserId(const QString &id);
    QString status() const { return m_status; }
    User user() const { return m_user; }
    QString title() const { return m_title; }
    QString message() const { return m_message; }

    // The person, from the people looked up before when known.
    Q_INVOKABLE void load();
    // The person again from the server, and their wishes from the first page.
    Q_INVOKABLE void refresh();
    QCoro::Task<> loadNow(bool fromServer);
    // The next page of the person's wishes, unless one loads or none is left.
    Q_INVOKABLE void moreWishes();
    RecordListModelBase *wishesModel() const { return m_wishes.get(); }

    // The people, their wishes and the views counted: those of the engine
    // that made the page (or of the set handed to the object itself).
    void classBegin() override;
    void componentComplete() override { }

Q_SIGNALS:
    void changed();

private:
    void fail(const QString &message);

    QString m_userId;
    QString m_status = QStringLiteral("loading");
    User m_user;
    QString m_title;
    QString m_message;
    std::unique_ptr<RecordListModel<Wish>> m_wishes;
    QPointer<UserController> m_userController;
    QPointer<WishController> m_wishController;
    ViewProvider *m_views = nullptr;
};
