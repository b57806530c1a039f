#pragma once

#include <QObject>

// Who looks at the product in the details page's screens, reached from their
// QML files as the singleton `Viewer` of "QuorvelDetailsScreens": nobody is
// signed in until a file calls signInAsOwner(user, shop), which signs that
// user in as an administrator of that shop allowed to create, edit and add
// features to its products; signOut() leaves nobody signed in again.
class DetailsScreenViewer : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~DetailsScreenViewer() override;

    Q_INVOKABLE void signInAsOwner(double userId, double shopId);
    Q_INVOKABLE void signOut();
};
