pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import Quorvel.Charts
import Quorvel.Widgets

// The drawing of a chart: a value axis with grid lines on the left, one blue
// bar per point with its compact total, the labels under the bars and the
// title under the plot. A tap on a bar selects it (the title then shows the
// bar's text); a tap beside the bars clears it. Dragging pans along the
// bars; pinching or the wheel with Ctrl zooms.
Item {
    id: root

    required property ChartModel model

    readonly property color ink: Material.theme === Material.Dark ? "white" : "black"
    readonly property color barColour: Qt.rgba(33 / 255, 150 / 255, 243 / 255, 1)
    property real zoom: 1
    readonly property real axisWidth: 44
    readonly property real labelHeight: 22
    readonly property real titleHeight: root.model.chartTitle.length > 0 ? 28 : 0
    // The plot's top: the highest tick's label is centred on its line, and
    // must not reach above the chart into what sits over it.
    readonly property real plotTop: 8
    readonly property real plotHeight: Math.max(0, height - labelHeight - titleHeight - plotTop - 4)

    // The value axis: tick labels and grid lines.
    Repeater {
        model: root.model.ticks
        delegate: Item {
            id: tick
            required property var modelData
            x: 0
            width: root.width
            y: root.plotTop + root.plotHeight * (1 - Number(tick.modelData) / root.model.maxTotal)
            Rectangle {
                x: root.axisWidth
                width: parent.width - root.axisWidth
                height: 1
                color: root.ink
                opacity: 0.2
            }
            Text {
                textFormat: Text.PlainText
                width: root.axisWidth - 6
                y: -height / 2
                horizontalAlignment: Text.AlignRight
                font.pixelSize: 10
                color: root.ink
                text: Helpers.shortNumber(Number(tick.modelData), 0, false)
            }
        }
    }

    Flickable {
        id: viewport
        objectName: "chartViewport"
        x: root.axisWidth
        y: root.plotTop
        width: root.width - root.axisWidth
        height: root.plotHeight + root.labelHeight
        clip: true
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        contentHeight: height
        contentWidth: viewport.slotWidth * bars.count
        // Each bar's share of the width: at least 56 px (zoomed), and a whole
        // number of shares to the window, so that the bars it shows are
        // whole and its edge falls between two of them.
        readonly property int shown: Math.max(1, Math.min(bars.count, Math.floor(width / (56 * root.zoom))))
        readonly property real slotWidth: width / viewport.shown

        MouseArea {
            width: viewport.contentWidth
            height: viewport.height
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Clear the selection")
            onClicked: root.model.select(-1)
        }

        Row {
            id: barRow
            height: viewport.height
            Repeater {
                id: bars
                model: root.model.bars
                delegate: Item {
                    id: bar
                    required property var modelData
                    required property int index
                    objectName: "chartBar" + index
                    width: viewport.slotWidth
                    height: barRow.height
                    readonly property real barHeight: root.plotHeight * Number(bar.modelData.total) / root.model.maxTotal
                    readonly property bool selected: root.model.selectedIndex === bar.index

                    Rectangle {
                        id: fill
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: parent.width * 0.6
                        y: root.plotHeight - height
                        height: bar.barHeight
                        color: root.barColour
                        opacity: root.model.selectedIndex < 0 || bar.selected ? 1 : 0.5
                        Behavior on height {
                            NumberAnimation {
                                duration: 300
                            }
                        }
                    }
                    // Inside the bar when it fits, else above its end; white
                    // on the bar only while it is drawn whole: on a bar faded
                    // beside the chosen one it reads in the chart's ink.
                    Text {
                        textFormat: Text.PlainText
                        objectName: "chartBarText" + bar.index
                        anchors.horizontalCenter: parent.horizontalCenter
                        readonly property bool inside: fill.height > height + 6
                        y: inside ? fill.y + 4 : fill.y - height - 2
                        font.pixelSize: 11
                        color: inside && fill.opacity >= 1 ? "white" : root.ink
                        text: String(bar.modelData.text)
                    }
                    Text {
                        textFormat: Text.PlainText
                        objectName: "chartBarLabel" + bar.index
                        width: parent.width
                        y: root.plotHeight + 4
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                        font.pixelSize: 11
                        color: root.ink
                        text: String(bar.modelData.label)
                    }
                    MouseArea {
                        objectName: "chartBarTap" + bar.index
                        anchors.fill: parent
                        Accessible.role: Accessible.Button
                        // The bar's label and its figure, as the title shows them once chosen.
                        Accessible.name: String(bar.modelData.label) + ", " + String(bar.modelData.text)
                        onClicked: root.model.select(bar.index)
                    }
                }
            }
        }
    }

    // The category axis line.
    Rectangle {
        x: root.axisWidth
        y: root.plotTop + root.plotHeight
        width: root.width - root.axisWidth
        height: 1
        color: root.ink
    }

    PinchHandler {
        target: null
        onActiveScaleChanged: root.zoom = Math.min(6, Math.max(1, activeScale))
    }
    WheelHandler {
        acceptedModifiers: Qt.ControlModifier
        onWheel: event => root.zoom = Math.min(6, Math.max(1, root.zoom * (event.angleDelta.y > 0 ? 1.2 : 1 / 1.2)))
    }

    Text {
        textFormat: Text.PlainText
        objectName: "chartTitle"
        visible: root.model.chartTitle.length > 0
        x: root.axisWidth
        width: root.width - root.axisWidth
        y: root.height - root.titleHeight + 4
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        font.pixelSize: 14
        font.weight: 600
        color: root.ink
        text: root.model.chartTitle
    }
}
