/*
 * Keeps the text as a list of pages whose plain concatenation is the whole text, so an edit
 * rewrites one entry and `text` joins them again without a separator.
 */
#include "features/catalogue/pages/details/TextPages.h"

#include "core/format/ShownText.h"

QString TextPages::text() const
{
    return m_pages.join(QString());
}

void TextPages::setText(const QString &text)
{
    m_pages = text.size() > kWholeChars ? shown::pages(text) : QStringList { text };
    // The index is reset before the signal, so a reader of `page` does not pair an old index with
    // new pages.
    m_index = 0;
    Q_EMIT pagesChanged();
}

void TextPages::setPage(const QString &page)
{
    if (m_pages[m_index] == page)
        return;
    m_pages[m_index] = page;
    Q_EMIT edited(text());
}

void TextPages::show(int index)
{
    if (index < 0 || index >= m_pages.size() || index == m_index)
        return;
    m_index = index;
    Q_EMIT pagesChanged();
}
