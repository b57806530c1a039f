import QtQuick
import QtQuick.Controls
import Quorvel

RouteView {
    objectName: "frame"
    page: Component {
        Page {
            objectName: "probePage"
        }
    }
}
