import QtQuick
import Quorvel.Records
import Quorvel.Widgets

// The buy control of a product or collection: an icon, a small button or a
// button ("type"). A press opens the add-to-cart sheet, made at the first
// press. Four plain items rather than a control: grids make one per cell as
// they scroll.
Rectangle {
    id: buy
    objectName: "addToCartButton"

    property shop shop
    property product product
    property collection collection
    property string type: "button"
    property bool showIcon: true
    property real labelSize: type === "small" ? 11 : 13
    property int labelWeight: Font.Normal
    // The cart is painted by the card that holds the button, which takes
    // its presses.
    property bool painted: false

    readonly property bool down: press.pressed
    readonly property bool iconOnly: type === "icon"
    readonly property bool iconShown: showIcon || iconOnly

    signal clicked()

    // The sheet, made at the first press and kept for the next ones.
    property var sheet: null
    function openSheet() {
        if (!buy.sheet) {
            const made = Qt.createComponent("qrc:/Quorvel/Widgets/cart/AddToCartSheet.qml")
            // Under the window, not the cell: a popup needs a shown parent.
            buy.sheet = made.createObject(buy, { "parent": buy.Window.window ? buy.Window.window.contentItem : buy })
        }
        buy.sheet.product = buy.product
        buy.sheet.collection = buy.collection
        buy.sheet.shop = buy.shop
        buy.sheet.open()
    }

    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Buy")
    // A screen reader's press does what a tap does.
    Accessible.onPressAction: {
        buy.clicked()
        buy.openSheet()
    }
    implicitWidth: iconOnly ? 32 : label.x + label.implicitWidth + 8
    implicitHeight: type === "small" ? 26 : 32
    radius: 6
    color: iconOnly ? "transparent" : down ? Qt.darker(Themes.primary, 1.2) : Themes.primary

    // The cart, drawn once for every button of its colour.
    Image {
        visible: buy.iconShown && !buy.painted
        x: buy.iconOnly ? 4 : 8
        anchors.verticalCenter: parent.verticalCenter
        width: 18
        height: 18
        sourceSize.width: 18
        sourceSize.height: 18
        source: visible ? DrawnImages.icon("cart", buy.iconOnly ? Themes.primary : "white") : ""
    }
    Text {
        textFormat: Text.PlainText
        id: label
        visible: !buy.iconOnly
        x: buy.iconShown ? 30 : 8
        anchors.verticalCenter: parent.verticalCenter
        // A space, not "", while hidden: an empty Text follows every move of
        // the view it sits in.
        text: visible ? qsTr("Buy") : " "
        color: "white"
        font.pixelSize: buy.labelSize
        font.weight: buy.labelWeight
    }
    MouseArea {
        id: press
        anchors.fill: parent
        onClicked: {
            buy.clicked()
            buy.openSheet()
        }
    }
}
