/*
 * Carries one message from its first send to its outcome. start(), resend() and answerDiscount()
 * launch send(), which takes a snapshot of the message as a form and either posts it or hands the
 * form to sendMedia(), which uploads the media first. Unless the sender is destroyed while
 * waiting, both paths end in finish(), which gives the controller the server's message or the
 * local one with status -1. m_sending keeps the three entry points from overlapping, and m_cancel
 * ties cancel() to the latest upload.
 */
#include "features/chat/controllers/MessageSender.h"

#include "core/Required.h"
#include "core/messages/Detached.h"
#include "features/chat/controllers/ChatController.h"
#include "features/chat/providers/ChatProvider.h"
#include "platform/Log.h"
#include "providers/UploadProvider.h"

#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

MessageSender::MessageSender(ChatController *chats, Message message, Chat chat, QObject *parent)
    : QObject(parent)
    , m_chats(required(chats, "MessageSender::chats"))
    , m_provider(chats->chatProvider())
    , m_uploads(chats->uploads())
    , m_message(std::move(message))
    , m_chat(std::move(chat))
{
}

MessageSender::~MessageSender() = default;

bool MessageSender::failed() const
{
    // With nothing in flight, two states count as failed: status -1, and a message marked as taken
    // up (sent 1) that still has id 0.
    return !m_sending && (m_message.status == -1 || (m_message.id == 0 && m_message.sent == 1));
}

void MessageSender::start()
{
    if (m_sending || m_message.id != 0 || m_message.sent != 0)
        return;
    // Set before the send, so a second start() does nothing even after a failure; resend() is the
    // way on from there.
    m_message.sent = 1;
    startDetached(send(), u"Sending a message"_s);
}

void MessageSender::resend()
{
    if (m_sending)
        return;
    m_message.status = 1;
    m_message.sent = 1;
    startDetached(send(), u"Sending a message again"_s);
}

void MessageSender::cancel()
{
    // The token is made by sendMedia(), so before any upload this does nothing.
    if (m_cancel)
        m_cancel->cancel();
}

void MessageSender::answerDiscount(int status)
{
    if (m_sending || !m_message.discount || (status != 1 && status != -1))
        return;
    m_message.discount->status = status;
    startDetached(send(), u"Answering a discount"_s);
}

QString MessageSender::fileTypeOf(const Photo &photo)
{
    // A video address wins over the type field.
    if (!photo.videoUrl.isEmpty())
        return u"video"_s;
    if (photo.type == u"audio")
        return u"audio"_s;
    return u"photo"_s;
}

ApiForm MessageSender::formOf(const Message &message, const Chat &chat)
{
    ApiForm form;
    const Json server = message.toServerJson();
    for (const QString &key : server.keys()) {
        const Json value = server.value(key);
        // Null values are left out of the form rather than sent as text.
        if (!value.isNull())
            form.field(key, value.textForm());
    }
    form.field(u"chat"_s, chat.toServerJson().dumpText());
    form.field(u"folder"_s, u"/messages/"_s);
    return form;
}

QCoro::Task<> MessageSender::send()
{
    // The sender can be destroyed while the coroutine is suspended, so members may be touched
    // after a co_await only once this pointer is checked.
    QPointer<MessageSender> self(this);
    const bool signedIn = m_chats ? m_chats->session().signedIn : false;
    ApiForm form = formOf(m_message, m_chat);
    m_sending = true;
    Q_EMIT changed();
    // Type "photo" stands for video and audio too; fileTypeOf() tells them apart later.
    if (m_message.type == u"photo") {
        co_await sendMedia(std::move(form), signedIn);
        co_return;
    }
    auto posting = m_provider->postMessage(std::move(form), signedIn);
    const ApiResult<Message> reply = co_await std::move(posting);
    if (!self)
        co_return;
    if (reply.ok())
        m_message = reply.value();
    else
        m_message.status = -1;
    finish();
}

QCoro::Task<> MessageSender::sendMedia(ApiForm form, bool signedIn)
{
    QPointer<MessageSender> self(this);
    if (!m_message.photo) {
        m_message.status = -1;
        finish();
        co_return;
    }
    // A copy in the coroutine's own frame, which stays usable across the upload.
    const Photo photo = *m_message.photo;
    const QString fileType = fileTypeOf(photo);
    // A new token for each upload, so an earlier cancel() does not stop a retry.
    m_cancel = std::make_shared<UploadCancel>();
    m_uploading = true;
    m_progress = 0;
    Q_EMIT changed();
    std::optional<UploadFile> inMemory;
    if (photo.bytes)
        inMemory = UploadFile { photo.pathText(), *photo.bytes };
    auto progress = [self](double fraction) {
        if (!self)
            return;
        self->m_progress = fraction;
        Q_EMIT self->changed();
    };
    auto uploading = m_uploads->upload(
        photo.pathText(), u"/messages/"_s, progress, fileType, inMemory, std::nullopt, m_cancel);
    const Photo stored = co_await std::move(uploading);
    if (!self)
        co_return;
    m_uploading = false;
    // No id means nothing was stored, so the message is marked failed without being posted.
    if (!stored.id) {
        qCDebug(lcChat).noquote() << u"file not sent"_s;
        m_message.status = -1;
        finish();
        co_return;
    }
    form.field(u"type_id"_s, QString::number(*stored.id));
    form.field(u"file_type"_s, fileType);
    if (fileType == u"video") {
        const QString thumb = photo.thumbnailText();
        QFile file(thumb);
        // A missing or unreadable thumbnail is skipped and the video is still posted.
        if (!thumb.isEmpty() && file.open(QIODevice::ReadOnly)) {
            const QString extension = thumb.mid(thumb.lastIndexOf(u'.') + 1);
            // The name is the time in milliseconds times 1000, then "1." and the extension:
            // 1700000000000 with a "jpg" gives "17000000000000001.jpg".
            form.file({ u"thumbnail"_s,
                QString::number(QDateTime::currentMSecsSinceEpoch() * 1000) + u"1."_s + extension,
                "application/octet-stream", file.readAll() });
        }
    }
    // The message's own form may already hold this field, so it is removed first and the stored
    // media is the one value sent.
    form.fields.removeIf([](const QPair<QString, QString> &f) { return f.first == u"messageable"; });
    form.field(u"messageable"_s, stored.toJson().dumpText());
    Q_EMIT changed();
    auto posting = m_provider->postMessage(std::move(form), signedIn);
    const ApiResult<Message> reply = co_await std::move(posting);
    if (!self)
        co_return;
    if (reply.ok()) {
        m_message = reply.value();
        m_message.me = 1;
    } else {
        m_message.status = -1;
    }
    finish();
}

void MessageSender::finish()
{
    // The flags drop before changed() is emitted, because failed() answers false while m_sending
    // is set.
    m_sending = false;
    m_uploading = false;
    Q_EMIT changed();
    if (m_chats)
        m_chats->addMessage(m_chat, m_message);
    // Checked again, since addMessage() runs code outside this class that could end the
    // controller.
    if (m_chats)
        Q_EMIT m_chats->messageSent(m_message);
}

#include "moc_MessageSender.cpp"
