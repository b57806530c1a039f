pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Tiles
import Quorvel.Widgets

// The lines of an order card: picture with the branch's code, title,
// variant, quantity times price and total, a collection's inner items and
// the line's assets, which open in a sheet.
ColumnLayout {
    id: list

    property var lines: []

    spacing: 4

    Column {
        Layout.fillWidth: true
        spacing: 4
        // Empty, it takes no spacing, as the items it holds took none.
        visible: children.length > 1
        Repeater {
            model: list.lines
            delegate: Rectangle {
                id: line
                objectName: "orderLine"
                required property var modelData
                width: parent ? parent.width : 0
                implicitHeight: row.implicitHeight + 12
                color: "transparent"
                border.color: Themes.lightBlue
                border.width: 0.5

                RowLayout {
                    id: row
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.leftMargin: 16
                    anchors.rightMargin: 16
                    spacing: 10

                    Item {
                        id: picture
                        Layout.alignment: Qt.AlignTop
                        implicitWidth: 40
                        implicitHeight: 40
                        ImageWidget {
                            objectName: "linePicture"
                            name: line.modelData.title
                            anchors.fill: parent
                            // The product (in the collection it was sold in) or
                            // the collection of the line; other lines open nothing.
                            onTapped: {
                                if (line.modelData.opens === "product")
                                    ListingClicks.productClick(picture, line.modelData.product, line.modelData.collection)
                                else if (line.modelData.opens === "collection")
                                    ListingClicks.collectionClick(line.modelData.collection)
                            }
                            url: line.modelData.picture
                            borderRadius: 5
                            errorWidget: Component {
                                Rectangle {
                                    radius: 12
                                    color: Material.dialogColor
                                    Icon {
                                        anchors.centerIn: parent
                                        name: "image"
                                        color: "grey"
                                    }
                                }
                            }
                        }
                        Label {
                            textFormat: Text.PlainText
                            visible: line.modelData.hasBranch
                            anchors.horizontalCenter: parent.horizontalCenter
                            anchors.bottom: parent.bottom
                            leftPadding: 4
                            rightPadding: 4
                            topPadding: 1
                            bottomPadding: 1
                            text: line.modelData.branch
                            color: "white"
                            font.pixelSize: 9
                            background: Rectangle {
                                radius: 12
                                color: Themes.primary
                            }
                        }
                    }

                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        Label {
                            textFormat: Text.PlainText
                            objectName: "lineTitle"
                            Layout.fillWidth: true
                            text: line.modelData.title
                            maximumLineCount: 2
                            wrapMode: Text.Wrap
                            elide: Text.ElideRight
                        }
                        Label {
                            textFormat: Text.PlainText
                            visible: text.length > 0
                            Layout.fillWidth: true
                            text: line.modelData.variant
                            maximumLineCount: 2
                            wrapMode: Text.Wrap
                            elide: Text.ElideRight
                            color: "grey"
                        }
                        RowLayout {
                            Layout.fillWidth: true
                            Label {
                                textFormat: Text.PlainText
                                Layout.fillWidth: true
                                text: line.modelData.quantity
                            }
                            Label {
                                textFormat: Text.PlainText
                                text: line.modelData.total
                                font.bold: true
                            }
                        }
                        Column {
                            Layout.fillWidth: true
                            spacing: 2
                            // Empty, it takes no spacing, as the items it holds took none.
                            visible: children.length > 1
                            Repeater {
                                model: line.modelData.items
                                delegate: Label {
                                    textFormat: Text.PlainText
                                    required property string modelData
                                    width: parent ? parent.width : 0
                                    text: modelData
                                    elide: Text.ElideRight
                                    color: "grey"
                                }
                            }
                        }
                        ItemDelegate {
                            objectName: "lineAssets"
                            visible: line.modelData.assets.length > 0
                            padding: 0
                            onClicked: {
                                assetsSheet.assets = line.modelData.assets
                                assetsSheet.open()
                            }
                            contentItem: Label {
                                textFormat: Text.PlainText
                                text: qsTr("Assets:") + " " + line.modelData.assets.length
                                color: Themes.look(Material.theme === Material.Dark).primaryText
                            }
                        }
                    }
                }
            }
        }
    }

    // One sheet for the list: it shows the assets of the line tapped.
    BottomSheet {
        id: assetsSheet
        objectName: "assetsSheet"
        property var assets: []
        title: qsTr("Assets:")
        initialChildSize: 0.86
        content: Component {
            Column {
                spacing: 0
                Repeater {
                    model: assetsSheet.assets
                    delegate: ItemDelegate {
                        id: asset
                        required property var modelData
                        width: parent ? parent.width : 0
                        contentItem: ColumnLayout {
                            Label {
                                textFormat: Text.PlainText
                                text: asset.modelData.code
                                font.bold: true
                            }
                            Label {
                                textFormat: Text.PlainText
                                text: asset.modelData.identifier
                                color: "grey"
                            }
                        }
                    }
                }
            }
        }
    }
}
