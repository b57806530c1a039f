#pragma once

#include "features/chat/models/Chat.h"

#include <QObject>
#include <QPointer>
#include <QString>

class ChatController;
class MessageController;

// The discount proposal of a conversation about a cart or a group
// checkout: the amount under discussion, the reduction typed (an amount or
// a percentage), the new price as it will be charged, and the proposal
// message it hands on. A reduction that is no number, negative, not below
// the amount or at 100 % or more is refused.
class DiscountForm : public QObject
{
    Q_OBJECT
    Q_PROPERTY(MessageController *page READ page WRITE setPage NOTIFY changed)
    Q_PROPERTY(double originalPrice READ originalPrice NOTIFY changed)
    Q_PROPERTY(QString currencyCode READ currencyCode NOTIFY changed)
    Q_PROPERTY(QString reductionType READ reductionType WRITE setReductionType NOTIFY changed)
    Q_PROPERTY(QString reductionText READ reductionText WRITE setReductionText NOTIFY changed)
    Q_PROPERTY(double price READ price NOTIFY changed)
    Q_PROPERTY(QString comment READ comment WRITE setComment NOTIFY changed)
    // Why the reduction is refused ("" when it may be sent).
    Q_PROPERTY(QString error READ error NOTIFY changed)

public:
    explicit DiscountForm(QObject *parent = nullptr);
    DiscountForm(ChatController *chats, QObject *parent = nullptr);

    MessageController *page() const { return m_page; }
    void setPage(MessageController *page);
    double originalPrice() const { return m_originalPrice; }
    QString currencyCode() const { return m_currency; }
    QString reductionType() const { return m_type; }
    void setReductionType(const QString &type);
    QString reductionText() const { return m_text; }
    void setReductionText(const QString &text);
    double price() const { return m_price; }
    QString comment() const { return m_comment; }
    void setComment(const QString &comment);
    QString error() const { return m_error; }

    // Takes the amount and currency of the current conversation's cart or
    // group.
    Q_INVOKABLE void start();
    // Hands on the proposal; false (and nothing sent) while refused.
    Q_INVOKABLE bool send();

Q_SIGNALS:
    void changed();

private:
    void calculate();
    ChatController *chats() const;

    QPointer<ChatController> m_chats;
    QPointer<MessageController> m_page;
    Chat m_chat;
    double m_originalPrice = 0;
    QString m_currency;
    QString m_type = QStringLiteral("amount");
    QString m_text = QStringLiteral("0.0");
    double m_reduction = 0;
    double m_price = 0;
    QString m_comment;
    QString m_error;
};
