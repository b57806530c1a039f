#pragma once

#include "core/RecordListModel.h"
#include "platform/Singleton.h"

#include <QList>
#include <QPointer>
#include <QString>

class MessageService;

// What a caller gets back from showLoader(). Closing goes through the handle,
// so a caller only ever closes its own loader: one the user already dismissed
// is not closed again, and nothing beneath it (a page, another loader) goes.
class LoaderHandle
{
public:
    LoaderHandle() = default;

    // True when this call closed the loader; false when it was already gone.
    bool close();
    bool isOpen() const;
    int id() const { return m_id; }

private:
    friend class MessageService;
    LoaderHandle(MessageService *service, int id)
        : m_service(service)
        , m_id(id)
    {
    }

    QPointer<MessageService> m_service;
    int m_id = 0;
};

// One message bar: the rows of the message service, one role per property.
struct MessageBar
{
    Q_GADGET
    Q_PROPERTY(int barId MEMBER barId)
    Q_PROPERTY(int kind MEMBER kind) // a MessageService::Kind
    Q_PROPERTY(QString titleKey READ titleKey)
    Q_PROPERTY(QString message MEMBER message)
    Q_PROPERTY(QString color READ color)
    Q_PROPERTY(int position MEMBER position) // a MessageService::Position

public:
    int barId = 0;
    int kind = 0;
    QString message;
    int position = 0;

    // Both follow from the kind.
    QString titleKey() const;
    QString color() const;

    bool operator==(const MessageBar &) const = default;
};

// The message bars and the modal loader. The service only holds what is on
// screen; the overlay in the main window draws it. Callable from controllers:
// it needs no view.
//
// Bars are a list model (newest last), each living `barLifetimeMs` and then
// removed by expire(). Titles are translation keys, translated by the view so
// that a language switch re-translates a bar already shown; messages are shown
// as given, cut to `maxBarLength` characters and an ellipsis.
class MessageService : public RecordListModel<MessageBar, int>,
                       public Singleton<MessageService, WhenUnset::MadeOnFirstUse>
{
    Q_OBJECT
    Q_PROPERTY(bool loaderOpen READ loaderOpen NOTIFY loaderChanged)
    Q_PROPERTY(bool loaderDismissible READ loaderDismissible NOTIFY loaderChanged)
    Q_PROPERTY(QString loaderTitle READ loaderTitle NOTIFY loaderChanged)
    Q_PROPERTY(int barLifetimeMs READ barLifetimeMs CONSTANT)

public:
    enum Kind { Success, Error, Info };
    Q_ENUM(Kind)
    enum Position { Bottom, Top };
    Q_ENUM(Position)
    // The roles of MessageBar's properties, in their order.
    enum Role { IdRole = RecordRole + 1, KindRole, TitleKeyRole, MessageRole, ColorRole, PositionRole };

    explicit MessageService(QObject *parent = nullptr);
    ~MessageService() override;

    Q_INVOKABLE void showSuccess(const QString &message, MessageService::Position position = Bottom);
    Q_INVOKABLE void showError(const QString &message);
    // As showError, but a bar of the same text on screen goes first: the
    // same refusal said again and again (forty wrong passwords) stays one
    // bar, which starts its life again.
    void showErrorInPlace(const QString &message);
    Q_INVOKABLE void showInfo(const QString &message);

    // Opens a loader on top of any open one and returns at once.
    LoaderHandle showLoader(bool dismissible = true, const QString &title = {});
    // The same for views, which keep the id instead of a handle.
    Q_INVOKABLE int openLoader(bool dismissible = true, const QString &title = {});
    // Closes the loader with this id; false when it is no longer open.
    Q_INVOKABLE bool closeLoader(int id);
    // A tap on the barrier or the back action: closes the topmost loader only
    // when it is dismissible. Returns whether one was closed.
    Q_INVOKABLE bool dismissLoader();

    // Removes a bar whose time is up (the view calls this from its timer).
    Q_INVOKABLE void expire(int barId);
    // Every bar and loader goes: what a window that is gone left on screen
    // (its bars expire through their view) is not shown by the next one.
    void reset();

    bool isLoaderOpen(int id) const;
    bool loaderOpen() const { return !m_loaders.isEmpty(); }
    bool loaderDismissible() const;
    QString loaderTitle() const;
    int loaderCount() const { return int(m_loaders.size()); }
    int barLifetimeMs() const { return 4000; }

    static constexpr qsizetype maxBarLength = 300;
    // The text a bar shows for `message`.
    static QString barText(const QString &message);

    // The message is also the display text.
    QVariant data(const QModelIndex &index, int role) const override;

Q_SIGNALS:
    void loaderChanged();

private:
    struct Loader
    {
        int id;
        bool dismissible;
        QString title;
    };

    void addBar(Kind kind, const QString &message, Position position);

    QList<Loader> m_loaders;
    int m_nextId = 1;
};
