pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Widgets

// The filter sheet of a workflow list: "Filter", the list's own choices
// (body), then "Reset" and "Show Result", each of which closes the sheet
// first; on the desktop the two buttons sit in the title row. Object names
// start with namePrefix: "<prefix>FilterSheet", "<prefix>FilterReset",
// "<prefix>FilterApply", and "…Top" for the title row's buttons.
Item {
    id: filters

    property string namePrefix: ""
    property bool desktop: false
    property real initialChildSize: 0.9
    // The list's choices, between the title and the buttons.
    property Component body: null
    readonly property bool dark: Material.theme === Material.Dark

    signal resetClicked()
    signal applyClicked()

    function open() {
        sheet.open()
    }
    function reset() {
        sheet.close()
        filters.resetClicked()
    }
    function apply() {
        sheet.close()
        filters.applyClicked()
    }

    BottomSheet {
        id: sheet
        objectName: filters.namePrefix + "FilterSheet"
        initialChildSize: filters.initialChildSize
        showTop: false
        content: Component {
            ColumnLayout {
                spacing: 8

                RowLayout {
                    Layout.fillWidth: true
                    Layout.margins: 12
                    Label {
                        Layout.fillWidth: true
                        text: qsTr("Filter")
                        font.pixelSize: 20
                        font.bold: true
                    }
                    Button {
                        objectName: filters.namePrefix + "FilterResetTop"
                        visible: filters.desktop
                        text: qsTr("Reset")
                        onClicked: filters.reset()
                    }
                    Button {
                        objectName: filters.namePrefix + "FilterApplyTop"
                        visible: filters.desktop
                        highlighted: true
                        text: qsTr("Show Result")
                        onClicked: filters.apply()
                    }
                }
                Rectangle {
                    Layout.fillWidth: true
                    height: 1
                    color: filters.dark ? "#707070" : "#E0E0E0"
                }
                BoundLoader {
                    Layout.fillWidth: true
                    sourceComponent: filters.body
                }
                RowLayout {
                    visible: !filters.desktop
                    Layout.fillWidth: true
                    Layout.margins: 12
                    Button {
                        objectName: filters.namePrefix + "FilterReset"
                        Layout.fillWidth: true
                        text: qsTr("Reset")
                        onClicked: filters.reset()
                    }
                    Button {
                        objectName: filters.namePrefix + "FilterApply"
                        Layout.fillWidth: true
                        highlighted: true
                        text: qsTr("Show Result")
                        onClicked: filters.apply()
                    }
                }
            }
        }
    }
}
