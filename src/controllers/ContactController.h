#pragma once

#include <QObject>

// Address-book matching and friends. Start-up registers it before the
// bindings; its lists and the matching come with the contacts feature.
class ContactController : public QObject
{
    Q_OBJECT

public:
    explicit ContactController(QObject *parent = nullptr);
    ~ContactController() override;

    static ContactController *instance();
    static void setInstance(ContactController *controller);

    void onInit() { }
};
