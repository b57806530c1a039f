pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Widgets

// The four exports of a filtered workflow list: its rows and its figures,
// each as CSV and as PDF, each a download that opens the file it fetched.
// The addresses are those of the filters when the sheet was opened.
BottomSheet {
    id: exports

    property string rowsUrl: ""
    property string figuresUrl: ""
    // The entries' texts and object names: rows CSV, figures CSV, rows PDF,
    // figures PDF.
    property var texts: []
    property var names: []

    function openWith(rows: string, figures: string) {
        exports.rowsUrl = rows
        exports.figuresUrl = figures
        exports.open()
    }

    showTop: false
    initialChildSize: 0.4
    content: Component {
        Column {
            spacing: 0
            Repeater {
                model: [exports.rowsUrl, exports.figuresUrl, exports.rowsUrl + "&pdf=1", exports.figuresUrl + "&pdf=1"]
                delegate: DownloadWidget {
                    id: entry
                    required property var modelData
                    required property int index
                    objectName: String(exports.names[entry.index])
                    width: parent ? parent.width : 0
                    height: 52
                    url: String(entry.modelData)
                    Label {
                        textFormat: Text.PlainText
                        x: 16
                        height: 52
                        verticalAlignment: Text.AlignVCenter
                        text: String(exports.texts[entry.index])
                    }
                }
            }
        }
    }
}
