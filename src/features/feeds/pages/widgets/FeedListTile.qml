import QtQuick
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Tiles

// One product or collection feed as a row: the listing row of the feed's
// records (picture, title, price after its reduction with the full price
// struck through, stock, rating, countdown, paid-on-delivery mark and
// "Buy"). A tap opens the product or the collection.
SellListTile {
    id: row
    objectName: "feedListTile"

    property feed feed

    sell: FeedController.feedAsSell(row.feed)
}
