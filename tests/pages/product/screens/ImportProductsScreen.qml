import QtQuick
import Quorvel

// The import page of shop 12 before a file is uploaded.
ImportProductsPage {
    params: ({ shopId: "12" })
}
