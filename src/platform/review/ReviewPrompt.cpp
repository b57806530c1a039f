/*
 * Counts each review request and logs it at debug level, showing nothing.
 */
#include "platform/review/ReviewPrompt.h"
#include "platform/Log.h"

#include <QDebug>

void RecordingReviewPrompt::requestReview()
{
    ++requests;
    qCDebug(lcPlatform).noquote() << QStringLiteral("review prompt asked (this platform has none to show)");
}
