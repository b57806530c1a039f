import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Widgets

// The frame of a workflow record's page: the title bar (back, the title,
// then the page's own buttons), a waiting mark while the record is asked
// for, the error line when it cannot be had, else the page's body in one
// centred column that scrolls; a busy mark over it while a request runs.
Page {
    id: frame

    property var params: ({})
    readonly property var routeParams: Object.keys(frame.params).length > 0 ? frame.params : Router.params()
    property string titleText: ""
    property string backName: "recordBack"
    // 0: asked for, 1: shown, 2: cannot be had (missingTitle, missingMessage).
    property int openState: 1
    property bool busy: false
    property string missingTitle: qsTr("Not found")
    property string missingMessage: ""
    property int bodyWidth: 900
    property int bodySpace: 40
    // Kept free at the body's sides on narrow windows.
    property int bodyGap: 0
    property Component body: null
    // Pulling the body down past its top asks for the record again
    // (pulled()); `reloading` shows a small mark at the top meanwhile.
    property bool pullable: false
    property bool reloading: false
    // The title bar's buttons after the title, then those of a frame made
    // on this one.
    property alias actions: actionRow.data
    property alias lastActions: lastRow.data

    signal backClicked()
    signal pulled()

    header: ToolBar {
        Material.background: Themes.look(Material.theme === Material.Dark).background
        Material.foreground: Material.primaryTextColor
        // The page's buttons stand after the title while both fit whole;
        // on a narrower window (a phone, a longer French word) they go to a
        // row of their own under it, so that neither is cut.
        GridLayout {
            id: bar
            readonly property bool oneRow: bar.width >= backButton.implicitWidth + title.implicitWidth
                                                     + tools.implicitWidth + 2 * bar.columnSpacing
            anchors.fill: parent
            anchors.leftMargin: 4
            columns: bar.oneRow ? 3 : 2
            columnSpacing: 5
            rowSpacing: 0
            ToolButton {
                id: backButton
                objectName: frame.backName
                Accessible.name: qsTr("Back")
                contentItem: Icon {
                    name: "back"
                    color: Material.foreground
                }
                onClicked: frame.backClicked()
            }
            Label {
                textFormat: Text.PlainText
                id: title
                objectName: frame.backName + "Title"
                Layout.fillWidth: true
                text: frame.titleText
                font.pixelSize: 20
                font.bold: true
                elide: Text.ElideRight
            }
            RowLayout {
                id: tools
                Layout.columnSpan: bar.oneRow ? 1 : 2
                Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
                Layout.maximumWidth: bar.oneRow ? tools.implicitWidth : bar.width
                spacing: 0
                // Still too narrow for the buttons alone, they scroll
                // sideways, so that the last ones ("Save") stay in view.
                Flickable {
                    objectName: frame.backName + "Actions"
                    Layout.fillWidth: true
                    Layout.minimumWidth: 0
                    Layout.preferredWidth: actionRow.implicitWidth
                    Layout.maximumWidth: actionRow.implicitWidth
                    implicitHeight: actionRow.implicitHeight
                    contentWidth: actionRow.implicitWidth
                    flickableDirection: Flickable.HorizontalFlick
                    boundsBehavior: Flickable.StopAtBounds
                    clip: true
                    RowLayout {
                        id: actionRow
                        spacing: 0
                    }
                }
                RowLayout {
                    id: lastRow
                    spacing: 0
                }
            }
        }
    }

    Flickable {
        id: scroller
        anchors.fill: parent
        visible: frame.openState === 1
        contentWidth: width
        contentHeight: bodySlot.implicitHeight + frame.bodySpace
        clip: true
        boundsBehavior: frame.pullable ? Flickable.DragOverBounds : Flickable.DragAndOvershootBounds
        onDragEnded: {
            if (frame.pullable && scroller.contentY < -80)
                frame.pulled()
        }
        ScrollBar.vertical: ScrollBar {}

        BoundLoader {
            id: bodySlot
            x: Math.max(0, (scroller.width - width) / 2)
            width: Math.min(scroller.width - frame.bodyGap, frame.bodyWidth)
            active: frame.openState === 1
            sourceComponent: frame.body
        }
    }

    BusyIndicator {
        objectName: frame.backName + "Reloading"
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        width: 40
        height: 40
        visible: frame.reloading
        running: frame.reloading
    }

    LoadingWidget {
        objectName: frame.backName + "Waiting"
        anchors.centerIn: parent
        visible: frame.openState === 0 || (frame.openState === 1 && frame.busy)
    }

    Column {
        objectName: frame.backName + "Missing"
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 480)
        spacing: 12
        visible: frame.openState === 2
        HeadingLarge {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: frame.missingTitle
        }
        Label {
            textFormat: Text.PlainText
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            color: Material.color(Material.Red)
            text: frame.missingMessage
        }
    }
}
