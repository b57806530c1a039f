#pragma once

#include "core/RecordListModel.h"
#include "features/chat/controllers/ChatList.h"
#include "features/chat/models/Chat.h"
#include "models/people/Guest.h"
#include "models/people/User.h"
#include "models/shop/Pagination.h"
#include "platform/Singleton.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class AuthController;
class ChatProvider;
class KvContainer;
class MessageService;
class MessageSender;
class UploadProvider;

// Who opens a conversation: the signed-in user, else the guest.
struct ChatSession
{
    bool signedIn = false;
    User user = {};
    Guest guest = {};

    static ChatSession of(const AuthController *session);
    ChatViewer viewer(const QString &language = QStringLiteral("en")) const;
};

// One row of the conversations list: the conversation and what its tile
// shows, worked out for the person looking.
struct ChatRow
{
    Q_GADGET
    Q_PROPERTY(Chat chat READ record CONSTANT)
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString photo MEMBER photo)
    Q_PROPERTY(QString subTitle MEMBER subTitle)
    Q_PROPERTY(QString subIcon MEMBER subIcon)
    Q_PROPERTY(int unread MEMBER unread)
    Q_PROPERTY(QDateTime updated MEMBER updated)

public:
    Chat record() const { return chat; }

    Chat chat;
    QString key;
    QString title;
    QString photo;
    QString subTitle;
    QString subIcon;
    int unread = 0;
    QDateTime updated;

    bool operator==(const ChatRow &o) const
    {
        return key == o.key && title == o.title && photo == o.photo && subTitle == o.subTitle
            && subIcon == o.subIcon && unread == o.unread && updated == o.updated;
    }
};

// The conversations held on this machine (newest first, kept in the
// "chats" container), the current one, which the conversation page shows,
// and the senders of the messages composed here, one per uuid.
class ChatController : public QObject, public Singleton<ChatController>
{
    Q_OBJECT
    // The conversations whose title, subtitle or messages hold the search.
    Q_PROPERTY(RecordListModelBase *chatsModel READ chatsModel CONSTANT)
    // The current conversation's messages, oldest first.
    Q_PROPERTY(RecordListModelBase *messagesModel READ messagesModel CONSTANT)
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY searchChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(bool chatLoading READ chatLoading NOTIFY loadingChanged)
    Q_PROPERTY(Chat chat READ chat NOTIFY chatChanged)
    Q_PROPERTY(QString chatTitle READ chatTitle NOTIFY chatChanged)
    Q_PROPERTY(QString chatPhoto READ chatPhoto NOTIFY chatChanged)
    Q_PROPERTY(int unreadMessagesCount READ unreadMessagesCount NOTIFY chatsChanged)
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY chatChanged)
    // A number for the views, which know no 64-bit integers.
    Q_PROPERTY(double viewerId READ viewerIdValue NOTIFY chatChanged)
    // The invitation page: its request runs; the conversation it joined.
    Q_PROPERTY(bool inviteLoading READ inviteLoading NOTIFY inviteChanged)
    // A guest without a name opened a conversation: its page asks for one.
    Q_PROPERTY(bool guestNameWanted READ guestNameWanted NOTIFY guestNameWantedChanged)

