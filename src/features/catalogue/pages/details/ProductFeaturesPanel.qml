pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Products
import Quorvel.Records
import Quorvel.Widgets

// The product's features. Whoever may add features gets "Add a feature" and
// the list, each line with its delete and opening the feature form; anybody
// else reads them, one per line.
ColumnLayout {
    id: panel
    objectName: "productFeaturesPanel"

    readonly property real screenHeight: panel.Window.height > 0 ? panel.Window.height : 800

    ProductDetails {
        id: details
        controller: ProductController
    }

    Label {
        textFormat: Text.PlainText
        objectName: "featureLines"
        visible: !details.canAddFeatures
        Layout.fillWidth: true
        Layout.margins: 12
        text: details.featureLines
        wrapMode: Text.Wrap
    }

    Item { visible: details.canAddFeatures; Layout.preferredHeight: 10 }
    BottomWidget {
        id: addButton
        objectName: "addFeature"
        visible: details.canAddFeatures
        Layout.fillWidth: true
        Layout.leftMargin: 12
        Layout.rightMargin: 12
        Layout.preferredHeight: 44
        initialSize: 0.7
        sheet: details.hasShop ? featureForm : null
        onTapped: {
            formHolder.feature = details.newFeature()
            formHolder.opener = addButton
        }
        Rectangle {
            id: addFrame
            // Blue, lightened on the dark look until it reads there.
            readonly property color ink: Themes.ink(Qt.color("blue"), panel.Material.theme === Material.Dark)
            anchors.fill: parent
            radius: 12
            color: "transparent"
            border.color: addFrame.ink
            Label {
                anchors.centerIn: parent
                text: qsTr("Add a feature")
                color: addFrame.ink
            }
        }
    }
    Item { visible: details.canAddFeatures; Layout.preferredHeight: 10 }

    ListView {
        objectName: "featureList"
        visible: details.canAddFeatures
        Layout.fillWidth: true
        Layout.preferredHeight: panel.screenHeight * 0.7
        clip: true
        model: details.features
        delegate: Column {
            id: line
            required property var modelData
            required property int index
            width: ListView.view.width
            BottomWidget {
                id: lineButton
                width: parent.width
                height: 52
                initialSize: 0.8
                sheet: featureForm
                onTapped: {
                    formHolder.feature = details.featureAt(line.index)
                    formHolder.opener = lineButton
                }
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 12
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 0
                        Label { textFormat: Text.PlainText; text: line.modelData.name; maximumLineCount: 2; elide: Text.ElideRight; Layout.fillWidth: true }
                        Label { textFormat: Text.PlainText; text: line.modelData.value; maximumLineCount: 2; elide: Text.ElideRight; opacity: 0.7; Layout.fillWidth: true }
                    }
                    ToolButton {
                        objectName: "removeFeature_" + line.index
                        text: "✕"
                        Accessible.name: qsTr("Remove")
                        palette.buttonText: "red"
                        onClicked: details.removeFeatureAt(line.index)
                    }
                }
            }
            MenuSeparator { width: parent.width }
        }
    }

    // The feature the open form edits, and the line that opened it.
    QtObject {
        id: formHolder
        property feature feature
        property BottomWidget opener: null
    }
    Component {
        id: featureForm
        FeatureModelFormWidget {
            width: parent ? parent.width : 0
            feature: formHolder.feature
            type: "product"
            typeId: details.productId
            shop: details.hasShop ? details.shop : null
            onSave: chosen => {
                details.addFeature(chosen)
                if (formHolder.opener)
                    formHolder.opener.close()
            }
        }
    }
}
