pragma ComponentBehavior: Bound
import QtQuick
import Quorvel.Widgets

// The frame of a route whose page stands centred: the routed frame around
// the page between its two empty areas.
RouteView {
    id: centredRoute
    property Component inner: null
    page: Component {
        CentredView {
            page: centredRoute.inner
        }
    }
}
