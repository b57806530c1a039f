import QtQuick

// The counter's floor page: what the order form's phone window shows at the
// counter, in plain Qt Quick items and the form's font: its bar, the scan
// field, the order's lines, the sections under them, the order's figures
// and the bottom bar. Each line is drawn as the form's phone row draws a
// stock line (its picture with the branch's code, the branch, the title, the
// total, the quantity between a minus and a plus, the bin, the divider); a
// scanned line goes on top and the figures follow, as on the form. The sale
// last saved shows in place of its reference.
Rectangle {
    id: scene

    // FloorLines: the lines, and the lookup of a scanned code.
    required property var lines
    // The form's font, and the picture its lines show without a photo.
    required property string family
    required property int pixelSize
    required property url placeholder

    width: 390
    height: 844
    color: "#fafafa"

    component Caption: Text {
        font.family: scene.family
        font.pixelSize: scene.pixelSize
    }

    Rectangle {
        id: bar
        width: parent.width
        height: 48
        color: "#2196f3"
        Caption {
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            text: "\u2190"
            color: "white"
        }
        Rectangle {
            x: 170
            y: 7
            width: 68
            height: 34
            radius: 4
            color: "transparent"
            border.color: "white"
            Caption {
                anchors.centerIn: parent
                text: "Branch"
                color: "white"
            }
        }
        Caption {
            x: 270
            anchors.verticalCenter: parent.verticalCenter
            text: "\u{1F5BC}"
        }
        Caption {
            x: 338
            anchors.verticalCenter: parent.verticalCenter
            text: "\u2699"
            color: "white"
        }
    }

    Rectangle {
        id: fieldBox
        anchors.top: bar.bottom
        width: parent.width
        height: 52
        color: "white"
        TextInput {
            id: field
            objectName: "floorSearchField"
            x: 12
            width: parent.width - 72
            height: parent.height
            verticalAlignment: TextInput.AlignVCenter
            font.family: scene.family
            font.pixelSize: scene.pixelSize + 2
            focus: true
            onAccepted: {
                scene.lines.scan(field.text)
                field.text = ""
            }
            Caption {
                anchors.verticalCenter: parent.verticalCenter
                visible: field.text === ""
                text: "Search..."
                color: "#8a000000"
                font.pixelSize: scene.pixelSize + 2
            }
        }
        Rectangle {
            x: 12
            y: 40
            width: parent.width - 72
            height: 1
            color: "#8a000000"
        }
        Caption {
            x: parent.width - 44
            anchors.verticalCenter: parent.verticalCenter
            text: "\u{1F4F7}"
        }
    }

    ListView {
        id: list
        anchors.top: fieldBox.bottom
        anchors.bottom: bottomBar.top
        width: parent.width
        clip: true
        model: scene.lines
        // The sections under the lines: payment, customer, delivery.
        footer: Column {
            width: list.width
            topPadding: 12
            spacing: 14
            Repeater {
                model: ["Payment Details", "Customer info"]
                delegate: Column {
                    id: section
                    required property string modelData
                    x: 16
                    width: list.width - 32
                    spacing: 12
                    Caption {
                        text: section.modelData
                        font.bold: true
                        font.pixelSize: scene.pixelSize + 2
                    }
                    Rectangle {
                        width: parent.width
                        height: 1
                        color: "#1f000000"
                    }
                }
            }
            Item {
                x: 16
                width: list.width - 32
                height: 56
                Caption {
                    x: 16
                    anchors.verticalCenter: parent.verticalCenter
                    text: "\u{1F464}"
                    font.pixelSize: 28
                }
                Caption {
                    x: 68
                    y: 8
                    text: "Customer"
                    font.bold: true
                }
                Caption {
                    x: 68
                    y: 30
                    text: "Tap here to select an existing customer"
                }
                Caption {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: "\u203A"
                }
            }
            Repeater {
                model: ["Customer name", "Customer phone", "Customer Address"]
                delegate: Item {
                    id: entry
                    required property string modelData
                    x: 16
                    width: list.width - 32
                    height: 58
                    Caption {
                        y: 20
                        text: entry.modelData
                        color: "#8a000000"
                        font.pixelSize: scene.pixelSize + 2
                    }
                    Rectangle {
                        y: 46
                        width: parent.width
                        height: 1
                        color: "#8a000000"
                    }
                }
            }
        }
        // The form's phone row of a stock line: the picture with the branch's
        // code, the branch, the title and the total, the quantity between a
        // minus and a plus, and the bin.
        delegate: Item {
            id: row
            required property string code
            required property string branch
            required property string title
            required property string total
            width: list.width
            height: Math.max(48, lineColumn.height) + 12

            Image {
                id: picture
                x: 12
                y: 6
                width: 40
                height: 40
                source: scene.placeholder
                sourceSize.width: 40
                sourceSize.height: 40
                smooth: false
                Rectangle {
                    visible: row.code !== ""
                    width: codeText.implicitWidth + 8
                    height: 16
                    radius: 12
                    color: "#2196f3"
                    Text {
                        id: codeText
                        anchors.centerIn: parent
                        text: row.code === "" ? " " : row.code
                        color: "white"
                        font.family: scene.family
                        font.pixelSize: 9
                    }
                }
            }
            Column {
                id: lineColumn
                x: 56
                y: 6
                width: parent.width - 56 - 4 - 132 - 4 - 48 - 12
                spacing: 4
                Text {
                    visible: row.branch !== ""
                    text: row.branch === "" ? " " : row.branch
                    color: "#0d47a1"
                    font.family: scene.family
                    font.pixelSize: scene.pixelSize
                }
                Text {
                    width: parent.width
                    text: row.title
                    font.family: scene.family
                    font.pixelSize: scene.pixelSize
                    font.bold: true
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
                Text {
                    anchors.right: parent.right
                    text: row.total
                    font.family: scene.family
                    font.pixelSize: scene.pixelSize
                    font.bold: true
                }
            }
            Item {
                id: stepper
                x: lineColumn.x + lineColumn.width + 4
                y: 6
                width: 132
                height: 40
                Text {
                    x: 8
                    anchors.verticalCenter: parent.verticalCenter
                    text: "\u2212"
                    font.family: scene.family
                    font.pixelSize: scene.pixelSize
                }
                Text {
                    anchors.centerIn: parent
                    text: "1"
                    font.family: scene.family
                    font.pixelSize: scene.pixelSize + 2
                }
                Rectangle {
                    x: 40
                    y: 30
                    width: 52
                    height: 1
                    color: "#9e9e9e"
                }
                Text {
                    x: 116
                    anchors.verticalCenter: parent.verticalCenter
                    text: "+"
                    font.family: scene.family
                    font.pixelSize: scene.pixelSize
                }
            }
            Text {
                x: stepper.x + stepper.width + 4
                width: 48
                height: 48
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: "\u{1F5D1}"
                color: "#f44336"
                font.family: scene.family
                font.pixelSize: scene.pixelSize
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: "#1f000000"
            }
        }
    }

    // The order's figures over the body's foot, as the form shows them.
    Column {
        anchors.bottom: bottomBar.top
        x: 8
        width: parent.width - 16
        Repeater {
            model: [["Reference", scene.lines.saved === "" ? "O20261231" : scene.lines.saved],
                ["Items", String(scene.lines.items)], ["Total", scene.lines.total], ["Status", "Not saved"]]
            delegate: Item {
                id: figure
                required property var modelData
                required property int index
                width: parent.width
                height: 24
                Caption {
                    text: figure.modelData[0]
                    font.bold: true
                    font.pixelSize: scene.pixelSize + 2
                }
                Caption {
                    anchors.right: parent.right
                    text: figure.modelData[1]
                    font.bold: true
                    font.pixelSize: scene.pixelSize + 2
                    color: figure.index === 3 ? "#f44336" : "black"
                }
            }
        }
    }

    Rectangle {
        id: bottomBar
        anchors.bottom: parent.bottom
        width: parent.width
        height: 56
        color: "#fafafa"
        Row {
            anchors.centerIn: parent
            spacing: 38
            Repeater {
                model: ["\u{1F4BE}", "\u{1F6D2}", "\u{1F4F7}", "\u{1F5A8}", "\u{1F4C5}", "\u{1F464}"]
                delegate: Caption {
                    required property string modelData
                    text: modelData
                }
            }
        }
    }
}
