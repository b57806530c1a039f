import QtQuick
import Quorvel.Shops

// The current shop's photos at the top of its own pages, with its logo; an
// editor adds and removes photos (kept in the current shop until it is
// saved) and changes the logo (uploaded at once).
ShopPhotoHeader {
    id: show
    objectName: "shopSlideShow"

    wizard: ShopWizard {
        currentShop: true
    }
}
