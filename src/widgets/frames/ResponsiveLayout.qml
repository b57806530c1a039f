import QtQuick
import Quorvel.Widgets

// Shows one of three variants by the width of the window (never the space
// given to this item, so nested layouts decide like the outermost one):
// desktop from 1200, tablet from 600, phone below. A missing variant shows
// nothing; there is no falling back to another class.
Item {
    id: layout

    property Component phoneWidget: null
    property Component tabletWidget: null
    property Component desktopWidget: null

    // The window's measures; tests may set them on a layout of their own.
    property real windowWidth: Window.width
    property real windowHeight: Window.height

    readonly property string windowClass: windowWidth >= 1200 ? "desktop" : windowWidth >= 600 ? "tablet" : "phone"
    readonly property bool tabletSized: Math.min(windowWidth, windowHeight) >= 600
    readonly property bool landscape: windowWidth > windowHeight
    readonly property Item current: loader.item as Item
    readonly property Component chosen: windowClass === "desktop" ? desktopWidget
                                        : windowClass === "tablet" ? tabletWidget : phoneWidget

    implicitWidth: loader.implicitWidth
    implicitHeight: loader.implicitHeight

    // The variant that goes takes its open sheets and dialogs with it
    // first: left open, they outlive its place in the window.
    onChosenChanged: {
        if (loader.sourceComponent === layout.chosen)
            return
        Helpers.dismissPopups(loader.item)
        loader.sourceComponent = layout.chosen
    }

    BoundLoader {
        id: loader
        anchors.fill: parent
        Component.onCompleted: loader.sourceComponent = layout.chosen
    }
}
