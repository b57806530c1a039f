import QtQuick
import QtQuick.Controls
import Quorvel.Widgets

// A branch named in markup (a picture on the test's own host, bold, a link)
// as a combo box's option, a statistics tab's title and a shared tab bar's
// title, and joined after our own words on a picker's row.
Column {
    id: probe
    property int port: 9
    readonly property string name: "<img src=\"http://127.0.0.1:" + probe.port + "/beacon.png\"><b>Bold</b> <a href=\"http://127.0.0.1:"
                                   + probe.port + "/\">Link</a>"
    width: 390

    PlainComboBox {
        objectName: "combo"
        width: 360
        textRole: "name"
        valueRole: "id"
        model: [{ "id": 1, "name": "Main branch" }, { "id": 2, "name": probe.name }]
    }
    StatisticsTabs {
        objectName: "statistics"
        width: 360
        height: 120
        charts: [{ "tab": probe.name, "title": "Top branch" }]
        chart: Component {
            Item {
                property var modelData
            }
        }
    }
    TabsWidget {
        objectName: "tabs"
        width: 360
        pageHeight: 40
        tabs: [probe.name]
        contents: [blank]
    }
    ItemDelegate {
        objectName: "joined"
        width: 360
        text: Helpers.asLabel("Ref: #" + probe.name)
    }
    // A picture of the same host, asked for once the test has read the
    // controls: it comes after anything they would have fetched.
    Image {
        objectName: "after"
        width: 1
        height: 1
    }
    Component {
        id: blank
        Item {}
    }
}