public:
    struct Dependencies
    {
        // The "chats" container; none: nothing is kept between runs.
        KvContainer *box = nullptr;
        // The session as it stands; none: nobody is signed in.
        std::function<ChatSession()> session = {};
        MessageService *messages = nullptr; // required
        // The interface language ("en" when none).
        std::function<QString()> language = {};
        // The server's conversations and messages; required.
        ChatProvider *chats = nullptr;
        // The uploads of the pictures and videos sent; required.
        UploadProvider *uploads = nullptr;
    };

    explicit ChatController(Dependencies dependencies, QObject *parent = nullptr);
    ~ChatController() override;

    // 20 conversations a page, by last change, newest first.
    static Pagination initialPagination();
    // 20 messages a page, by creation, newest first.
    static Pagination messagesPagination();

    // Restores the list kept in the container.
    void onInit();

    const ChatList &chats() const { return m_chats; }
    void setChats(QList<Chat> chats);
    const Chat &chat() const { return m_chat; }
    void setChat(const Chat &chat);
    // The listed conversation of that id, until the list next changes.
    const Chat *listed(qint64 id) const;
    Pagination pagination() const { return m_pagination; }
    void setPagination(const Pagination &pagination) { m_pagination = pagination; }
    RecordListModelBase *chatsModel() { return &m_rows; }
    RecordListModelBase *messagesModel() { return &m_messageRows; }
    QString search() const { return m_search; }
    void setSearch(const QString &search);
    bool loading() const { return m_loading; }
    bool chatLoading() const { return m_chatLoading; }
    QString chatTitle() const;
    QString chatPhoto() const;
    bool signedIn() const { return session().signedIn; }
    qint64 viewerId() const { return session().signedIn ? session().user.id : 0; }
    double viewerIdValue() const { return double(viewerId()); }

    ChatSession session() const;
    ChatViewer viewer() const;
    // What this controller's senders and message pages send through.
    ChatProvider *chatProvider() const { return m_deps.chats; }
    UploadProvider *uploads() const { return m_deps.uploads; }

    // The next page of conversations; nothing while one is awaited or
    // none remains.
    Q_INVOKABLE void loadChats();
    // From the first page again; a guest's list is emptied first.
    Q_INVOKABLE void refresh();
    QCoro::Task<> getChatsFromServer();
    // The newest messages of these conversations, merged, following older
    // pages until a known message or the last page; none when refused.
    QCoro::Task<std::optional<Pagination>> loadLatestMessagesFromServer(
        QList<qint64> chatIds, std::optional<Pagination> prevPagination = std::nullopt);
    // The conversation of the route, made current: held, asked of the
    // server, else made here.
    QCoro::Task<Chat> getChat(QString chatId, QString oid, QString type);
    // Posts the read receipts of `messages` when one is unread.
    QCoro::Task<> readMessages(Chat chat, QList<Message> messages);
    // Merges the message into the listed conversation of `chat`.
    void addMessage(const Chat &chat, const Message &message);
    // Several messages of one conversation, merged at once.
    void addMessages(const Chat &chat, const QList<Message> &messages);
    // Appends a message composed here to the current conversation.
    void addMessageNew(const Message &message);
    // Merges the conversation into the list.
    void addChat(const Chat &chat);
    // The discounts the cart's block of a cart conversation loaded become
    // its cart's, in the current conversation and the listed one (so a
    // later merge keeps them); the title's amount due follows.
    Q_INVOKABLE void setChatCartDiscounts(const QVariantList &discounts);
    // The conversations whose title, subtitle or messages text hold the
    // search, ignoring case; until the list next changes.
    QList<const Chat *> getChats() const;
    int unreadMessagesCount() const;

    // Tells the views and keeps the list, which is always newest first.
    void announceAndStore();
    QCoro::Task<> store();
    // Removes the conversation after the server agreed; a refusal shows
    // its message and keeps it. True when removed.
    QCoro::Task<bool> deleteChat(qint64 id);
    Q_INVOKABLE void deleteCurrentChat();
    // Sign-out: no conversation and no stored key remains.
    void forget();

    bool guestNameWanted() const { return m_guestNameWanted; }
    void askGuestName();
    // The conversation page took the request: the dialog shows once.
    Q_INVOKABLE bool takeGuestNameWanted();

    // The invitation page opened: a conversation held here opens at once;
    // nothing is asked of the server, and nothing is joined, until the
    // person accepts. True when it opened.
    Q_INVOKABLE bool openInvite(const QString &chatId);
    // "Accept Invite": joins the conversation and opens it; a refusal shows
    // the server's message and leaves the page.
    Q_INVOKABLE void acceptInvite(const QString &chatId);
    QCoro::Task<bool> acceptInviteFromServer(qint64 chatId);
    bool inviteLoading() const { return m_inviteLoading; }

    // A tile's tap: the conversation becomes current and its page opens.
    Q_INVOKABLE void openTile(const QString &key);

    // The sender of the message of `uuid`, made on first ask from the
    // current conversation's message of that uuid; it sends a message
    // composed here once, whatever the views do.
    Q_INVOKABLE MessageSender *sender(const QString &uuid);
    MessageSender *senderOf(const Message &message, const Chat &chat);
    // The row of the shown message of that uuid, -1 when none.
    Q_INVOKABLE int rowOfUuid(const QString &uuid) const;
    // The message a message answers (an empty one for none).
    Q_INVOKABLE Message quotedOf(const Message &message) const;
    // The other party's answer to a proposal: 1 accepts, -1 declines.
    Q_INVOKABLE void answerDiscount(const Message &message, int status);

Q_SIGNALS:
    void chatsChanged();
    void chatChanged();
    void searchChanged();
    void loadingChanged();
    void guestNameWantedChanged();
    void inviteChanged();
    // A message composed here came back from a send attempt.
    void messageSent(const Message &message);

private:
    // Opens the conversation in place of the page that led to it.
    void enter(const Chat &chat);
    void refreshRows();
    void refreshMessages();
    void announce();
    // Where the current conversation sits in the list (by id, else by the
    // record it is about), -1 when it is not listed.
    qsizetype listedCurrent() const;

    Dependencies m_deps;
    ChatList m_chats;
    Chat m_chat;
    Pagination m_pagination;
    QString m_search;
    bool m_loading = false;
    bool m_chatLoading = false;
    bool m_guestNameWanted = false;
    bool m_inviteLoading = false;
    RecordListModel<ChatRow, QString> m_rows;
    RecordListModel<Message, QString> m_messageRows;
    QHash<QString, MessageSender *> m_senders;
};
