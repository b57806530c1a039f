import QtQuick
import Quorvel.Records

// Declares a property of each record the business and feed pages show (a type the module does
// not register fails the load) and reads a few of them.
Item {
    property feed feedItem
    property notification note
    property purchase purchaseRecord
    property batch batchRecord
    property stock stockRecord
    property gift giftRecord

    readonly property string feedTitle: feedItem.getTitle()
    readonly property real feedPercentage: feedItem.getReductionPercentage()
    readonly property string noteRoute: note.to
    readonly property string giftInfo: giftRecord.info
}
