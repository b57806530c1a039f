import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Quorvel.Ai
import Quorvel.Widgets

// "Generate content": fills a shop's product from its photos. The first
// candidate found is applied at once; with several, the options page opens
// over the page. It works on the current product, and each change becomes
// the current product.
Item {
    id: finder
    objectName: "productsFinder"

    implicitWidth: button.implicitWidth
    implicitHeight: button.implicitHeight

    ProductFinderModel {
        id: model
        onOptionsRequested: options.open()
    }

    Button {
        id: button
        objectName: "generateContent"
        highlighted: true
        onClicked: model.generate()
        contentItem: Row {
            spacing: 4
            BusyIndicator {
                visible: model.busy
                running: model.busy
                width: 20
                height: 20
            }
            Icon {
                name: "flash"
                color: "#E91E63"
                size: 20
            }
            Label {
                text: qsTr("Generate content")
                color: "white"
            }
        }
    }

    Popup {
        id: options
        objectName: "finderOptions"
        parent: Overlay.overlay
        x: 0
        y: 0
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        padding: 0
        modal: true
        closePolicy: Popup.CloseOnEscape
        OptionsPage {
            anchors.fill: parent
            finder: model
            onLeave: options.close()
        }
    }
}
