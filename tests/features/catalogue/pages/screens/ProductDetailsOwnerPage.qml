import QtQuick

// The details page as its owner sees it, in page mode.
DetailsScreen {
    owner: true
    inSheet: false
}
