pragma ComponentBehavior: Bound
import QtQuick
import Quorvel.Records
import Quorvel.Widgets
import QtQuick.Controls

// The round buttons of a contact block for the shop of `model`: chat, then
// telephone, e-mail, WhatsApp and Facebook when the shop has them, then a
// visit of the shop and the blog. Each channel's button opens a sheet of its
// entries and counts one contact of its kind.
Flow {
    id: row
    objectName: "contactRow"

    required property ContactBlockModel model
    // The WhatsApp message; null: the usual greeting.
    property var whatsappMessage: null
    readonly property shop shop: model.shop

    // The width the row may take; the row itself is as wide as its widest
    // line of buttons, so that its holder can centre it.
    property real availableWidth: 0
    // Chat, visit and blog always, and each channel the shop has.
    readonly property int buttonCount: 3 + (shop.phone.length > 0 ? 1 : 0) + (shop.email.length > 0 ? 1 : 0)
        + (shop.whatsapp.length > 0 ? 1 : 0) + (shop.facebook.length > 0 ? 1 : 0)
    readonly property int perLine: Math.max(1, Math.min(buttonCount,
        Math.floor((availableWidth + spacing) / (48 + spacing))))

    spacing: 8
    width: perLine * 48 + (perLine - 1) * spacing

    // Every button, with a sheet or without, takes one 48 x 48 cell with its
    // circle in the middle, so that the row's circles line up.
    component RoundButton: Item {
        id: button
        property string iconName: ""
        property color fill: "#2196F3"
        // What a screen reader calls it.
        required property string name
        signal clicked()
        Accessible.role: Accessible.Button
        Accessible.name: name
        Accessible.onPressAction: button.clicked()
        width: 48
        height: 48
        RoundIcon {
            anchors.centerIn: parent
            iconName: button.iconName
            fill: button.fill
        }
        MouseArea {
            anchors.fill: parent
            onClicked: button.clicked()
        }
    }

    // One sheet entry: a leading round icon, a title and the value.
    component Entry: ItemDelegate {
        id: entry
        property string iconName: ""
        property color fill: "#2196F3"
        property string title: ""
        property string subtitle: ""
        // Read, not drawn: the content item draws the title and the value.
        text: title + ", " + subtitle
        width: parent ? parent.width : implicitWidth
        contentItem: Row {
            spacing: 12
            RoundIcon {
                anchors.verticalCenter: parent.verticalCenter
                iconName: entry.iconName
                fill: entry.fill
                size: 16
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                Label {
                    textFormat: Text.PlainText
                    text: entry.title
                    font.pixelSize: 16
                }
                Label {
                    textFormat: Text.PlainText
                    text: entry.subtitle
                    opacity: 0.7
                }
            }
        }
    }

    // What a tap on a channel's button does: its sheet, and one contact of
    // its kind counted ("phone", "email", "whatsapp", "facebook").
    function openChannel(kind: string) {
        const sheet = kind === "phone" ? phoneSheet : kind === "email" ? emailSheet
            : kind === "whatsapp" ? whatsappSheet : kind === "facebook" ? facebookSheet : null
        if (sheet)
            sheet.open()
    }

    RoundButton {
        objectName: "contactChat"
        name: qsTr("Chat")
        iconName: "chat"
        onClicked: ChatWidgetOpener.open(row.shop, DisplayRules.idOf(row.shop), "shop")
    }
    BottomWidget {
        id: phoneSheet
        objectName: "contactPhone"
        Accessible.name: qsTr("Phone number")
        visible: row.shop.phone.length > 0
        width: 48
        height: 48
        draggable: false
        onTapped: row.model.contactClick("phone")
        RoundIcon { anchors.centerIn: parent; iconName: "phone"; fill: "#2196F3" }
        sheet: Component {
            Column {
                Entry {
                    objectName: "phoneEntry"
                    iconName: "phone"
                    title: qsTr("Phone number")
                    subtitle: row.shop.phone.length > 0 ? row.shop.phone : qsTr("No phone number")
                    onClicked: row.model.open("phone")
                }
                Entry {
                    objectName: "supportPhoneEntry"
                    iconName: "phone"
                    title: qsTr("Phone number")
                    subtitle: row.model.supportPhone
                    onClicked: row.model.open("supportPhone")
                }
            }
        }
    }
    BottomWidget {
        id: emailSheet
        objectName: "contactEmail"
        Accessible.name: qsTr("Email")
        visible: row.shop.email.length > 0
        width: 48
        height: 48
        draggable: false
        onTapped: row.model.contactClick("email")
        RoundIcon { anchors.centerIn: parent; iconName: "email"; fill: "#FF5252" }
        sheet: Component {
            Entry {
                objectName: "emailEntry"
                iconName: "email"
                fill: "#FF5252"
                title: qsTr("Email")
                subtitle: row.shop.email.length > 0 ? row.shop.email : qsTr("No email")
                onClicked: row.model.open("email")
            }
        }
    }
    BottomWidget {
        id: whatsappSheet
        objectName: "contactWhatsapp"
        Accessible.name: qsTr("WhatsApp")
        visible: row.shop.whatsapp.length > 0
        width: 48
        height: 48
        draggable: false
        onTapped: row.model.contactClick("whatsapp")
        WhatsAppIcon { anchors.centerIn: parent }
        sheet: Component {
            Entry {
                objectName: "whatsappEntry"
                iconName: "chat"
                fill: "#25D366"
                title: qsTr("WhatsApp Number")
                subtitle: row.shop.whatsapp.length > 0 ? row.shop.whatsapp : qsTr("No WhatsApp Number")
                onClicked: row.model.open("whatsapp", row.whatsappMessage)
            }
        }
    }
    BottomWidget {
        id: facebookSheet
        objectName: "contactFacebook"
        Accessible.name: qsTr("Facebook")
        visible: row.shop.facebook.length > 0
        width: 48
        height: 48
        draggable: false
        onTapped: row.model.contactClick("facebook")
        RoundIcon { anchors.centerIn: parent; iconName: "facebook"; fill: "#1877F2" }
        sheet: Component {
            Entry {
                objectName: "facebookEntry"
                iconName: "facebook"
                fill: "#1877F2"
                title: qsTr("Facebook link")
                subtitle: row.shop.facebook.length > 0 ? row.shop.facebook : qsTr("No Facebook link")
                onClicked: row.model.open("facebook")
            }
        }
    }
    RoundButton {
        objectName: "contactVisit"
        name: qsTr("Visit the shop")
        iconName: "eye"
        fill: "#FF9800"
        onClicked: Shell.to("/shops/" + DisplayRules.idOf(row.shop))
    }
    RoundButton {
        objectName: "contactBlog"
        name: qsTr("Blog")
        iconName: "globe"
        fill: "#03A9F4"
        onClicked: row.model.open("blog")
    }
}
