import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Quorvel.Widgets

// A table cell that shows the row's status as a chip: the text in the
// value's colour (darkened, or lightened on the dark look, until it reads)
// on that colour at 20 % opacity.
TableCell {
    id: chip
    readonly property color hue: chip.value ? chip.value.color : "grey"
    readonly property bool dark: chip.Material.theme === Material.Dark

    Rectangle {
        id: box
        objectName: "statusChip_" + chip.row
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: parent.left
        anchors.leftMargin: 6
        width: Math.min(chipText.implicitWidth + 20, chip.width - 12)
        height: 28
        radius: 8
        color: Qt.alpha(chip.hue, 0.2)
        Label {
            textFormat: Text.PlainText
            id: chipText
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width - 12)
            elide: Text.ElideRight
            text: chip.display
            // Read on the chip over the greyest row (one pressed or
            // hovered), so that it reads on every row.
            color: Themes.inkOver(chip.hue, chip.dark,
                                  Qt.tint(chip.dark ? Themes.dark.card : Qt.color("#E0E0E0"), box.color))
            font.weight: Font.Medium
        }
    }
}
