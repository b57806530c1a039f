import QtQuick
import Quorvel.Reviews
import Quorvel.Tiles

// A card's review summary of its product as a line of text (stars and
// rating); a tap opens the product's reviews.
ReviewWidget {
    id: line

    property ProductTileWidget tile: null

    review: ReviewApp.reviewFor(line.tile.product, TileRules.productId(line.tile.product), "product")
    record: line.tile.product
    mode: "text"
}
