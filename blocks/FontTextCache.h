#pragma once
// What a text looks like in a font (its layout, its measure), kept per font and text. A canvas
// of thousands of blocks repeats a few hundred words in one or two fonts: the fonts are told
// apart by comparing them, the texts by a hash of the text alone, so a look-up makes no key
// string of its own (a font's key is long to make and to hash).

#include <QCache>
#include <QFont>
#include <QString>

#include <memory>
#include <vector>

template <typename T>
class FontTextCache
{
public:
    // perFont: how many texts each font keeps, the least used going first.
    explicit FontTextCache(int perFont) : m_perFont(perFont) {}

    T *find(const QString &text, const QFont &font) { return entriesOf(font).object(text); }
    // Takes entry, which goes when the cache lets it go.
    void insert(const QString &text, const QFont &font, T *entry) { entriesOf(font).insert(text, entry); }

private:
    struct Font {
        QFont font;
        QCache<QString, T> entries;
    };

    QCache<QString, T> &entriesOf(const QFont &font)
    {
        // Texts come in runs of the same font.
        if (m_last < m_fonts.size() && m_fonts[m_last]->font == font)
            return m_fonts[m_last]->entries;
        for (size_t i = 0; i < m_fonts.size(); ++i)
            if (m_fonts[i]->font == font) {
                m_last = i;
                return m_fonts[i]->entries;
            }
        if (m_fonts.size() >= kFonts) // zoomed many times: the oldest font goes
            m_fonts.erase(m_fonts.begin());
        auto added = std::make_unique<Font>();
        added->font = font;
        added->entries.setMaxCost(m_perFont);
        m_fonts.push_back(std::move(added));
        m_last = m_fonts.size() - 1;
        return m_fonts.back()->entries;
    }

    static constexpr size_t kFonts = 8;
    int m_perFont;
    std::vector<std::unique_ptr<Font>> m_fonts;
    size_t m_last = 0;
};
