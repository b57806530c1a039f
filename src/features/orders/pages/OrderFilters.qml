pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Orders
import Quorvel.Widgets

// The order filter sheet: the date range and the thirteen filter tiles,
// each opening its picker, where a tap chooses a row or gives it up. The
// choices go straight into the order controller; only "Show Result" and
// "Reset" reload the list. On the desktop the two buttons sit in the title
// row.
Item {
    id: filters

    required property OrderListModel listModel
    property bool desktop: false

    function open() {
        sheet.open()
    }
    function openPicker(kind: string, title: string) {
        picker.kind = kind
        picker.heading = title
        picker.open()
        filters.listModel.loadPicker(kind)
    }

    FilterSheet {
        id: sheet
        namePrefix: "order"
        desktop: filters.desktop
        onResetClicked: filters.listModel.reset()
        onApplyClicked: filters.listModel.showResult()
        body: ColumnLayout {
            spacing: 8

            RowLayout {
                Layout.fillWidth: true
                Layout.leftMargin: 12
                Layout.rightMargin: 12
                spacing: 10
                DateFieldWidget {
                    objectName: "orderDateStart"
                    Layout.fillWidth: true
                    name: "dateOfCreation"
                    label: qsTr("Date start")
                    date: filters.listModel.dateStart
                    firstDate: new Date(new Date(Date.now() - 18250 * 86400000).getFullYear(), 0, 1)
                    lastDate: new Date()
                    onChanged: value => filters.listModel.setDate("start", value)
                }
                DateFieldWidget {
                    objectName: "orderDateEnd"
                    Layout.fillWidth: true
                    name: "dateOfCreation"
                    label: qsTr("Date end")
                    date: filters.listModel.dateEnd
                    firstDate: new Date(new Date(Date.now() - 18250 * 86400000).getFullYear(), 0, 1)
                    lastDate: new Date()
                    onChanged: value => filters.listModel.setDate("end", value)
                }
            }
            Column {
                Layout.fillWidth: true
                spacing: 8
                // Empty, it takes no spacing, as the items it holds took none.
                visible: children.length > 1
                Repeater {
                    model: filters.listModel.tiles
                    delegate: ItemDelegate {
                        id: tileRow
                        required property var modelData
                        objectName: "tile_" + tileRow.modelData.kind
                        // Read, not drawn: the content item draws the title.
                        text: String(tileRow.modelData.title)
                        x: 12
                        width: parent ? parent.width - 24 : 0
                        onClicked: filters.openPicker(String(tileRow.modelData.kind), String(tileRow.modelData.title))
                        contentItem: RowLayout {
                            spacing: 12
                            ImageWidgetNoEvent {
                                visible: String(tileRow.modelData.image).length > 0
                                Layout.preferredWidth: 40
                                Layout.preferredHeight: 40
                                url: String(tileRow.modelData.image)
                            }
                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: 2
                                Label {
                                    textFormat: Text.PlainText
                                    objectName: "tileTitle_" + tileRow.modelData.kind
                                    Layout.fillWidth: true
                                    text: String(tileRow.modelData.title)
                                    font.bold: true
                                    elide: Text.ElideRight
                                }
                                Label {
                                    textFormat: Text.PlainText
                                    objectName: "tileSubtitle_" + tileRow.modelData.kind
                                    Layout.fillWidth: true
                                    text: String(tileRow.modelData.subtitle)
                                    opacity: 0.7
                                    elide: Text.ElideRight
                                }
                            }
                            Label {
                                text: "\u203A"
                                font.pixelSize: 22
                            }
                        }
                    }
                }
            }
        }
    }

    // One picker for every filter: the rows the hub holds for it (the status
    // table, the setting controller's payment methods) and those of the
    // server's pages (offline, for most, the store's), narrowed as the user
    // types, with "Load more" while there are more; the picker stays open
    // for several choices.
    BottomSheet {
        id: picker
        objectName: "orderFilterPicker"
        property string kind: ""
        property string heading: ""
        initialChildSize: 0.9
        showTop: false
        content: Component {
            ColumnLayout {
                spacing: 4
                Label {
                    textFormat: Text.PlainText
                    Layout.margins: 12
                    text: picker.heading
                    font.pixelSize: 20
                    font.bold: true
                }
                TextField {
                    id: pickerSearch
                    objectName: "orderPickerSearch"
                    Layout.fillWidth: true
                    Layout.leftMargin: 12
                    Layout.rightMargin: 12
                    placeholderText: qsTr("Search...")
                }
                Column {
                    Layout.fillWidth: true
                    spacing: 4
                    // Empty, it takes no spacing, as the items it holds took none.
                    visible: children.length > 1
                    Repeater {
                        // Read again whenever a choice changes the tiles or a
                        // server page comes in.
                        model: filters.listModel.tiles.length >= 0 && filters.listModel.pickerRevision >= 0
                               ? filters.listModel.pickerRows(picker.kind, pickerSearch.text) : []
                        delegate: ItemDelegate {
                            id: pickerRow
                            required property var modelData
                            objectName: "pick_" + picker.kind + "_" + pickerRow.modelData.key
                            width: parent ? parent.width : 0
                            highlighted: Boolean(pickerRow.modelData.chosen)
                            Material.accent: Material.Blue
                            onClicked: filters.listModel.toggle(picker.kind, String(pickerRow.modelData.key))
                            contentItem: RowLayout {
                                ColumnLayout {
                                    Layout.fillWidth: true
                                    spacing: 0
                                    Label {
                                        textFormat: Text.PlainText
                                        Layout.fillWidth: true
                                        text: String(pickerRow.modelData.label)
                                        color: pickerRow.highlighted ? "#2196F3" : Material.foreground
                                        elide: Text.ElideRight
                                    }
                                    Label {
                                        textFormat: Text.PlainText
                                        visible: text.length > 0
                                        text: String(pickerRow.modelData.detail)
                                        opacity: 0.7
                                    }
                                }
                                Rectangle {
                                    visible: String(pickerRow.modelData.color).length > 0
                                    width: 20
                                    height: 20
                                    color: String(pickerRow.modelData.color)
                                }
                            }
                        }
                    }
                }
                Button {
                    objectName: "orderPickerLoadMore"
                    visible: filters.listModel.pickerRevision >= 0 && filters.listModel.pickerHasMore(picker.kind)
                    Layout.alignment: Qt.AlignHCenter
                    flat: true
                    text: qsTr("Load more")
                    onClicked: filters.listModel.loadMorePicker(picker.kind)
                }
            }
        }
    }
}
