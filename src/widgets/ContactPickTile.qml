pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Widgets

// One address-book contact of a picker's "Contacts" tab: the round picture,
// the name over the phone, and an eye that shows the person's card. A tap
// elsewhere on the row picks the contact.
ItemDelegate {
    id: contactRow

    required property friend modelData
    required property int index

    signal picked(friend contact)

    width: parent ? parent.width : 0
    onClicked: contactRow.picked(contactRow.modelData)
    contentItem: RowLayout {
        spacing: 12
        ImageWidgetNoEvent {
            Layout.preferredWidth: 50
            Layout.preferredHeight: 50
            shape: ImageWidgetNoEvent.Circle
            url: contactRow.modelData.avatar
            loadImage: DataController.showImages
            errorWidget: Component { Icon { name: "image"; size: 40; color: "grey" } }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0
            Label {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: contactRow.modelData.name
                font.bold: true
                elide: Text.ElideRight
            }
            Label {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: contactRow.modelData.phone
                maximumLineCount: 2
                wrapMode: Text.Wrap
                elide: Text.ElideRight
            }
        }
        BottomWidget {
            objectName: "contactDetails"
            implicitWidth: 40
            implicitHeight: 40
            draggable: false
            Icon { anchors.centerIn: parent; name: "eye"; size: 24; color: "grey" }
            sheet: Component {
                ColumnLayout {
                    width: parent ? parent.width : 0
                    spacing: 8
                    ImageWidgetNoEvent {
                        Layout.alignment: Qt.AlignHCenter
                        Layout.preferredWidth: 80
                        Layout.preferredHeight: 80
                        shape: ImageWidgetNoEvent.Circle
                        url: contactRow.modelData.avatar
                        loadImage: DataController.showImages
                        errorWidget: Component { Icon { name: "person"; size: 60; color: "grey" } }
                    }
                    Label {
                        textFormat: Text.PlainText
                        Layout.alignment: Qt.AlignHCenter
                        text: contactRow.modelData.name
                        font.bold: true
                        font.pixelSize: 18
                    }
                    Label {
                        textFormat: Text.PlainText
                        Layout.alignment: Qt.AlignHCenter
                        text: contactRow.modelData.phone
                    }
                }
            }
        }
    }
}
