import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// A dialog's row of buttons. The style draws its flat buttons in the
// accent, which reads at 2.7:1 on the dark look's dialog colour: there it
// is lightened until it reads. A highlighted button keeps the accent box.
DialogButtonBox {
    Material.foreground: Themes.ink(Themes.accent, Material.theme === Material.Dark)
}
