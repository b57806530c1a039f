pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Widgets

// A shop's promotions as visitors see them: the search field and one row
// per promotion (name, reduction, countdown); a tap opens its page.
ColumnLayout {
    id: publicList
    objectName: "promotionsPublic"

    required property int shopId

    function reload() {
        PromotionController.start(publicList.shopId)
    }

    Component.onCompleted: {
        PromotionController.refresh(publicList.shopId)
        publicList.reload()
    }
    Connections {
        target: PromotionController
        function onListChanged() {
            PromotionController.refresh(publicList.shopId)
        }
    }

    TextField {
        id: search
        objectName: "promotionsPublicSearch"
        Layout.fillWidth: true
        Layout.margins: 8
        placeholderText: qsTr("Search...")
        onTextEdited: PromotionController.searchTerm = search.text
        onAccepted: publicList.reload()
    }
    ListView {
        id: list
        Layout.fillWidth: true
        Layout.fillHeight: true
        clip: true
        model: PromotionController.promotions
        delegate: ItemDelegate {
            id: row
            required property promotion record
            width: list.width
            onClicked: Router.to("/promotions/" + PromotionController.idOf(row.record) + "?&shop_id=" + PromotionController.shopIdOf(row.record))
            contentItem: RowLayout {
                Label {
                    Layout.fillWidth: true
                    text: row.record.name
                    elide: Text.ElideRight
                }
                CountdownWidget {
                    promotion: row.record
                    strict: false
                }
            }
        }
        onMovementEnded: {
            if (list.atYEnd && list.count > 0 && !PromotionController.loading)
                PromotionController.more(publicList.shopId)
        }
    }
}
