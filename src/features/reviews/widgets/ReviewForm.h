#pragma once

#include "features/reviews/models/Review.h"
#include "models/catalogue/Photo.h"
#include "services/ApiResult.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>

#include <memory>

class MessageService;
class ReviewProvider;
class UploadCancel;

// The review form's state: it first asks the server whether the user may
// review the record (the server answers with the user's earlier review when
// there is one), then edits the review, saves and deletes it, and uploads
// its photo and video.
class ReviewForm : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Review review READ review WRITE setReview NOTIFY reviewChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    Q_PROPERTY(bool allowed READ allowed NOTIFY stateChanged)
    Q_PROPERTY(bool uploading READ uploading NOTIFY stateChanged)
    Q_PROPERTY(double progress READ progress NOTIFY stateChanged)

public:
    explicit ReviewForm(QObject *parent = nullptr);
    ~ReviewForm() override;

    Review review() const { return m_review; }
    void setReview(const Review &review);
    bool loading() const { return m_loading; }
    bool allowed() const { return m_allowed; }
    bool uploading() const { return m_uploading; }
    double progress() const { return m_progress; }
    // Where the messages go (the program's own when none is set).
    void setMessages(MessageService *messages) { m_messages = messages; }

    // The permission check: a saved review is allowed at once.
    Q_INVOKABLE void start();
    QCoro::Task<> checkPermission();
    Q_INVOKABLE void send();
    QCoro::Task<> save();
    Q_INVOKABLE void remove();
    QCoro::Task<> deleteReview();

    // Whole stars, one at least.
    Q_INVOKABLE void setScore(int stars);
    Q_INVOKABLE void setDescription(const QString &text);
    Q_INVOKABLE void removeImage();
    // The video goes with its thumbnail.
    Q_INVOKABLE void removeVideo();
    // "Camera": a picture taken with the camera page, cut to shape in the
    // cropper at the quality its size sets (the picture as taken when the
    // crop is cancelled), uploaded as the review's photo; "Record": a video of at most 30 seconds recorded
    // there, uploaded with its thumbnail. Nothing happens without one.
    Q_INVOKABLE void takePhoto();
    Q_INVOKABLE void recordVideo();
    QCoro::Task<> pickAndUpload(bool video);
    // Uploads a file picked or made here as the review's "image", "video" or
    // "thumb". A video above 10 MB is compressed first, and its thumbnail
    // follows it once it is up; a file still above 10 MB is refused with the
    // size message.
    Q_INVOKABLE void sendPhoto(const QString &path, const QString &kind);
    QCoro::Task<> upload(QString path, QString kind);
    Q_INVOKABLE void cancelRequest();
    // The review's video as a media record, for the player a tap opens.
    Q_INVOKABLE Photo videoPhoto() const;

Q_SIGNALS:
    void reviewChanged();
    void stateChanged();
    // A save succeeded: the server's review.
    void saved(const Review &review);
    // A delete succeeded.
    void deleted(qint64 id);

private:
    MessageService *messages() const;
    void setLoading(bool loading);
    // A save's or delete's reply has come: true when it succeeded; a
    // refusal shows the server's message (nothing when no reply came).
    template<class T> bool settled(const ApiResult<T> &reply)
    {
        setLoading(false);
        if (reply.ok())
            return true;
        if (!reply.offline())
            showRefusal(reply.errorMessage());
        return false;
    }
    void showRefusal(const QString &message);
    // The provider of the engine's services; none shows the unknown error.
    ReviewProvider *reviews();

    Review m_review;
    bool m_loading = false;
    bool m_allowed = false;
    bool m_started = false;
    bool m_uploading = false;
    double m_progress = 0;
    std::shared_ptr<UploadCancel> m_cancel;
    MessageService *m_messages = nullptr;
};
