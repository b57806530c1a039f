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
    return { u"Info!", u"#03A9F4" };
}

} // namespace

bool LoaderHandle::close()
{
    return m_service && m_id != 0 && m_service->closeLoader(m_id);
}

bool LoaderHandle::isOpen() const
{
    return m_service && m_service->isLoaderOpen(m_id);
}

MessageService::MessageService(QObject *parent)
    : QAbstractListModel(parent)
{
    // The first service made is the program's one, unless one was set before.
    claimIfUnset();
}

MessageService::~MessageService() = default;

void MessageService::showSuccess(const QString &message, Position position)
{
    addBar(Success, message, position);
}

void MessageService::showError(const QString &message)
{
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
    qsizetype cut = maxBarLength;
    if (message.at(cut - 1).isHighSurrogate())
        --cut;
    return message.left(cut) + QChar(0x2026);
}

void MessageService::addBar(Kind kind, const QString &message, Position position)
{
    const int row = int(m_bars.size());
    beginInsertRows({}, row, row);
    m_bars.append({ m_nextId++, kind, barText(message), position });
    endInsertRows();
}

void MessageService::expire(int barId)
{
    const auto it
        = std::find_if(m_bars.cbegin(), m_bars.cend(), [barId](const Bar &b) { return b.id == barId; });
    if (it == m_bars.cend())
        return;
    const int row = int(it - m_bars.cbegin());
    beginRemoveRows({}, row, row);
    m_bars.removeAt(row);
    endRemoveRows();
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
    const auto removed = m_loaders.removeIf([id](const Loader &l) { return l.id == id; });
    if (removed == 0)
        return false;
    Q_EMIT loaderChanged();
    return true;
}

bool MessageService::dismissLoader()
{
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

int MessageService::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_bars.size());
}

QVariant MessageService::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Bar &bar = m_bars.at(index.row());
    switch (role) {
    case IdRole:
        return bar.id;
    case KindRole:
        return bar.kind;
    case TitleKeyRole:
        return QString::fromUtf16(lookOf(bar.kind).titleKey);
    case Qt::DisplayRole:
    case MessageRole:
        return bar.message;
    case ColorRole:
        return QString::fromUtf16(lookOf(bar.kind).color);
    case PositionRole:
        return bar.position;
    default:
        return {};
    }
}

QHash<int, QByteArray> MessageService::roleNames() const
{
    return { { IdRole, "barId" }, { KindRole, "kind" }, { TitleKeyRole, "titleKey" },
        { MessageRole, "message" }, { ColorRole, "color" }, { PositionRole, "position" } };
}
