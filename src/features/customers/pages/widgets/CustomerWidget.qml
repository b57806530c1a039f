pragma ComponentBehavior: Bound
import QtQuick
import Quorvel.Core
import Quorvel.Controllers
import Quorvel.Tiles
import Quorvel.Records
import Quorvel.Widgets
import Quorvel.Customers

// One customer's card in the phone list: its picture, name, orders' sum
// and date, in its status colour; unfolded, its address and contacts (a
// tap calls, writes or mails), its orders and their value (a tap opens the
// shop's orders of this customer), its status, and "Edit", "Chat" and the
// action button. `changed` follows a form that saved it.
PartnerCard {
    id: widget

    required property customer record
    readonly property string currency: ShopController.currentShop.currencyCode


    signal changed()

    namePrefix: "customer"
    picture: DataController.showImages ? widget.record.getPhoto() : ""
    title: widget.record.name
    sum: Helpers.formatPrice(widget.currency, widget.record.ordersSum)
    date: Helpers.formatDateToLocale(widget.record.createdDate(), LanguageService.language)
    statusColor: widget.record.getStatusColor()
    canChat: widget.record.canChat()
    rows: [
        { "label": qsTr("Address"), "value": widget.record.address, "link": "" },
        { "label": qsTr("Phone"), "value": widget.record.phone, "link": "phone" },
        { "label": qsTr("WhatsApp"), "value": widget.record.whatsapp, "link": "whatsapp" },
        { "label": qsTr("Email"), "value": widget.record.email, "link": widget.record.email.length > 0 ? "email" : "" },
        { "label": qsTr("Orders"), "value": String(widget.record.ordersCount), "link": "orders" },
        { "label": qsTr("Orders Value"), "value": Helpers.formatPrice(widget.currency, widget.record.ordersSum),
          "link": "orders" },
        { "label": qsTr("Status"), "value": widget.record.getStatusText(), "link": "",
          "color": widget.record.getStatusColor() }
    ]
    actionButton: Component {
        CustomerActionWidget {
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
        else if (link === "orders")
            CustomerController.openOrders(widget.record)
    }
    onEditClicked: {
        CustomerController.edit(widget.record)
        Router.to("/businesses/" + widget.record.shopId + "/edit_customer/" + widget.record.id
                  + "?&shop_id=" + widget.record.shopId)
    }
    onChatClicked: ChatWidgetOpener.open(CustomerController.partyOf(widget.record), widget.record.typeId,
                                         widget.record.type)
}
