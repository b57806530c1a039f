/*
 * Holds two things for the screen: message bars as rows of the list model, and open loaders as a
 * stack whose last entry supplies the title and dismissibility that views read. The show calls for
 * bars meet in addBar(), which shortens the text and appends a row; rows leave through expire(), a
 * repeat shown in place, or reset(). Bars and loaders draw their ids from one counter. Each change
 * to the stack is made before loaderChanged() goes out, so a listener reads the new state.
 */
#include "core/messages/MessageService.h"

#include <algorithm>

namespace {

struct BarLook
{
    const char16_t *titleKey;
    const char16_t *color;
};

BarLook lookOf(MessageService::Kind kind)
{
    switch (kind) {
    case MessageService::Success:
        return { u"Success", u"#4CAF50" };
    case MessageService::Error:
        return { u"Error", u"#FF5252" };
    case MessageService::Info:
        break;
    }
    // Info lands here, and so does a number outside the enum, since a bar stores its kind as a
    // plain int.
    return { u"Info!", u"#03A9F4" };
}

} // namespace

QString MessageBar::titleKey() const
{
    return QString::fromUtf16(lookOf(MessageService::Kind(kind)).titleKey);
}

QString MessageBar::color() const
{
    return QString::fromUtf16(lookOf(MessageService::Kind(kind)).color);
}

bool LoaderHandle::close()
{
    // Id 0 belongs to an empty handle; the counter starts at 1. The QPointer reads as null once
    // the service is destroyed, so a late close returns false.
    return m_service && m_id != 0 && m_service->closeLoader(m_id);
}

bool LoaderHandle::isOpen() const
{
    return m_service && m_service->isLoaderOpen(m_id);
}

MessageService::MessageService(QObject *parent)
    : RecordListModel([](const MessageBar &bar) { return bar.barId; }, parent)
{
    // The first service made is the program's one, unless one was set before.
    claimIfUnset();
}

MessageService::~MessageService() = default;

void MessageService::reset()
{
    clear();
    if (m_loaders.isEmpty())
        return;
    m_loaders.clear();
    Q_EMIT loaderChanged();
}

void MessageService::showSuccess(const QString &message, Position position)
{
    addBar(Success, message, position);
}

void MessageService::showError(const QString &message)
{
    addBar(Error, message, Bottom);
}

void MessageService::showErrorInPlace(const QString &message)
{
    // Rows hold the shortened text, so the comparison needs it too: a 400-character message would
    // not match its own bar.
    const QString text = barText(message);
    QList<int> same;
    for (const MessageBar &bar : records())
        if (bar.kind == Error && bar.position == Bottom && bar.message == text)
            same.append(bar.barId);
    // The ids are gathered first because removing a row would disturb the walk over records().
    for (const int id : std::as_const(same))
        remove(id);
    addBar(Error, message, Bottom);
}

void MessageService::showInfo(const QString &message)
{
    addBar(Info, message, Bottom);
}

QString MessageService::barText(const QString &message)
{
    // A bar is a line or two: a server that sends a whole page as its
    // message must not make the window lay out a book. Cut on a whole
    // character, never between the halves of a surrogate pair.
    if (message.size() <= maxBarLength)
        return message;
    // If a high surrogate sits at index 299, the cut moves from 300 to 299 and the whole pair is
    // dropped.
    qsizetype cut = maxBarLength;
    if (message.at(cut - 1).isHighSurrogate())
        --cut;
    return message.left(cut) + QChar(0x2026);
}

void MessageService::addBar(Kind kind, const QString &message, Position position)
{
    append({ MessageBar {
        .barId = m_nextId++, .kind = kind, .message = barText(message), .position = position } });
}

void MessageService::expire(int barId)
{
    remove(barId);
}

LoaderHandle MessageService::showLoader(bool dismissible, const QString &title)
{
    return LoaderHandle(this, openLoader(dismissible, title));
}

int MessageService::openLoader(bool dismissible, const QString &title)
{
    const int id = m_nextId++;
    m_loaders.append({ id, dismissible, title });
    Q_EMIT loaderChanged();
    return id;
}

bool MessageService::closeLoader(int id)
{
    // Searches the whole stack, so a loader beneath another can close while the top one stays.
    const auto removed = m_loaders.removeIf([id](const Loader &l) { return l.id == id; });
    if (removed == 0)
        return false;
    Q_EMIT loaderChanged();
    return true;
}

bool MessageService::dismissLoader()
{
    // A loader on top that is not dismissible also shields a dismissible one beneath it.
    if (m_loaders.isEmpty() || !m_loaders.last().dismissible)
        return false;
    m_loaders.removeLast();
    Q_EMIT loaderChanged();
    return true;
}

bool MessageService::isLoaderOpen(int id) const
{
    return std::any_of(m_loaders.cbegin(), m_loaders.cend(), [id](const Loader &l) { return l.id == id; });
}

bool MessageService::loaderDismissible() const
{
    return !m_loaders.isEmpty() && m_loaders.last().dismissible;
}

QString MessageService::loaderTitle() const
{
    return m_loaders.isEmpty() ? QString() : m_loaders.last().title;
}

QVariant MessageService::data(const QModelIndex &index, int role) const
{
    // The index is checked before at() uses its row; other roles and failing indexes go to the
    // base class.
    if (role == Qt::DisplayRole
        && checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return at(index.row()).message;
    return RecordListModel::data(index, role);
}

#include "moc_MessageService.cpp"
