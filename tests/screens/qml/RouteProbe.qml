import QtQuick
import QtQuick.Controls
import Quorvel.Widgets

RouteView {
    objectName: "frame"
    page: Component {
        Page {
            objectName: "probePage"
        }
    }
}
