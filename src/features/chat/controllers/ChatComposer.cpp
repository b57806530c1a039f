/*
 * Collects what a person is about to send in a conversation and turns it into messages. Photos,
 * videos, shared records and contacts wait as unsent messages in one pending list, where an index
 * marks the current one for captions, editing and removal; typed text and a finished voice
 * recording are kept beside it. send() stamps the messages and passes them through handOn to the
 * page and then the chat controller. Picking runs in detached coroutines that may outlast the
 * composer, so they hold it by QPointer and test it after a wait before using it again.
 */
#include "features/chat/controllers/ChatComposer.h"

#include "core/i18n/Translator.h"
#include "core/messages/Detached.h"
#include "core/messages/MessageService.h"
#include "features/chat/controllers/ChatController.h"
#include "features/chat/controllers/MessageController.h"
#include "platform/Log.h"
#include "platform/ProgramServices.h"
#include "platform/cloud/RemoteConfig.h"
#include "platform/media/AudioRecorder.h"
#include "platform/media/LocalFiles.h"
#include "platform/media/MediaPicker.h"
#include "platform/media/VideoCompressor.h"
#include "widgets/VideoUpload.h"

#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// A service the composer was not given: said on the console, and to the
// person (on the bars `composer` finds) as any failed action is.
void tellComposerMissing(const QString &what, const QObject *composer)
{
    qCWarning(lcChat).noquote() << u"chat: no "_s + what + u" here"_s;
    ProgramServices::needFor<MessageService>(composer).showError(
        tr_(u"An unknown error occurred. Please try again."_s));
}

} // namespace

// No controller is given here, so chats() looks one up in ProgramServices whenever it is needed.
ChatComposer::ChatComposer(QObject *parent)
    : ChatComposer(nullptr, AudioRecorder::create(), parent)
{
}

ChatComposer::ChatComposer(ChatController *chats, std::unique_ptr<AudioRecorder> recorder, QObject *parent)
    : QObject(parent)
    , m_chats(chats)
    , m_recorder(std::move(recorder))
{
    // The recorder may be null. The composer still works for everything else:
    // recorderUnavailable() then gives a reason and startOrStopRecording() does nothing.
    if (m_recorder)
        connect(m_recorder.get(), &AudioRecorder::level, this, [this](qreal v) {
            m_levels.append(v);
            // Keeps the latest 120 levels: the 121st pushes out the oldest, so a long recording
            // does not grow the list.
            if (m_levels.size() > 120)
                m_levels.removeFirst();
            Q_EMIT levelsChanged();
        });
}

ChatComposer::~ChatComposer()
{
    // A recording still running is ended with the composer. The path that stop() returns is
    // dropped, so that take is neither kept for sending nor noted as the program's own.
    if (m_recorder && m_recorder->isRecording())
        m_recorder->stop();
}

ChatController *ChatComposer::chats() const
{
    return m_chats ? m_chats.data() : ProgramServices::of(this).find<ChatController>();
}

MediaPicker *ChatComposer::picker() const
{
    // Tells the person about a missing picker here, so callers need only return on null.
    MediaPicker *found = ProgramServices::of(this).find<MediaPicker>();
    if (!found)
        tellComposerMissing(u"media picker"_s, this);
    return found;
}

void ChatComposer::setPage(MessageController *page)
{
    if (m_page == page)
        return;
    m_page = page;
    Q_EMIT changed();
}

void ChatComposer::setText(const QString &text)
{
    // An equal text returns before the signal, so a text field bound in both directions does not
    // keep setting off changes.
    if (m_text == text)
        return;
    m_text = text;
    Q_EMIT changed();
}

QVariantList ChatComposer::pendingValues() const
{
    QVariantList out;
    for (const Message &m : m_pending)
        out.append(QVariant::fromValue(m));
    return out;
}

void ChatComposer::setPanelOpen(bool open)
{
    if (m_panelOpen == open)
        return;
    m_panelOpen = open;
    Q_EMIT changed();
}

