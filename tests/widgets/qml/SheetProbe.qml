import QtQuick
import QtQuick.Controls
import Quorvel.Widgets

// A window-sized item with one bottom sheet, an async element and price tags.
Item {
    width: 390
    height: 800
    property int viewRuns: 0
    property alias sheet: sheet

    BottomSheet {
        id: sheet
        title: "A shop"
        content: Component {
            Rectangle {
                objectName: "sheetBody"
                width: 390
                height: 2000
            }
        }
    }
    BottomSheet {
        id: withView
        objectName: "viewSheet"
        initialChildSize: 0.9
        showTop: false
        hasViewAction: true
        onViewClicked: viewRuns++
    }
    BottomSheet {
        objectName: "photoSheet"
        title: "A product"
        image: "qrc:/Quorvel/assets/images/shop_login.jpg"
    }
    BottomSheet {
        objectName: "pictureActionSheet"
        title: "A product"
        image: "qrc:/Quorvel/assets/images/shop_login.jpg"
        hasViewAction: true
        onViewClicked: viewRuns++
    }
    DialogWidget {
        id: dialog
        objectName: "dialog"
        content: Component {
            Button {
                objectName: "dialogButton"
                text: "Inside"
            }
        }
    }
    AsyncWidget {
        id: async
        objectName: "async"
        content: Component {
            Item {
                objectName: "asyncContent"
            }
        }
    }
    PriceTag {
        objectName: "equalPrices"
        price: 1500
        originalPrice: 1500
    }
    PriceTag {
        objectName: "reducedPrice"
        price: 1500
        originalPrice: 2000
        fontSize: 14
    }
}
