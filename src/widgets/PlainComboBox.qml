pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Quorvel.Widgets

// A combo box whose options are outside texts (records' names, the
// service's reasons): the style's own option guesses its label's format, so
// a name in markup was drawn bold, as a link, or fetched an image. Each
// option here is drawn as written, a lone "&" kept. The chosen text is drawn
// by a text field, which never reads markup.
ComboBox {
    id: control

    delegate: MenuItem {
        id: option
        required property var model
        required property int index
        width: ListView.view ? ListView.view.width : implicitWidth
        text: Helpers.asLabel(String(control.textRole
                                     ? (Array.isArray(control.model) ? option.model.modelData[control.textRole]
                                                                     : option.model[control.textRole])
                                     : option.model.modelData))
        // The popup's colours, as the style's own option takes them.
        Material.foreground: control.currentIndex === option.index ? control.popup.Material.accent
                                                                   : control.popup.Material.foreground
        highlighted: control.highlightedIndex === option.index
        hoverEnabled: control.hoverEnabled
    }
}
