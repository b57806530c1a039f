import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Shops
import Quorvel.Widgets

// The data import of the route's shop: what waits on this machine is sent
// first, then the shop's data is pulled again, one row per kind. Start runs
// it again, Stop lets the row under way finish; a tap on "Products",
// "Stocks" or "Orders" sends and pulls that kind alone.
Page {
    id: page
    objectName: "importPage"

    property var params: ({})
    readonly property var routeParams: Object.keys(page.params).length > 0 ? page.params : Router.params()
    readonly property int routeShopId: parseInt(String(page.routeParams["shopId"] || "0")) || 0

    // Once the first frame is up.
    Timer {
        interval: 0
        running: true
        onTriggered: DataImport.open(page.routeShopId)
    }
    Component.onDestruction: DataImport.stop()

    header: ToolBar {
        RowLayout {
            anchors.fill: parent
            ToolButton {
                objectName: "importBack"
                text: "←"
                Accessible.name: qsTr("Back")
                font.pixelSize: 20
                onClicked: Router.back()
            }
            Label {
                Layout.fillWidth: true
                text: qsTr("Import data")
                font.pixelSize: 20
                font.bold: true
            }
            Button {
                objectName: "importStart"
                visible: !DataImport.running
                enabled: !DataImport.busy
                highlighted: true
                // On the blue bar the dark look's dimmed text is lost while the
                // import waits; the light look's dims to a shade that still reads.
                Material.theme: Material.Light
                text: qsTr("Start")
                onClicked: DataImport.start()
            }
            Button {
                objectName: "importStop"
                visible: DataImport.running
                // The shade the light look gives, in either look: white reads on it.
                Material.background: Material.color(Material.Red)
                Material.foreground: "white"
                text: qsTr("Stop")
                onClicked: DataImport.stop()
            }
            Item {
                Layout.preferredWidth: 16
            }
        }
    }

    ListView {
        id: rows
        objectName: "importRows"
        anchors.fill: parent
        anchors.bottomMargin: summary.height
        clip: true
        model: DataImport.rows
        delegate: ImportRow {
            width: ListView.view.width
            onTapped: function(index) { DataImport.tap(index) }
        }
    }

    Label {
        textFormat: Text.PlainText
        id: summary
        objectName: "importSummary"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        padding: 12
        wrapMode: Text.WordWrap
        text: DataImport.summary.length > 0 ? DataImport.summary : " "
    }

    // The record being sent, over the page until its reply has come.
    Rectangle {
        objectName: "importSaving"
        anchors.fill: parent
        visible: DataImport.saving.length > 0
        color: "#80000000"
        MouseArea {
            anchors.fill: parent
        }
        ColumnLayout {
            anchors.centerIn: parent
            BusyIndicator {
                Layout.alignment: Qt.AlignHCenter
                running: parent.visible
            }
            Label {
                textFormat: Text.PlainText
                objectName: "importSavingText"
                Layout.alignment: Qt.AlignHCenter
                color: "white"
                text: DataImport.saving.length > 0 ? DataImport.saving : " "
            }
        }
    }
}
