import QtQuick
import Quorvel.Widgets

// The loading and introduction background: four blues, lightest at the top.
Rectangle {
    gradient: Gradient {
        GradientStop { position: 0.1; color: Themes.blueGradient[0] }
        GradientStop { position: 0.4; color: Themes.blueGradient[1] }
        GradientStop { position: 0.7; color: Themes.blueGradient[2] }
        GradientStop { position: 0.9; color: Themes.blueGradient[3] }
    }
}
