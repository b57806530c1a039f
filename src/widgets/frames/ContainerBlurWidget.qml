import QtQuick

// A child over a blurred, tinted copy of what lies beneath it.
//
// The copy is taken at full size with mipmaps, drawn into a texture with one
// texel per 2 `blurX` by 2 `blurY` pixels (the mipmaps average what each
// texel covers) and drawn back at full size with linear filtering: a soft
// blur without shader code or a graphical-effects module.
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

    // Hidden by the small copy drawn from it.
    ShaderEffectSource {
        id: sharp
        sourceItem: container.backdrop
        sourceRect: container.backdrop ? container.mapToItem(container.backdrop, 0, 0, container.width,
                                                            container.height) : Qt.rect(0, 0, 0, 0)
        width: container.width
        height: container.height
        mipmap: true
        smooth: true
        live: true
        recursive: false
    }

    ShaderEffectSource {
        id: blurred
        objectName: "blurredBackdrop"
        anchors.fill: parent
        visible: container.backdrop !== null
        sourceItem: sharp
        hideSource: true
        textureSize.width: Math.max(1, Math.ceil(container.width / Math.max(1, 2 * container.blurX)))
        textureSize.height: Math.max(1, Math.ceil(container.height / Math.max(1, 2 * container.blurY)))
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
