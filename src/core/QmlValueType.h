#pragma once

// Registers a gadget declared elsewhere as an uncreatable QML value type
// named `qmlName`: views read its properties and take it as a typed
// property, but never make one. moc expands the macro, so the type is
// registered as if the block were written out. The including file includes
// <QtQml/qqml.h> (or <QQmlEngine>) for the QML_ macros.
#define FOREIGN_QML_VALUE(Type, qmlName, reason)                                                             \
    struct Type##Qml                                                                                         \
    {                                                                                                        \
        Q_GADGET                                                                                             \
        QML_FOREIGN(Type)                                                                                    \
        QML_NAMED_ELEMENT(qmlName)                                                                           \
        QML_UNCREATABLE(reason)                                                                              \
    };
