pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Shops
import Quorvel.Widgets

// The wizard's first page: what a shop online brings, the shortcut that
// builds the shop from its photos, the tutorial videos and what they show.
Flickable {
    id: intro
    objectName: "shopIntroForm"

    required property ShopWizard wizard
    signal generatorRequested()

    // Translated texts go into styled text as text, never as markup.
    function escaped(text: string): string {
        return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
    }

    readonly property int columns: {
        const w = intro.Window.window
        const shortest = w ? Math.min(w.width, w.height) : width
        return shortest >= 720 || (w && w.width > w.height) ? 3 : 2
    }

    clip: true
    contentWidth: width
    contentHeight: column.implicitHeight + 20 + 70 + 64
    boundsBehavior: Flickable.DragAndOvershootBounds

    ColumnLayout {
        id: column
        x: 12
        y: 20
        width: intro.width - 24
        spacing: 12

        Label {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            font.pixelSize: 22
            font.weight: Font.DemiBold
            text: qsTr("Welcome to Your Online Shop Revolution!")
        }
        Label {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: qsTr("No more paperwork, just phone clicks! With your shop online! Add products, chat, track, sell!. Watch your sales sizzle like ndole on Sundays! No more technical nightmares or complex setups – with Quorvel, you can get your dream store up and running in just a few simple steps.")
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: shortcut.implicitHeight + 32
            radius: 8
            color: Themes.lightBlue
            // A light box in either look: what it holds reads in the light
            // look's colours.
            Material.theme: Material.Light
            ColumnLayout {
                id: shortcut
                x: 16
                y: 16
                width: parent.width - 32
                spacing: 8
                Label {
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignJustify
                    color: Themes.primary
                    font.bold: true
                    text: qsTr("Skip the steps!")
                }
                Label {
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignJustify
                    color: Themes.primary
                    text: qsTr("Take a photo of your shop and our artificial intelligence (AI) will suggest a description and categories to help you easily create your shop.")
                }
                Button {
                    objectName: "openShopGenerator"
                    Material.elevation: 2
                    text: qsTr("Get Shop Info from Photo")
                    onClicked: if (intro.wizard.mayOpenGenerator())
                        intro.generatorRequested()
                }
            }
        }
        Label {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: qsTr("Watch this short video to see how effortlessly you can transform your business vision into a reality:")
        }
        Item {
            objectName: "shopTutorials"
            Layout.fillWidth: true
            Layout.preferredHeight: Math.max(170, tiles.implicitHeight)
            GridLayout {
                id: tiles
                width: parent.width
                columns: intro.columns
                rowSpacing: 5
                columnSpacing: 5
                Repeater {
                    model: intro.wizard.tutorials
                    delegate: Item {
                        id: tile
                        required property var modelData
                        required property int index
                        objectName: "shopTutorial" + index
                        Layout.fillWidth: true
                        Layout.preferredHeight: 170
                        ImageWidget {
                            anchors.fill: parent
                            clip: true
                            url: tile.modelData.thumbnail !== "" ? tile.modelData.thumbnail : tile.modelData.url
                            errorWidget: Component { Rectangle { color: "#424242" } }
                            name: qsTr("Play the video")
                            Accessible.description: tile.modelData.description
                            onTapped: (preview.createObject(intro, { "photo": tile.modelData }) as Popup).open()
                        }
                        Rectangle {
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                            implicitHeight: caption.implicitHeight + 10
                            color: Qt.rgba(0, 0, 0, 0.5)
                            Label {
                                textFormat: Text.PlainText
                                id: caption
                                x: 5
                                y: 5
                                width: parent.width - 10
                                wrapMode: Text.Wrap
                                color: "white"
                                text: tile.modelData.description
                            }
                        }
                        Rectangle {
                            anchors.centerIn: parent
                            width: 40
                            height: 40
                            radius: 20
                            color: Qt.rgba(0.73, 0.87, 0.98, 0.3)
                            Label {
                                anchors.centerIn: parent
                                text: "\u25B6"
                                color: "white"
                                font.pixelSize: 22
                            }
                        }
                    }
                }
            }
            LoadingWidget {
                anchors.centerIn: parent
                visible: intro.wizard.tutorialsLoading
            }
        }
        Label {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            font.pixelSize: 22
            font.weight: Font.DemiBold
            text: qsTr("In this video, you'll discover:")
        }
        Repeater {
            model: [
                [qsTr("1. Name and Description:"), qsTr("Tell your unique story and capture your brand essence")],
                [qsTr("2. Media Magic:"), qsTr("Upload your logo and dazzling photos to make your shop irresistible.")],
                [qsTr("3. Stay Connected:"), qsTr("Share your contact information for seamless customer communication.")],
                [qsTr("4. Location, Location, Location:"), qsTr("Set your shop's address and make it easy for customers to find you.")],
                [qsTr("5. Categorize to Conquer:"), qsTr("Choose the perfect categories to help customers discover your treasures.")],
                [qsTr("6. Review and Launch:"), qsTr("Take one last look, refine your masterpiece, and hit launch!")]
            ]
            delegate: Label {
                required property var modelData
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                textFormat: Text.StyledText
                text: "<b>" + intro.escaped(modelData[0]) + "</b>" + " " + intro.escaped(modelData[1])
            }
        }
    }

    Component {
        id: preview
        PreviewPopup {
            objectName: "shopTutorialPreview"
        }
    }
}
