import QtQuick
import QtQuick.Controls
import Quorvel.Widgets

// A name the service holds as markup on a delegate and in a text the style
// guesses the format of (as a tooltip's), as it comes and as it is handed,
// beside the same name in a plain text of the delegate's font. (An image in
// a control's label as it comes brings the program down: the raw delegate
// has the bold part only.)
Column {
    id: probe
    readonly property string name: "<b>Bold</b> <img src=\"http://127.0.0.1:9/beacon.png\"> &lt;i&gt;"
    readonly property string bold: "<b>Bold</b> &lt;i&gt;"
    ItemDelegate { id: raw; objectName: "raw"; text: probe.bold }
    ItemDelegate { objectName: "handed"; text: Helpers.asLabel(probe.name) }
    Text { objectName: "guessedRaw"; text: probe.name; font: raw.font }
    Text { objectName: "guessedHanded"; text: Helpers.asText(probe.name); font: raw.font }
    Text { objectName: "plain"; textFormat: Text.PlainText; text: probe.name; font: raw.font }
    Text { objectName: "plainBold"; textFormat: Text.PlainText; text: probe.bold; font: raw.font }
    Text { objectName: "ordinary"; text: Helpers.asText("Home & Co") }
}
