pragma Singleton
import QtQuick
import QtQuick.Controls.Material

// The looks of the program: light and dark chosen by the user, black around
// the full-screen photo viewers. Material style with blue as the seed and
// primary colour, and the shared text styles.
QtObject {
    // One look: the colours a screen takes from it.
    component Look: QtObject {
        required property int theme
        required property color background
        required property color card
        required property color text
        required property color icon
        required property color divider
        required property color sheet
    }

    readonly property color seed: "#2196F3"
    readonly property color primary: "#1976D2"
    readonly property color lightBlue: "#BBDEFB"

    readonly property Look light: Look {
        theme: Material.Light
        background: "#FAFAFA"
        card: "#FFFFFF"
        text: "#000000"
        icon: "#1976D2"
        divider: "#E0E0E0"
        sheet: "#FFFFFF"
    }
    readonly property Look dark: Look {
        theme: Material.Dark
        background: "#303030"
        card: "#424242"
        text: "#FFFFFF"
        icon: "#64B5F6"
        divider: "#707070"
        sheet: "#424242"
    }
    readonly property Look black: Look {
        theme: Material.Dark
        background: "#000000"
        card: "#212121"
        text: "#FFFFFF"
        icon: "#64B5F6"
        divider: "#707070"
        sheet: "transparent"
    }

    function look(dark: bool): Look {
        return dark ? this.dark : light
    }

    // Section labels and prices: 18, medium, spacing 0.5; right-hand labels: 16, regular.
    readonly property font titleLeft: Qt.font({ pixelSize: 18, weight: Font.Medium, letterSpacing: 0.5 })
    readonly property font price: titleLeft
    readonly property font titleRight: Qt.font({ pixelSize: 16, weight: Font.Normal, letterSpacing: 0.5 })

    // The loading and introduction background, lightest at the top.
    readonly property list<color> blueGradient: ["#42A5F5", "#1E88E5", "#1565C0", "#0D47A1"]
}
