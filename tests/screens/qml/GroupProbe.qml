import QtQuick
import QtQuick.Controls
import Quorvel.Widgets

GroupRouteView {
    page: Component {
        Page {
            objectName: "probePage"
        }
    }
}
