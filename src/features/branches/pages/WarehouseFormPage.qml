pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Core
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Screens
import Quorvel.Tiles
import Quorvel.Widgets

// One branch of the shop, made or edited: its picture (a square crop sent
// to the server), code, name, contacts, address, country, city and place.
// The controller's own copy is edited; Save sends it, for those who may
// create branches.
Page {
    id: page
    objectName: "warehouseFormPage"

    property var params: ({})
    readonly property var routeParams: Object.keys(page.params).length > 0 ? page.params : Router.params()
    readonly property bool hasId: page.routeParams["warehouseId"] !== undefined
    readonly property string warehouseId: page.hasId ? String(page.routeParams["warehouseId"]) : ""
    readonly property int routeShopId: parseInt(String(page.routeParams["shop_id"] || "0")) || 0
    readonly property warehouse branch: WarehouseController.warehouse
    readonly property bool showLoading: (WarehouseController.lookingUp || WarehouseController.busy)
                                        && !WarehouseController.hasCurrentId && !WarehouseController.lookupFailed
    readonly property bool showError: WarehouseController.lookupFailed && !WarehouseController.hasCurrentId

    Component.onCompleted: WarehouseController.open(page.warehouseId, page.hasId, page.routeShopId)

    header: ToolBar {
        Material.background: Themes.look(Material.theme === Material.Dark).background
        Material.foreground: Material.primaryTextColor
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 4
            ToolButton {
                objectName: "warehouseFormBack"
                Accessible.name: qsTr("Back")
                contentItem: Icon {
                    name: "back"
                    color: Material.foreground
                }
                onClicked: Shell.back()
            }
            Label {
                Layout.fillWidth: true
                text: qsTr("Branch")
                font.pixelSize: 20
                font.bold: true
            }
        }
    }

    LoadingWidget {
        objectName: "warehouseFormLoading"
        anchors.centerIn: parent
        visible: page.showLoading
    }

    ErrorScreen {
        objectName: "warehouseNotFound"
        anchors.fill: parent
        visible: page.showError
        title: qsTr("Warehouse not found")
        message: qsTr("The warehouse you are trying see could not load. Please try again.")
        canReload: true
        onReload: WarehouseController.open(page.warehouseId, page.hasId, page.routeShopId, true)
    }

    // Made once the branch is at hand, so that each field starts from it.
    BoundLoader {
        anchors.fill: parent
        active: !page.showLoading && !page.showError
        sourceComponent: formComponent
    }
    Component {
        id: formComponent
    Flickable {
        id: form
        objectName: "warehouseForm"
        contentHeight: column.implicitHeight + 132
        clip: true

        ColumnLayout {
            id: column
            x: 16
            y: 16
            width: form.width - 32
            spacing: 12

            ProfileWidget {
                objectName: "warehousePhoto"
                Layout.alignment: Qt.AlignHCenter
                imageUrl: page.branch.thumbnailUrl
                editable: true
                onChanged: files => {
                    if (files && files.length > 0) {
                        cropper.path = String(files[0])
                        cropper.open()
                    }
                }
            }
            TextFieldWidget {
                Layout.fillWidth: true
                label: qsTr("Branch code")
                name: "warehouse1_code"
                initialValue: page.branch.code
                onChanged: text => WarehouseController.setCode(text)
            }
            TextFieldWidget {
                Layout.fillWidth: true
                label: qsTr("Branch name")
                name: "warehouse1_name"
                initialValue: page.branch.name
                onChanged: text => WarehouseController.setName(text)
            }
            TextFieldWidget {
                Layout.fillWidth: true
                label: qsTr("Branch phone")
                name: "contact_1phone"
                keyboardType: "phone"
                initialValue: page.branch.phone
                onChanged: text => WarehouseController.setPhone(text)
            }
            TextFieldWidget {
                Layout.fillWidth: true
                label: qsTr("Branch whatsapp")
                name: "contact_1whatsapp"
                keyboardType: "phone"
                initialValue: page.branch.whatsapp
                onChanged: text => WarehouseController.setWhatsapp(text)
            }
            TextFieldWidget {
                Layout.fillWidth: true
                label: qsTr("Branch email")
                name: "contact1_email"
                initialValue: page.branch.email
                onChanged: text => WarehouseController.setEmail(text)
            }
            TextFieldWidget {
                Layout.fillWidth: true
                label: qsTr("Branch address")
                name: "address"
                initialValue: page.branch.address
                onChanged: text => WarehouseController.setAddress(text)
            }
            CountryFieldWidget {
                Layout.fillWidth: true
                country: page.branch.countryRecord
                onChanged: chosen => WarehouseController.setCountry(chosen)
            }
            ItemDelegate {
                objectName: "warehouseCity"
                // Read, not drawn: the content item draws the field's name and value.
                text: qsTr("City/town") + ", " + (page.branch.cityName !== "" ? page.branch.cityName : qsTr("Please select a city/town"))
                Layout.fillWidth: true
                contentItem: ColumnLayout {
                    Label {
                        text: qsTr("City/town")
                        font.bold: true
                    }
                    Label {
                        textFormat: Text.PlainText
                        text: page.branch.cityName !== "" ? page.branch.cityName : qsTr("Please select a city/town")
                    }
                }
                onClicked: citySheet.open()
            }
            LocationWidget {
                Layout.fillWidth: true
                titleText: qsTr("Address")
                autoLoad: false
                onPosition: point => WarehouseController.setPosition(Number(point.latitude), Number(point.longitude))
                onAddressPicked: (point, place, removed) => {
                    if (!removed)
                        WarehouseController.setAddress(place.name)
                }
            }
        }
    }
    }

    footer: Pane {
        objectName: "warehouseSaveBar"
        visible: WarehouseController.canSave() && !page.showLoading && !page.showError
        Material.elevation: 4
        Button {
            objectName: "warehouseSave"
            width: parent.width
            highlighted: true
            text: qsTr("Save")
            onClicked: WarehouseController.submit()
        }
    }

    Item {
        anchors.fill: parent
        visible: WarehouseController.busy && !page.showLoading
        LoadingWidget {
            anchors.centerIn: parent
        }
    }

    // The crop over the whole window, a square: the part it cuts is sent
    // as the branch's picture. It closes itself on "Crop" and "Cancel".
    CropScreen {
        id: cropper
        objectName: "warehouseCropper"
        quality: 70
        initAspectRatio: 1
        lockAspectRatio: true
        onCropped: path => WarehouseController.uploadThumbnail(path)
    }

    BottomSheet {
        id: citySheet
        objectName: "warehouseCitySheet"
        title: qsTr("City/town")
        initialChildSize: 0.9
        content: Component {
            ColumnLayout {
                id: cityList
                property string filter: ""
                TextField {
                    Layout.fillWidth: true
                    placeholderText: qsTr("Search...")
                    onTextChanged: cityList.filter = text.toLowerCase()
                }
                Column {
                    Layout.fillWidth: true
                    spacing: 5
                    // Empty, it takes no spacing, as the items it holds took none.
                    visible: children.length > 1
                    Repeater {
                        model: WarehouseController.cities()
                        delegate: ItemDelegate {
                            id: cityRow
                            required property city modelData
                            width: parent ? parent.width : 0
                            visible: cityRow.modelData.name.toLowerCase().indexOf(cityList.filter) >= 0
                            contentItem: ColumnLayout {
                                Label {
                                    textFormat: Text.PlainText
                                    text: cityRow.modelData.name || " "
                                    maximumLineCount: 2
                                    elide: Text.ElideRight
                                }
                                Label {
                                    textFormat: Text.PlainText
                                    text: cityRow.modelData.code || " "
                                    maximumLineCount: 2
                                    elide: Text.ElideRight
                                }
                            }
                            onClicked: {
                                WarehouseController.setCity(cityRow.modelData)
                                citySheet.close()
                            }
                        }
                    }
                }
            }
        }
    }
}
