import QtQuick

// A child over a blurred, tinted copy of what lies beneath it.
//
// The copy is taken at a fraction of its size (one texel per `blurX` by
// `blurY` pixels) and drawn back at full size with linear filtering, twice:
// a soft blur without shader code or a graphical-effects module.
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

    // Hidden by the full-size copy drawn from it.
    ShaderEffectSource {
        id: coarse
        sourceItem: container.backdrop
        sourceRect: container.backdrop ? container.mapToItem(container.backdrop, 0, 0, container.width,
                                                            container.height) : Qt.rect(0, 0, 0, 0)
        width: container.width
        height: container.height
        textureSize.width: Math.max(1, Math.ceil(container.width / Math.max(1, container.blurX)))
        textureSize.height: Math.max(1, Math.ceil(container.height / Math.max(1, container.blurY)))
        smooth: true
        live: true
        recursive: false
    }

    ShaderEffectSource {
        id: blurred
        objectName: "blurredBackdrop"
        anchors.fill: parent
        visible: container.backdrop !== null
        sourceItem: coarse
        hideSource: true
        textureSize.width: Math.max(1, Math.ceil(container.width / 2))
        textureSize.height: Math.max(1, Math.ceil(container.height / 2))
        smooth: true
        live: true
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
