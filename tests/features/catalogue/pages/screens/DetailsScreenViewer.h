#pragma once

#include <QObject>
#include <QVariant>

// Who looks at the product in the details page's screens, reached from their
// QML files as the singleton `Viewer` of "QuorvelDetailsScreens": nobody is
// signed in until a file calls signInAsOwner(user, shop), which signs that
// user in as an administrator of that shop allowed to create, edit and add
// features to its products; signOut() leaves nobody signed in again.
// reviewWithVideo(photo, thumb) gives the review of the review screen.
class DetailsScreenViewer : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~DetailsScreenViewer() override;

    Q_INVOKABLE void signInAsOwner(double userId, double shopId);
    Q_INVOKABLE void signOut();
    // A saved review of the fixture product with a photo and a video whose
    // thumbnail is `thumb`.
    Q_INVOKABLE QVariant reviewWithVideo(const QString &photo, const QString &thumb) const;
};
