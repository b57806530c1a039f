#pragma once

#include <QObject>
#include <QString>
#include <QtQmlIntegration>

class QJSEngine;
class QQmlEngine;

// The picture placeholder as one shared picture per size: `source` names the
// placeholder asset scaled to cover the asked size (its middle kept) with
// corners rounded by 5, under "image://placeholder/". Every box of one size
// shows the same cached picture instead of painting its own. Making the
// singleton installs the picture provider on its engine.
class PlaceholderImages : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString source READ source CONSTANT)

public:
    static PlaceholderImages *create(QQmlEngine *qml, QJSEngine *js);

    static QString source();

    // The provider's name and the asset it draws; install() is what create() does.
    static constexpr const char *kProvider = "placeholder";
    static constexpr const char *kAsset = ":/Quorvel/assets/images/product_place_holder.png";
    static void install(QQmlEngine &engine);

private:
    explicit PlaceholderImages(QObject *parent);
};