QString ChatComposer::recorderUnavailable() const
{
    if (!m_recorder)
        return tr_("Voice messages cannot be recorded here.");
    // An empty result means that recording is possible; views can test for that.
    const QString why = m_recorder->unavailableReason();
    return why.isEmpty() ? QString() : tr_(why);
}

QString ChatComposer::uuidFor(qint64 userId, qint64 chatId, const QString &suffix)
{
    // User 7 in chat 12 at 1500 ms with suffix "0" gives 7-12-1500000-0. The time moves in whole
    // milliseconds, so messages of one send can share it, and the suffix is what keeps them apart.
    QString out = QString::number(userId) + u'-' + QString::number(chatId) + u'-'
        + QString::number(QDateTime::currentMSecsSinceEpoch() * 1000);
    if (!suffix.isEmpty())
        out += u'-' + suffix;
    return out;
}

Message ChatComposer::newMessage() const
{
    // The sender is fixed when the message is made, not when it is sent: send() later sets the
    // uuid, time and sent mark of a pending item but leaves its user or guest alone. A guest's
    // message has sender id 0 and carries the guest instead.
    const ChatSession who = chats() ? chats()->session() : ChatSession();
    Nullable<User> user;
    if (who.signedIn)
        user = who.user;
    Message m(1, user, who.signedIn ? who.user.id : 0);
    if (!who.signedIn) {
        m.guestId = who.guest.id;
        m.guest = who.guest;
    }
    return m;
}

void ChatComposer::addPhoto(const QString &path, const QString &originalPath)
{
    // A path that is not an existing file is passed over without a message, and the list stays as
    // it was.
    const QFileInfo info(path);
    if (!info.isFile())
        return;
    LocalFiles::noteOwn(path); // the view's file dialog picked it
    Message m = newMessage();
    m.type = u"photo"_s;
    Photo p;
    p.name = info.fileName();
    p.path = path;
    p.thumbnail = path;
    // After a crop this keeps the uncropped shot; for a photo used as it is, both paths are the
    // same.
    p.originalPath = originalPath.isEmpty() ? path : originalPath;
    p.type = u"photo"_s;
    p.size = double(info.size());
    m.photo = p;
    m_pending.append(m);
    // The newest item becomes the current one: with three pending, index 2.
    m_current = int(m_pending.size()) - 1;
    m_panelOpen = true;
    Q_EMIT changed();
}

void ChatComposer::choosePhotos()
{
    // The lambda captures nothing and takes the pointer as a parameter. Parameters are copied into
    // the coroutine's frame, while captures would be gone once this function returns and the
    // coroutine is still waiting.
    auto choose = [](QPointer<ChatComposer> self) -> QCoro::Task<> {
        MediaPicker *picker = self->picker();
        if (!picker)
            co_return;
        auto picking = picker->pickPictures(self.data());
        const QList<PickedFile> files = co_await std::move(picking);
        // The composer may have been destroyed while the picker was open; `self` is then null.
        if (!self)
            co_return;
        for (const PickedFile &f : files)
            self->addPhoto(f.path);
    };
    startDetached(choose(QPointer<ChatComposer>(this)), u"Choosing photos"_s);
}

void ChatComposer::takePicture()
{
    auto take = [](QPointer<ChatComposer> self) -> QCoro::Task<> {
        MediaPicker *picker = self->picker();
        if (!picker)
            co_return;
        auto picking = picker->pickPicture(self.data(), MediaPicker::Source::Camera);
        const std::optional<PickedFile> taken = co_await std::move(picking);
        if (!self || !taken)
            co_return;
        // addPhoto notes only the path it shows. After a crop that is the cropped file, so the
        // shot itself has to be noted here.
        LocalFiles::noteOwn(taken->path); // taken here
        const qint64 bytes = taken->size ? *taken->size : QFileInfo(taken->path).size();
        auto cropping = picker->cropPicture(self.data(), taken->path, cameraCropQuality(bytes));
        const std::optional<QString> cropped = co_await std::move(cropping);
        if (!self)
            co_return;
        if (cropped)
            LocalFiles::noteOwn(*cropped); // cropped here
        // Leaving the crop step without a result does not lose the picture: the shot is added
        // uncropped.
        self->addPhoto(cropped ? *cropped : taken->path, taken->path);
    };
    startDetached(take(QPointer<ChatComposer>(this)), u"Taking a picture"_s, TellUser::Yes);
}

