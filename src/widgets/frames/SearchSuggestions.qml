pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Core
import Quorvel.Records
import Quorvel.Widgets

// The suggestions of the feed and listing searches: a "Search for" row for
// the query typed, the ten newest recent searches as chips (each removable,
// and "Clear All", both after a confirmation), the categories as chips, and
// what the screen puts below them.
Flickable {
    id: view
    objectName: "searchSuggestions"

    property string query: ""
    // `search` values, oldest first.
    property var entries: []
    // `category` values (a list, not a model).
    property var categories: []
    // Items given go below the cards.
    default property alias extra: below.data
    // The newest ten, newest first.
    readonly property var newest: view.entries.slice(-10).reverse()

    signal picked(string text)
    signal categoryPicked(category picked)
    signal removeQuery(string text)
    signal clearAll()

    contentHeight: column.implicitHeight + 16
    clip: true
    boundsBehavior: Flickable.StopAtBounds

    ColumnLayout {
        id: column
        x: 8
        y: 8
        width: view.width - 16
        spacing: 8

        SearchForRow {
            visible: view.query !== ""
            Layout.fillWidth: true
            query: view.query
            onClicked: view.picked(view.query)
        }
        Pane {
            objectName: "recentSearchesCard"
            visible: view.entries.length > 0
            Layout.fillWidth: true
            Material.elevation: 1
            ColumnLayout {
                width: parent.width
                RowLayout {
                    Layout.fillWidth: true
                    Label {
                        Layout.fillWidth: true
                        text: qsTr("Your recent searches")
                        font.pointSize: 16
                        font.weight: Font.Medium
                    }
                    Button {
                        objectName: "recentSearchesClearAll"
                        flat: true
                        text: qsTr("Clear All")
                        onClicked: clearAllDialog.open()
                    }
                }
                Flow {
                    Layout.fillWidth: true
                    spacing: 4
                    Repeater {
                        model: view.newest
                        delegate: Button {
                            id: chip
                            required property search modelData
                            required property int index
                            objectName: "recentChip" + chip.index
                            text: Helpers.asLabel(chip.modelData.query)
                            rightPadding: 36
                            onClicked: view.picked(chip.modelData.query)
                            ToolButton {
                                objectName: "recentChipRemove" + chip.index
                                Accessible.name: qsTr("Remove")
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                width: 32
                                height: 32
                                contentItem: Icon {
                                    name: "close"
                                    size: 16
                                    color: chip.palette.buttonText
                                }
                                onClicked: {
                                    removeDialog.text = chip.modelData.query
                                    removeDialog.open()
                                }
                            }
                        }
                    }
                }
            }
        }
        Pane {
            objectName: "searchCategoriesCard"
            visible: categoryChips.count > 0
            Layout.fillWidth: true
            Material.elevation: 1
            ColumnLayout {
                width: parent.width
                Label {
                    text: qsTr("Categories")
                    font.pointSize: 16
                    font.weight: Font.Medium
                }
                Flow {
                    Layout.fillWidth: true
                    spacing: 4
                    Repeater {
                        id: categoryChips
                        model: view.categories
                        delegate: Button {
                            id: categoryChip
                            required property category modelData
                            required property int index
                            objectName: "searchCategory" + categoryChip.index
                            text: Helpers.asLabel(categoryChip.modelData.name)
                            leftPadding: 48
                            onClicked: view.categoryPicked(categoryChip.modelData)
                            Image {
                                x: 6
                                anchors.verticalCenter: parent.verticalCenter
                                width: 32
                                height: 32
                                sourceSize.width: 32
                                sourceSize.height: 32
                                fillMode: Image.PreserveAspectCrop
                                source: categoryChip.modelData.shownPhoto !== "" ? categoryChip.modelData.shownPhoto
                                                                            : DrawnImages.icon("image", "grey")
                            }
                        }
                    }
                }
            }
        }
        ColumnLayout {
            id: below
            Layout.fillWidth: true
            spacing: 8
        }
    }

    ConfirmDialog {
        id: clearAllDialog
        objectName: "clearSearchesDialog"
        question: qsTr("Are you sure to clear your search history")
        confirmText: qsTr("Continue")
        onAccepted: view.clearAll()
    }
    ConfirmDialog {
        id: removeDialog
        objectName: "removeSearchDialog"
        property string text: ""
        question: Translator.fillText(qsTr("Are you sure to remove '@text'"), { text: removeDialog.text })
        confirmText: qsTr("Continue")
        onAccepted: view.removeQuery(removeDialog.text)
    }
}
