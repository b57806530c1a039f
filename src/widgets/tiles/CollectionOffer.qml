import QtQuick
import Quorvel.Records
import Quorvel.Tiles
import Quorvel.Widgets

// Offers a saved product to one of the person's collections, through a
// sheet made at the first offer.
Item {
    id: offer

    // Holds no room where it stands; the sheet shows over the window.
    visible: false

    function offer(record: product) {
        sheetLoader.active = true
        const sheet = sheetLoader.item as AddProductCollectionSheet
        sheet.openFor(record)
    }

    BoundLoader {
        id: sheetLoader
        active: false
        sourceComponent: AddProductCollectionSheet {}
    }
}
