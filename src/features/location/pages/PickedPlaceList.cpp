/*
 * Serves a flat list of places to views and tells them of each change: append as one inserted row,
 * assign as a full reset. Both end in countChanged, which keeps bindings to the count current.
 */
#include "features/location/pages/PickedPlaceList.h"

#include <algorithm>

PickedPlaceList::PickedPlaceList(QObject *parent)
    : QAbstractListModel(parent)
{
}

int PickedPlaceList::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a row, and rows of a flat list have no children.
    return parent.isValid() ? 0 : int(m_places.size());
}

QVariant PickedPlaceList::data(const QModelIndex &index, int role) const
{
    // Turns away an index that is invalid or out of range, since at() below requires an existing
    // row.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const PickedPlace &place = m_places.at(index.row());
    switch (role) {
    case TextRole:
        return place.text();
    case LatitudeRole:
        return place.point.latitude;
    case LongitudeRole:
        return place.point.longitude;
    default:
        return {};
    }
}

QHash<int, QByteArray> PickedPlaceList::roleNames() const
{
    return { { TextRole, "placeText" }, { LatitudeRole, "latitude" }, { LongitudeRole, "longitude" } };
}

void PickedPlaceList::append(const PickedPlace &place)
{
    // The new row's number is the size before the append: with 2 places, first and last are both
    // 2.
    beginInsertRows({}, int(m_places.size()), int(m_places.size()));
    m_places.append(place);
    endInsertRows();
    Q_EMIT countChanged();
}

void PickedPlaceList::assign(const QList<PickedPlace> &places)
{
    beginResetModel();
    m_places = places;
    endResetModel();
    Q_EMIT countChanged();
}

bool PickedPlaceList::holdsPoint(const GeoPoint &point) const
{
    return std::any_of(
        m_places.cbegin(), m_places.cend(), [&point](const PickedPlace &p) { return p.point == point; });
}

#include "moc_PickedPlaceList.cpp"
