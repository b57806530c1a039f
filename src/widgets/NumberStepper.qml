import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A whole number between a minus and a plus button. `maximum` below
// `minimum` means no upper bound. Typing reports `typed`, Enter `submitted`,
// the buttons `incremented` and `decremented`; each reports the value after
// it was kept within the bounds. A minus at the minimum still reports
// `decremented` with the minimum, so a caller may take it as "remove".
// `compact` narrows the buttons and the field's padding for cells about
// 100 pixels wide, where the full buttons leave no room for the number.
// With a `typingPause` (ms), `typed` comes once typing has paused that long,
// with the number then in the field; Enter and the buttons report at once.
RowLayout {
    id: stepper

    property int value: 0
    property int minimum: 0
    property int maximum: -1
    property int step: 1
    property bool compact: false
    property int typingPause: 0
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
        field.text = String(value)
        incremented(value)
    }
    function decrement() {
        pause.stop()
        value = clamp(value - step)
        field.text = String(value)
        decremented(value)
    }

    spacing: compact ? 0 : 4

    Timer {
        id: pause
        interval: stepper.typingPause
        onTriggered: stepper.typed(stepper.value)
    }

    onValueChanged: if (!field.activeFocus) field.text = String(value)

    ToolButton {
        objectName: "stepperMinus"
        visible: stepper.buttonsShown
        text: "\u2212"
        Accessible.name: qsTr("Decrease")
        Layout.preferredWidth: stepper.compact ? 24 : implicitWidth
        onClicked: stepper.decrement()
    }
    TextField {
        id: field
        objectName: "stepperField"
        Layout.fillWidth: true
        horizontalAlignment: TextInput.AlignHCenter
        inputMethodHints: Qt.ImhDigitsOnly
        validator: IntValidator {}
        text: String(stepper.value)
        onTextEdited: {
            const n = parseInt(text, 10)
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
            const n = parseInt(text, 10)
            stepper.value = stepper.clamp(isNaN(n) ? stepper.minimum : n)
            text = String(stepper.value)
            stepper.submitted(stepper.value)
        }
    }
    ToolButton {
        objectName: "stepperPlus"
        visible: stepper.buttonsShown
        text: "+"
        Accessible.name: qsTr("Increase")
        Layout.preferredWidth: stepper.compact ? 24 : implicitWidth
        onClicked: stepper.increment()
    }
}
