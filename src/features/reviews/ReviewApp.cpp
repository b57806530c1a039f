/*
 * Connects other screens to the reviews: it lists the page's routes, builds a review address and
 * navigates to it, and reads a review, a rating or a count out of a record held in a QVariant. The
 * record's exact metatype picks the branch, so a product wrapped as a pointer, for instance,
 * counts as no known record. The object keeps no data of its own; the session and the language are
 * looked up at each call.
 */
#include "features/reviews/ReviewApp.h"

#include "controllers/AuthController.h"
#include "core/messages/Navigation.h"
#include "features/reviews/controllers/ReviewController.h"
#include "features/reviews/providers/ReviewProvider.h"
#include "features/reviews/widgets/RelativeTime.h"
#include "platform/ProgramServices.h"
#include "services/LanguageService.h"

using namespace Qt::StringLiterals;

ReviewApp::ReviewApp(QObject *parent)
    : QObject(parent)
{
}

ReviewApp::~ReviewApp() = default;

QList<std::pair<QString, QString>> ReviewApp::pages()
{
    return {
        { u"/reviews"_s, u"Reviews/pages/Reviews.qml"_s },
        { u"/reviews/:type/:typeId"_s, u"Reviews/pages/Reviews.qml"_s },
    };
}

QString ReviewApp::reviewAddress(qint64 id, const QString &type)
{
    // Type "shop" and id 12 give "/reviews/shop/12", which fits the second route of pages().
    return u"/reviews/"_s + type + u"/"_s + QString::number(id);
}

void ReviewApp::openReview(qint64 id, const QString &type)
{
    Navigation::to(reviewAddress(id, type));
}

Review ReviewApp::reviewFor(const QVariant &record, qint64 id, const QString &kind) const
{
    return reviewFor(record, id, kind, ProgramServices::of(this).find<AuthController>());
}

Review ReviewApp::reviewFor(
    const QVariant &record, qint64 id, const QString &kind, const AuthController *session)
{
    // At most one of product, collection and shop is filled; for another kind of record the review
    // still carries the type and id.
    Review r;
    r.type = kind;
    r.typeId = id;
    if (record.metaType() == QMetaType::fromType<Product>())
        r.product = record.value<Product>();
    else if (record.metaType() == QMetaType::fromType<Collection>())
        r.collection = record.value<Collection>();
    else if (record.metaType() == QMetaType::fromType<Shop>())
        r.shop = record.value<Shop>();
    if (session && session->isLogged()) {
        r.user = session->user();
        r.userId = session->user().id;
    }
    return r;
}

double ReviewApp::ratingOf(const QVariant &record)
{
    if (record.metaType() == QMetaType::fromType<Product>())
        return record.value<Product>().rating;
    if (record.metaType() == QMetaType::fromType<Collection>())
        return record.value<Collection>().rating;
    if (record.metaType() == QMetaType::fromType<Shop>())
        return record.value<Shop>().rating;
    return 0;
}

double ReviewApp::reviewsCountOf(const QVariant &record)
{
    // The count leaves as a double, the number type of QML, which is exact for whole numbers up to
    // 2^53.
    if (record.metaType() == QMetaType::fromType<Product>())
        return double(record.value<Product>().reviewsCount);
    if (record.metaType() == QMetaType::fromType<Collection>())
        return double(record.value<Collection>().reviewsCount);
    if (record.metaType() == QMetaType::fromType<Shop>())
        return double(record.value<Shop>().reviewsCount);
    return 0;
}

QString ReviewApp::timeAgo(const QDateTime &at) const
{
    const LanguageService *stored = ProgramServices::findFor<LanguageService>(this);
    const QString language = stored ? stored->loadLanguageFromBox() : u"en"_s;
    // The leading :: is needed: inside the class the plain name finds the member, which takes one
    // argument.
    return ::timeAgo(at, QDateTime::currentDateTime(), language);
}

void ReviewApp::putServices(ProgramServices &set)
{
    set.putInstances<ReviewController, ReviewProvider>();
}

#include "moc_ReviewApp.cpp"
