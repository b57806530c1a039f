#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

// A text too long to lay out in one field, edited a page at a time. Laying
// out a text costs in proportion to its length on the UI thread: a field
// given a megabyte stops the window for seconds. Below `kWholeChars` the
// text is one page, and the field holds it whole as any other; above, it is
// cut into screenfuls, one of them in the field at a time. An edit replaces
// the page shown, and `edited` gives the whole text again, every page kept.
class TextPages : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // The whole text. Setting it cuts it into pages anew and shows the first.
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY pagesChanged)
    Q_PROPERTY(int count READ count NOTIFY pagesChanged)
    Q_PROPERTY(int index READ index NOTIFY pagesChanged)
    Q_PROPERTY(QString page READ page NOTIFY pagesChanged)
    // Whether the text is shown a page at a time.
    Q_PROPERTY(bool paged READ paged NOTIFY pagesChanged)

public:
    // The longest text a field holds whole.
    static constexpr qsizetype kWholeChars = 20000;

    using QObject::QObject;

    QString text() const;
    void setText(const QString &text);
    int count() const { return int(m_pages.size()); }
    int index() const { return m_index; }
    QString page() const { return m_pages.value(m_index); }
    bool paged() const { return m_pages.size() > 1; }

    // Replaces the page shown by what its field now holds.
    Q_INVOKABLE void setPage(const QString &page);
    // Shows page `index`; out of range, nothing changes.
    Q_INVOKABLE void show(int index);

Q_SIGNALS:
    void pagesChanged();
    // The whole text after an edit of a page.
    void edited(const QString &text);

private:
    QStringList m_pages { QString() };
    int m_index = 0;
};
