import QtQuick
import Quorvel.Products

// The import page of shop 12 before a file is uploaded.
ImportProductsPage {
    params: ({ shopId: "12" })
}
