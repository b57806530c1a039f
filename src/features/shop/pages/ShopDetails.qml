pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Media
import Quorvel.Records
import Quorvel.Shops
import Quorvel.Widgets

// The current shop's profile and settings, read by everyone and changed by
// those the rights allow, row by row; changes stay in the current shop until
// the host's save bar saves it (the receipt template saves at once). The
// set-up lists open at their routes and come back here.
ColumnLayout {
    id: details
    objectName: "shopDetails"

    readonly property ShopSettings settings: settings

    spacing: 0

    ShopSettings {
        id: settings
    }

    ShopSlideShow {
        Layout.fillWidth: true
    }

    ShopDetailsHeader {
        Layout.fillWidth: true
        Layout.topMargin: 12
        Layout.bottomMargin: 12
        settings: settings
    }

    SettingsRow {
        objectName: "shopInfoFromPhoto"
        visible: settings.ownerView
        Layout.fillWidth: true
        glyph: "★"
        glyphColor: "#e91e63"
        title: qsTr("Get Shop Info from Photo")
        subtitle: qsTr("Generate a better shop description using your shop photos")
        onClicked: {
            settings.editInContentGenerator()
            generator.open()
        }
    }
    MenuSeparator { Layout.fillWidth: true }

    ShopAddressRow {
        Layout.fillWidth: true
        settings: settings
    }

    SettingsRow {
        objectName: "shopTypes"
        visible: !settings.editor
        Layout.fillWidth: true
        glyph: "▦"
        title: qsTr("Categories")
        subtitle: settings.typesText
        arrow: false
        onClicked: typesSheet.open()
    }
    MenuSeparator { Layout.fillWidth: true }

    SettingsRow {
        objectName: "shopAbout"
        Layout.fillWidth: true
        glyph: "ℹ"
        title: qsTr("About")
        subtitle: settings.aboutText
        lines: 3
        onClicked: aboutSheet.open()
    }
    MenuSeparator { Layout.fillWidth: true }

    Repeater {
        model: settings.catalogueEntries
        delegate: setupEntry
    }

    SettingsRow {
        objectName: "shopDelivery"
        Layout.fillWidth: true
        glyph: "🚚"
        title: qsTr("Ideal delivery period")
        subtitle: settings.deliveryText
        arrow: settings.editor
        onClicked: if (settings.editor) deliverySheet.open()
    }
    MenuSeparator { Layout.fillWidth: true }

    ShopSummaryRows {
        visible: settings.editor
        Layout.fillWidth: true
        settings: settings
    }
    MenuSeparator { Layout.fillWidth: true }

    Repeater {
        model: settings.setupEntries
        delegate: setupEntry
    }

    SettingsRow {
        objectName: "shopDocuments"
        visible: settings.showDocuments
        Layout.fillWidth: true
        glyph: "📄"
        title: qsTr("Documents")
        subtitle: qsTr("Manage your shops documents")
        onClicked: documentsSheet.open()
    }
    MenuSeparator {
        visible: settings.showDocuments
        Layout.fillWidth: true
    }

    SwitchDelegate {
        objectName: "shopAutoValidate"
        visible: settings.showAutoValidate
        Layout.fillWidth: true
        text: qsTr("Auto validate orders on save")
        checked: settings.shop.autoValidate
        onToggled: settings.setAutoValidate(checked)
    }

    // The end of the scroll stays clear of the host's save bar.
    Item {
        Layout.preferredHeight: 120
    }

    Component {
        id: setupEntry
        ColumnLayout {
            id: entry
            required property var modelData
            Layout.fillWidth: true
            spacing: 0
            SettingsRow {
                objectName: "shopSetup_" + entry.modelData.key
                Layout.fillWidth: true
                glyph: "⚙"
                title: entry.modelData.title
                subtitle: entry.modelData.subtitle
                onClicked: Router.to(entry.modelData.route)
            }
            MenuSeparator { Layout.fillWidth: true }
        }
    }

    // The content generator over the whole window, writing into the current
    // shop itself; its changes reach the server with the host's save bar (or
    // the generator's own "Save Shop").
    Popup {
        id: generator
        objectName: "shopDetailsGenerator"
        parent: Overlay.overlay
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        padding: 0
        modal: true
        closePolicy: Popup.CloseOnEscape
        onClosed: settings.editInContentGenerator()
        contentItem: BoundLoader {
            active: generator.visible
            sourceComponent: ShopContentGeneratorPage {
                wizard: ShopWizard {
                    currentShop: true
                }
                onClosed: generator.close()
            }
        }
    }

    // The receipt template's editor, over the whole window.
    ImageEditorPopup {
        id: receiptEditor
        objectName: "shopReceiptEditor"
        onFinished: edited => settings.takeReceiptFooter(edited)
    }

    BottomSheet {
        id: typesSheet
        showTop: false
        initialChildSize: 0.5
        content: Component {
            Label {
                width: parent ? parent.width - 24 : 0
                x: 12
                text: settings.typesText || " "
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
            }
        }
    }

    BottomSheet {
        id: aboutSheet
        showTop: false
        initialChildSize: 0.6
        content: Component {
            ColumnLayout {
                width: parent ? parent.width - 24 : 0
                x: 12
                TextArea {
                    objectName: "shopAboutField"
                    visible: details.settings.editor
                    Layout.fillWidth: true
                    Layout.preferredHeight: 96
                    placeholderText: qsTr("About")
                    wrapMode: TextEdit.Wrap
                    text: details.settings.shop.description
                    onTextChanged: if (activeFocus) details.settings.setDescription(text)
                }
                Label {
                    visible: !details.settings.editor
                    Layout.fillWidth: true
                    text: details.settings.shop.description || " "
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                }
            }
        }
    }

    BottomSheet {
        id: deliverySheet
        showTop: false
        initialChildSize: 0.5
        content: Component {
            ColumnLayout {
                width: parent ? parent.width - 24 : 0
                x: 12
                TextField {
                    objectName: "shopDeliveryMin"
                    Layout.fillWidth: true
                    placeholderText: qsTr("Minimum delivery period")
                    inputMethodHints: Qt.ImhDigitsOnly
                    text: String(details.settings.shop.minDelivery)
                    onTextEdited: details.settings.setMinDelivery(text)
                }
                TextField {
                    objectName: "shopDeliveryMax"
                    Layout.fillWidth: true
                    placeholderText: qsTr("Maximum delivery period")
                    inputMethodHints: Qt.ImhDigitsOnly
                    text: String(details.settings.shop.maxDelivery)
                    onTextEdited: details.settings.setMaxDelivery(text)
                }
            }
        }
    }

    BottomSheet {
        id: documentsSheet
        showTop: false
        initialChildSize: 0.9
        content: Component {
            ColumnLayout {
                width: parent ? parent.width - 24 : 0
                x: 12
                Label {
                    text: qsTr("Upload your receipt template")
                    font.bold: true
                }
                ProfileWidget {
                    objectName: "shopReceiptFooter"
                    Layout.fillWidth: true
                    circular: false
                    editable: true
                    imageHeight: 400
                    imageUrl: details.settings.receiptFooterUrl
                    onChanged: files => {
                        const picked = settings.pickedPicture(files)
                        if (!picked.hasBytes)
                            return
                        receiptEditor.edit(picked)
                    }
                }
                Label {
                    text: qsTr("Receipt template")
                    font.bold: true
                }
                Button {
                    objectName: "shopReceiptRemove"
                    visible: details.settings.hasReceiptFooter
                    flat: true
                    Material.foreground: Material.Red
                    text: qsTr("Remove")
                    onClicked: details.settings.removeReceiptFooter()
                }
            }
        }
    }
}
