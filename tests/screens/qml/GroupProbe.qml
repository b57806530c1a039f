import QtQuick
import QtQuick.Controls
import Quorvel

GroupRouteView {
    page: Component {
        Page {
            objectName: "probePage"
        }
    }
}
