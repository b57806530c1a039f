import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Records
import Quorvel.Shops
import Quorvel.Widgets

// A shop's details: its picture, name, @username, address, categories,
// description and actions, as the shop entered them (never as markup).
ColumnLayout {
    id: section
    objectName: "shopDetailsSection"

    property shop shop

    spacing: 10

    ShopBoard {
        id: ids
    }

    ImageWidget {
        objectName: "shopDetailsPicture"
        visible: section.shop.image.length > 0
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: Math.min(section.width, 480)
        Layout.preferredHeight: Layout.preferredWidth * 9 / 16
        url: section.shop.image
        fit: Image.PreserveAspectCrop
        zoomable: true
    }
    Label {
        objectName: "shopDetailsTitle"
        Layout.fillWidth: true
        text: section.shop.title || " "
        textFormat: Text.PlainText
        font.pixelSize: 22
        font.bold: true
        wrapMode: Text.WordWrap
    }
    Label {
        objectName: "shopDetailsUsername"
        visible: section.shop.slug.length > 0
        text: "@" + section.shop.slug
        textFormat: Text.PlainText
        color: "#1e88e5"
    }
    Label {
        objectName: "shopDetailsAddress"
        visible: section.shop.address.length > 0
        Layout.fillWidth: true
        text: section.shop.address || " "
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        opacity: 0.8
    }
    Flow {
        Layout.fillWidth: true
        spacing: 6
        Repeater {
            model: ids.categoriesOf(section.shop)
            Label {
                required property var modelData
                text: modelData.name || " "
                textFormat: Text.PlainText
                padding: 6
                background: Rectangle {
                    radius: 12
                    color: "#e3f2fd"
                }
            }
        }
    }
    Label {
        objectName: "shopDetailsDescription"
        visible: section.shop.description.length > 0
        Layout.fillWidth: true
        text: section.shop.description || " "
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
    }
    ShopToolBar {
        Layout.fillWidth: true
        shop: section.shop
        showImage: false
    }
}
