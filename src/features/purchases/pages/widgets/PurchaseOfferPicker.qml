import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Widgets

// The offer picker of the purchase form: the shop's offers, the variants of
// a product that has some under it. A tap takes the offer (or the variant)
// into the purchase as a line, or out again; the sheet stays open so that
// several can be picked in a row.
BottomSheet {
    id: picker
    objectName: "purchaseOfferPicker"

    title: qsTr("Add item")
    initialChildSize: 0.9
    // Unbound: bound, the variant rows below read their offer row's id once
    // that row is gone as the sheet closes, and fail on it (Qt 6.4). The
    // linter cannot follow the file's ids in here: those lines switch it off.
    content: Component {
        SelectTilesWidget {
            objectName: "purchaseOffers"
            kind: "sell"
            searchPath: "/sells"
            query: ({ "shop_id": String(PurchaseController.shopIdOf(PurchaseController.purchase)), "per_page": "50", "my": "true",
                      "no_service": "true" })
            showLoadMore: true
            canScan: true
            listHeight: picker.screenHeight * 0.65 // qmllint disable unqualified
            items: PurchaseController.heldOffers()
            onDecoded: rows => PurchaseController.keepOffers(rows)
            itemBuilder: ColumnLayout {
                id: offer
                required property sell record
                required property int index
                property bool selected: false
                readonly property var variants: PurchaseController.variantsOf(offer.record)
                objectName: "purchaseOffer_" + offer.index
                spacing: 0
                ItemDelegate {
                    objectName: "purchaseOfferRow_" + offer.index
                    Layout.fillWidth: true
                    highlighted: offer.variants.length === 0 && PurchaseController.sellChosen(PurchaseController.purchase, offer.record)
                    text: Helpers.asLabel(offer.record.getTitle()) + "  "
                          + Helpers.formatPrice(offer.record.getCurrency(), offer.record.price)
                    onClicked: {
                        if (offer.variants.length === 0)
                            PurchaseController.addSell(offer.record)
                    }
                }
                Column {
                    Layout.fillWidth: true
                    spacing: 0
                    Repeater {
                        model: offer.variants
                        // Unbound like the sheet's content (see above), the linter cannot follow
                        // the file's ids into these rows: those lines switch it off.
                        delegate: ItemDelegate {
                            id: variantRow
                            required property var modelData
                            required property int index
                            objectName: "purchaseVariant_" + offer.index + "_" + variantRow.index // qmllint disable unqualified
                            width: parent ? parent.width : 0
                            leftPadding: 40
                            highlighted: PurchaseController.variantChosen(PurchaseController.purchase, offer.record, variantRow.index) // qmllint disable unqualified
                            text: Helpers.asLabel(variantRow.modelData.name + "  "
                                  + Helpers.formatPrice(offer.record.getCurrency(), variantRow.modelData.price))
                            onClicked: PurchaseController.addVariant(offer.record, variantRow.index) // qmllint disable unqualified
                        }
                    }
                }
            }
        }
    }
}
