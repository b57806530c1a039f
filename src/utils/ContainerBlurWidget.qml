import QtQuick
import Quorvel
import Qt5Compat.GraphicalEffects

// A child over a blurred, tinted copy of what lies beneath it.
Item {
    id: container

    default property alias content: holder.data
    // What to blur: usually the window's content item.
    property Item backdrop: null
    property real blurX: 10
    property real blurY: 10
    property real opacityValue: 0
    property color tint: "black"
    property real radius: 0

    ShaderEffectSource {
        id: source
        visible: false
        sourceItem: container.backdrop
        sourceRect: container.backdrop ? container.mapToItem(container.backdrop, 0, 0, container.width,
                                                            container.height) : Qt.rect(0, 0, 0, 0)
        width: container.width
        height: container.height
        live: true
        recursive: false
    }

    FastBlur {
        anchors.fill: parent
        visible: container.backdrop !== null
        source: source
        radius: Math.max(container.blurX, container.blurY) * 3
    }

    Rectangle {
        anchors.fill: parent
        radius: container.radius
        color: Qt.rgba(container.tint.r, container.tint.g, container.tint.b, container.opacityValue)
    }

    Item {
        id: holder
        anchors.fill: parent
    }
}
