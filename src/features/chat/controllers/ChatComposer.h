#pragma once

#include "features/chat/controllers/MessageController.h"
#include "features/chat/models/Chat.h"

#include "platform/media/MediaPicker.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>

#include <memory>

class AudioRecorder;
class ChatController;

// The composer's state at the foot of a conversation: the text typed, the
// items picked and not yet sent, a voice recording waiting, and the
// building of the messages it hands on (id 0, sent 0), which their senders
// then post.
class ChatComposer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(MessageController *page READ page WRITE setPage NOTIFY changed)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY changed)
    Q_PROPERTY(QVariantList pending READ pendingValues NOTIFY changed)
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY changed)
    Q_PROPERTY(bool panelOpen READ panelOpen WRITE setPanelOpen NOTIFY changed)
    Q_PROPERTY(bool recording READ recording NOTIFY changed)
    Q_PROPERTY(bool recorded READ recorded NOTIFY changed)
    Q_PROPERTY(QString recordedPath READ recordedPath NOTIFY changed)
    Q_PROPERTY(QList<qreal> levels READ levels NOTIFY levelsChanged)
    // Why there is no recording here ("" when one can be made).
    Q_PROPERTY(QString recorderUnavailable READ recorderUnavailable NOTIFY changed)
    // The send button rather than the record button.
    Q_PROPERTY(bool canSend READ canSend NOTIFY changed)

public:
    explicit ChatComposer(QObject *parent = nullptr);
    ChatComposer(ChatController *chats, std::unique_ptr<AudioRecorder> recorder, QObject *parent = nullptr);
    ~ChatComposer() override;

    MessageController *page() const { return m_page; }
    void setPage(MessageController *page);
    QString text() const { return m_text; }
    void setText(const QString &text);
    const QList<Message> &pending() const { return m_pending; }
    QVariantList pendingValues() const;
    int currentIndex() const { return m_current; }
    bool panelOpen() const { return m_panelOpen; }
    void setPanelOpen(bool open);
    bool recording() const { return m_recording; }
    bool recorded() const { return m_recorded; }
    QString recordedPath() const { return m_recordedPath; }
    QList<qreal> levels() const { return m_levels; }
    QString recorderUnavailable() const;
    bool canSend() const { return !m_text.isEmpty() || m_recorded || m_panelOpen; }

    // A picture picked or taken: a pending photo item, made current.
    // `originalPath`: the path it was chosen under (empty: `path`).
    Q_INVOKABLE void addPhoto(const QString &path, const QString &originalPath = {});
    // "Camera": one picture taken, cropped at a quality that falls as the
    // picture grows (the picture as taken when the crop is cancelled).
    Q_INVOKABLE void takePicture();
    // "Record" (the camera, at most 30 s) and "Video" (the machine's files,
    // at most 60 s): a pending video item, compressed first when above
    // the upload limit, refused when still above it.
    Q_INVOKABLE void recordVideo();
    Q_INVOKABLE void chooseVideo();
    // A video picked: its pending item with its still picture.
    QCoro::Task<> addVideo(PickedFile file);
    // "Photos": the pictures the person picks from the machine's files
    // (through the program's picker), each a pending item, in the order
    // picked.
    Q_INVOKABLE void choosePhotos();
    // The share pickers: a tap on a listing ("sell"), a wish or a shop
    // queues it, a second tap on the same record takes it out again.
    Q_INVOKABLE void toggleShared(const QString &kind, const QVariant &record);
    // The same for a person of the address book.
    Q_INVOKABLE void toggleContact(
        const QString &name, const QString &avatar, double friendId, const QString &phone);
    // Whether a record of that kind and id is queued (its row is marked).
    Q_INVOKABLE bool isShared(const QString &kind, double id) const;
    Q_INVOKABLE void setCurrent(int index);
    // The preview's edit button: the current photo, its caption as its
    // description, for the photo editor; and the edited photo taken back,
    // its description becoming the item's caption.
    Q_INVOKABLE Photo currentPhoto() const;
    Q_INVOKABLE void takeEditedPhoto(const Photo &photo);
    Q_INVOKABLE void setCaption(const QString &caption);
    // The preview's close: the current item goes, the one before it
    // becomes current.
    Q_INVOKABLE void removeCurrent();

    // Hands on the recording (when no text is typed), else every pending
    // item and then the text.
    Q_INVOKABLE void send();
    Q_INVOKABLE void startOrStopRecording();
    Q_INVOKABLE void deleteRecording();

    // The local time and the uuid a message composed now carries.
    static QString uuidFor(qint64 userId, qint64 chatId, const QString &suffix = {});

Q_SIGNALS:
    void changed();
    void levelsChanged();

private:
    void pickVideoFrom(MediaPicker::Source source);
    void toggle(Message item);
    // The program's, asked when used: a test may put a double in its place.
    ChatController *chats() const;
    MediaPicker *picker() const;
    Message newMessage() const;
    void handOn(Message message);

    QPointer<ChatController> m_chats;
    QPointer<MessageController> m_page;
    std::unique_ptr<AudioRecorder> m_recorder;
    QString m_text;
    QList<Message> m_pending;
    int m_current = 0;
    bool m_panelOpen = false;
    bool m_recording = false;
    bool m_recorded = false;
    QString m_recordedPath;
    QList<qreal> m_levels;
};
