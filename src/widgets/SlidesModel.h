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
// Each entry of `slides` is a map: "shown" (the slide has an id), "url"
// (its picture) and "to" (the route a tap opens, may be empty).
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
