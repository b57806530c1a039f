#pragma once

#include "models/shop/Slide.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

// The service's slides for the slide show: asked from the server once per
// run, by the first slide show shown, and shared by every later one through
// the listing controller. Until then (and when the server gives none or
// fails) the list holds a slide without an id, which draws as an empty area.
//
// A slide as the slide show draws it: whether it shows (it has an id), its
// picture and the route a tap opens (may be empty).
struct SlideView
{
    Q_GADGET
    Q_PROPERTY(bool shown MEMBER shown)
    Q_PROPERTY(QString url MEMBER url)
    Q_PROPERTY(QString to MEMBER to)

public:
    bool operator==(const SlideView &) const = default;
    bool shown = false;
    QString url = {};
    QString to = {};
};
Q_DECLARE_METATYPE(SlideView)

class HomeProvider;
class RemoteConfig;
class SellController;

// Each entry of `slides` is a SlideView.
class SlidesModel : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QVariantList slides READ slides NOTIFY slidesChanged)
    // Whether a slide has a picture to show: without one the show takes no room.
    Q_PROPERTY(bool anyShown READ anyShown NOTIFY slidesChanged)

public:
    explicit SlidesModel(QObject *parent = nullptr);

    QVariantList slides() const;
    bool anyShown() const;

    // Asks the server, unless a slide show of this run already did.
    Q_INVOKABLE void load();

    // Takes the listing controller that holds the run's slides, the provider
    // that lists them and the settings that name the default slide from the
    // engine that made the show, and shows the slides held.
    void classBegin() override;
    void componentComplete() override { }

Q_SIGNALS:
    void slidesChanged();

private:
    QCoro::Task<> fetch();
    SellController &slidesOwner() const;
    static Slide defaultSlide(const RemoteConfig *config);

    QPointer<SellController> m_sells;
    HomeProvider *m_home = nullptr;
    QPointer<const RemoteConfig> m_config;
    QList<Slide> m_slides;
};
