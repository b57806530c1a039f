pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Records
import Quorvel.Shops
import Quorvel.Tiles
import Quorvel.Widgets

// Who the shop is, its figures and its contacts. Editors type the name and
// the contacts here; visitors open a contact (counted for the shop), signed
// out they are asked to log in. Links open as the contact block opens them.
ColumnLayout {
    id: header
    objectName: "shopDetailsHeader"

    required property ShopSettings settings
    property string contactKind: "phone"
    readonly property var contact: {
        const all = header.settings.contacts
        for (let i = 0; i < all.length; ++i)
            if (all[i].kind === header.contactKind)
                return all[i]
        return null
    }

    spacing: 8

    ContactBlockModel {
        id: links
        shop: header.settings.shop
    }

    Label {
        objectName: "shopDetailsName"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        text: header.settings.shop.title || (header.settings.editor ? qsTr("Tap to add your shop's name") : " ")
        textFormat: Text.PlainText
        font.pixelSize: 24
        font.weight: Font.DemiBold
        wrapMode: Text.WordWrap
        TapHandler {
            onTapped: if (header.settings.editor) nameSheet.open()
        }
    }
    Label {
        objectName: "shopDetailsSlug"
        visible: header.settings.shop.slug.length > 0 || header.settings.ownerView
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        text: header.settings.shop.slug.length > 0 ? "@" + header.settings.shop.slug : qsTr("Create @username")
        textFormat: Text.PlainText
        font.pixelSize: 12
        TapHandler {
            onTapped: if (header.settings.ownerView) ShopController.createUserName()
        }
    }
    Label {
        visible: !header.settings.editor && header.settings.typesText.length > 0
        Layout.fillWidth: true
        Layout.bottomMargin: 16
        horizontalAlignment: Text.AlignHCenter
        text: header.settings.typesText || " "
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
    }

    Row {
        Layout.alignment: Qt.AlignHCenter
        spacing: 8
        Repeater {
            model: header.settings.figures
            delegate: AbstractButton {
                id: figure
                required property var modelData
                objectName: "shopFigure_" + figure.modelData.key
                // Read, not drawn: the bubble draws the figure over its caption.
                text: figure.modelData.value + " " + figure.modelData.caption
                padding: 0
                implicitWidth: figure.implicitContentWidth
                implicitHeight: figure.implicitContentHeight
                background: null
                onClicked: if (figure.modelData.route.length > 0) Router.to(figure.modelData.route)
                contentItem: BubbleWidget {
                    title: figure.modelData.value
                    text: figure.modelData.caption
                }
            }
        }
    }

    Row {
        Layout.alignment: Qt.AlignHCenter
        spacing: 12
        ShopChatButton {
            objectName: "shopChat"
            visible: header.settings.saved && header.settings.signedIn
            shopId: header.settings.shopId
            shop: header.settings.shop
        }
        Repeater {
            model: header.settings.contacts
            delegate: Column {
                id: trigger
                required property var modelData
                spacing: 4
                RoundButton {
                    objectName: "shopContact_" + trigger.modelData.kind
                    text: trigger.modelData.kind === "phone" ? "☎" : trigger.modelData.kind === "email" ? "✉"
                          : trigger.modelData.kind === "whatsapp" ? "🟢" : "f"
                    Accessible.name: trigger.modelData.kind === "phone" ? qsTr("Phone") : trigger.modelData.kind === "email" ? qsTr("Email")
                          : trigger.modelData.kind === "whatsapp" ? qsTr("WhatsApp") : qsTr("Facebook")
                    onClicked: {
                        header.contactKind = trigger.modelData.kind
                        contactSheet.open()
                        if (!header.settings.editor)
                            links.contactClick(trigger.modelData.kind)
                    }
                }
                Label {
                    textFormat: Text.PlainText
                    visible: trigger.modelData.counter.length > 0
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: trigger.modelData.counter || " "
                }
            }
        }
        Column {
            visible: header.settings.editor
            spacing: 4
            // The views are only told: the circle takes no tap. It stands
            // where the contacts' round buttons draw theirs.
            Item {
                objectName: "shopViews"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 48
                height: 48
                Rectangle {
                    anchors.centerIn: parent
                    width: 36
                    height: 36
                    radius: 18
                    color: "#fb8c00"
                    Label {
                        anchors.centerIn: parent
                        text: "👁"
                        // The look's own ink (white on the dark look) is
                        // faint on orange: the ink that reads on it.
                        color: Themes.inkOn(parent.color)
                    }
                }
            }
            Label {
                textFormat: Text.PlainText
                anchors.horizontalCenter: parent.horizontalCenter
                text: header.settings.viewsText || " "
            }
        }
    }

    BottomSheet {
        id: nameSheet
        showTop: false
        initialChildSize: 0.4
        content: Component {
            TextField {
                objectName: "shopNameField"
                width: parent ? parent.width - 24 : 0
                x: 12
                placeholderText: qsTr("Shop name")
                text: header.settings.shop.title
                onTextEdited: header.settings.setTitle(text)
            }
        }
    }

    BottomSheet {
        id: contactSheet
        objectName: "shopContactSheet"
        showTop: false
        initialChildSize: 0.4
        content: Component {
            ColumnLayout {
                width: parent ? parent.width : 0
                TextField {
                    objectName: "shopContactField"
                    visible: header.settings.editor
                    Layout.fillWidth: true
                    Layout.margins: 12
                    placeholderText: header.contact ? header.contact.label : ""
                    text: header.contact ? header.contact.value : ""
                    onTextEdited: header.settings.setContact(header.contactKind, text)
                }
                SettingsRow {
                    objectName: "shopContactOpen"
                    visible: header.settings.signedIn
                    Layout.fillWidth: true
                    title: header.contact ? header.contact.label : ""
                    subtitle: header.contact ? header.contact.shown : ""
                    arrow: false
                    onClicked: links.open(header.contactKind)
                }
                SettingsRow {
                    objectName: "shopContactLogin"
                    visible: !header.settings.signedIn
                    Layout.fillWidth: true
                    title: qsTr("Login")
                    subtitle: header.contact ? header.contact.signedOut : ""
                    arrow: false
                    onClicked: {
                        contactSheet.close()
                        Router.to("/phonescreen")
                    }
                }
            }
        }
    }
}
