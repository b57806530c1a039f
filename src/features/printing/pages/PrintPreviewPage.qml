import QtQuick
import Quorvel.Printing
import Quorvel.Widgets
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Dialogs
import QtQuick.Layouts

// The print preview of a built PDF document ("document" of the route): the
// pages, and at the bottom print, share, the page format, the orientation
// and the way back. The screen has no title.
Page {
    id: page
    objectName: "printPreview"

    property var params: ({})

    PrintPreviewModel {
        id: preview
        document: Number(page.params.document ?? 0)
    }

    ListView {
        id: view
        objectName: "printPreviewPages"
        anchors.fill: parent
        anchors.margins: 8
        spacing: 8
        clip: true
        model: preview.pages
        delegate: Image {
            required property string modelData
            width: ListView.view.width
            height: implicitWidth > 0 ? width * implicitHeight / implicitWidth : 0
            source: modelData
            fillMode: Image.PreserveAspectFit
            asynchronous: true
        }
    }

    Label {
        anchors.centerIn: parent
        visible: !preview.ready
        text: qsTr("The document could not be built.")
    }

    footer: ToolBar {
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 8
            anchors.rightMargin: 8
            spacing: 8
            Button {
                objectName: "printPreviewPrint"
                // With no document built there is nothing to print or share:
                // the buttons go rather than stand greyed, too faint to read.
                visible: preview.canPrint && preview.ready
                text: qsTr("Print")
                onClicked: preview.printDocument()
            }
            Button {
                objectName: "printPreviewShare"
                visible: preview.canShare && preview.ready
                text: qsTr("Share")
                onClicked: shareDialog.open()
            }
            ComboBox {
                objectName: "printPreviewFormat"
                model: preview.formats
                currentIndex: preview.formatIndex
                onActivated: (index) => preview.format = preview.formats[index]
            }
            ComboBox {
                objectName: "printPreviewOrientation"
                model: [qsTr("Portrait"), qsTr("Landscape")]
                currentIndex: preview.landscape ? 1 : 0
                onActivated: (index) => preview.landscape = index === 1
            }
            Item {
                Layout.fillWidth: true
            }
            ToolButton {
                objectName: "printPreviewBack"
                Accessible.name: qsTr("Back")
                contentItem: Icon {
                    name: "back"
                    color: Material.foreground
                }
                onClicked: Router.back()
            }
        }
    }

    FileDialog {
        id: shareDialog
        fileMode: FileDialog.SaveFile
        selectedFile: preview.sharedFile
        nameFilters: ["PDF (*.pdf)"]
        onAccepted: preview.saveTo(selectedFile)
    }
}
