#pragma once

#include "controllers/qml/AppQml.h"
#include "core/QmlValueType.h"
#include "core/RecordListModel.h"
#include "core/messages/MessageService.h"
#include "features/chat/ChatApp.h"
#include "features/chat/controllers/ChatComposer.h"
#include "features/chat/controllers/ChatController.h"
#include "features/chat/controllers/DiscountForm.h"
#include "features/chat/controllers/MessageController.h"
#include "features/chat/controllers/MessageSender.h"
#include "features/chat/models/Chat.h"
#include "features/chat/providers/ChatProvider.h"
#include "models/people/Friend.h"
#include "models/people/User.h"
#include "models/people/Wish.h"
#include "providers/UploadProvider.h"

#include <QQmlEngine>
#include <QQuickItem>

// The chat's records and objects as the views see them: `required property
// message record` in a bubble, `ChatController.chatsModel` in the list.
FOREIGN_QML_VALUE(Chat, chat, "Conversations come from the chat controller.")
FOREIGN_QML_VALUE(Message, message, "Messages come from the chat controller.")
FOREIGN_QML_VALUE(Text, text, "Texts come with their messages.")
FOREIGN_QML_VALUE(Read, read, "Receipts come with their messages.")
FOREIGN_QML_VALUE(ChatRow, chatRow, "Rows come from the chat controller.")

struct MessageSenderForeign
{
    Q_GADGET
    QML_FOREIGN(MessageSender)
    QML_NAMED_ELEMENT(MessageSender)
    QML_UNCREATABLE("Senders come from the chat controller.")
};

// The conversation page makes its own.
struct MessageControllerForeign
{
    Q_GADGET
    QML_FOREIGN(MessageController)
    QML_NAMED_ELEMENT(MessageController)
};

// The composer makes its own, recording through the program's recorder.
struct ChatComposerForeign
{
    Q_GADGET
    QML_FOREIGN(ChatComposer)
    QML_NAMED_ELEMENT(ChatComposer)
};

struct DiscountFormForeign
{
    Q_GADGET
    QML_FOREIGN(DiscountForm)
    QML_NAMED_ELEMENT(DiscountForm)
};

// The instance start-up registered, or one of the view's own for a page
// loaded alone.
struct ChatControllerForeign
{
    Q_GADGET
    QML_FOREIGN(ChatController)
    QML_NAMED_ELEMENT(ChatController)
    QML_SINGLETON

public:
    static ChatController *create(QQmlEngine *engine, QJSEngine *)
    {
        if (ChatController *c = AppQml::fromSet<ChatController>(engine))
            return c;
        return new ChatController({ .messages = &ProgramServices::needFor<MessageService>(engine),
            .chats = AppQml::found<ChatProvider>(engine),
            .uploads = AppQml::found<UploadProvider>(engine) });
    }
};

// One run of a message's text as the views draw it: plain text, or a link
// shown as `text` that opens `link`.
struct LinkRun
{
    Q_GADGET
    QML_NAMED_ELEMENT(linkRun)
    QML_UNCREATABLE("Runs come from ChatViews.linkRuns.")
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(QString link MEMBER link)

public:
    QString text;
    QString link; // empty for plain text
    bool operator==(const LinkRun &) const = default;
};

// One option row of a text message: its label and its value.
struct OptionRow
{
    Q_GADGET
    QML_NAMED_ELEMENT(optionRow)
    QML_UNCREATABLE("Rows come from ChatViews.optionRows.")
    Q_PROPERTY(QString left MEMBER left)
    Q_PROPERTY(QString right MEMBER right)

public:
    QString left;
    QString right;
    bool operator==(const OptionRow &) const = default;
};

// The chat's small helpers for views: the tap of a chat button, the
// guest's name, playback and recording support. Those that reach a service
// take it from the set of the engine that made this singleton.
class ChatViews : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE void chatTap(const QVariant &record, double id, const QString &type) const;
    Q_INVOKABLE void saveGuest(const QString &name, const QString &username, const QString &tel) const;
    // The waveform of a recorded file, `buckets` peaks between 0 and 1.
    Q_INVOKABLE static QList<qreal> peaks(const QString &path, int buckets);
    // Whether the text is one emoji (or a character of the emoji ranges)
    // in at most four UTF-16 units.
    Q_INVOKABLE static bool isSingleEmoji(const QString &text);
    // The text cut into plain runs and links (`LinkRun`s). Only http(s) and
    // e-mail addresses are links.
    Q_INVOKABLE static QVariantList linkRuns(const QString &text);
    // What a tapped link does: "open" (a route of the program, or an
    // address on the service's own host), "confirm" (an http(s) or mailto
    // address elsewhere: asked first) or "refuse".
    Q_INVOKABLE static QString linkKind(const QString &address);
    // Opens it (nothing for a refused one).
    Q_INVOKABLE static void openMessageLink(const QString &address);
    // The option rows of a text (`OptionRow`s).
    Q_INVOKABLE static QVariantList optionRows(const QStringList &options);
    // The discount row's value: "10.0%" or the charged amount.
    Q_INVOKABLE static QString reductionText(const Discount &discount);
    // A "user" conversation with a friend of the address book.
    Q_INVOKABLE void openFriend(const QString &name, const QString &avatar, double friendId) const;
    // The remote setting that lets a member chat with a conversation's guest.
    Q_INVOKABLE bool canContactGuest() const;
    // The service's web host and the interface language, for the
    // invitation link.
    Q_INVOKABLE static QString webHost();
    Q_INVOKABLE QString language() const;
    // The small mark drawn for a message kind's icon name ("" for none).
    Q_INVOKABLE static QString iconGlyph(const QString &name);
    // An amount as it will be charged.
    Q_INVOKABLE static QString chargedPrice(const QString &currency, double amount);
    // A text from the server as a view may lay it out (ShownText.h): a
    // one-line preview, the first screenful, whether there is more, and
    // the whole cut into screenfuls.
    Q_INVOKABLE static QString preview(const QString &text);
    Q_INVOKABLE static QString screenful(const QString &text);
    Q_INVOKABLE static bool exceedsScreenful(const QString &text);
    Q_INVOKABLE static QStringList textPages(const QString &text);
    // A picture a message or record names, when it is one of the
    // service's media; else "" (the placeholder).
    Q_INVOKABLE static QString mediaUrl(const QString &address);
    // The contacts of the address book who use the service.
    Q_INVOKABLE QVariantList knownFriends() const;
    // The person a contact's details show: the user linked to the contact,
    // else one made from the contact's name, avatar, user id and phone.
    Q_INVOKABLE static User contactUser(const Friend &contact);
    // A share picker's eye button: the record shown, not chosen, over the
    // window of `anchor`. A listing or a wish of a product opens the
    // product's quick view (with the record's collection), of anything else
    // its collection's; a shop opens its quick view. Nothing opens for a
    // record without what it would show.
    Q_INVOKABLE static void previewShared(QQuickItem *anchor, const QString &kind, const QVariant &record);
    // The name of the wish's owner ("" when it names none).
    Q_INVOKABLE static QString wishOwner(const Wish &wish);
    // The address of a file on this machine that this run picked or made
    // (a photo being sent); "" for any other path.
    Q_INVOKABLE static QString ownFileUrl(const QString &path);
};
