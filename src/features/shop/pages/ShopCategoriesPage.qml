pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Shops
import Quorvel.Widgets

// The current shop's catalogue categories: picked among the shop's stored
// categories and the server's pages of categories (only the stored ones
// offline), created and edited through the entry form, removed (which saves
// the shop at once). "Save" saves the shop and goes back.
Page {
    id: page
    // The parts the component bodies below reach through their host.
    readonly property SetupList setupObject: setup
    objectName: "shopCategoriesPage"

    property var params: ({})
    property bool pickerOpen: false
    property bool pickerAsked: false
    property string formKey: ""
    property bool formOpen: false

    SetupList {
        id: setup
        kind: "types"
    }

    // The picker's list: the stored categories, then the server's pages.
    PagingModel {
        id: picker
        kind: "category"
        items: setup.choices
        searchPath: DataController.mode === 2 ? "" : "/types"
        autoLoad: true
        query: ({ section: "main", with_count: "1", per_page: "200" })
    }

    Timer {
        interval: 0
        running: true
        onTriggered: setup.open()
    }

    header: ToolBar {
        height: 56
        RowLayout {
            anchors.fill: parent
            ToolButton {
                objectName: "shopCategoriesBack"
                text: "←"
                Accessible.name: qsTr("Back")
                font.pixelSize: 20
                onClicked: Router.back()
            }
            Label {
                Layout.fillWidth: true
                text: qsTr("Shop Categories")
                font.pixelSize: 20
                font.bold: true
                elide: Text.ElideRight
            }
            Button {
                objectName: "shopCategoriesSave"
                highlighted: true
                text: qsTr("Save")
                onClicked: {
                    setup.saveShop()
                    Router.back()
                }
            }
            Item {
                Layout.preferredWidth: 8
            }
        }
    }

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight + 32
        clip: true
        ColumnLayout {
            id: column
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 10
            Label {
                text: qsTr("Categories")
                font.pixelSize: 18
                font.bold: true
            }
            Label {
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                text: qsTr("Choose the perfect categories to help customers discover your treasures.")
            }
            ItemDelegate {
                objectName: "shopCategoriesPicker"
                // Read, not drawn: the content item draws it.
                text: qsTr("Categories")
                Layout.fillWidth: true
                onClicked: {
                    page.pickerOpen = !page.pickerOpen
                    if (page.pickerOpen && !page.pickerAsked) {
                        page.pickerAsked = true
                        picker.start()
                    }
                }
                contentItem: RowLayout {
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        Label {
                            text: qsTr("Categories")
                        }
                        Label {
                            Layout.fillWidth: true
                            text: qsTr("Tap to select one or more categories for your shop")
                            opacity: 0.7
                            maximumLineCount: 2
                            wrapMode: Text.Wrap
                            elide: Text.ElideRight
                        }
                    }
                    Label {
                        text: "›"
                        color: "#1e88e5"
                        font.pixelSize: 22
                    }
                }
            }
            Repeater {
                model: page.pickerOpen ? picker : null
                delegate: ItemDelegate {
                    id: choice
                    required property var record
                    required property int index
                    objectName: "shopCategoryChoice_" + choice.index
                    Layout.fillWidth: true
                    highlighted: page.setupObject.rows.count >= 0 && page.setupObject.chosenCategory(choice.record)
                    text: Helpers.asLabel(choice.record.name || " ")
                    onClicked: page.setupObject.toggleCategory(choice.record)
                }
            }
            Button {
                objectName: "shopCategoriesMore"
                visible: page.pickerOpen && picker.searchPath !== "" && picker.canLoadMore && !picker.loading
                text: qsTr("Load more")
                onClicked: picker.loadMore("")
            }
            CreateCategoryBox {
                buttonName: "shopCategoriesCreate"
                onCreate: {
                    page.formKey = ""
                    page.formOpen = true
                }
            }
            Repeater {
                model: setup.rows
                delegate: ItemDelegate {
                    id: type
                    required property string key
                    required property string title
                    required property bool editable
                    required property int index
                    objectName: "shopCategory_" + type.index
                    Layout.fillWidth: true
                    onClicked: if (type.editable) {
                        page.formKey = type.key
                        page.formOpen = true
                    }
                    contentItem: RowLayout {
                        ToolButton {
                            objectName: "shopCategoryRemove_" + type.index
                            text: "✕"
                            Accessible.name: qsTr("Remove")
                            Material.foreground: Material.Red
                            onClicked: page.setupObject.removeType(type.key)
                        }
                        Label {
                            Layout.fillWidth: true
                            text: type.title || " "
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                        }
                        Label {
                            visible: type.editable
                            text: "✎"
                        }
                    }
                }
            }
        }
    }

    BoundLoader {
        active: page.formOpen
        anchors.fill: parent
        z: 10
        sourceComponent: CategoryFormWidget {
            list: page.setupObject
            entryKey: page.formKey
            onClosed: page.formOpen = false
        }
    }
}
