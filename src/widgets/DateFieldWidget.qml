pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Records
import Quorvel.Widgets

// A date field filled by picking, never by typing: a caption, then a box
// showing the date in the short form of the current language, as every
// other date of the program is shown ("3/5/2024", French "05/03/2024"). A
// tap opens a picker at `date` that offers only days from `firstDate` to
// `lastDate`;
// the day picked goes to `changed` (a Date at local midnight). With
// `withTime` a time picker follows, opening at 00:00 of the day picked; the
// box then shows the time too ("1/1/2024 9:05 AM"), and dismissing the time
// picker changes nothing. Dates are read in local time.
ColumnLayout {
    id: field

    property string label: ""
    // The caller's form key; carried, not shown.
    property string name: ""
    property date date: new Date()
    property date firstDate: new Date(1900, 0, 1)
    property date lastDate: new Date(2100, 11, 31)
    property bool withTime: false
    // Inner padding of the box; the usual 12 when none.
    property var contentPadding: null

    signal changed(date value)

    // Made once from `date`; later only a pick changes it.
    property string shownText: ""
    readonly property alias picker: dialog
    readonly property alias timePicker: timeDialog

    function pad(side) {
        return contentPadding && contentPadding[side] !== undefined ? contentPadding[side] : 12
    }
    function two(n) {
        return n < 10 ? "0" + n : String(n)
    }
    spacing: 8

    // One wheel row, fading away from the middle as the stock wheel does. A
    // wheel whose model changes (the days of another month) makes rows before
    // the view has taken them in; the fade waits for the row's parent, since
    // the wheel's attached properties are not reachable before it.
    component WheelRow: Label {
        textFormat: Text.PlainText
        required property var modelData
        required property int index
        property bool twoDigits: false
        text: twoDigits ? field.two(modelData) : String(modelData)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        // The rows beside the chosen one fade with their distance from it,
        // down to a half: the farthest shown still reads (3:1 on either look).
        opacity: parent ? 1.0 - 0.45 * Math.min(1, Math.abs(Tumbler.displacement) / (Tumbler.tumbler.visibleItemCount / 2)) : 1
    }

    function shortText(d) {
        return Helpers.formatDateToShortLocale(d, Qt.locale().name, withTime)
    }
    function daysIn(year, month) {
        return new Date(year, month, 0).getDate()
    }
    function range(from, to) {
        const out = []
        for (let i = from; i <= to; ++i)
            out.push(i)
        return out
    }
    // What the picker offers, month 1..12.
    function years() {
        return range(firstDate.getFullYear(), lastDate.getFullYear())
    }
    function months(year) {
        const from = year === firstDate.getFullYear() ? firstDate.getMonth() + 1 : 1
        const to = year === lastDate.getFullYear() ? lastDate.getMonth() + 1 : 12
        return range(from, to)
    }
    function days(year, month) {
        const first = year === firstDate.getFullYear() && month === firstDate.getMonth() + 1
        const last = year === lastDate.getFullYear() && month === lastDate.getMonth() + 1
        return range(first ? firstDate.getDate() : 1, last ? Math.min(lastDate.getDate(), daysIn(year, month))
                                                           : daysIn(year, month))
    }
    // The nearest day within the range.
    function clamp(year, month, day) {
        const lo = new Date(firstDate.getFullYear(), firstDate.getMonth(), firstDate.getDate())
        const hi = new Date(lastDate.getFullYear(), lastDate.getMonth(), lastDate.getDate())
        const d = new Date(year, month - 1, Math.min(day, daysIn(year, month)))
        return d < lo ? lo : (d > hi ? hi : d)
    }

    function openPicker() {
        const start = clamp(date.getFullYear(), date.getMonth() + 1, date.getDate())
        dialog.year = start.getFullYear()
        dialog.month = start.getMonth() + 1
        dialog.day = start.getDate()
        dialog.open()
    }
    // What the picker's OK does with the day on its wheels.
    function pick(year, month, day) {
        const picked = clamp(year, month, day)
        if (withTime) {
            pickTime(picked)
            return
        }
        field.changed(picked)
        shownText = shortText(picked)
    }
    // Opens the time picker at the hour and minute of `d`; its OK gives the
    // day of `d` at the time on its wheels.
    function pickTime(d) {
        timeDialog.day = d
        timeDialog.hour = d.getHours()
        timeDialog.minute = d.getMinutes()
        timeDialog.open()
    }
    function pickAt(hour, minute) {
        const d = timeDialog.day
        const picked = new Date(d.getFullYear(), d.getMonth(), d.getDate(), hour, minute)
        field.changed(picked)
        shownText = shortText(picked)
    }

    Component.onCompleted: shownText = shortText(date)

    Label {
        textFormat: Text.PlainText
        objectName: "caption_" + field.name
        Layout.fillWidth: true
        text: field.label
        font.pixelSize: 16
        font.bold: true
    }

    TextField {
        id: box
        objectName: "input_" + field.name
        Layout.fillWidth: true
        readOnly: true
        text: field.shownText
        placeholderText: Helpers.asText(field.label)
        leftPadding: field.pad("left")
        rightPadding: field.pad("right")
        topPadding: field.pad("top")
        bottomPadding: field.pad("bottom")
        background: Rectangle {
            radius: 12
            color: field.Material.theme === Material.Dark ? "#2A2A2A" : "#F5F5F5"
            border.width: 1
            border.color: Themes.lightBlue
        }
        MouseArea {
            anchors.fill: parent
            Accessible.role: Accessible.Button
            Accessible.name: field.label !== "" ? field.label : qsTr("Pick a date")
            onClicked: field.openPicker()
        }
    }

    Dialog {
        id: dialog
        objectName: "datePicker"
        parent: Overlay.overlay
        anchors.centerIn: parent
        modal: true
        title: Helpers.asText(field.label)
        standardButtons: Dialog.Ok | Dialog.Cancel
        // Its flat buttons are drawn in the accent: on the dark look's dialog
        // colour the program's accent reads at 2.7:1, so it is inked to read.
        Material.accent: Themes.ink(Themes.accent, dialog.Material.theme === Material.Dark)
        background: Rectangle {
            radius: 4
            color: dialog.Material.dialogColor
        }

        property int year: 2000
        property int month: 1
        property int day: 1
        readonly property var yearList: field.years()
        readonly property var monthList: field.months(year)
        readonly property var dayList: field.days(year, month)

        // Keeps the wheels on a day the range allows when another wheel moves.
        property bool syncing: false
        function moveTo(y, m, d) {
            if (syncing)
                return
            syncing = true
            const c = field.clamp(y, m, d)
            year = c.getFullYear()
            month = c.getMonth() + 1
            day = c.getDate()
            yearWheel.currentIndex = Math.max(0, yearList.indexOf(year))
            monthWheel.currentIndex = Math.max(0, monthList.indexOf(month))
            dayWheel.currentIndex = Math.max(0, dayList.indexOf(day))
            syncing = false
        }

        onAboutToShow: moveTo(year, month, day)
        onAccepted: field.pick(year, month, day)

        RowLayout {
            spacing: 8
            Tumbler {
                id: dayWheel
                objectName: "dayWheel"
                delegate: WheelRow {}
                model: dialog.dayList
                onCurrentIndexChanged: if (currentIndex >= 0 && currentIndex < dialog.dayList.length)
                    dialog.moveTo(dialog.year, dialog.month, dialog.dayList[currentIndex])
            }
            Tumbler {
                id: monthWheel
                objectName: "monthWheel"
                delegate: WheelRow {}
                model: dialog.monthList
                onCurrentIndexChanged: if (currentIndex >= 0 && currentIndex < dialog.monthList.length)
                    dialog.moveTo(dialog.year, dialog.monthList[currentIndex], dialog.day)
            }
            Tumbler {
                id: yearWheel
                objectName: "yearWheel"
                delegate: WheelRow {}
                model: dialog.yearList
                onCurrentIndexChanged: if (currentIndex >= 0 && currentIndex < dialog.yearList.length)
                    dialog.moveTo(dialog.yearList[currentIndex], dialog.month, dialog.day)
            }
        }
    }

    Dialog {
        id: timeDialog
        objectName: "timePicker"
        parent: Overlay.overlay
        anchors.centerIn: parent
        modal: true
        title: Helpers.asText(field.label)
        standardButtons: Dialog.Ok | Dialog.Cancel
        // Its flat buttons are drawn in the accent: on the dark look's dialog
        // colour the program's accent reads at 2.7:1, so it is inked to read.
        Material.accent: Themes.ink(Themes.accent, timeDialog.Material.theme === Material.Dark)
        background: Rectangle {
            radius: 4
            color: timeDialog.Material.dialogColor
        }

        property date day: new Date()
        property int hour: 0
        property int minute: 0

        onAboutToShow: {
            hourWheel.currentIndex = hour
            minuteWheel.currentIndex = minute
        }
        onAccepted: field.pickAt(hour, minute)

        RowLayout {
            spacing: 8
            Tumbler {
                id: hourWheel
                objectName: "hourWheel"
                model: 24
                onCurrentIndexChanged: timeDialog.hour = currentIndex
                delegate: WheelRow {
                    twoDigits: true
                }
            }
            Label {
                text: ":"
            }
            Tumbler {
                id: minuteWheel
                objectName: "minuteWheel"
                model: 60
                onCurrentIndexChanged: timeDialog.minute = currentIndex
                delegate: WheelRow {
                    twoDigits: true
                }
            }
        }
    }
}
