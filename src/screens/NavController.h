#pragma once

#include "models/catalogue/Product.h"
#include "models/people/User.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>

class FeedController;
class KvContainer;
class LinkPreviewFetcher;
class MessageService;
class QQmlEngine;
class QJSEngine;
class WishController;

// Tab state of the home screen: which tab is open and whether the bottom bar
// shows. The screen only shows this state and forwards gestures here. The tab
// is kept under "tabIndex" in the container "nav", so the next start opens
// on the tab the user left. It also turns a link to a product on another
// site into the draft of a new product.
class NavController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int tabIndex READ tabIndex WRITE setTabIndex NOTIFY changed)
    Q_PROPERTY(bool isBottomBarVisible READ isBottomBarVisible NOTIFY changed)
    // The application's badge: cleared whenever the chat tab shows.
    Q_PROPERTY(int badgeCount READ badgeCount WRITE setBadgeCount NOTIFY changed)

public:
    enum ScrollDirection { TowardsEnd, TowardsStart };
    Q_ENUM(ScrollDirection)

    struct Dependencies
    {
        // "nav"; none: nothing is kept.
        KvContainer *box = nullptr;
        // The market and wishes tabs have pagers of their own.
        FeedController *feed = nullptr;
        WishController *wishes = nullptr;
        MessageService *messages = nullptr; // required
        // What reads another site's page for a draft; required.
        LinkPreviewFetcher *previews = nullptr;
        // The signed-in user, whose id and currency a draft takes.
        std::function<User()> user = {};
        // Makes the draft the product the product page shows.
        std::function<void(const Product &)> setProduct = {};
        // Links of the service itself: its web host and the short-link domain.
        QString webHost = {};
        QString shortLinkDomain = {};
    };

    explicit NavController(Dependencies uses, QObject *parent = nullptr);
    ~NavController() override;

    // The one start-up made; null before (and in a test that made none).
    static NavController *instance();
    static void setInstance(NavController *nav);
    static NavController *create(QQmlEngine *, QJSEngine *);

    void onInit() { }

    int tabIndex() const { return m_tabIndex; }
    void setTabIndex(int index);
    bool isBottomBarVisible() const { return m_barVisible; }
    int badgeCount() const { return m_badge; }
    void setBadgeCount(int count);

    // A tap on a bar item: the tab shows, and a second tap on Market or
    // Wishes brings that tab's own pager back to its first list.
    Q_INVOKABLE void barItemChangedIndex(int index);
    // The page view settled on another page after a swipe.
    Q_INVOKABLE void changeTabIndex(int index);
    // Moves the home pager (sign-out: the market; a shop saved: the profile).
    Q_INVOKABLE void moveToPage(int index);
    Q_INVOKABLE void toggleVisibility();
    // Scrolling a page towards its end hides the bar, back towards the start shows it.
    Q_INVOKABLE void updateVisibility(NavController::ScrollDirection direction);

    // A link to a page of another site becomes the draft of a new product,
    // opened on the product page; links of the service itself are left
    // alone. False when nothing was opened.
    QCoro::Task<bool> loadFromUrl(QString link);
    Q_INVOKABLE void openLink(const QString &link);
    // Whether `link` points at the service itself.
    bool isOwnLink(const QString &link) const;
    // The draft a link's preview makes.
    static Product draftFrom(const QString &link, const std::optional<QString> &title,
        const std::optional<QString> &description, const std::optional<QString> &image,
        const std::optional<QString> &video, const User &user, qint64 micros);

    // Asks the view that hosts it to show the paste-a-link dialog.
    void requestLinkDialog() { Q_EMIT linkDialogRequested(); }

Q_SIGNALS:
    void changed();
    void linkDialogRequested();

private:
    void select(int index);
    void store() const;
    MessageService *messages() const;

    Dependencies m_uses;
    QPointer<KvContainer> m_box;
    int m_tabIndex = 0;
    bool m_barVisible = true;
    int m_badge = 0;
};