void ChatComposer::recordVideo()
{
    pickVideoFrom(MediaPicker::Source::Camera);
}

void ChatComposer::chooseVideo()
{
    pickVideoFrom(MediaPicker::Source::Gallery);
}

void ChatComposer::pickVideoFrom(MediaPicker::Source source)
{
    auto pick = [](QPointer<ChatComposer> self, MediaPicker::Source from) -> QCoro::Task<> {
        using namespace std::chrono_literals;
        const auto longest = from == MediaPicker::Source::Camera ? 30s : 60s;
        MediaPicker *picker = self->picker();
        if (!picker)
            co_return;
        auto picking = picker->pickVideo(self.data(), from, longest);
        const std::optional<PickedFile> picked = co_await std::move(picking);
        if (!self || !picked)
            co_return;
        // Awaited rather than started on its own, so an exception thrown while the video is
        // prepared comes out in this task.
        auto adding = self->addVideo(*picked);
        co_await std::move(adding);
    };
    startDetached(pick(QPointer<ChatComposer>(this), source), u"Picking a video"_s, TellUser::Yes);
}

// The file is taken by value because the coroutine still reads it after its waits, when a caller's
// object might be gone.
QCoro::Task<> ChatComposer::addVideo(PickedFile file)
{
    QPointer<ChatComposer> self(this);
    LocalFiles::noteOwn(file.path); // picked or recorded here
    const ProgramServices &services = ProgramServices::of(this);
    const RemoteConfig *config = services.find<RemoteConfig>();
    const VideoQuality quality = videoQualityFromText(
        config ? config->getString(u"quorvel_video_compression_quality"_s) : QString());
    VideoCompressor *compressor = services.find<VideoCompressor>();
    if (!compressor) {
        tellComposerMissing(u"video compressor"_s, this);
        co_return;
    }
    const qint64 bytes = file.size ? *file.size : QFileInfo(file.path).size();
    auto preparing = videoForUpload(file.path, bytes, compressor, quality);
    const std::optional<QString> used = co_await std::move(preparing);
    // No video to upload means that nothing is added. A missing still picture is no such obstacle:
    // the video is then added with an empty thumbnail.
    if (!self || !used)
        co_return;
    auto still = compressor->thumbnail(*used);
    const std::optional<QString> picture = co_await std::move(still);
    if (!self)
        co_return;
    if (picture)
        LocalFiles::noteOwn(*picture); // made here from the video
    Message m = newMessage();
    // A video travels as a "photo" message, and the type inside the photo, "video", tells it
    // apart. send() does the same with "audio" for recordings.
    m.type = u"photo"_s;
    Photo p;
    p.name = file.path.section(u'\\', -1);
    p.path = *used;
    p.videoUrl = *used;
    p.thumbnail = picture.value_or(QString());
    p.type = u"video"_s;
    // The known size holds only if the original file is used. If a video of 9,000,000 bytes came
    // back as another file of 3,000,000, the size given is 3,000,000.
    p.size = double(*used == file.path ? bytes : QFileInfo(*used).size());
    m.photo = p;
    m_pending.append(m);
    m_current = int(m_pending.size()) - 1;
    m_panelOpen = true;
    Q_EMIT changed();
}

// Fills an item from a listing, wish or shop and lets toggle() add or remove it. A kind that does
// not fit the record's type returns before toggle(), so the list and the panel do not change.
void ChatComposer::toggleShared(const QString &kind, const QVariant &record)
{
    Message item = newMessage();
    item.type = kind;
    if (kind == u"sell" && record.canConvert<Sell>()) {
        const Sell sell = record.value<Sell>();
        item.typeId = sell.id;
        item.caption = sell.getTitle();
        item.sell = sell;
    } else if (kind == u"wish" && record.canConvert<Wish>()) {
        const Wish wish = record.value<Wish>();
        item.typeId = wish.id;
        item.caption = wish.getTitle();
        item.wish = wish;
    } else if (kind == u"shop" && record.canConvert<Shop>()) {
        const Shop shop = record.value<Shop>();
        item.typeId = shop.id;
        item.caption = shop.title;
        item.shop = shop;
    } else {
        return;
    }
    toggle(std::move(item));
}

