#pragma once

#include "models/Slide.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QVariantList>
#include <QtQmlIntegration>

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

// Each entry of `slides` is a SlideView.
class SlidesModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList slides READ slides NOTIFY slidesChanged)

public:
    explicit SlidesModel(QObject *parent = nullptr);

    QVariantList slides() const;

    // Asks the server, unless a slide show of this run already did.
    Q_INVOKABLE void load();

Q_SIGNALS:
    void slidesChanged();

private:
    QCoro::Task<> fetch();
    static Slide defaultSlide();

    QList<Slide> m_slides;
};
