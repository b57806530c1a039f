import QtQuick
import Quorvel.Widgets
import QtQuick.Controls
import QtQuick.Layouts

// A bold label on the left and a drop-down of untranslated choices on the
// right.
RowLayout {
    id: row

    property string label: ""
    property var choices: []
    property string current: ""

    signal chosen(string choice)

    HeadingLarge {
        text: row.label
        Layout.fillWidth: true
    }
    ComboBox {
        id: box
        objectName: "printerChoice_" + row.label
        model: row.choices
        currentIndex: row.choices.indexOf(row.current)
        onActivated: (index) => row.chosen(row.choices[index])
        Layout.preferredWidth: 160
    }
}
