pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Core
import Quorvel.Records
import Quorvel.Widgets

// The promotion's banner of each language: the picture, uploaded as soon
// as it is chosen, and "Remove" once the language has an entry.
BottomSheet {
    id: sheet
    objectName: "promotionBannerSheet"

    required property var languages

    initialChildSize: 0.9
    content: Component {
        // Each banner 12 in from every side, 12 between two margins.
        Column {
            topPadding: 12
            bottomPadding: 12
            spacing: 36
            Repeater {
                model: sheet.languages
                delegate: ColumnLayout {
                    id: banner
                    required property language modelData
                    readonly property string code: banner.modelData.code
                    x: 12
                    width: parent ? parent.width - 24 : 0
                    spacing: 6
                    ProfileWidget {
                        objectName: "promotionBannerPicture_" + banner.code
                        Layout.fillWidth: true
                        Layout.preferredHeight: 200
                        circular: false
                        imageHeight: 200
                        editable: true
                        imageUrl: PromotionController.revision >= 0 ? PromotionController.photoOf(banner.code) : ""
                        onChanged: files => PromotionController.uploadBanner(banner.code, files || [])
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        Label {
                            textFormat: Text.PlainText
                            Layout.fillWidth: true
                            text: Translator.fillText(qsTr("@title Banner"), { title: banner.modelData.title })
                        }
                        Button {
                            objectName: "promotionBannerRemove_" + banner.code
                            visible: PromotionController.revision >= 0 ? PromotionController.hasPhoto(banner.code) : false
                            flat: true
                            text: qsTr("Remove")
                            Material.foreground: Material.Red
                            onClicked: PromotionController.removePhoto(banner.code)
                        }
                    }
                }
            }
        }
    }
}
