import QtQuick
import Quorvel.Widgets

// Turns its child into a button that fetches `url` into the file cache and
// opens the file (or, with `share`, hands it to the share facility). A tap
// takes the kept copy when there is one; a double tap fetches it again.
Item {
    id: widget

    property string url: ""
    property bool share: false
    default property alias child: holder.data
    readonly property bool loading: download.loading

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    DownloadFile {
        id: download
        url: widget.url
        share: widget.share
    }

    Item {
        id: holder
        anchors.fill: parent
    }
    TapHandler {
        onSingleTapped: download.tap()
        onDoubleTapped: download.doubleTap()
    }
    LoadingWidget {
        objectName: "downloadLoading"
        anchors.centerIn: parent
        visible: download.loading
    }
}
