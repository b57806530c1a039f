/*
 * Holds places in one list, which QML reads through named roles and C++ through a plain reference.
 */
#pragma once

#include "platform/geo/PlacePicker.h"

#include <QAbstractListModel>
#include <QList>
#include <QtQmlIntegration/qqmlintegration.h>

// Places as rows: their one-line text and their point.
class PickedPlaceList : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the map page's model")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    // The text answers Qt's default display role; the point's roles are numbered above
    // Qt::UserRole, clear of Qt's own.
    enum Role { TextRole = Qt::DisplayRole, LatitudeRole = Qt::UserRole + 1, LongitudeRole };

    explicit PickedPlaceList(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Refers to the live list, so append and assign change what the caller sees.
    const QList<PickedPlace> &places() const { return m_places; }
    void append(const PickedPlace &place);
    void assign(const QList<PickedPlace> &places);
    // Whether a place at exactly this point is listed.
    bool holdsPoint(const GeoPoint &point) const;

Q_SIGNALS:
    void countChanged();

private:
    QList<PickedPlace> m_places;
};
