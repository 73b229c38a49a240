#pragma once
// A step's own attributes as one table: the attribute's name and the field of the parameter
// block it holds, whose type says how it is written and read. Saving and loading walk the table.

#include <QDomElement>
#include <QString>

#include <cstddef>
#include <variant>

namespace flow {

template <class Block>
struct AttributeRow
{
    const char *name;
    std::variant<int Block::*, bool Block::*, float Block::*, QString Block::*> field;
};

// Reals are written as the program texts write them: 'g', six significant digits.
inline QString realText(float value)
{
    return QString::number(double(value), 'g', 6);
}

// Writes each row as the attribute name + suffix.
template <class Block, std::size_t N>
void saveAttributes(QDomElement &element, const Block &block, const AttributeRow<Block> (&rows)[N],
                    const QString &suffix = QString())
{
    for (const AttributeRow<Block> &row : rows) {
        const QString name = QLatin1String(row.name) + suffix;
        if (auto p = std::get_if<int Block::*>(&row.field))
            element.setAttribute(name, QString::number(block.**p));
        else if (auto p = std::get_if<bool Block::*>(&row.field))
            element.setAttribute(name, block.**p ? QStringLiteral("1") : QStringLiteral("0"));
        else if (auto p = std::get_if<float Block::*>(&row.field))
            element.setAttribute(name, realText(block.**p));
        else if (auto p = std::get_if<QString Block::*>(&row.field))
            element.setAttribute(name, block.**p);
    }
}

// Reads each row by name. A missing attribute or one that is not a number reads as 0; a flag is
// set only by the integer 1.
template <class Block, std::size_t N>
void loadAttributes(const QDomElement &element, Block &block, const AttributeRow<Block> (&rows)[N],
                    const QString &suffix = QString())
{
    for (const AttributeRow<Block> &row : rows) {
        const QString text = element.attribute(QLatin1String(row.name) + suffix);
        if (auto p = std::get_if<int Block::*>(&row.field))
            block.**p = text.toInt();
        else if (auto p = std::get_if<bool Block::*>(&row.field))
            block.**p = text.toInt() == 1;
        else if (auto p = std::get_if<float Block::*>(&row.field))
            block.**p = text.toFloat();
        else if (auto p = std::get_if<QString Block::*>(&row.field))
            block.**p = text;
    }
}

} // namespace flow
