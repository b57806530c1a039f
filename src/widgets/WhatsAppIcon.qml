import QtQuick

// The round WhatsApp mark: a chat bubble in a green circle in a transparent ring.
CircleBox {
    color: "transparent"
    margin: 3
    CircleBox {
        color: "#25D366"
        margin: 8
        Icon {
            name: "chat"
            color: "white"
            size: 20
        }
    }
}
