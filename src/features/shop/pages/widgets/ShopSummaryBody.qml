pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Shops
import Quorvel.Widgets

// A whole shop to look over and change in place: its photos and logo, its
// name and contacts (a chat with a saved shop), its place, categories and
// description, each opening a sheet where it is changed, and when its
// summary notifications are sent.
ColumnLayout {
    id: body
    objectName: "shopSummaryBody"

    required property ShopWizard wizard
    readonly property bool editable: wizard.canEdit

    spacing: 0

    ShopPhotoHeader {
        Layout.fillWidth: true
        wizard: body.wizard
    }

    BottomWidget {
        id: nameTile
        objectName: "shopNameTile"
        Layout.fillWidth: true
        Layout.topMargin: 12
        draggable: false
        enabled: body.editable
        Label {
            textFormat: Text.PlainText
            objectName: "shopNameText"
            width: nameTile.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font.pixelSize: 22
            font.weight: Font.DemiBold
            text: body.wizard.shop.title !== "" ? body.wizard.shop.title
                                                 : (body.editable ? qsTr("Tap to add your shop's name") : " ")
        }
        sheet: Component {
            TextFieldWidget {
                objectName: "shopNameSheetField"
                width: parent ? parent.width : 300
                label: qsTr("Shop name")
                name: "title"
                initialValue: body.wizard.shop.title
                onChanged: text => body.wizard.setTitle(text)
            }
        }
    }

    Flow {
        objectName: "shopContactButtons"
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 12
        Layout.bottomMargin: 12
        spacing: 16
        ShopChatButton {
            objectName: "shopSummaryChat"
            visible: body.wizard.shopId > 0 && body.wizard.signedIn
            shopId: body.wizard.shopId
            shop: body.wizard.shop
        }
        ShopContactButton {
            objectName: "shopPhoneButton"
            iconName: "phone"
            label: qsTr("Phone number")
            name: "phone"
            keyboardType: "phone"
            value: body.wizard.shop.phone
            showCounter: body.editable
            counter: body.wizard.contactCount("phone")
            onEdited: text => body.wizard.setPhone(text)
        }
        ShopContactButton {
            objectName: "shopEmailButton"
            iconName: "email"
            fill: "#FF5252"
            label: qsTr("Email")
            name: "email"
            keyboardType: "email"
            value: body.wizard.shop.email
            showCounter: body.editable
            counter: body.wizard.contactCount("email")
            onEdited: text => body.wizard.setEmail(text)
        }
        ShopContactButton {
            objectName: "shopWhatsappButton"
            iconName: "chat"
            fill: "#25D366"
            label: qsTr("WhatsApp Number")
            name: "whatsapp"
            keyboardType: "phone"
            value: body.wizard.shop.whatsapp
            showCounter: body.editable
            counter: body.wizard.contactCount("whatsapp")
            onEdited: text => body.wizard.setWhatsapp(text)
        }
        ShopContactButton {
            objectName: "shopFacebookButton"
            iconName: "facebook"
            label: qsTr("Facebook link")
            name: "facebook"
            keyboardType: "url"
            value: body.wizard.shop.facebook
            showCounter: body.editable
            counter: body.wizard.contactCount("facebook")
            onEdited: text => body.wizard.setFacebook(text)
        }
    }

    MenuSeparator { Layout.fillWidth: true }
    BottomWidget {
        id: addressTile
        objectName: "shopAddressTile"
        Layout.fillWidth: true
        draggable: true
        initialSize: 0.9
        ShopTileRow {
            width: addressTile.width
            iconName: "location"
            title: qsTr("Address")
            subtitle: (body.wizard.shop.address !== "" ? body.wizard.shop.address : qsTr("Tap to add your shop's address"))
                      + (body.wizard.placeLine !== "" ? "\n" + body.wizard.placeLine : "")
            subtitleLines: 3
        }
        sheet: Component {
            ShopPlaceFields {
                width: parent ? parent.width - 32 : 300
                x: 16
                wizard: body.wizard
                autoLoad: false
            }
        }
    }

    MenuSeparator { Layout.fillWidth: true }
    BottomWidget {
        id: typesTile
        objectName: "shopCategoriesTile"
        Layout.fillWidth: true
        draggable: false
        ShopTileRow {
            width: typesTile.width
            iconName: "category"
            title: qsTr("Categories")
            subtitle: body.wizard.typeNames
            subtitleLines: 2
        }
        sheet: Component {
            Label {
                textFormat: Text.PlainText
                width: parent ? parent.width - 32 : 300
                x: 16
                wrapMode: Text.Wrap
                text: body.wizard.typeNames === "" ? " " : body.wizard.typeNames
            }
        }
    }

    MenuSeparator { Layout.fillWidth: true }
    BottomWidget {
        id: aboutTile
        objectName: "shopAboutTile"
        Layout.fillWidth: true
        draggable: false
        ShopTileRow {
            width: aboutTile.width
            iconName: "list"
            title: qsTr("About")
            subtitle: body.wizard.shop.description !== "" ? body.wizard.shop.description
                      : (body.editable ? qsTr("Tap to add a description to your shop") : "")
        }
        sheet: Component {
            BoundLoader {
                width: parent ? parent.width - 32 : 300
                x: 16
                sourceComponent: body.editable ? aboutField : aboutText
            }
        }
    }
    Component {
        id: aboutField
        TextFieldWidget {
            objectName: "shopAboutField"
            label: qsTr("About")
            name: "About"
            maxLines: 3
            initialValue: body.wizard.shop.description
            onChanged: text => body.wizard.setDescription(text)
        }
    }
    Component {
        id: aboutText
        Label {
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            text: body.wizard.shop.description === "" ? " " : body.wizard.shop.description
        }
    }

    MenuSeparator { Layout.fillWidth: true }
    ShopSummaryRows {
        Layout.fillWidth: true
        timeLapse: true
        settings: ShopSettings {
            shopUnderEdit: !body.wizard.currentShop
        }
    }

    Item {
        Layout.preferredHeight: 300
    }
}
