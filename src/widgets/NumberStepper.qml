pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Widgets

// A whole number between a minus and a plus button. `maximum` below
// `minimum` means no upper bound. Typing reports `typed`, Enter `submitted`,
// the buttons `incremented` and `decremented`; each reports the value after
// it was kept within the bounds. A minus at the minimum still reports
// `decremented` with the minimum, so a caller may take it as "remove".
// `compact` narrows the buttons and the field's padding for cells about
// 100 pixels wide, where the full buttons leave no room for the number.
// With a `typingPause` (ms), `typed` comes once typing has paused that long,
// with the number then in the field; Enter and the buttons report at once.
// With `restingControls`, the number is drawn as the field draws it at rest
// and the field made at the first tap on it, and the buttons are drawn at
// rest (`RestingToolButton`): a row made at each scan then holds no control
// it does not use.
RowLayout {
    id: stepper

    property int value: 0
    property int minimum: 0
    property int maximum: -1
    property int step: 1
    property bool compact: false
    property int typingPause: 0
    property bool restingControls: false
    // The field, once made.
    readonly property TextField field: fieldSlot.item as TextField
    readonly property bool bounded: maximum >= minimum
    // A compact cell too narrow for both buttons and a number keeps the
    // number: the field alone, which typing still sets.
    readonly property bool buttonsShown: !compact || width >= 2 * 24 + 48

    signal typed(int value)
    signal submitted(int value)
    signal incremented(int value)
    signal decremented(int value)

    function clamp(n: int): int {
        if (n < minimum)
            return minimum
        if (bounded && n > maximum)
            return maximum
        return n
    }
    function increment() {
        pause.stop()
        value = clamp(value + step)
        stepper.show()
        incremented(value)
    }
    function decrement() {
        pause.stop()
        value = clamp(value - step)
        stepper.show()
        decremented(value)
    }

    // The field made if it is not yet, and focused for typing.
    function edit() {
        fieldSlot.active = true
        stepper.field.forceActiveFocus()
    }
    // The value in the field, when it is made.
    function show() {
        if (stepper.field)
            stepper.field.text = String(value)
    }

    spacing: compact ? 0 : 4

    Timer {
        id: pause
        interval: stepper.typingPause
        onTriggered: stepper.typed(stepper.value)
    }

    onValueChanged: if (stepper.field && !stepper.field.activeFocus) stepper.show()

    RestingToolButton {
        objectName: "stepperMinus"
        resting: stepper.restingControls
        visible: stepper.buttonsShown
        text: "\u2212"
        Accessible.name: qsTr("Decrease")
        Layout.preferredWidth: stepper.compact ? 24 : implicitWidth
        onClicked: stepper.decrement()
    }
    // The field's place. Until the field is made, the number at rest as the
    // field draws it (its text in the field's font and colour over its
    // underline); a tap makes the field, focused, in the same place.
    Item {
        Layout.fillWidth: true
        implicitWidth: stepper.field ? stepper.field.implicitWidth : 120
        implicitHeight: stepper.field ? stepper.field.implicitHeight : face.implicitHeight + 24
        Label {
            textFormat: Text.PlainText
            id: face
            visible: !fieldSlot.active
            x: stepper.compact ? 2 : 0
            y: 8
            width: parent.width - 2 * face.x
            height: parent.height - 24
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: String(stepper.value)
            font.pixelSize: 16
            color: stepper.enabled ? stepper.Material.foreground : stepper.Material.hintTextColor
        }
        Rectangle {
            visible: !fieldSlot.active
            y: parent.height - 9
            width: parent.width
            height: 1
            color: stepper.Material.hintTextColor
        }
        MouseArea {
            objectName: "stepperNumber"
            visible: !fieldSlot.active
            anchors.fill: parent
            Accessible.role: Accessible.EditableText
            Accessible.name: face.text
            onClicked: stepper.edit()
        }
        BoundLoader {
            id: fieldSlot
            active: !stepper.restingControls
            anchors.fill: parent
            sourceComponent: TextField {
                id: field
                objectName: "stepperField"
                horizontalAlignment: TextInput.AlignHCenter
                inputMethodHints: Qt.ImhDigitsOnly
                validator: IntValidator {}
                text: String(stepper.value)
                onTextEdited: {
                    const n = parseInt(field.text, 10)
                    if (isNaN(n))
                        return
                    stepper.value = stepper.clamp(n)
                    if (stepper.typingPause > 0)
                        pause.restart()
                    else
                        stepper.typed(stepper.value)
                }
                Binding on leftPadding {
                    when: stepper.compact
                    value: 2
                }
                Binding on rightPadding {
                    when: stepper.compact
                    value: 2
                }
                onAccepted: {
                    pause.stop()
                    const n = parseInt(field.text, 10)
                    stepper.value = stepper.clamp(isNaN(n) ? stepper.minimum : n)
                    field.text = String(stepper.value)
                    stepper.submitted(stepper.value)
                }
            }
        }
    }
    RestingToolButton {
        objectName: "stepperPlus"
        resting: stepper.restingControls
        visible: stepper.buttonsShown
        text: "+"
        Accessible.name: qsTr("Increase")
        Layout.preferredWidth: stepper.compact ? 24 : implicitWidth
        onClicked: stepper.increment()
    }
}
