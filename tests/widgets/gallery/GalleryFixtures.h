#pragma once

#include "platform/media/PictureFixtures.h"

#include <QDateTime>
#include <QObject>
#include <QStringList>
#include <QVariant>

#include <map>
#include <memory>

class QQmlEngine;
class RecordListModelBase;

// The widget gallery's records and pictures, reached from its QML files as
// the singleton `Fixtures` of "QuorvelGallery":
//   Fixtures.record("shop", "full")  a record read from fixtures.json
//   Fixtures.picture("bag")          "https://gallery.test/pictures/bag.png"
//   Fixtures.sells("mixed")          a list model of the listings under "sells"
//   Fixtures.shops("some")           a list model of the shops under "shops"
//   Fixtures.collections("top")      ... of the collections under "collections"
//   Fixtures.categories("top")       ... of the categories under "categories"
//   Fixtures.now                     the one moment every countdown reads
//   Fixtures.sections                the section files, in name order
// Dates written "@in:<seconds>" are that far from `now`. Pictures are served
// from the gallery's "pictures" folder; any other address fails.
class GalleryFixtures : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QDateTime now READ now CONSTANT)
    Q_PROPERTY(QStringList sections READ sections CONSTANT)

public:
    // The one set of fixtures of the run, read from `folder` the first time
    // (the QML singleton is registered once per process).
    static GalleryFixtures &shared(const QString &folder);
    ~GalleryFixtures() override;

    // Serves the pictures to `engine` and makes `Fixtures` reachable in it.
    void install(QQmlEngine &engine);

    QDateTime now() const { return m_now; }
    QStringList sections() const;

    Q_INVOKABLE QVariant record(const QString &type, const QString &key) const;
    Q_INVOKABLE QString picture(const QString &name) const;
    Q_INVOKABLE QObject *sells(const QString &key);
    Q_INVOKABLE QObject *shops(const QString &key);
    Q_INVOKABLE QObject *collections(const QString &key);
    Q_INVOKABLE QObject *categories(const QString &key);

    // The folder holding fixtures.json beside `qmlFile`, if there is one.
    static QString folderFor(const QString &qmlFile);

private:
    explicit GalleryFixtures(QString folder);

    QString m_folder;
    QDateTime m_now;
    QByteArray m_json;
    PictureFixtures m_pictures;
    std::map<QString, std::unique_ptr<RecordListModelBase>> m_lists;
};
