/*
 * Opens the chat about one of the two groups the group controller holds, the cart's or the
 * checkout's, and does nothing while there is no controller; only the cart group's opening is also
 * posted as a view.
 */
#include "CartActions.h"

#include "apps/chat/ChatApp.h"
#include "controllers/GroupController.h"
#include "core/messages/Detached.h"
#include "providers/ViewProvider.h"

namespace {

void countView(const QString &type, qint64 id)
{
    Json view = Json::object();
    view.set(u"type", Json(type));
    view.set(u"id", Json(QString::number(id)));
    startDetached(ViewProvider::instance().postView(std::move(view)), QStringLiteral("cart: a chat opened"));
}

} // namespace

void CartActions::chatAboutGroup() const
{
    const GroupController *groups = GroupController::instance();
    if (!groups)
        return;
    const Group &basket = groups->cartGroup();
    // A group without an id goes out as 0, in the posted view and in the chat alike.
    const qint64 id = basket.id.value_or(0);
    countView(QStringLiteral("chat_open_group"), id);
    ChatApp::openChat(QVariant::fromValue(basket), id, QStringLiteral("group"));
}

void CartActions::chatAboutCheckout() const
{
    const GroupController *groups = GroupController::instance();
    if (!groups)
        return;
    const Group &checkout = groups->checkoutGroup();
    ChatApp::openChat(QVariant::fromValue(checkout), checkout.id.value_or(0), QStringLiteral("group"));
}
