pragma ComponentBehavior: Bound
import QtQuick
import Quorvel.Widgets

// The frame of an order group's route: handed the route's parameters as the
// other frames are, though it shows only its page.
GroupRouteView {
    property var params: ({})
}
