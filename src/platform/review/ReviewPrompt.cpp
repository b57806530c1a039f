#include "platform/review/ReviewPrompt.h"

#include <QDebug>

void RecordingReviewPrompt::requestReview()
{
    ++requests;
    qDebug().noquote() << QStringLiteral("review prompt asked (this platform has none to show)");
}
