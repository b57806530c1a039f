import QtQuick
import Quorvel.Widgets
import QtQuick.Controls

// Any content over a blurred backdrop, tinted black at `tintOpacity`, on a
// 50 % black barrier. A tap that no control of the content takes closes it.
Popup {
    id: dialog
    objectName: "dialogWidget"

    property Component content: null
    property real tintOpacity: 0
    // The window is copied for the blur only while the dialog shows: a
    // closed popup whose copy still names the window's content crashes the
    // program as the window goes.
    property Item backdrop: visible && parent && parent.Window.window ? parent.Window.window.contentItem : null

    parent: Overlay.overlay
    modal: true
    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    padding: 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.5)
    }
    background: Item {}

    contentItem: ContainerBlurWidget {
        backdrop: dialog.backdrop
        opacityValue: dialog.tintOpacity
        TapHandler {
            onTapped: dialog.close()
        }
        BoundLoader {
            anchors.centerIn: parent
            sourceComponent: dialog.content
        }
    }
}
