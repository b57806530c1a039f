/*
 * Runs the review form as a set of coroutines around one review, `m_review`, which the edits
 * change in memory and a save sends whole. The invokable methods start a coroutine detached; each
 * coroutine looks up its service, waits for the reply, then updates the state and signals it. The
 * form can be destroyed during a wait, so a QPointer taken beforehand is tested before members are
 * touched again. Uploads put just the resulting address into the review, and the server's review
 * gets it with the next save.
 */
#include "features/reviews/widgets/ReviewForm.h"

#include "core/i18n/Translator.h"
#include "core/messages/Detached.h"
#include "core/messages/MessageService.h"
#include "features/reviews/providers/ReviewProvider.h"
#include "models/catalogue/Photo.h"
#include "platform/Log.h"
#include "platform/ProgramServices.h"
#include "platform/cloud/RemoteConfig.h"
#include "platform/media/LocalFiles.h"
#include "platform/media/MediaPicker.h"
#include "platform/media/VideoCompressor.h"
#include "providers/UploadProvider.h"
#include "widgets/VideoUpload.h"

#include <QFileInfo>

#include <QtDebug>

using namespace Qt::StringLiterals;

ReviewForm::ReviewForm(QObject *parent)
    : QObject(parent)
    , m_cancel(std::make_shared<UploadCancel>())
{
}

ReviewForm::~ReviewForm() = default;

MessageService *ReviewForm::messages() const
{
    return m_messages ? m_messages : &ProgramServices::needFor<MessageService>(this);
}

void ReviewForm::setReview(const Review &review)
{
    m_review = review;
    Q_EMIT reviewChanged();
}

void ReviewForm::setLoading(bool loading)
{
    m_loading = loading;
    Q_EMIT stateChanged();
}

void ReviewForm::showRefusal(const QString &message)
{
    messages()->showError(message);
}

// On null the user has already been told, so callers simply return.
ReviewProvider *ReviewForm::reviews()
{
    ReviewProvider *found = ProgramServices::of(this).find<ReviewProvider>();
    if (!found) {
        qCWarning(lcApps).noquote() << u"reviews: no review provider to ask"_s;
        showRefusal(tr_(u"An unknown error occurred. Please try again."_s));
    }
    return found;
}

void ReviewForm::start()
{
    if (m_started)
        return;
    // Set before the request goes out, so a repeated call cannot ask twice, even while the first
    // is still waiting.
    m_started = true;
    startDetached(checkPermission(), u"Asking whether the user may review"_s);
}

// Leaves `m_allowed` false on a failed reply or a "no", without showing a message. Any other
// successful reply allows the review, whether or not it holds one.
QCoro::Task<> ReviewForm::checkPermission()
{
    if (m_review.id != 0) {
        m_allowed = true;
        Q_EMIT stateChanged();
        co_return;
    }
    ReviewProvider *server = reviews();
    if (!server)
        co_return;
    QPointer<ReviewForm> self(this);
    setLoading(true);
    auto asking = server->canReview(m_review.toServerJson());
    const ApiReply reply = co_await asking;
    if (!self)
        co_return;
    setLoading(false);
    if (!reply.ok())
        co_return;
    const JsonIn body = reply.json();
    // The refusal may come as a JSON string or as bare text, so both forms are compared.
    if (body.isString() ? body.textForm() == u"no" : reply.bodyText().trimmed() == u"no")
        co_return;
    m_allowed = true;
    Q_EMIT stateChanged();
    if (!body.isObject())
        co_return;
    // An earlier review takes the place of the blank one, and its id makes the next save replace
    // it instead of adding another. If it cannot be read, the form stays allowed and keeps the
    // review it had.
    try {
        const Review existing = Review::fromJson(body);
        if (existing.id > 0)
            setReview(existing);
    } catch (const JsonError &e) {
        qCDebug(lcApps).noquote() << u"review not read: "_s + QString::fromUtf8(e.what());
    }
}

void ReviewForm::send()
{
    startDetached(save(), u"Saving the review"_s);
}

