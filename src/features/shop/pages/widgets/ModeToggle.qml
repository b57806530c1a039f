pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The data hub's mode as two joined choices: "Online" (mode 1) and
// "Offline" (mode 2). The labels are names, shown as they stand.
RowLayout {
    id: modes

    required property int mode
    signal chosen(int mode)

    spacing: 0

    Repeater {
        model: ["Online", "Offline"]
        delegate: Button {
            id: choice
            required property string modelData
            required property int index
            objectName: "mode" + choice.modelData
            text: choice.modelData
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
