#pragma once

#include "platform/Installable.h"

// The app store's in-app review prompt: asked to show after a moment the
// person may be pleased with (a product copied to their own). Desktops have
// no store prompt: the running program only keeps a record of the requests.
class RecordingReviewPrompt;

class ReviewPrompt : public Installable<ReviewPrompt, RecordingReviewPrompt>
{
public:
    virtual ~ReviewPrompt() = default;

    // Whether the platform offers a prompt to ask.
    virtual bool isAvailable() const = 0;
    // Asks the store to show its prompt; the store decides whether it does.
    virtual void requestReview() = 0;
};

// Shows nothing: counts the requests, so that a test (or a look in the
// debugger) sees that one was made.
class RecordingReviewPrompt : public ReviewPrompt
{
public:
    bool isAvailable() const override { return available; }
    void requestReview() override;

    bool available = true;
    int requests = 0;
};