void ChatComposer::toggleContact(
    const QString &name, const QString &avatar, double friendId, const QString &phone)
{
    Message item = newMessage();
    item.type = u"contact"_s;
    item.typeId = qint64(friendId);
    item.caption = name;
    User person;
    person.id = qint64(friendId);
    person.name = name;
    person.avatar = avatar;
    person.phone = phone;
    item.contact = person;
    toggle(std::move(item));
}

bool ChatComposer::isShared(const QString &kind, double id) const
{
    // Compares the same pair as toggle(), type and id, so a picker's mark agrees with what the
    // next tap will do.
    return std::any_of(m_pending.cbegin(), m_pending.cend(),
        [&](const Message &m) { return m.type == kind && m.typeId == qint64(id); });
}

void ChatComposer::toggle(Message item)
{
    const auto same = [&item](const Message &m) { return m.type == item.type && m.typeId == item.typeId; };
    const auto found = std::find_if(m_pending.cbegin(), m_pending.cend(), same);
    // A second tap on the same record takes it out again. The new item serves just for the
    // comparison then, and a caption typed on the old one goes with it.
    if (found != m_pending.cend())
        m_pending.erase(found);
    else
        m_pending.append(std::move(item));
    // The last item becomes current after a removal too. An emptied list gives 0, which is out of
    // range, so methods that use the index check it against the size first.
    m_current = std::max(0, int(m_pending.size()) - 1);
    m_panelOpen = true;
    Q_EMIT changed();
}

Photo ChatComposer::currentPhoto() const
{
    if (m_current < 0 || m_current >= m_pending.size() || !m_pending.at(m_current).photo)
        return {};
    Photo photo = *m_pending.at(m_current).photo;
    // The caption is what the person edits, so it replaces the description in the copy handed to
    // the editor; takeEditedPhoto() carries it back the other way.
    photo.description = m_pending.at(m_current).caption;
    return photo;
}

void ChatComposer::takeEditedPhoto(const Photo &photo)
{
    // The edited photo goes to the item that is current when it arrives, so the current item must
    // stay the same while the editor is open.
    if (m_current < 0 || m_current >= m_pending.size() || !m_pending.at(m_current).photo)
        return;
    // The editor writes its copy here: it may be read into the upload.
    if (photo.path)
        LocalFiles::noteOwn(*photo.path);
    Message &m = m_pending[m_current];
    m.photo = photo;
    m.caption = photo.description;
    Q_EMIT changed();
}

void ChatComposer::setCurrent(int index)
{
    if (index < 0 || index >= m_pending.size())
        return;
    m_current = index;
    Q_EMIT changed();
}

void ChatComposer::setCaption(const QString &caption)
{
    if (m_current < 0 || m_current >= m_pending.size())
        return;
    Message &m = m_pending[m_current];
    // A shop keeps its title as its caption, as toggleShared() set it.
    if (m.type == u"shop")
        return;
    m.caption = caption;
    // A photo holds the caption twice, and both must change together because the whole message is
    // handed on.
    if (m.photo)
        m.photo->description = caption;
    Q_EMIT changed();
}

void ChatComposer::removeCurrent()
{
    if (m_current < 0 || m_current >= m_pending.size())
        return;
    m_pending.removeAt(m_current);
    // Moves to the item before the removed one: removing index 2 of three leaves index 1, and
    // removing index 0 stays at 0. Removing the last item left does not close the panel.
    m_current = std::max(0, m_current - 1);
    Q_EMIT changed();
}

