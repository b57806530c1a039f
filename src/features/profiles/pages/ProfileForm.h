#pragma once

#include "models/delivery/Country.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

class AuthController;
class QJSEngine;
class QQmlEngine;

// What the profile wizard's pages edit (one per engine; it holds nothing of
// its own): fields of the session user, each
// read from and written into the user in place, so a keystroke changes one
// field and nothing else (the session's write-back then stores the user).
class ProfileForm : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed)
    Q_PROPERTY(QString firstname READ firstname WRITE setFirstname NOTIFY changed)
    Q_PROPERTY(QString lastname READ lastname WRITE setLastname NOTIFY changed)
    Q_PROPERTY(QString about READ about WRITE setAbout NOTIFY changed)
    // "F", "M" or "X".
    Q_PROPERTY(QString gender READ gender WRITE setGender NOTIFY changed)
    // The user's country; an empty one (no name) while none is chosen.
    Q_PROPERTY(Country country READ country NOTIFY changed)

public:
    // Works on `session`; without one every field reads empty and no edit
    // is kept.
    explicit ProfileForm(AuthController *session, QObject *parent = nullptr);
    // The engine's one form, on the session of the engine's set.
    static ProfileForm *create(QQmlEngine *engine, QJSEngine *);

    QString name() const;
    void setName(const QString &value);
    QString firstname() const;
    void setFirstname(const QString &value);
    QString lastname() const;
    void setLastname(const QString &value);
    QString about() const;
    void setAbout(const QString &value);
    QString gender() const;
    void setGender(const QString &value);
    Country country() const;

    // The country picked in the details page becomes the user's country,
    // with its id, code and currency beside it.
    Q_INVOKABLE void chooseCountry(const Country &country);
    // The date picked in the birth-date page: the three numbers, the
    // in-memory date and the d/M/yyyy text.
    Q_INVOKABLE void chooseBirthDate(int year, int month, int day);

Q_SIGNALS:
    void changed();

private:
    AuthController *session() const;

    QPointer<AuthController> m_session;
};
