import QtQuick

// The details page as a buyer sees it, in page mode.
DetailsScreen {
    owner: false
    inSheet: false
}
