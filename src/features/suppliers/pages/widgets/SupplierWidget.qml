pragma ComponentBehavior: Bound
import QtQuick
import Quorvel.Core
import Quorvel.Controllers
import Quorvel.Tiles
import Quorvel.Records
import Quorvel.Widgets
import Quorvel.Customers
import Quorvel.Suppliers

// One supplier's card in the phone list, the customer card's twin: the
// contact person and the website join its rows, and its purchases (a tap
// opens the shop's purchases from it) stand in place of the orders.
PartnerCard {
    id: widget

    required property supplier record
    readonly property string currency: ShopController.currentShop.currencyCode


    signal changed()

    namePrefix: "supplier"
    picture: DataController.showImages ? widget.record.getPhoto() : ""
    title: widget.record.name
    sum: Helpers.formatPrice(widget.currency, widget.record.purchasesSum)
    date: Helpers.formatDateToLocale(widget.record.createdDate(), LanguageService.language)
    statusColor: widget.record.getStatusColor()
    canChat: widget.record.canChat()
    rows: [
        { "label": qsTr("Contact Name"), "value": widget.record.contactName, "link": "" },
        { "label": qsTr("Address"), "value": widget.record.address, "link": "" },
        { "label": qsTr("Phone"), "value": widget.record.phone, "link": "phone" },
        { "label": qsTr("WhatsApp"), "value": widget.record.whatsapp, "link": "whatsapp" },
        { "label": qsTr("Email"), "value": widget.record.email, "link": widget.record.email.length > 0 ? "email" : "" },
        { "label": qsTr("Website"), "value": widget.record.website,
          "link": widget.record.website.length > 0 ? "website" : "" },
        { "label": qsTr("Purchases"), "value": String(widget.record.purchasesCount), "link": "purchases" },
        { "label": qsTr("Purchases Value"), "value": Helpers.formatPrice(widget.currency, widget.record.purchasesSum),
          "link": "purchases" },
        { "label": qsTr("Status"), "value": widget.record.getStatusText(), "link": "",
          "color": widget.record.getStatusColor() }
    ]
    actionButton: Component {
        SupplierActionWidget {
            record: widget.record
        }
    }
    onLinkTapped: link => {
        if (link === "phone")
            Helpers.openLink("tel:" + widget.record.phone)
        else if (link === "whatsapp")
            Helpers.openwhatsapp(widget.record.whatsapp)
        else if (link === "email")
            Helpers.openLink("mailto:" + widget.record.email)
        else if (link === "website")
            Helpers.openLink(widget.record.website)
        else if (link === "purchases")
            SupplierController.openPurchases(widget.record)
    }
    onEditClicked: {
        SupplierController.edit(widget.record)
        Router.to("/businesses/" + widget.record.shopId + "/edit_supplier/" + widget.record.id
                  + "?&shop_id=" + widget.record.shopId)
    }
    onChatClicked: ChatWidgetOpener.open(SupplierController.partyOf(widget.record), widget.record.typeId,
                                         widget.record.type)
}
