import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Widgets

// A record's card: a title line with its status chip, a second line, and
// the body (`details`), shown once the card is unfolded; a tap on the top
// folds or unfolds it.
Pane {
    id: card

    property string title: ""
    property string subtitle: ""
    // The lines the second line may wrap onto before it is cut.
    property int subtitleLines: 1
    property string amount: ""
    property string status: ""
    property color statusColor: "grey"
    property bool unfolded: false
    // The body under the top, made while the card is unfolded.
    property Component details: null
    // What follows the title on its line (a card's payment logos), if anything.
    property Component titleTrail: null
    // What stands before the title and the second line (a picture), if anything.
    property Component leading: null

    Material.elevation: 1
    padding: 12

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 8

        RowLayout {
            objectName: "cardTop"
            Layout.fillWidth: true
            spacing: 8
            BoundLoader {
                objectName: "cardLeading"
                Layout.alignment: Qt.AlignVCenter
                active: card.leading !== null
                visible: active
                sourceComponent: card.leading
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Item {
                    id: titleLine
                    Layout.fillWidth: true
                    implicitHeight: Math.max(titleText.implicitHeight, trail.implicitHeight)
                    Label {
                        textFormat: Text.PlainText
                        id: titleText
                        objectName: "cardTitle"
                        anchors.verticalCenter: parent.verticalCenter
                        // The trail right after the text; a narrow card cuts
                        // the title short, not the trail.
                        width: card.titleTrail === null ? titleLine.width
                            : Math.max(0, Math.min(implicitWidth, titleLine.width - trail.width - 4))
                        text: card.title
                        font.bold: true
                        font.pixelSize: 16
                        elide: Text.ElideRight
                    }
                    BoundLoader {
                        id: trail
                        objectName: "cardTitleTrail"
                        x: titleText.width + 4
                        anchors.verticalCenter: parent.verticalCenter
                        active: card.titleTrail !== null
                        visible: active
                        sourceComponent: card.titleTrail
                    }
                }
                Label {
                    textFormat: Text.PlainText
                    objectName: "cardSubtitle"
                    Layout.fillWidth: true
                    text: card.subtitle.length > 0 ? card.subtitle : " "
                    color: "grey"
                    wrapMode: card.subtitleLines > 1 ? Text.Wrap : Text.NoWrap
                    maximumLineCount: card.subtitleLines
                    elide: Text.ElideRight
                }
            }
            ColumnLayout {
                spacing: 2
                Rectangle {
                    objectName: "cardStatus"
                    // A section without a status shows no chip.
                    visible: card.status.length > 0
                    Layout.alignment: Qt.AlignRight
                    implicitWidth: statusText.implicitWidth + 16
                    implicitHeight: 24
                    radius: 12
                    color: card.statusColor
                    Label {
                        textFormat: Text.PlainText
                        id: statusText
                        anchors.centerIn: parent
                        text: card.status
                        color: Themes.inkOn(card.statusColor)
                        font.pixelSize: 12
                    }
                }
                Label {
                    textFormat: Text.PlainText
                    Layout.alignment: Qt.AlignRight
                    text: card.amount.length > 0 ? card.amount : " "
                    font.bold: true
                }
            }
            TapHandler {
                onTapped: card.unfolded = !card.unfolded
            }
        }
        BoundLoader {
            Layout.fillWidth: true
            active: card.unfolded && card.details !== null
            visible: active
            sourceComponent: card.details
        }
    }
}
