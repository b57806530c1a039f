import QtQuick
import Quorvel.Widgets

// Network pictures with the missing-picture placeholder of the cards.
Item {
    property string smallUrl: ""
    property string largeUrl: ""
    property string brokenUrl: ""

    ImageWidget {
        objectName: "small"
        width: 100
        height: 100
        url: parent.smallUrl
        errorWidget: Component { NotFoundWidget {} }
    }
    ImageWidget {
        objectName: "large"
        x: 110
        width: 100
        height: 100
        url: parent.largeUrl
        errorWidget: Component { NotFoundWidget {} }
    }
    ImageWidget {
        objectName: "broken"
        x: 220
        width: 100
        height: 100
        url: parent.brokenUrl
        errorWidget: Component { NotFoundWidget {} }
    }
}
