pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Promotions
import Quorvel.Records
import Quorvel.Widgets

// The strip of the current promotions (of one shop when `shopId` is set),
// asked by the strip itself once it is first drawn: each card its picture,
// its name and its countdown; ordinary cards also carry the badge of a
// percentage reduction. A tap on the picture or the countdown opens the
// promotion's page. Nothing shows while it loads or when none runs.
ListView {
    id: strip
    objectName: "flashWidget"

    property int shopId: 0
    property bool translucent: false
    property color textColor: "white"

    FlashSales {
        id: sales
        shopId: strip.shopId
    }
    // Asked once the strip has been drawn.
    Timer {
        id: firstFrame
        interval: 0
        onTriggered: sales.load()
    }
    Component.onCompleted: firstFrame.start()

    orientation: ListView.Horizontal
    boundsBehavior: Flickable.DragOverBounds
    spacing: 8
    implicitHeight: 220
    clip: true
    visible: !sales.loading && strip.count > 0
    model: sales.promotions
    delegate: Pane {
        id: sale
        required property promotion modelData
        readonly property string badge: strip.translucent ? "" : sales.badgeOf(sale.modelData)
        objectName: "flashSale_" + PromotionController.idOf(sale.modelData)
        width: 172
        height: strip.height
        padding: 6
        Material.elevation: strip.translucent ? 0 : 1
        background: Rectangle {
            radius: 5
            color: strip.translucent ? Qt.rgba(1, 1, 1, 0.2) : sale.Material.backgroundColor
        }
        ColumnLayout {
            anchors.fill: parent
            spacing: 4
            Item {
                Layout.preferredWidth: strip.translucent ? 150 : 152
                Layout.preferredHeight: strip.translucent ? 150 : 152
                Layout.alignment: Qt.AlignHCenter
                ImageWidget {
                    id: salePicture
                    objectName: "flashSalePicture_" + PromotionController.idOf(sale.modelData)
                    name: qsTr("Show the promotion @name").replace("@name", sale.modelData.name)
                    anchors.fill: parent
                    url: sale.modelData.photoUrl
                    borderRadius: 5
                    onTapped: Router.to("/promotions/" + PromotionController.idOf(sale.modelData))
                }
                // Its placeholder stands here rather than in the picture's own
                // slot: the picture cannot build a component bound to this file.
                NotFoundWidget {
                    anchors.fill: parent
                    visible: salePicture.failed
                }
                LabelBadge {
                    objectName: "flashSaleBadge_" + PromotionController.idOf(sale.modelData)
                    visible: sale.badge.length > 0
                    x: 8
                    y: 8
                    text: sale.badge
                }
            }
            Label {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: sale.modelData.name
                color: strip.translucent ? strip.textColor : sale.Material.foreground
                elide: Text.ElideRight
                maximumLineCount: 1
                font.weight: strip.translucent ? Font.Medium : Font.DemiBold
                font.pixelSize: strip.translucent ? 12 : 14
            }
            CountdownWidget {
                promotion: sale.modelData
                strict: false
            }
        }
    }
}
