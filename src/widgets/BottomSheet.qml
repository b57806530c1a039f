import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Quorvel.Widgets

// A draggable sheet sliding up from the bottom: a drag handle, an optional
// header (picture or back arrow, title, subtitle, a button that leads on) and
// the content. Heights are fractions of the window height H: it opens at
// initialChildSize + 0.04, can be dragged between minChildSize + 0.04 and 0.94,
// and the content area never exceeds 0.8 H.
Popup {
    id: sheet
    objectName: "bottomSheet"

    property string title: ""
    property Component subTitle: null
    property url image
    property string viewTitle: ""
    property bool showTop: true
    property real initialChildSize: 0.5
    property real minChildSize: 0.4
    property Component content: null
    // Whether the holder handles viewClicked(), which the header's button and
    // picture emit; false: the picture opens the photo view.
    property bool hasViewAction: false

    signal viewClicked()

    readonly property real screenHeight: parent ? parent.height : 0
    readonly property real openFraction: Math.min(initialChildSize + 0.04, maxFraction)
    readonly property real minFraction: minChildSize + 0.04
    readonly property real maxFraction: 0.94
    property real fraction: openFraction

    parent: Overlay.overlay
    modal: true
    dim: true
    padding: 0
    width: parent ? parent.width : 0
    height: screenHeight * fraction
    x: 0
    y: screenHeight - height
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    // Escape reaches a popup only while it holds the focus: an open sheet
    // takes it, so Escape puts it away as the back arrow does.
    focus: true
    onAboutToShow: fraction = openFraction

    function runView() {
        close()
        viewClicked()
    }

    // Without an action of its own the picture opens full screen over the
    // sheet, which stays open underneath.
    function pictureTapped() {
        if (hasViewAction)
            runView()
        else
            photoView.open()
    }

    Popup {
        id: photoView
        objectName: "sheetPhotoView"
        parent: Overlay.overlay
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        padding: 0
        modal: true
        closePolicy: Popup.CloseOnEscape
        contentItem: PageSlot {
            url: "qrc:/Quorvel/Products/PhotoViewPage.qml"
            title: qsTr("Preview")
            icon: "camera"
            properties: ({ "photo": String(sheet.image), "photos": [], "host": photoView })
        }
    }

    background: Rectangle {
        color: Material.dialogColor
        radius: 16
        // Only the top corners are rounded.
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 16
            color: parent.color
        }
    }

    Flickable {
        id: flick
        anchors.fill: parent
        clip: true
        contentHeight: body.implicitHeight
        boundsBehavior: Flickable.DragOverBounds

        Column {
            id: body
            width: flick.width

            // Dragging the handle resizes the sheet; below its lowest height it closes.
            Item {
                objectName: "dragHandle"
                width: parent.width
                height: 24
                Rectangle {
                    anchors.centerIn: parent
                    width: 30
                    height: 4
                    radius: 2
                    color: Material.hintTextColor
                }
                DragHandler {
                    target: null
                    yAxis.enabled: true
                    xAxis.enabled: false
                    property real startFraction: sheet.fraction
                    onActiveChanged: {
                        if (active)
                            startFraction = sheet.fraction
                        else if (sheet.fraction < sheet.minFraction)
                            sheet.close()
                    }
                    onTranslationChanged: {
                        if (sheet.screenHeight > 0)
                            sheet.fraction = Math.min(sheet.maxFraction, Math.max(
                                sheet.minFraction - 0.05,
                                startFraction - translation.y / sheet.screenHeight))
                    }
                }
            }

            // A list row: 16 in from the sides, at least 64 high.
            Item {
                id: header
                objectName: "sheetHeader"
                visible: sheet.showTop
                width: parent.width
                height: visible ? Math.max(64, headerRow.implicitHeight + 16) : 0
                Row {
                    id: headerRow
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.leftMargin: 16
                    anchors.rightMargin: 16
                    spacing: 12
                    Item {
                        width: 50
                        height: 50
                        anchors.verticalCenter: parent.verticalCenter
                        Image {
                            id: picture
                            objectName: "sheetImage"
                            anchors.fill: parent
                            visible: String(sheet.image).length > 0 && status !== Image.Error
                            source: sheet.image
                            fillMode: Image.PreserveAspectCrop
                            MouseArea {
                                objectName: "sheetImageArea"
                                anchors.fill: parent
                                Accessible.role: Accessible.Button
                                Accessible.name: sheet.hasViewAction ? (sheet.viewTitle || qsTr("Open")) : qsTr("Show the picture")
                                onClicked: sheet.pictureTapped()
                            }
                        }
                        Rectangle {
                            // The picture could not be loaded: the program's mark instead.
                            anchors.fill: parent
                            visible: String(sheet.image).length > 0 && picture.status === Image.Error
                            radius: 6
                            color: Themes.primary
                            Label {
                                anchors.centerIn: parent
                                text: "Q"
                                color: "white"
                                font.bold: true
                                font.pixelSize: 24
                            }
                        }
                        ToolButton {
                            objectName: "sheetBack"
                            Accessible.name: qsTr("Back")
                            anchors.centerIn: parent
                            visible: String(sheet.image).length === 0
                            contentItem: Icon {
                                name: "back"
                                color: Material.foreground
                            }
                            onClicked: sheet.close()
                        }
                    }
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        width: headerRow.width - 62 - viewButton.width - 12
                        Label {
                            textFormat: Text.PlainText
                            objectName: "sheetTitle"
                            width: parent.width
                            text: sheet.title
                            font.pixelSize: 16
                            font.bold: true
                            maximumLineCount: 2
                            elide: Text.ElideRight
                            wrapMode: Text.Wrap
                        }
                        BoundLoader {
                            width: parent.width
                            sourceComponent: sheet.subTitle
                            active: sheet.subTitle !== null
                        }
                    }
                    Button {
                        id: viewButton
                        objectName: "sheetViewButton"
                        // Without a title it would be an empty press.
                        visible: sheet.viewTitle.length > 0
                        anchors.verticalCenter: parent.verticalCenter
                        flat: true
                        text: Helpers.asLabel(sheet.viewTitle)
                        onClicked: sheet.runView()
                    }
                }
            }

            Flickable {
                objectName: "sheetContent"
                width: parent.width
                height: Math.min(contentLoader.implicitHeight, sheet.screenHeight * 0.8)
                contentHeight: contentLoader.implicitHeight
                clip: true
                BoundLoader {
                    id: contentLoader
                    width: parent.width
                    sourceComponent: sheet.content
                }
            }
        }
    }
}
