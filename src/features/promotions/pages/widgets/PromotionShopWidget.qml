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
    status: PromotionController.statusOf(card.record) > 0 ? qsTr("Validated") : qsTr("Created")
    statusColor: PromotionController.statusOf(card.record) > 0 ? "#4CAF50" : "#FF5722"
    amount: card.record.reductionType === "percentage" ? DisplayRules.reductionText(card.record.reduction)
                                                        : "-" + card.record.reduction

    // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
    // linter cannot follow the file's ids in here: those lines switch it off.
    details: Component {
        ColumnLayout {
            id: bodyRoot
            readonly property PromotionShopWidget host: card as PromotionShopWidget // qmllint disable unqualified
            spacing: 6
            CountdownWidget {
                promotion: bodyRoot.host.record
                strict: false
            }
            Flow {
                Layout.fillWidth: true
                spacing: 6
                Button {
                    objectName: "promotionView"
                    visible: bodyRoot.host.record.id > 0
                    flat: true
                    text: qsTr("View")
                    onClicked: Router.to("/promotions/" + bodyRoot.host.record.id + "?&shop_id=" + bodyRoot.host.record.shopId)
                }
                Button {
                    objectName: "promotionShare"
                    visible: bodyRoot.host.record.id > 0
                    flat: true
                    text: qsTr("Share")
                    onClicked: Helpers.openLink(PromotionController.shareLink(bodyRoot.host.record, true), true)
                }
                Button {
                    objectName: "promotionEdit"
                    visible: PromotionController.can("create")
                    text: qsTr("Edit")
                    onClicked: bodyRoot.host.editAsked(bodyRoot.host.record)
                }
                Button {
                    objectName: "promotionDelete"
                    visible: PromotionController.can("create") && bodyRoot.host.record.id > 0
                    text: qsTr("Delete")
                    Material.foreground: Themes.ink(Material.color(Material.Red), Material.theme === Material.Dark)
                    onClicked: bodyRoot.host.deleteAsked(bodyRoot.host.record)
                }
            }
        }
    }
}
