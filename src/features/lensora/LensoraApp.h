#pragma once

#include "models/catalogue/Photo.h"

#include <QObject>
#include <QPointer>
#include <QString>

class AuthController;
class FeedController;
class MessageService;
struct User;

// The photo search's entry: which face the camera icon shows, the photo and
// code searches it starts, and the consent it records. It keeps no state of
// its own: the session holds the consent and the search count, the feed's
// controller the search, and the feed search screen ("/feeds/search") the
// results.
class LensoraApp : public QObject
{
    Q_OBJECT
    // "signin", "access" or "photo" (see entryOf()).
    Q_PROPERTY(QString entry READ entry NOTIFY entryChanged)

public:
    struct Dependencies
    {
        AuthController *auth = nullptr;
        FeedController *feed = nullptr;
        MessageService *messages = nullptr;
    };

    explicit LensoraApp(Dependencies dependencies, QObject *parent = nullptr);

    // Signed in and at least one purchase, or early access (level 2).
    static bool eligible(const User &user);
    // Signed out: "signin"; signed in and not eligible: "access"; else "photo".
    static QString entryOf(bool signedIn, const User &user);
    QString entry() const;

    // One photo search of the feed: refused with a message for a person
    // signed out or not eligible; otherwise the search count goes up, the
    // feed's categories are emptied and the feed search opens on the photo.
    Q_INVOKABLE void search(const Photo &photo);
    // A feed search of a scanned code, as its text; the feed's filters stay.
    Q_INVOKABLE void searchCode(const QString &code);
    // "Accept" on the consent screen: the signed-in user's consent.
    Q_INVOKABLE void acceptTerms();

Q_SIGNALS:
    void entryChanged();

private:
    QPointer<AuthController> m_auth;
    QPointer<FeedController> m_feed;
    MessageService *m_messages = nullptr;
};