void ChatComposer::handOn(Message message)
{
    ChatController *c = chats();
    if (!c)
        return;
    // The page gets the message before the controller does. A composer without a page still sends,
    // but without a controller neither of them gets it.
    if (m_page)
        m_page->onSubmit(message);
    c->addMessageNew(message);
}

void ChatComposer::send()
{
    ChatController *c = chats();
    if (!c)
        return;
    const Chat chat = c->chat();
    const ChatSession who = c->session();
    const qint64 me = who.signedIn ? who.user.id : 0;
    // A recording goes out alone, and only while no text is typed. With a recording and two photos
    // waiting, the first send takes the recording and the next takes the photos; with text typed,
    // photos and text go and the recording waits.
    if (m_recorded && m_text.isEmpty()) {
        m_recorded = false;
        m_recording = false;
        // The file may have disappeared since it was recorded. The recording is then dropped and
        // no message is made.
        if (!m_recordedPath.isEmpty() && QFile::exists(m_recordedPath)) {
            Message m = newMessage();
            Photo p;
            p.name = QString::number(QDateTime::currentMSecsSinceEpoch());
            p.path = m_recordedPath;
            p.type = u"audio"_s;
            p.size = 0;
            m.photo = p;
            m.type = u"photo"_s;
            m.sent = 0;
            m.uuid = uuidFor(me, chat.id);
            m.createdAt = Json(Message::nowText());
            handOn(m);
        }
        Q_EMIT changed();
        return;
    }
    for (qsizetype i = 0; i < m_pending.size(); ++i) {
        // A copy is stamped and handed on, so the pending list keeps its items unchanged until it
        // is cleared below.
        Message m = m_pending.at(i);
        m.uuid = uuidFor(me, chat.id, QString::number(i));
        m.createdAt = Json(Message::nowText());
        m.sent = 0;
        handOn(m);
    }
    if (!m_text.isEmpty()) {
        Message m = newMessage();
        m.type = u"text"_s;
        Text t;
        t.content = m_text;
        m.text = t;
        // With two items pending, their suffixes are 0 and 1 and the text gets 3, so it cannot
        // share a uuid with them. The text is handed on last, after its attachments.
        m.uuid = uuidFor(me, chat.id, QString::number(m_pending.size() + 1));
        m.createdAt = Json(Message::nowText());
        m.sent = 0;
        handOn(m);
    }
    // A voice recording waiting stays for its own send: typing text never
    // loses it.
    m_text.clear();
    m_pending.clear();
    m_current = 0;
    m_panelOpen = false;
    Q_EMIT changed();
}

void ChatComposer::startOrStopRecording()
{
    if (!m_recorder)
        return;
    // One button does both: m_recording decides whether this call ends a recording or begins one.
    // A finished recording is not sent here; it waits in m_recordedPath for send().
    if (m_recording) {
        const std::optional<QString> path = m_recorder->stop();
        m_recording = false;
        m_levels.clear();
        if (path) {
            LocalFiles::noteOwn(*path); // recorded here
            m_recordedPath = *path;
            m_recorded = true;
            qCDebug(lcChat).noquote() << u"Recorded file size:"_s << QFileInfo(*path).size();
        }
        Q_EMIT levelsChanged();
        Q_EMIT changed();
        return;
    }
    QString error;
    if (!m_recorder->start(&error)) {
        // A recorder that did not start leaves the composer as it was.
        qCWarning(lcChat).noquote() << u"The recorder did not start:"_s << error;
        ProgramServices::needFor<MessageService>(this).showError(
            tr_(error.isEmpty() ? u"The recording could not start."_s : error));
        Q_EMIT changed();
        return;
    }
    // Set only after start() succeeded, so a failed start is not taken for a running recording at
    // the next press.
    m_recording = true;
    Q_EMIT changed();
}

void ChatComposer::deleteRecording()
{
    // send() goes by m_recorded, so clearing it is enough to keep the deleted file from being
    // sent, although m_recordedPath still names it.
    m_recorded = false;
    m_recording = false;
    if (!m_recordedPath.isEmpty())
        QFile::remove(m_recordedPath);
    Q_EMIT changed();
}

#include "moc_ChatComposer.cpp"
