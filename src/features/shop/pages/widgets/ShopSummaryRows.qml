pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Records
import Quorvel.Shops
import Quorvel.Widgets

// When the shop's daily, weekly and monthly summaries are sent: each row
// opens the pickers of its day and time.
ColumnLayout {
    id: rows
    objectName: "shopSummaryRows"

    required property ShopSettings settings
    // Each row leads with a time-lapse icon (the shop-creation summary).
    property bool timeLapse: false
    // The field the picker is open for.
    property string timeField: ""

    spacing: 0

    function pickTime(field: string) {
        rows.timeField = field
        timePicker.start = rows.settings.summaryStart(field)
        timePicker.open()
    }

    SettingsRow {
        objectName: "summaryDaily"
        Layout.fillWidth: true
        iconName: rows.timeLapse ? "timelapse" : ""
        iconSize: 40
        title: qsTr("Daily summary notification time")
        subtitle: rows.settings.dailyText + "\n" + qsTr("Set the time you want to receive a summary of your shop daily operations.")
        onClicked: rows.pickTime("daily_summary_time")
    }
    MenuSeparator { Layout.fillWidth: true }
    SettingsRow {
        objectName: "summaryWeek"
        Layout.fillWidth: true
        iconName: rows.timeLapse ? "timelapse" : ""
        iconSize: 40
        title: qsTr("Week summary notification time")
        subtitle: rows.settings.weekText + "\n" + qsTr("Set the day and time you want to receive a summary notification of your shop week operations.")
        onClicked: {
            periodSheet.week = true
            periodSheet.open()
        }
    }
    MenuSeparator { Layout.fillWidth: true }
    SettingsRow {
        objectName: "summaryMonth"
        Layout.fillWidth: true
        iconName: rows.timeLapse ? "timelapse" : ""
        iconSize: 40
        title: qsTr("Month summary notification time")
        subtitle: rows.settings.monthText + "\n" + qsTr("Set the day and time you want to receive a summary notification of your shop month operations.")
        onClicked: {
            periodSheet.week = false
            periodSheet.open()
        }
    }

    SummaryTimePicker {
        id: timePicker
        onChosen: (hour, minute) => rows.settings.setSummaryTime(rows.timeField, hour, minute)
    }

    // The week's or the month's day and time; `week` tells them apart.
    BottomSheet {
        id: periodSheet
        property bool week: true
        showTop: false
        initialChildSize: 0.5
        content: Component {
            ColumnLayout {
                width: parent ? parent.width : 0
                SettingsRow {
                    objectName: periodSheet.week ? "summaryWeekDay" : "summaryMonthDay"
                    Layout.fillWidth: true
                    title: periodSheet.week ? qsTr("Week summary notification day") : qsTr("Month summary notification day")
                    subtitle: (periodSheet.week ? rows.settings.weekDayText : rows.settings.monthDayText) + "\n"
                              + (periodSheet.week ? qsTr("Set the day you want to receive a summary notification of your shop week operations.")
                                             : qsTr("Set the day you want to receive a summary notification of your shop month operations."))
                    onClicked: {
                        daySheet.week = periodSheet.week
                        daySheet.open()
                    }
                }
                SettingsRow {
                    Layout.fillWidth: true
                    title: periodSheet.week ? qsTr("Week summary notification time") : qsTr("Month summary notification time")
                    subtitle: (periodSheet.week ? rows.settings.weekText : rows.settings.monthText) + "\n"
                              + (periodSheet.week ? qsTr("Set the time you want to receive a summary notification of your shop week operations.")
                                             : qsTr("Set the time you want to receive a summary notification of your shop month operations."))
                    onClicked: rows.pickTime(periodSheet.week ? "week_summary_time" : "month_summary_time")
                }
            }
        }
    }

    BottomSheet {
        id: daySheet
        property bool week: true
        showTop: false
        initialChildSize: 0.8
        content: Component {
            ColumnLayout {
                width: parent ? parent.width : 0
                Label {
                    text: qsTr("Choose a day")
                    font.bold: true
                    font.pixelSize: 18
                    Layout.margins: 12
                }
                TextField {
                    id: daySearch
                    objectName: "summaryDaySearch"
                    Layout.fillWidth: true
                    Layout.margins: 12
                    placeholderText: qsTr("Search...")
                }
                Column {
                    Layout.fillWidth: true
                    spacing: 5
                    // Empty, it takes no spacing, as the items it holds took none.
                    visible: children.length > 1
                    Repeater {
                        model: daySheet.week ? rows.settings.weekDays(daySearch.text) : rows.settings.monthDays(daySearch.text)
                        delegate: ItemDelegate {
                            id: day
                            required property var modelData
                            width: parent ? parent.width : 0
                            text: day.modelData.name
                            onClicked: {
                                if (daySheet.week)
                                    rows.settings.setWeekDay(day.modelData.day)
                                else
                                    rows.settings.setMonthDay(day.modelData.day)
                                daySheet.close()
                            }
                        }
                    }
                }
            }
        }
    }
}
