import QtQuick
import Fixture.Widgets

Card {}
