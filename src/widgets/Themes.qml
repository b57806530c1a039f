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
        // The primary blue as a text on the look's background and cards.
        required property color primaryText
        required property color divider
        required property color sheet
        // Words in a colour of their own: a red action or loss, a green
        // gain, an orange warning, the grey of a secondary line. Each reads
        // at 4.5:1 on the look's cards and background; the red also on a
        // raised button's grey, where its actions stand.
        required property color danger
        required property color success
        required property color warning
        required property color hint
    }

    readonly property color seed: "#2196F3"
    readonly property color primary: "#1976D2"
    readonly property color lightBlue: "#BBDEFB"
    // The accent of the controls, one colour in both looks: the style reads
    // its white labels on it (3.7:1), and its flat labels in it on the light
    // and the dark backgrounds (3.5:1, 3.6:1). The named blue it gives in the
    // dark look (#90CAF9) bore the same white labels at 1.7:1.
    readonly property color accent: "#1E88E5"

    // How light a colour is to the eye (0 black, 1 white), and how far apart
    // two are (1:1 to 21:1), as the accessibility guidelines measure them.
    function luminance(c: color): real {
        const channel = v => v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4)
        return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b)
    }
    function contrast(a: color, b: color): real {
        const la = luminance(a) + 0.05
        const lb = luminance(b) + 0.05
        return la > lb ? la / lb : lb / la
    }
    // A colour given as a colour or by its name ("orange", "#FF5252", as
    // the records give their statuses' colours): a name handed to a
    // parameter typed `color` reads as black. Null for a name that is no
    // colour (an empty one).
    function colourOf(c) {
        try {
            return Qt.color(String(c))
        } catch (notAColour) {
            return null
        }
    }
    // The text on a box of that colour (or colour name): white where it
    // reads (4.5:1), else near-black, whichever reads better. The box keeps
    // its colour.
    function inkOn(given): color {
        const named = colourOf(given)
        const box = named === null ? Qt.color("#000000") : named
        const white = Qt.color("#FFFFFF")
        const black = Qt.color("#212121")
        return contrast(white, box) >= 4.5 || contrast(white, box) >= contrast(black, box) ? white : black
    }
    // A text in a colour of its own (a status, a figure in green; a colour
    // or its name) on the page: the same hue darkened on the light look,
    // lightened on the dark, until it reads at 4.5:1 on the look's cards and
    // background.
    function ink(given, dark: bool): color {
        return inkOver(given, dark, dark ? this.dark.card : Qt.color("#FFFFFF"))
    }
    // The same, on a box of its own: a chip of the colour laid over a row.
    function inkOver(given, dark: bool, on: color): color {
        const c = colourOf(given)
        // No colour of its own: the look's text.
        if (c === null)
            return look(dark).text
        let shown = Qt.rgba(c.r, c.g, c.b, 1)
        for (let step = 0; step < 20 && contrast(shown, on) < 4.5; ++step)
            shown = dark ? Qt.lighter(shown, 1.1) : Qt.darker(shown, 1.1)
        return shown
    }

    readonly property Look light: Look {
        theme: Material.Light
        background: "#FAFAFA"
        card: "#FFFFFF"
        text: "#000000"
        icon: "#1976D2"
        primaryText: "#1976D2"
        divider: "#E0E0E0"
        sheet: "#FFFFFF"
        danger: "#B71C1C"
        success: "#2E7D32"
        warning: "#B34700"
        hint: "#6B6B6B"
    }
    readonly property Look dark: Look {
        theme: Material.Dark
        background: "#303030"
        card: "#424242"
        text: "#FFFFFF"
        icon: "#64B5F6"
        primaryText: "#64B5F6"
        divider: "#707070"
        sheet: "#424242"
        danger: "#FFB4AB"
        success: "#81C784"
        warning: "#FFB74D"
        hint: "#B3B3B3"
    }
    readonly property Look black: Look {
        theme: Material.Dark
        background: "#000000"
        card: "#212121"
        text: "#FFFFFF"
        icon: "#64B5F6"
        primaryText: "#64B5F6"
        divider: "#707070"
        sheet: "transparent"
        danger: "#FFB4AB"
        success: "#81C784"
        warning: "#FFB74D"
        hint: "#B3B3B3"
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
