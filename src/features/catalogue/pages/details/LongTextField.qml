pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Products
import Quorvel.Widgets

// The text field of a product's editor for a text that may be too long to
// lay out at once. A text of a few screenfuls is in the field whole, as in
// any form; a longer one a page at a time, with the page's place and the
// way to the pages before and after it under the field. `changed(text)`
// gives the whole text after every edit, the pages not shown included.
ColumnLayout {
    id: longField

    property string label: ""
    property string name: ""
    property int maxLines: 1
    property string keyboardType: "text"
    property bool hashtags: false
    // Read once, when the field is made, as the text field reads it.
    property string initialValue: ""

    signal changed(string text)

    spacing: 4

    TextPages {
        id: pages
        text: longField.initialValue
        onEdited: text => longField.changed(text)
    }

    function showPage(index: int) {
        pages.show(index)
        field.insert(pages.page, false)
    }

    TextFieldWidget {
        id: field
        Layout.fillWidth: true
        label: longField.label
        name: longField.name
        maxLines: longField.maxLines
        keyboardType: longField.keyboardType
        hashtags: longField.hashtags
        initialValue: pages.page
        onChanged: text => pages.setPage(text)
    }

    RowLayout {
        objectName: "pageBar_" + longField.name
        visible: pages.paged
        Layout.fillWidth: true
        ToolButton {
            objectName: "previousPage_" + longField.name
            text: "‹"
            font.pixelSize: 20
            Accessible.name: qsTr("Previous page")
            enabled: pages.index > 0
            onClicked: longField.showPage(pages.index - 1)
        }
        Label {
            textFormat: Text.PlainText
            objectName: "pageOf_" + longField.name
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("@count of @total").replace("@count", pages.index + 1).replace("@total", pages.count)
        }
        ToolButton {
            objectName: "nextPage_" + longField.name
            text: "›"
            font.pixelSize: 20
            Accessible.name: qsTr("Next page")
            enabled: pages.index < pages.count - 1
            onClicked: longField.showPage(pages.index + 1)
        }
    }
}
