#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class AuthController;
class WillProvider;
struct Wish;

// The on/off state and count behind the wish, offer and follow toggles. A
// tap flips both at once, before the server answers, and sends the change;
// when the server refuses, the toggle shows what it showed before the tap
// and the server's word. A signed-out user's tap opens the onboarding and
// changes nothing.
//
// `kind` names the request: "wish" (a product or collection, `type` being
// "product" or "collection"; an empty type flips on screen only), "will" (an
// offer on a wish) or "follow" (`type` "shop", "category", "promotion",
// "user" or "type"). The record is handed with take(); its state is read
// once, and again only when another record (another id) is handed, as a
// reused grid cell does.
class EngagementToggle : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString kind MEMBER m_kind NOTIFY kindChanged)
    Q_PROPERTY(QString type MEMBER m_type NOTIFY kindChanged)
    // Whether a signed-in tap may send anything (the viewer's own profile
    // may not be followed).
    Q_PROPERTY(bool allowed MEMBER m_allowed NOTIFY kindChanged)
    Q_PROPERTY(bool on READ on NOTIFY changed)
    Q_PROPERTY(int count READ count NOTIFY changed)
    // A request of this toggle is on its way.
    Q_PROPERTY(bool busy READ busy NOTIFY changed)

public:
    explicit EngagementToggle(QObject *parent = nullptr);

    bool on() const { return m_on; }
    int count() const { return m_count; }
    bool busy() const { return m_pending > 0; }

    // A shop, category, promotion or user (follow), a product or collection
    // (wish), or a wish (will).
    Q_INVOKABLE void take(const QVariant &record);
    // The tap.
    Q_INVOKABLE void toggle();
    // True for a signed-in user; otherwise the onboarding opens (a toggle
    // that confirms first asks this before its question).
    Q_INVOKABLE bool signedIn();

    // Takes the session that sends the changes, and the offers' provider,
    // from the engine that made the toggle.
    void classBegin() override;
    void componentComplete() override { }

Q_SIGNALS:
    void kindChanged();
    void changed();
    // The onboarding was opened for a signed-out user.
    void signInOpened();
    // The server took a wish: made (`on`) or taken back.
    void wished(const Wish &wish, bool on);

private:
    struct Read
    {
        bool known = false;
        qint64 id = 0;
        bool on = false;
        qint64 count = 0;
    };
    static Read read(const QVariant &record);
    void send(bool wanted);
    // The tap that made `wanted` was refused: what it changed goes back.
    void refused(bool wanted, qint64 id, const QString &message);

    QPointer<AuthController> m_session;
    WillProvider *m_wills = nullptr;
    QString m_kind;
    QString m_type;
    bool m_allowed = true;
    bool m_taken = false;
    qint64 m_id = 0;
    bool m_on = false;
    int m_count = 0;
    int m_pending = 0;
};