QCoro::Task<> ReviewForm::save()
{
    if (m_review.description.isEmpty()) {
        messages()->showError(tr_("Please enter a comment"));
        co_return;
    }
    // Written as a negation so that NaN is refused too; `score <= 0` would let it pass.
    if (!(m_review.score > 0)) {
        messages()->showError(tr_("Please enter your rating"));
        co_return;
    }
    ReviewProvider *server = reviews();
    if (!server)
        co_return;
    QPointer<ReviewForm> self(this);
    setLoading(true);
    auto saving = server->postReview(m_review.toServerJson());
    const ApiResult<Review> reply = co_await saving;
    if (!self)
        co_return;
    // Also ends the loading state, on success and failure alike, so it has to come before any
    // return that follows the reply.
    if (!settled(reply))
        co_return;
    // The server's copy brings the id of a new review, so that saving again replaces it and a
    // delete has an id to name.
    setReview(*reply);
    messages()->showSuccess(tr_("Feedback added successfully"));
    Q_EMIT saved(m_review);
}

void ReviewForm::remove()
{
    startDetached(deleteReview(), u"Deleting the review"_s);
}

QCoro::Task<> ReviewForm::deleteReview()
{
    ReviewProvider *server = reviews();
    if (!server)
        co_return;
    QPointer<ReviewForm> self(this);
    // Copied before the wait, since the review can be changed meanwhile; the signal must name the
    // one that was deleted.
    const qint64 id = m_review.id;
    setLoading(true);
    auto deleting = server->deleteReview(id);
    const ApiResult<Done> reply = co_await deleting;
    if (!self)
        co_return;
    if (!settled(reply))
        co_return;
    messages()->showSuccess(tr_("Review deleted successfully"));
    // The opener closes the form and drops the review from its list.
    Q_EMIT deleted(id);
}

void ReviewForm::setScore(int stars)
{
    // Out of range counts are pulled in: 0 becomes 1 and 7 becomes 5.
    m_review.score = qBound(1, stars, 5);
    Q_EMIT reviewChanged();
}

void ReviewForm::setDescription(const QString &text)
{
    // Unchanged text raises no signal, which keeps a field bound to the review from answering its
    // own update.
    if (text == m_review.description)
        return;
    m_review.description = text;
    Q_EMIT reviewChanged();
}

void ReviewForm::removeImage()
{
    m_review.image.clear();
    Q_EMIT reviewChanged();
}

void ReviewForm::removeVideo()
{
    m_review.video.clear();
    m_review.thumb.clear();
    Q_EMIT reviewChanged();
}

void ReviewForm::takePhoto()
{
    startDetached(pickAndUpload(false), u"Taking the review's photo"_s, TellUser::Yes);
}

void ReviewForm::recordVideo()
{
    startDetached(pickAndUpload(true), u"Recording the review's video"_s, TellUser::Yes);
}

// Takes the media with the camera, crops it if it is a photo, and hands the file to upload. Giving
// up in the camera ends it quietly.
QCoro::Task<> ReviewForm::pickAndUpload(bool video)
{
    using namespace std::chrono_literals;
    QPointer<ReviewForm> self(this);
    MediaPicker *picker = ProgramServices::of(this).find<MediaPicker>();
    if (!picker) {
        qCWarning(lcApps).noquote() << u"reviews: no media picker to take the review's media with"_s;
        showRefusal(tr_(u"An unknown error occurred. Please try again."_s));
        co_return;
    }
    auto picking = video ? picker->pickVideo(this, MediaPicker::Source::Camera, 30s)
                         : picker->pickPicture(this, MediaPicker::Source::Camera);
    const std::optional<PickedFile> picked = co_await picking;
    if (!self || !picked)
        co_return;
    QString path = picked->path;
    if (!video) {
        // The photo is cut to shape first, at a quality its size sets; a
        // cancelled crop keeps the photo as taken.
        const qint64 bytes = picked->size.value_or(QFileInfo(path).size());
        auto cropping = picker->cropPicture(this, path, cameraCropQuality(bytes));
        const std::optional<QString> cropped = co_await cropping;
        if (!self)
            co_return;
        if (cropped)
            path = *cropped;
    }
    auto uploading = upload(path, video ? u"video"_s : u"image"_s);
    co_await uploading;
}

