pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Core
import Quorvel.Records
import Quorvel.Widgets

// A promotion's card in the shop's list: its name, dates and reduction, its
// countdown; unfolded, its view, share, edit and delete buttons (edit and
// delete for those who may create promotions).
ExpandableCard {
    id: card
    objectName: "promotionCard"

    required property promotion record

    signal editAsked(promotion record)
    signal deleteAsked(promotion record)

    title: card.record.name
    subtitle: Helpers.formatDateToLocale(card.record.dateStart(), LanguageService.language) + " - "
              + Helpers.formatDateToLocale(card.record.dateEnd(), LanguageService.language)
    // Two dates with their times are wider than a phone's card: the end
    // goes under the start rather than being cut.
    subtitleLines: 2
    status: PromotionController.statusOf(card.record) > 0 ? qsTr("Validated") : qsTr("Created")
    statusColor: PromotionController.statusOf(card.record) > 0 ? "#4CAF50" : "#FF5722"
    amount: card.record.reductionType === "percentage" ? DisplayRules.reductionText(card.record.reduction)
                                                        : "-" + card.record.reduction

    details: Component {
        ColumnLayout {
            spacing: 6
            CountdownWidget {
                promotion: card.record
                strict: false
            }
            Flow {
                Layout.fillWidth: true
                spacing: 6
                Button {
                    objectName: "promotionView"
                    visible: card.record.id > 0
                    flat: true
                    text: qsTr("View")
                    onClicked: Router.to("/promotions/" + card.record.id + "?&shop_id=" + card.record.shopId)
                }
                Button {
                    objectName: "promotionShare"
                    visible: card.record.id > 0
                    flat: true
                    text: qsTr("Share")
                    onClicked: Helpers.openLink(PromotionController.shareLink(card.record, true), true)
                }
                Button {
                    objectName: "promotionEdit"
                    visible: PromotionController.can("create")
                    text: qsTr("Edit")
                    onClicked: card.editAsked(card.record)
                }
                Button {
                    objectName: "promotionDelete"
                    visible: PromotionController.can("create") && card.record.id > 0
                    text: qsTr("Delete")
                    Material.foreground: Themes.ink(Material.color(Material.Red), Material.theme === Material.Dark)
                    onClicked: card.deleteAsked(card.record)
                }
            }
        }
    }
}
