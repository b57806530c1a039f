/*
 * Feeds a slide show from the slides the listing controller holds, so that one request serves this
 * show and those made later. classBegin() has to run first: it finds the services and copies the
 * slides already held. load() claims the request through the controller's loaded flag and starts
 * the coroutine, whose reply goes to the controller and, when this object still exists, to its own
 * copy for drawing.
 */
#include "widgets/SlidesModel.h"

#include "core/messages/Detached.h"
#include "features/listings/controllers/SellController.h"
#include "models/shop/Pagination.h"
#include "platform/ProgramServices.h"
#include "platform/cloud/RemoteConfig.h"
#include "providers/HomeProvider.h"
#include "widgets/NoAnswer.h"

#include <QPointer>

#include <algorithm>

SlidesModel::SlidesModel(QObject *parent)
    : QObject(parent)
{
}

void SlidesModel::classBegin()
{
    const ProgramServices &services = ProgramServices::of(this);
    m_sells = services.find<SellController>();
    m_home = services.find<HomeProvider>();
    m_config = services.find<RemoteConfig>();
    m_slides = slidesOwner().slides();
}

SellController &SlidesModel::slidesOwner() const
{
    // qFatal() ends the program, so the dereference below is reached only with a controller.
    if (!m_sells)
        qFatal("A slide show is shown without the listing controller");
    return *m_sells;
}

Slide SlidesModel::defaultSlide(const RemoteConfig *config)
{
    // The id is left unset, and that is what makes slides() and anyShown() count this slide as not
    // shown.
    Slide s;
    s.url = config ? config->getString(QStringLiteral("quorvel_default_slide")) : QString();
    s.to = QString();
    s.description = QString();
    return s;
}

QVariantList SlidesModel::slides() const
{
    QVariantList out;
    for (const Slide &s : m_slides)
        out.append(QVariant::fromValue(
            SlideView { .shown = s.id.has_value(), .url = s.url.value_or(QString()), .to = s.to }));
    return out;
}

bool SlidesModel::anyShown() const
{
    return std::any_of(m_slides.begin(), m_slides.end(), [](const Slide &s) { return s.id.has_value(); });
}

void SlidesModel::load()
{
    SellController &sells = slidesOwner();
    if (sells.slidesLoaded())
        return;
    // Set at once: a second slide show shown before the reply asks nothing.
    sells.setSlidesLoaded(true);
    startDetached(fetch(), QStringLiteral("slides"));
}

QCoro::Task<> SlidesModel::fetch()
{
    // The coroutine can outlive this object and the controller, so everything used after the
    // co_await is a guarded local and no member is read through `this`.
    QPointer<SlidesModel> self(this);
    QPointer<SellController> owner(&slidesOwner());
    const QPointer<const RemoteConfig> config = m_config;
    Pagination paging;
    paging.page = 1;
    paging.perPage = 20;
    const Json query = paging.toJson();
    // Without a provider a noAnswer() request takes the same path, so one co_await serves both
    // cases.
    auto request
        = m_home ? m_home->getData<Page<Slide>>(QStringLiteral("/slides"), query) : noAnswer<Page<Slide>>();
    const ApiResult<Page<Slide>> result = co_await request;
    if (!result.ok()) {
        if (owner)
            owner->setSlides({ defaultSlide(config) });
        // This slide show keeps what it shows until it is rebuilt.
        if (self)
            self->m_slides = { defaultSlide(config) };
        co_return;
    }
    if (result->data.isEmpty()) {
        if (owner)
            owner->setSlides({ defaultSlide(config) });
        co_return;
    }
    if (owner)
        owner->setSlides(result->data);
    // A slide show that left the screen meanwhile is gone: nothing to draw.
    if (self) {
        // Assigned before the signal, because bindings read slides() and anyShown() again while it
        // is emitted.
        self->m_slides = result->data;
        Q_EMIT self->slidesChanged();
    }
}

#include "moc_SlidesModel.cpp"
