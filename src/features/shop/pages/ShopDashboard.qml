import QtQuick
import QtQuick.Layouts
import Quorvel.Records
import Quorvel.Shops

// The shop's dashboard for the window's width: the phone column below
// 600 px, the tablet form below 1200 px, the desktop form from 1200 px. A
// different shop builds a fresh dashboard.
Loader {
    id: dashboard
    objectName: "shopDashboard"

    required property shop shop
    readonly property int windowWidth: dashboard.Window.window ? dashboard.Window.window.width : dashboard.width
    readonly property string form: dashboard.windowWidth >= 1200 ? "desktop"
                                                                  : dashboard.windowWidth >= 600 ? "tablet" : "phone"
    readonly property string key: dashboard.form + ":" + ids.idOf(dashboard.shop)

    ShopBoard {
        id: ids
    }

    // The form and shop the made dashboard is for: the key is announced
    // again while the page settles, and only a new one makes it afresh.
    property string builtKey: ""

    // Each form read from its file when it is shown: a dashboard names none
    // of the others, so a start at one width does not read the others'.
    function rebuild() {
        if (dashboard.builtKey === dashboard.key)
            return
        dashboard.builtKey = dashboard.key
        dashboard.source = ""
        const file = dashboard.form === "desktop" ? "DesktopDashboard"
                                                  : dashboard.form === "tablet" ? "TabletDashboard" : "PhoneDashboard"
        dashboard.setSource("qrc:/Quorvel/Shops/" + file + ".qml", {
            shop: Qt.binding(() => dashboard.shop)
        })
    }
    onKeyChanged: dashboard.rebuild()
    Component.onCompleted: dashboard.rebuild()
}
