pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Widgets

// A shop's promotions as visitors see them: the search field and one strip
// of offers per promotion, with its countdown and its page behind "See all".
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
        delegate: PromotionSellsPreviewWidget {
            required property promotion record
            width: list.width
            promotion: record
            type: ""
        }
        footer: Item {
            width: list.width
            height: 70
        }
        onMovementEnded: {
            if (list.atYEnd && list.count > 0 && !PromotionController.loading)
                PromotionController.more(publicList.shopId)
        }
    }
}
