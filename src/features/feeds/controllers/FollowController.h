#pragma once

#include "core/RecordListModel.h"
#include "models/people/Follow.h"
#include "platform/Singleton.h"

#include <QObject>

#include <functional>

class KvContainer;

// The follows the user filed: restored from "myFollowes" of the container
// "followes" (never written here), and each follow the toggles file put
// first; and whether the follow hint was swiped away ("followSwiped").
class FollowController : public QObject, public Singleton<FollowController>
{
    Q_OBJECT
    Q_PROPERTY(RecordListModelBase *myFollows READ myFollowsModel CONSTANT)
    Q_PROPERTY(bool followSwiped READ followSwiped WRITE setFollowSwiped NOTIFY changed)

public:
    // `container` opens "followes" at its first use; none keeps the values
    // in memory only.
    explicit FollowController(std::function<KvContainer *()> container = {}, QObject *parent = nullptr);
    ~FollowController() override;

    // Start hook: restores "followSwiped" and "myFollowes".
    void onInit();

    RecordListModel<Follow> *myFollowsModel() { return &m_myFollows; }
    const QList<Follow> &myFollows() const { return m_myFollows.records(); }
    bool followSwiped() const { return m_followSwiped; }
    void setFollowSwiped(bool swiped);

    // In place of the entry with the same id, else first.
    Q_INVOKABLE void addMyFollow(const Follow &follow);

Q_SIGNALS:
    void changed();

private:
    KvContainer *box();

    std::function<KvContainer *()> m_open;
    KvContainer *m_box = nullptr;
    RecordListModel<Follow> m_myFollows;
    bool m_followSwiped = false;
};
