#pragma once

#include "core/Singleton.h"

#include <QObject>

// Address-book matching and friends. Start-up registers it before the
// bindings; its lists and the matching come with the contacts feature.
class ContactController : public QObject, public Singleton<ContactController>
{
    Q_OBJECT

public:
    explicit ContactController(QObject *parent = nullptr);
    ~ContactController() override;

    void onInit() { }
};
