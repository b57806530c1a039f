/*
 * Loads the person named by a route id, moves the page between loading, loaded and failed, and
 * lists that person's wishes. classBegin finds the controllers, then load or refresh starts
 * loadNow, which asks getUser or fetchUser. Wish requests return nothing to this class: the wish
 * controller emits changed and the list is copied from it again. A person already shown stays on
 * the page while a refresh runs.
 */
#include "features/profiles/pages/UserPageState.h"

#include "core/Numbers.h"
#include "core/i18n/Translator.h"
#include "core/messages/Detached.h"
#include "core/messages/MessageService.h"
#include "features/profiles/controllers/UserController.h"
#include "features/wishes/controllers/WishController.h"
#include "platform/ProgramServices.h"
#include "providers/ViewProvider.h"

#include <QPointer>

using namespace Qt::StringLiterals;

UserPageState::UserPageState(QObject *parent)
    : QObject(parent)
    , m_wishes(std::make_unique<RecordListModel<Wish>>([](const Wish &w) { return w.id; }))
{
}

void UserPageState::classBegin()
{
    const ProgramServices &set = ProgramServices::of(this);
    m_userController = set.find<UserController>();
    m_views = set.find<ViewProvider>();
    m_wishController = set.find<WishController>();
    // The raw pointer can be captured because the same object is the sender: the connection ends
    // when it is destroyed.
    if (WishController *wishes = m_wishController)
        connect(wishes, &WishController::changed, this, [this, wishes] {
            // Before the first success m_user is a blank User, so changes are ignored until a
            // person is loaded.
            if (m_status == u"loaded")
                m_wishes->assign(wishes->userWishes(m_user));
        });
}

void UserPageState::setUserId(const QString &id)
{
    // Only the id is stored here; the page has to call load or refresh to show the new person.
    if (id == m_userId)
        return;
    m_userId = id;
    Q_EMIT changed();
}

void UserPageState::fail(const QString &message)
{
    m_status = u"failed"_s;
    m_title = tr_(u"User not found"_s);
    m_message = message;
    Q_EMIT changed();
}

void UserPageState::load()
{
    startDetached(loadNow(false), u"Loading a user's page"_s);
}

void UserPageState::refresh()
{
    startDetached(loadNow(true), u"Refreshing a user's page"_s);
}

QCoro::Task<> UserPageState::loadNow(bool fromServer)
{
    QPointer<UserPageState> self(this);
    QPointer<UserController> users = m_userController;
    // The route id is text: "abc" and "0" both end in the failed state without a request.
    const std::optional<qint64> id = wholeFromText(m_userId);
    if (!users || !id || *id <= 0) {
        fail(tr_(u"The profile you are trying see could not load. Please try again."_s));
        co_return;
    }
    // Read before the status changes below, since the error handling, the view count and the
    // wishes request all depend on it.
    const bool first = m_status != u"loaded";
    if (first) {
        m_status = u"loading"_s;
        Q_EMIT changed();
    }
    // A refresh asks the server; the first showing takes a person known before.
    std::optional<User> found;
    if (fromServer) {
        auto fetching = users->fetchUser(*id);
        found = co_await fetching;
    } else {
        auto getting = users->getUser(m_userId);
        found = co_await getting;
    }
    // The page or the controller may be destroyed during the wait, so no member is touched before
    // this test.
    if (!self || !users)
        co_return;
    if (!found) {
        // A refused refresh keeps the person shown and says why.
        if (!first) {
            ProgramServices::needFor<MessageService>(this).showError(users->error());
            co_return;
        }
        fail(users->error().isEmpty()
                ? tr_(u"The profile you are trying see could not load. Please try again."_s)
                : users->error());
        co_return;
    }
    m_user = *found;
    m_status = u"loaded"_s;
    Q_EMIT changed();
    WishController *wishes = m_wishController;
    // Counts a view for the first showing, not for a refresh of a page already loaded.
    if (first && m_views) {
        Json view = Json::object();
        view.set(u"type", Json(u"user"_s));
        view.set(u"id", Json(m_userId));
        startDetached(m_views->postView(std::move(view)), u"Recording a view"_s);
    }
    if (!wishes)
        co_return;
    // Shows the wishes already held while the server is being asked for more.
    m_wishes->assign(wishes->userWishes(m_user));
    if (fromServer || first) {
        // The pagination is reset before the request, which takes no page of its own, so that the
        // wishes start again from the first page.
        wishes->setUserPagination(Pagination());
        auto paging = wishes->getUserWishesFromServer(*id);
        co_await paging;
    }
}

void UserPageState::moreWishes()
{
    WishController *wishes = m_wishController;
    // The loading test keeps quick scrolling from starting a second request beside the first.
    if (m_status != u"loaded" || !wishes || wishes->loadingUserWishes())
        return;
    startDetached(wishes->getUserWishesFromServer(m_user.id), u"Loading a user's wishes"_s);
}

#include "moc_UserPageState.cpp"