void ReviewForm::sendPhoto(const QString &path, const QString &kind)
{
    startDetached(upload(path, kind), u"Uploading the review's "_s + kind);
}

// The texts are taken by value because the coroutine outlives its caller's arguments; references
// would dangle after the first wait. A video is prepared and its still taken before the transfer
// starts, and the still is sent by a second call.
QCoro::Task<> ReviewForm::upload(QString path, QString kind)
{
    // Each upload gets a fresh token, so an earlier cancel does not carry over. cancelRequest
    // reaches the latest upload alone.
    m_cancel = std::make_shared<UploadCancel>();
    const std::shared_ptr<UploadCancel> cancel = m_cancel;
    QPointer<ReviewForm> self(this);
    const ProgramServices &services = ProgramServices::of(this);
    UploadProvider *uploads = services.find<UploadProvider>();
    VideoCompressor *compressor = services.find<VideoCompressor>();
    // Photos and thumbnails go up without a compressor, so its absence stops videos only.
    if (!uploads || (kind == u"video" && !compressor)) {
        qCWarning(lcApps).noquote() << u"reviews: no uploader or compressor to send the review's "_s + kind;
        showRefusal(tr_(u"An unknown error occurred. Please try again."_s));
        co_return;
    }
    std::optional<QString> thumbnail;
    if (kind == u"video") {
        // Any quality the settings do not name is the compressor's low one.
        const RemoteConfig *config = services.find<RemoteConfig>();
        VideoQuality quality = videoQualityFromText(
            config ? config->getString(u"quorvel_video_compression_quality"_s) : QString());
        if (quality == VideoQuality::Default)
            quality = VideoQuality::Low;
        auto preparing = videoForUpload(path, QFileInfo(path).size(), compressor, quality, messages());
        const std::optional<QString> toUpload = co_await preparing;
        if (!self || !toUpload)
            co_return;
        // From here on the prepared file counts, so the still is taken from the very video that is
        // sent. Without a still the video goes up alone.
        path = *toUpload;
        auto still = compressor->thumbnail(path);
        thumbnail = co_await still;
        if (!self)
            co_return;
        if (thumbnail)
            LocalFiles::noteOwn(*thumbnail); // made here from the video
    }
    // Set after the preparation, so `uploading` and `progress` cover the transfer and not the
    // compression.
    m_uploading = true;
    m_progress = 0;
    Q_EMIT stateChanged();
    // The uploader may report after the form is gone, hence the guarded pointer in place of
    // `this`.
    const UploadProvider::Progress onProgress = [self](double fraction) {
        if (!self)
            return;
        self->m_progress = fraction;
        qCDebug(lcApps).noquote() << u"progress "_s + QString::number(fraction * 100);
        Q_EMIT self->stateChanged();
    };
    auto sending
        = uploads->upload(path, u"/reviews/"_s, onProgress, kind, std::nullopt, std::nullopt, cancel);
    const Photo photo = co_await sending;
    if (!self)
        co_return;
    m_uploading = false;
    Q_EMIT stateChanged();
    // A result without an id is taken as no upload, and the review keeps the address it had.
    if (!photo.id)
        co_return;
    if (kind == u"video")
        m_review.video = photo.videoUrl;
    else if (kind == u"thumb")
        m_review.thumb = photo.url.value_or(QString());
    else
        m_review.image = photo.url.value_or(QString());
    Q_EMIT reviewChanged();
    // Runs after the video's address is set, and goes one level deep: the inner call has the kind
    // "thumb", which starts no further upload.
    if (kind == u"video" && thumbnail) {
        auto following = upload(*thumbnail, u"thumb"_s);
        co_await following;
    }
}

Photo ReviewForm::videoPhoto() const
{
    return m_review.videoPreview();
}

void ReviewForm::cancelRequest()
{
    if (m_cancel)
        m_cancel->cancel();
}

#include "moc_ReviewForm.cpp"
