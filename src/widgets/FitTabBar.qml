import QtQuick
import QtQuick.Controls

// A bar of FitTabButtons that reads every tab whole on its one row: where
// each fits its even share they share the bar, as the style's bar does;
// where they do not (a French "Aujourd'hui" in a narrow panel, six chart
// names beside each other), each takes the part of the bar its text asks
// and its text shrinks to fit it, rather than being cut.
TabBar {
    id: bar

    // The tabs' own widths side by side, and the widest of them.
    readonly property real tabsWidth: {
        let sum = 0
        for (let i = 0; i < bar.count; ++i) {
            const tab = bar.itemAt(i)
            if (tab)
                sum += tab.implicitWidth
        }
        return sum
    }
    readonly property real widest: {
        let most = 0
        for (let i = 0; i < bar.count; ++i) {
            const tab = bar.itemAt(i)
            if (tab)
                most = Math.max(most, tab.implicitWidth)
        }
        return most
    }
    readonly property real rowWidth: availableWidth - Math.max(0, count - 1) * spacing
    readonly property real share: rowWidth / Math.max(1, count)
    readonly property bool even: widest <= share

    // The bar takes the width it is given: as wide as its tabs, it would
    // size them by itself.
    implicitWidth: 0
}
