pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The data hub's mode as two joined choices: "Online" (mode 1) and
// "Offline" (mode 2), named in the person's language.
RowLayout {
    id: modes

    required property int mode
    signal chosen(int mode)

    spacing: 0
    readonly property list<string> labels: [qsTr("Online"), qsTr("Offline")]

    Repeater {
        model: ["Online", "Offline"]
        delegate: Button {
            id: choice
            required property string modelData
            required property int index
            objectName: "mode" + choice.modelData
            text: modes.labels[choice.index]
            // The chosen one in the accent, told to a screen reader as
            // checked: a checked highlighted button is drawn in a pale tint
            // under which its white label does not read.
            highlighted: modes.mode === choice.index + 1
            Accessible.checkable: true
            Accessible.checked: choice.highlighted
            onClicked: modes.chosen(choice.index + 1)
        }
    }
}
