import QtQuick
import Quorvel.Widgets

// Network pictures over the picture fixtures: "red.png" is served, anything
// else fails.
Rectangle {
    id: probe
    color: "white"
    property int zoomTaps: 0
    property string plainTap: ""

    ImageWidget {
        objectName: "zoomable"
        width: 100
        height: 100
        url: "https://pictures.test/red.png"
        zoomable: true
        onTapped: probe.zoomTaps++
    }
    ImageWidget {
        objectName: "plain"
        x: 110
        width: 100
        height: 100
        url: "https://pictures.test/red.png"
        name: "Pick the picture"
        onTapped: (url) => probe.plainTap = url
    }
    ImageWidget {
        objectName: "missing"
        x: 220
        width: 100
        height: 100
        url: "https://pictures.test/gone.png"
        errorWidget: Component { Rectangle { objectName: "missingError" } }
    }
    ImageWidget {
        objectName: "empty"
        y: 110
        width: 100
        height: 100
        url: ""
        zoomable: true
        errorWidget: Component { Rectangle { objectName: "emptyError" } }
    }
    ImageWidgetNoEvent {
        objectName: "noLoad"
        x: 110
        y: 110
        width: 100
        height: 100
        url: "https://pictures.test/red.png"
        loadImage: false
        errorWidget: Component { Rectangle { objectName: "noLoadError" } }
    }
    ImageWidgetNoEvent {
        objectName: "circle"
        x: 0
        y: 220
        width: 100
        height: 100
        url: "https://pictures.test/red.png"
        shape: ImageWidgetNoEvent.Circle
        borderRadius: 0
    }
    ImageWidgetNoEvent {
        objectName: "mosaicCorner"
        x: 110
        y: 220
        width: 100
        height: 100
        url: "https://pictures.test/red.png"
        borderRadius: 8
        outerCorner: 0
    }
}
