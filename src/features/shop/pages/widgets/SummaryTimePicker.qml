import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The time picker of a summary field: hours and minutes from `start`
// ([hour, minute]); "Ok" hands the chosen time on, "Cancel" nothing.
Dialog {
    id: picker
    objectName: "summaryTimePicker"

    property var start: [18, 30]

    signal chosen(int hour, int minute)

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    title: qsTr("Time")
    onAboutToShow: {
        hours.currentIndex = Number(picker.start[0])
        minutes.currentIndex = Number(picker.start[1])
    }

    contentData: RowLayout {
        ColumnLayout {
            Label { text: qsTr("Hour") }
            Tumbler {
                id: hours
                objectName: "summaryHour"
                model: 24
            }
        }
        Label { text: ":"; font.pixelSize: 24 }
        ColumnLayout {
            Label { text: qsTr("Minute") }
            Tumbler {
                id: minutes
                objectName: "summaryMinute"
                model: 60
            }
        }
    }
    footer: RowLayout {
        Item {
            Layout.fillWidth: true
        }
        Button {
            text: qsTr("Cancel")
            flat: true
            onClicked: picker.reject()
        }
        Button {
            objectName: "summaryTimeOk"
            text: qsTr("Ok")
            onClicked: picker.accept()
        }
    }
    onAccepted: picker.chosen(hours.currentIndex, minutes.currentIndex)
}
