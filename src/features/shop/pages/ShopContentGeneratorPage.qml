pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Shops
import Quorvel.Widgets

// "Get Shop about": the shop's photos and name go to the server, which
// suggests its categories and descriptions ("Generate Info"); the person
// looks them over here, with the place of the shop, and a shop the server
// knows is saved from here ("Save Shop"). It works on the wizard's shop
// under edit; `closed` tells the host the page is done with.
Page {
    id: page
    objectName: "shopContentGenerator"

    required property ShopWizard wizard
    readonly property bool editable: wizard.canEdit

    signal closed()

    Connections {
        target: page.wizard
        function onSaved() {
            page.closed()
        }
    }

    header: ToolBar {
        RowLayout {
            anchors.fill: parent
            ToolButton {
                objectName: "generatorBack"
                Accessible.name: qsTr("Back")
                contentItem: Icon {
                    name: "back"
                    color: "white"
                }
                onClicked: page.closed()
            }
            Label {
                Layout.fillWidth: true
                text: qsTr("Get Shop about")
                font.pixelSize: 20
                font.bold: true
                elide: Text.ElideRight
            }
        }
    }

    Flickable {
        id: scroll
        anchors.fill: parent
        clip: true
        contentWidth: width
        contentHeight: column.implicitHeight + 96
        boundsBehavior: Flickable.DragAndOvershootBounds

        ColumnLayout {
            id: column
            width: scroll.width
            spacing: 8

            RowLayout {
                Layout.fillWidth: true
                Layout.margins: 12
                spacing: 12
                BottomWidget {
                    objectName: "generatorCamera"
                    Accessible.name: qsTr("Take a photo")
                    draggable: true
                    initialSize: 0.9
                    RoundIcon {
                        iconName: "camera"
                        fill: Themes.primary
                    }
                    sheet: Component {
                        Column {
                            spacing: 12
                            padding: 16
                            Label {
                                visible: page.editable
                                text: qsTr("Please add photos of your shop.")
                                wrapMode: Text.Wrap
                            }
                            PhotosManagerWidget {
                                objectName: "generatorPhotosManager"
                                photos: page.wizard.photos
                                tileWidth: 180
                                withVideos: false
                                canEdit: page.editable
                                onChanged: list => page.wizard.setPhotos(list)
                            }
                        }
                    }
                }
                Label {
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    maximumLineCount: 3
                    elide: Text.ElideRight
                    text: qsTr("Tap on the camera icon to add take or choose photos of your shop")
                }
            }

            ShopPhotoHeader {
                Layout.fillWidth: true
                wizard: page.wizard
                showLogo: false
            }

            BottomWidget {
                id: nameTile
                objectName: "generatorNameTile"
                Layout.fillWidth: true
                draggable: false
                enabled: page.editable
                Label {
                    textFormat: Text.PlainText
                    objectName: "generatorName"
                    width: nameTile.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    font.pixelSize: 22
                    font.weight: Font.DemiBold
                    font.letterSpacing: 0.27
                    text: page.wizard.shop.title !== "" ? page.wizard.shop.title
                                                         : (page.editable ? qsTr("Tap to add your shop's name") : " ")
                }
                sheet: Component {
                    TextFieldWidget {
                        objectName: "generatorNameField"
                        width: parent ? parent.width : 300
                        label: qsTr("Shop name")
                        name: "title"
                        initialValue: page.wizard.shop.title
                        onChanged: text => page.wizard.setTitle(text)
                    }
                }
            }

            MenuSeparator { Layout.fillWidth: true }
            BottomWidget {
                id: addressTile
                objectName: "generatorAddressTile"
                Layout.fillWidth: true
                draggable: true
                initialSize: 0.9
                ShopTileRow {
                    width: addressTile.width
                    iconName: "location"
                    title: qsTr("Address")
                    subtitle: qsTr("Include your shop address in the description?") + "\n"
                              + qsTr("To use your current location, please turn on location services in your device settings.") + "\n"
                              + (page.wizard.shop.address !== "" ? page.wizard.shop.address : qsTr("Tap to add your shop's address")) + "\n"
                              + page.wizard.placeLine
                    subtitleLines: 4
                }
                sheet: Component {
                    ShopPlaceFields {
                        width: parent ? parent.width - 32 : 300
                        x: 16
                        wizard: page.wizard
                        autoLoad: false
                    }
                }
            }

            MenuSeparator {
                Layout.fillWidth: true
                visible: page.wizard.hasOptions
            }
            BottomWidget {
                id: aboutTile
                objectName: "generatorAboutTile"
                Layout.fillWidth: true
                visible: page.wizard.hasOptions
                draggable: true
                initialSize: 0.9
                ColumnLayout {
                    width: aboutTile.width
                    ShopTileRow {
                        Layout.fillWidth: true
                        iconName: "list"
                        title: qsTr("About")
                        subtitle: page.wizard.shop.description !== "" ? page.wizard.shop.description
                                  : (page.editable ? qsTr("Tap to add a description to your shop") : "")
                        subtitleLines: 6
                    }
                    BottomWidget {
                        id: optionsTile
                        objectName: "generatorOtherDescriptions"
                        Layout.leftMargin: 52
                        Layout.bottomMargin: 8
                        draggable: true
                        initialSize: 0.9
                        Label {
                            padding: 6
                            text: qsTr("Select a another option")
                            font.bold: true
                            color: Themes.look(Material.theme === Material.Dark).primaryText
                            background: Rectangle {
                                radius: 6
                                color: Themes.lightBlue
                            }
                        }
                        sheet: Component {
                            ListView {
                                objectName: "generatorDescriptions"
                                width: parent ? parent.width : 300
                                height: (optionsTile.Window.window ? optionsTile.Window.window.height : 800) * 0.9
                                clip: true
                                model: page.wizard.descriptions
                                delegate: ColumnLayout {
                                    id: choice
                                    required property var modelData
                                    required property int index
                                    width: ListView.view ? ListView.view.width : 300
                                    Label {
                                        textFormat: Text.PlainText
                                        Layout.fillWidth: true
                                        Layout.margins: 12
                                        wrapMode: Text.Wrap
                                        text: choice.modelData.text
                                    }
                                    RowLayout {
                                        Layout.leftMargin: 12
                                        Button {
                                            objectName: "useDescription" + choice.index
                                            text: qsTr("Use this description")
                                            onClicked: {
                                                page.wizard.useDescription(choice.modelData.index)
                                                optionsTile.close()
                                            }
                                        }
                                        Button {
                                            objectName: "removeDescription" + choice.index
                                            text: qsTr("Remove")
                                            Material.foreground: "#F44336"
                                            flat: true
                                            onClicked: {
                                                page.wizard.removeDescription(choice.modelData.index)
                                                optionsTile.close()
                                            }
                                        }
                                    }
                                    MenuSeparator { Layout.fillWidth: true }
                                }
                            }
                        }
                    }
                }
                sheet: Component {
                    ColumnLayout {
                        width: parent ? parent.width - 32 : 300
                        x: 16
                        spacing: 16
                        Repeater {
                            model: SettingController.languages
                            delegate: TextFieldWidget {
                                required property var modelData
                                Layout.fillWidth: true
                                objectName: "about_" + modelData.code
                                label: modelData.title
                                name: "about_" + modelData.code
                                maxLines: 8
                                initialValue: page.wizard.aboutIn(modelData.code)
                                onChanged: text => page.wizard.setAbout(modelData.code, text)
                            }
                        }
                    }
                }
            }
            MenuSeparator {
                Layout.fillWidth: true
                visible: page.wizard.hasOptions
            }

            HeadingLarge {
                Layout.leftMargin: 12
                visible: page.wizard.hasOptions
                font.pixelSize: 14
                text: qsTr("Categories")
            }
            ShopTypeRows {
                Layout.fillWidth: true
                wizard: page.wizard
                namePrefix: "generatorType"
            }
            MenuSeparator {
                Layout.fillWidth: true
                visible: page.wizard.hasOptions
            }
        }
    }

    footer: Pane {
        Material.elevation: 4
        RowLayout {
            anchors.fill: parent
            Button {
                objectName: "generateInfo"
                highlighted: true
                enabled: !page.wizard.busy
                text: qsTr("Generate Info")
                onClicked: page.wizard.generateInfo()
            }
            Item { Layout.fillWidth: true }
            Button {
                objectName: "generatorSave"
                visible: page.wizard.shopId > 0
                enabled: !page.wizard.busy
                highlighted: true
                text: qsTr("Save Shop")
                onClicked: page.wizard.saveFromGenerator()
            }
        }
    }
}
