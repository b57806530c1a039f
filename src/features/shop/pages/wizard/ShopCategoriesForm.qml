pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Shops
import Quorvel.Widgets

// The wizard's categories of the shop: chosen among the server's shop types
// in a searchable list, created and edited (the shop's own and those not yet
// on the server) through the entry form, each removed with its red mark.
ShopStep {
    id: step
    objectName: "shopCategoriesForm"

    required property ShopWizard wizard

    heading: qsTr("Categories")
    line: qsTr("Choose the perfect categories to help customers discover your treasures.")

    BottomWidget {
        id: picker
        objectName: "shopTypesTile"
        Layout.fillWidth: true
        draggable: true
        initialSize: 0.9
        ShopTileRow {
            width: picker.width
            iconName: "category"
            title: qsTr("Categories")
            subtitle: qsTr("Tap to select one or more categories for your shop")
            subtitleLines: 2
        }
        sheet: Component {
            ColumnLayout {
                spacing: 8
                HeadingLarge {
                    Layout.leftMargin: 16
                    text: qsTr("Categories")
                }
                FilterListViewWidget {
                    objectName: "shopTypesPicker"
                    Layout.fillWidth: true
                    items: SettingController.shopTypes
                    selectedItems: step.wizard.types
                    listHeight: (picker.Window.window ? picker.Window.window.height : 800) * 0.6
                    searchLabel: qsTr("Search...")
                    applyButtonLabel: qsTr("Apply")
                    filter: (type, text) => String(type.name).toLowerCase().indexOf(String(text).toLowerCase()) >= 0
                    itemTextBuilder: Component {
                        Label {
                            textFormat: Text.PlainText
                            required property var modelData
                            text: modelData.name
                        }
                    }
                    applyAction: selection => {
                        step.wizard.setTypes(selection)
                        picker.close()
                    }
                }
            }
        }
    }

    CreateCategoryBox {
        buttonName: "shopTypesCreate"
        onCreate: typeRows.openForm("")
    }

    ShopTypeRows {
        id: typeRows
        Layout.fillWidth: true
        wizard: step.wizard
    }
}
