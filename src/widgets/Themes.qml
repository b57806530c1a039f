pragma Singleton
import QtQuick
import QtQuick.Controls.Material

// The looks of the program: light and dark chosen by the user, black around
// the full-screen photo viewers. Material style with blue as the seed and
// primary colour, and the shared text styles.
QtObject {
    readonly property color seed: "#2196F3"
    readonly property color primary: "#1976D2"
    readonly property color lightBlue: "#BBDEFB"

    readonly property QtObject light: QtObject {
        readonly property int theme: Material.Light
        readonly property color background: "#FAFAFA"
        readonly property color card: "#FFFFFF"
        readonly property color text: "#000000"
        readonly property color icon: "#1976D2"
        readonly property color divider: "#E0E0E0"
        readonly property color sheet: "#FFFFFF"
    }
    readonly property QtObject dark: QtObject {
        readonly property int theme: Material.Dark
        readonly property color background: "#303030"
        readonly property color card: "#424242"
        readonly property color text: "#FFFFFF"
        readonly property color icon: "#64B5F6"
        readonly property color divider: "#707070"
        readonly property color sheet: "#424242"
    }
    readonly property QtObject black: QtObject {
        readonly property int theme: Material.Dark
        readonly property color background: "#000000"
        readonly property color card: "#212121"
        readonly property color text: "#FFFFFF"
        readonly property color icon: "#64B5F6"
        readonly property color divider: "#707070"
        readonly property color sheet: "transparent"
    }

    function look(dark: bool): QtObject {
        return dark ? this.dark : light
    }

    // Section labels and prices: 18, medium, spacing 0.5; right-hand labels: 16, regular.
    readonly property font titleLeft: Qt.font({ pixelSize: 18, weight: Font.Medium, letterSpacing: 0.5 })
    readonly property font price: titleLeft
    readonly property font titleRight: Qt.font({ pixelSize: 16, weight: Font.Normal, letterSpacing: 0.5 })

    // The loading and introduction background, lightest at the top.
    readonly property list<color> blueGradient: ["#42A5F5", "#1E88E5", "#1565C0", "#0D47A1"]
}
