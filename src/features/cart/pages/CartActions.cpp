/*
 * Opens a chat about the basket's group or the checkout's group, both taken from GroupController;
 * only the basket's chat is also reported through ViewProvider.
 */
#include "CartActions.h"

#include "core/messages/Detached.h"
#include "features/cart/controllers/GroupController.h"
#include "features/chat/ChatApp.h"
#include "platform/Log.h"
#include "platform/ProgramServices.h"
#include "providers/ViewProvider.h"

#include <QDebug>

namespace {

// Sends the count detached, so the chat opens without waiting for it. With no provider it only
// logs.
void countView(ViewProvider *views, const QString &type, qint64 id)
{
    if (!views) {
        qCWarning(lcPages).noquote() << QStringLiteral("cart: a chat opened, not counted: no server");
        return;
    }
    Json view = Json::object();
    view.set(u"type", Json(type));
    view.set(u"id", Json(QString::number(id)));
    startDetached(views->postView(std::move(view)), QStringLiteral("cart: a chat opened"));
}

} // namespace

// Does nothing when no GroupController is registered.
void CartActions::chatAboutGroup() const
{
    const ProgramServices &services = ProgramServices::of(this);
    const GroupController *groups = services.find<GroupController>();
    if (!groups)
        return;
    const Group &basket = groups->cartGroup();
    // A group without an id is counted and opened with id 0.
    const qint64 id = basket.id.value_or(0);
    countView(services.find<ViewProvider>(), QStringLiteral("chat_open_group"), id);
    ChatApp::openChat(this, QVariant::fromValue(basket), id, QStringLiteral("group"));
}

// Passes the checkout group with the same "group" kind, but counts no view.
void CartActions::chatAboutCheckout() const
{
    const GroupController *groups = ProgramServices::of(this).find<GroupController>();
    if (!groups)
        return;
    const Group &checkout = groups->checkoutGroup();
    ChatApp::openChat(this, QVariant::fromValue(checkout), checkout.id.value_or(0), QStringLiteral("group"));
}

#include "moc_CartActions.cpp"
