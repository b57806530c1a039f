pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Records
import Quorvel.Stocks
import Quorvel.Widgets

// The stocks of one sellable in every shop, read only: its title, then the
// list searched by title, each row the stock's picture, title and level,
// opened to show its alert level. Loaded once, when it is first shown.
ColumnLayout {
    id: list
    objectName: "stocksWidget"

    property string stockableType: ""
    property real stockableId: 0

    spacing: 8
    Component.onCompleted: lookup.load()

    SellableStocks {
        id: lookup
        stockableType: list.stockableType
        stockableId: list.stockableId
        titleSearch: true
    }

    Label {
        text: qsTr("Stocks")
        font.pixelSize: 16
        font.weight: Font.Medium
        Layout.leftMargin: 12
    }
    LoadingWidget {
        objectName: "stocksWidgetLoading"
        Layout.alignment: Qt.AlignHCenter
        visible: lookup.loading
    }
    TextField {
        objectName: "stocksWidgetSearch"
        visible: !lookup.loading
        Layout.fillWidth: true
        Layout.leftMargin: 12
        Layout.rightMargin: 12
        placeholderText: qsTr("Search stocks...")
        onTextEdited: lookup.search = text
    }
    Column {
        Layout.fillWidth: true
        spacing: 8
        // Empty, it takes no spacing, as the items it holds took none.
        visible: children.length > 1
        Repeater {
            model: lookup.loading ? [] : lookup.shown
            delegate: ItemDelegate {
                id: row
                required property stock modelData
                property bool expanded: false
                objectName: "stocksWidgetRow_" + row.modelData.id
                width: parent ? parent.width : 0
                onClicked: row.expanded = !row.expanded
                contentItem: ColumnLayout {
                    RowLayout {
                        spacing: 10
                        ImageWidget {
                            Layout.preferredWidth: 40
                            Layout.preferredHeight: 40
                            url: row.modelData.getPhoto()
                            borderRadius: 5
                            // A tap on the picture unfolds the row, as one beside it.
                            tappable: false
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            Label {
                                textFormat: Text.PlainText
                                Layout.fillWidth: true
                                text: row.modelData.getTitle()
                                elide: Text.ElideRight
                            }
                            Label {
                                textFormat: Text.PlainText
                                text: String(row.modelData.level)
                                opacity: 0.7
                            }
                        }
                        Label {
                            textFormat: Text.PlainText
                            objectName: "stocksWidgetLevel"
                            text: String(row.modelData.level)
                        }
                    }
                    Label {
                        textFormat: Text.PlainText
                        visible: row.expanded
                        text: qsTr("Alert level") + ": " + row.modelData.alertLevel
                    }
                }
            }
        }
    }
}
