/*
 * Gives QML its names for the C++ types of the reviews through foreign wrappers: a value type that
 * views receive but can't create, two elements they can create, and two singletons that create()
 * supplies.
 */
#pragma once

#include "controllers/qml/AppQml.h"
#include "features/reviews/ReviewApp.h"
#include "features/reviews/controllers/ReviewController.h"
#include "features/reviews/models/Review.h"
#include "features/reviews/providers/ReviewProvider.h"
#include "features/reviews/widgets/ReviewForm.h"
#include "features/reviews/widgets/ReviewsBlock.h"

#include <QQmlEngine>

// The reviews sub-application's types as the views see them.
struct ReviewQml
{
    // The QML name starts in lower case because Review is registered as a value type.
    Q_GADGET
    QML_FOREIGN(Review)
    QML_NAMED_ELEMENT(review)
    QML_UNCREATABLE("Reviews come from the controllers.")
};

struct ReviewFormForeign
{
    Q_GADGET
    QML_FOREIGN(ReviewForm)
    QML_NAMED_ELEMENT(ReviewForm)
};

struct ReviewsBlockForeign
{
    Q_GADGET
    QML_FOREIGN(ReviewsBlock)
    QML_NAMED_ELEMENT(ReviewsBlock)
};

// The instance start-up registered, or one of the view's own for a page
// loaded alone.
struct ReviewControllerForeign
{
    Q_GADGET
    QML_FOREIGN(ReviewController)
    QML_NAMED_ELEMENT(ReviewController)
    QML_SINGLETON

public:
    static ReviewController *create(QQmlEngine *engine, QJSEngine *)
    {
        if (ReviewController *c = AppQml::fromSet<ReviewController>(engine))
            return c;
        // The controller's constructor requires a provider, so the engine's is looked up here.
        return new ReviewController({ .reviews = AppQml::found<ReviewProvider>(engine) });
    }
};

struct ReviewAppForeign
{
    Q_GADGET
    QML_FOREIGN(ReviewApp)
    QML_NAMED_ELEMENT(ReviewApp)
    QML_SINGLETON

public:
    // Each engine can have its own instance, since ReviewApp holds no data that would need
    // sharing.
    static ReviewApp *create(QQmlEngine *, QJSEngine *) { return new ReviewApp(nullptr); }
};
