#pragma once

#include "features/chat/models/Chat.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class ChatController;
class ChatProvider;
class UploadCancel;
class UploadProvider;
struct ApiForm;

// Sends one message composed here: its text, or its media uploaded first
// in chunks and then the message. Owned by the chat controller under the
// message's uuid, so a bubble built again, or scrolled away and back, finds
// the same sending, its progress and its outcome, and a message is posted
// once per start or resend.
class MessageSender : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString uuid READ uuid CONSTANT)
    Q_PROPERTY(Message message READ message NOTIFY changed)
    Q_PROPERTY(bool sending READ sending NOTIFY changed)
    Q_PROPERTY(bool uploading READ uploading NOTIFY changed)
    Q_PROPERTY(double progress READ progress NOTIFY changed)
    // A failed send: the bubble offers to send again.
    Q_PROPERTY(bool failed READ failed NOTIFY changed)

public:
    MessageSender(ChatController *chats, Message message, Chat chat, QObject *parent = nullptr);
    ~MessageSender() override;

    QString uuid() const { return m_message.uuid; }
    const Message &message() const { return m_message; }
    bool sending() const { return m_sending; }
    bool uploading() const { return m_uploading; }
    double progress() const { return m_progress; }
    bool failed() const;

    // Sends a message not taken up yet (id 0, sent 0); anything else is
    // left as it is.
    Q_INVOKABLE void start();
    // The tap on a failed message: the same uuid is posted again.
    Q_INVOKABLE void resend();
    // Stops the upload in flight; nothing is posted.
    Q_INVOKABLE void cancel();
    // The other party's answer to a discount proposal: 1 accepts, -1
    // declines; the whole message is sent again.
    Q_INVOKABLE void answerDiscount(int status);

    // The form of one send: the message's server form, the conversation,
    // and the folder.
    static ApiForm formOf(const Message &message, const Chat &chat);
    // "video", "audio" or "photo".
    static QString fileTypeOf(const Photo &photo);

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<> send();
    QCoro::Task<> sendMedia(ApiForm form, bool signedIn);
    void finish();

    QPointer<ChatController> m_chats;
    // The providers of the controller that made this sender.
    ChatProvider *m_provider;
    UploadProvider *m_uploads;
    Message m_message;
    Chat m_chat;
    bool m_sending = false;
    bool m_uploading = false;
    double m_progress = 0;
    std::shared_ptr<UploadCancel> m_cancel;
};
