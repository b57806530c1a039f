/*
 * Works out a reduced price for the cart or group of the current conversation and turns it into a
 * chat message. Starting the form copies the conversation, its amount and its currency, and later
 * steps work from that copy. Each change of the reduction's type or text recalculates price and
 * error together, and sending relies on that stored result without calculating again.
 */
#include "features/chat/controllers/DiscountForm.h"
#include "core/json/JsonIn.h"

#include "core/i18n/Translator.h"
#include "features/chat/controllers/ChatComposer.h"
#include "features/chat/controllers/ChatController.h"
#include "features/chat/controllers/MessageController.h"
#include "platform/ProgramServices.h"

using namespace Qt::StringLiterals;

DiscountForm::DiscountForm(QObject *parent)
    : DiscountForm(nullptr, parent)
{
}

DiscountForm::DiscountForm(ChatController *chats, QObject *parent)
    : QObject(parent)
    , m_chats(chats)
{
}

ChatController *DiscountForm::chats() const
{
    // The guarded pointer turns null once its controller is destroyed; the program's services are
    // then asked on each call, and the answer is not kept.
    return m_chats ? m_chats.data() : ProgramServices::of(this).find<ChatController>();
}

void DiscountForm::setPage(MessageController *page)
{
    if (m_page != page) {
        m_page = page;
        Q_EMIT changed();
    }
}

void DiscountForm::start()
{
    ChatController *c = chats();
    if (!c)
        return;
    // A copy: a later change of the controller's current conversation reaches the form only
    // through another start.
    m_chat = c->chat();
    // Cleared first, so a conversation with neither cart nor group does not keep the amount and
    // currency of the previous one.
    m_originalPrice = 0;
    m_currency.clear();
    if (m_chat.type == u"cart" && m_chat.cart) {
        m_originalPrice = m_chat.cart->getTotal();
        m_currency = m_chat.cart->currencyCode;
    } else if (m_chat.type == u"group" && m_chat.group) {
        m_originalPrice = m_chat.group->getCartsTotal();
        m_currency = m_chat.group->currencyCode;
    }
    calculate();
}

void DiscountForm::setReductionType(const QString &type)
{
    // Anything but "percentage" becomes "amount", so the calculation and the proposal meet only
    // these two values.
    m_type = type == u"percentage" ? type : u"amount"_s;
    calculate();
}

void DiscountForm::setReductionText(const QString &text)
{
    // Kept as typed, even when it cannot be read, so the field does not change under the user;
    // only the calculation trims it.
    m_text = text;
    calculate();
}

void DiscountForm::setComment(const QString &comment)
{
    if (m_comment != comment) {
        m_comment = comment;
        Q_EMIT changed();
    }
}

void DiscountForm::calculate()
{
    m_error.clear();
    // Blank text counts as a reduction of 0 and not as an error.
    const QString typed = m_text.trimmed();
    // Read as every amount is: "inf" and "nan" are no number.
    const std::optional<double> typedNumber
        = typed.isEmpty() ? std::optional<double>(0) : decimalFromText(typed);
    m_reduction = typedNumber.value_or(0);
    if (!typedNumber) {
        m_reduction = 0;
        m_error = tr_("Please enter a number.");
    } else if (m_reduction < 0) {
        m_error = tr_("The reduction cannot be negative.");
    } else if (m_type == u"percentage" && m_reduction >= 100) {
        m_error = tr_("The reduction must be below 100 %.");
    } else if (m_type == u"amount" && m_originalPrice > 0 && m_reduction >= m_originalPrice) {
        m_error = tr_("The reduction must be below the amount.");
    }
    // With an original price of 80 and a reduction of 25, an amount gives 55 and a percentage
    // gives 60. The price is set even when the reduction is refused; text that is no number counts
    // as 0 here, so the price then equals the original.
    m_price = m_type == u"amount" ? m_originalPrice - m_reduction
                                  : m_originalPrice - m_reduction / 100 * m_originalPrice;
    Q_EMIT changed();
}

bool DiscountForm::send()
{
    ChatController *c = chats();
    if (!c || !m_error.isEmpty())
        return false;
    const ChatSession who = c->session();
    Discount d;
    d.currencyCode = m_currency;
    d.type = m_chat.type;
    d.typeId = m_chat.typeId;
    d.comment = m_comment;
    d.reductionType = m_type == u"amount" ? u"amount"_s : u"percentage"_s;
    d.reduction = m_reduction;
    d.price = m_price;
    d.originalPrice = m_originalPrice;
    // A signed-out sender is given user id 0, and the message's user stays null.
    d.userId = who.signedIn ? who.user.id : 0;
    // Only a cart supplies the shop id; a group proposal leaves the field at its default.
    if (m_chat.type == u"cart" && m_chat.cart)
        d.shopId = m_chat.cart->shopId;
    Nullable<User> user;
    if (who.signedIn)
        user = who.user;
    Message m(1, user, d.userId);
    m.discount = d;
    m.createdAt = Json(Message::nowText());
    m.sent = 0;
    m.caption = m_comment;
    m.type = u"discount"_s;
    m.chat = m_chat;
    m.chatId = m_chat.id;
    // The page's merge falls back to the uuid when no id matches, so a later copy with this uuid
    // replaces the message and does not appear beside it.
    m.uuid = ChatComposer::uuidFor(d.userId, m_chat.id);
    // The page goes first because it takes the message by reference and may attach the reply
    // target; the controller then receives the completed message.
    if (m_page)
        m_page->onSubmit(m);
    c->addMessageNew(m);
    return true;
}

#include "moc_DiscountForm.cpp"
