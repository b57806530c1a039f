#pragma once

#include "features/reviews/controllers/ReviewController.h"
#include "features/reviews/models/Review.h"
#include "features/reviews/providers/ReviewProvider.h"
#include "platform/ProgramServices.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include <memory>
#include <utility>

class AuthController;

// The reviews sub-application's entry: its registrations and routes for
// the shell, and what other screens use of it: opening the reviews of a
// record, and the review of a record that the summary and the block show.
class ReviewApp : public QObject
{
    Q_OBJECT

public:
    // What this part of the program puts in the set its views ask for services.
    static void putServices(ProgramServices &set);

    explicit ReviewApp(QObject *parent);
    ~ReviewApp() override;

    // Registers the one ReviewController of the run with the shell's
    // registry (a type registered already keeps its first instance). The
    // provider holds nothing and is not registered: the controller is
    // handed the one `services` finds.
    template<class Registry> static QStringList bindings(Registry &registry, const ProgramServices &services)
    {
        if (!registry.template isRegistered<ReviewController>())
            registry.putEager(std::make_unique<ReviewController>(
                ReviewController::Dependencies { .reviews = &services.need<ReviewProvider>() }));
        return { QString::fromLatin1(ReviewController::staticMetaObject.className()) };
    }

    // The routes the shell's table holds for the reviews page.
    static QList<std::pair<QString, QString>> pages();

    // "/reviews/" + type + "/" + id.
    Q_INVOKABLE static void openReview(qint64 id, const QString &type);
    static QString reviewAddress(qint64 id, const QString &type);

    // The review of a record that a summary or a block shows: the record
    // (a product, collection or shop), its kind and id, and the user signed
    // in to `session` (id 0 when nobody is). The views' form takes the
    // session of the engine that made this singleton.
    Q_INVOKABLE Review reviewFor(const QVariant &record, qint64 id, const QString &kind) const;
    static Review reviewFor(
        const QVariant &record, qint64 id, const QString &kind, const AuthController *session);

    // The record's rating and number of reviews (0 for other records).
    Q_INVOKABLE static double ratingOf(const QVariant &record);
    Q_INVOKABLE static double reviewsCountOf(const QVariant &record);

    // How long ago, in the stored language of the language service this
    // singleton's engine finds ("en" when none is set).
    Q_INVOKABLE QString timeAgo(const QDateTime &at) const;
};
