import QtQuick
import QtQuick.Controls
import Quorvel.Widgets

// A partner's name with an "&" on a delegate, as it comes and as it is
// handed to the control, beside the same name in a plain text of the
// delegate's font.
Column {
    ItemDelegate { id: raw; objectName: "raw"; text: "Home & Co" }
    ItemDelegate { objectName: "handed"; text: Helpers.asLabel("Home & Co") }
    Text { objectName: "plain"; text: "Home & Co"; font: raw.font }
}
