import QtQuick

// The details page as its owner sees it, in the quick-view sheet.
DetailsScreen {
    owner: true
    inSheet: true
}
