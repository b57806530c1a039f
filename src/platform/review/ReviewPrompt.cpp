#include "platform/review/ReviewPrompt.h"

#include <QDebug>
#include "platform/Log.h"

void RecordingReviewPrompt::requestReview()
{
    ++requests;
    qCDebug(lcPlatform).noquote() << QStringLiteral("review prompt asked (this platform has none to show)");
}
