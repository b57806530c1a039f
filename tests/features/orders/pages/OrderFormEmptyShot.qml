import QtQuick
import Quorvel.Orders

// The order form as a cashier with the right to create orders sees it
// before the first line.
OrderFormPage {
    canCreate: true
}
