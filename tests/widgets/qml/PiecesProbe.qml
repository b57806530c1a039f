import QtQuick
import QtQuick.Controls
import Quorvel.Widgets

// The sheet triggers and the menu.
Item {
    id: probe
    property int taps: 0

    BottomWidget {
        objectName: "both"
        width: 60
        height: 60
        sheet: Component { Label { objectName: "bothContent"; text: "content" } }
        onTapped: probe.taps++
        Rectangle { width: 60; height: 60; color: "orange" }
    }
    BottomWidget {
        objectName: "plainSheet"
        x: 70
        width: 60
        height: 60
        draggable: false
        sheet: Component { Label { objectName: "plainContent"; text: "plain" } }
        Rectangle { width: 60; height: 60; color: "green" }
    }
    BottomWidget {
        objectName: "nothing"
        x: 140
        width: 60
        height: 60
        Rectangle { width: 60; height: 60; color: "grey" }
    }
    MenuWidget {
        objectName: "menu"
        x: 210
        width: 40
        height: 40
        entries: Component {
            Column {
                ItemDelegate { objectName: "menuEntry"; text: "Entry" }
            }
        }
        Icon { name: "moreVert" }
    }
}
