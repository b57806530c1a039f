import QtQuick

// The details page as a buyer sees it, in the quick-view sheet.
DetailsScreen {
    owner: false
    inSheet: true
}
