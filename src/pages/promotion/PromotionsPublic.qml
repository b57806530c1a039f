pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Promotions
import Quorvel.Records

// A shop's promotions as visitors see them: the search field and one strip
// of offers per running promotion, with its countdown and its page behind
// "See all". The list is its own, not the owner's: nothing the owner
// filters or drafts shows here.
ColumnLayout {
    id: publicList
    objectName: "promotionsPublic"

    required property int shopId

    PublicPromotions {
        id: running
        objectName: "publicPromotions"
    }

    function reload() {
        running.shopId = publicList.shopId
        running.load()
    }

    Component.onCompleted: publicList.reload()
    onShopIdChanged: publicList.reload()

    TextField {
        id: search
        objectName: "promotionsPublicSearch"
        Layout.fillWidth: true
        Layout.margins: 8
        placeholderText: qsTr("Search...")
        text: running.searchTerm
        onTextEdited: running.searchTerm = search.text
        onAccepted: running.load()
    }
    ListView {
        id: list
        objectName: "promotionsPublicList"
        Layout.fillWidth: true
        Layout.fillHeight: true
        clip: true
        model: running.promotions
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
            if (list.atYEnd && list.count > 0 && !running.loading)
                running.more()
        }
    }
}
