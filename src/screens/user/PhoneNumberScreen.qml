import QtQuick

// The "/phonescreen" route: the login screen itself. Its "source" parameter
// is read with the others and not used.
LoginScreen {
}
