#pragma once
// A step record's own attributes, declared once as a table (name, field, how it is read, the
// range the step's dialog allows) and walked by save and load. A missing attribute or one that
// is not a number reads as 0, false or the empty text; a number outside its row's range reads
// as the nearest end of it, so that no value from a file goes where the dialog never lets one.

#include <QDomElement>
#include <QString>

#include <climits>
#include <cmath>
#include <cstddef>
#include <limits>

namespace flow {

enum class AttributeRead {
    Integer,
    // True exactly for the integer 1.
    Flag,
    // True for any integer but 0.
    NonZeroFlag,
    // Read as a real and truncated toward zero ("1.9" is 1).
    TruncatedInteger,
    Float,
    Double,
    Text,
};

template <class Record>
struct Attribute
{
    const char *name;
    AttributeRead read;
    int Record::*integer = nullptr;
    bool Record::*flag = nullptr;
    float Record::*real32 = nullptr;
    double Record::*real = nullptr;
    QString Record::*text = nullptr;
    // The numbers a file may give the field, ends included; an integer row is also held to
    // the int range.
    double low = -std::numeric_limits<double>::max();
    double high = std::numeric_limits<double>::max();

    // The row with the range the step's dialog allows.
    constexpr Attribute within(double first, double last) const
    {
        Attribute bounded = *this;
        bounded.low = first;
        bounded.high = last;
        return bounded;
    }
    int bounded(int value) const
    {
        return value < low ? int(std::ceil(qMax(low, double(INT_MIN))))
             : value > high ? int(std::floor(qMin(high, double(INT_MAX)))) : value;
    }
    template <class Real>
    Real bounded(Real value) const
    {
        return value < low ? Real(low) : value > high ? Real(high) : value;
    }
};

template <class Record>
constexpr Attribute<Record> intAttribute(const char *name, int Record::*field,
                                         AttributeRead read = AttributeRead::Integer)
{
    return {name, read, field, nullptr, nullptr, nullptr, nullptr};
}
template <class Record>
constexpr Attribute<Record> flagAttribute(const char *name, bool Record::*field,
                                          AttributeRead read = AttributeRead::Flag)
{
    return {name, read, nullptr, field, nullptr, nullptr, nullptr};
}
template <class Record>
constexpr Attribute<Record> floatAttribute(const char *name, float Record::*field)
{
    return {name, AttributeRead::Float, nullptr, nullptr, field, nullptr, nullptr};
}
template <class Record>
constexpr Attribute<Record> doubleAttribute(const char *name, double Record::*field)
{
    return {name, AttributeRead::Double, nullptr, nullptr, nullptr, field, nullptr};
}
template <class Record>
constexpr Attribute<Record> textAttribute(const char *name, QString Record::*field)
{
    return {name, AttributeRead::Text, nullptr, nullptr, nullptr, nullptr, field};
}

// A record's table: rows in the record's order.
template <class Record>
struct AttributeTable
{
    const Attribute<Record> *rows = nullptr;
    std::size_t count = 0;
    template <std::size_t N>
    constexpr AttributeTable(const Attribute<Record> (&table)[N]) : rows(table), count(N) {}
    constexpr AttributeTable() = default;
    const Attribute<Record> *begin() const { return rows; }
    const Attribute<Record> *end() const { return rows + count; }
};

// Reals in the texts: 'g' with 6 significant digits (0.5, 2, 1.23457e+06, 1e-07).
inline QString realText(double value)
{
    return QString::number(value, 'g', 6);
}

// A 32-bit float, in a file or a text, as the shortest 'g' text that reads back as the same
// float: 0.1 stays "0.1", and 1234567 is not rounded to 1234570 as six digits would. Six
// digits come first, so that 100 stays "100" and not "1e+02".
inline QString realText(float value)
{
    if (!std::isfinite(value))
        return QString::number(double(value), 'g', 6);
    for (int digits = 6; digits < 9; ++digits) {
        const QString text = QString::number(double(value), 'g', digits);
        if (text.toFloat() == value)
            return text;
    }
    return QString::number(double(value), 'g', 9);
}

// A real read from a file as an int, truncated; 0 when it is no number or does not fit.
inline int truncatedInteger(const QString &text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value) || value >= 2147483648.0 || value <= -2147483649.0)
        return 0;
    return int(value);
}

// Writes the rows; the names take prefix and suffix (the "power." of an operand, the "_1" of
// a channel).
template <class Record>
void writeAttributes(QDomElement &element, AttributeTable<Record> table, const Record &record,
                     const QString &prefix = QString(), const QString &suffix = QString())
{
    for (const Attribute<Record> &row : table) {
        const QString name = prefix + QLatin1String(row.name) + suffix;
        QString value;
        if (row.integer)
            value = QString::number(record.*row.integer);
        else if (row.flag)
            value = QLatin1String(record.*row.flag ? "1" : "0");
        else if (row.real32)
            value = realText(record.*row.real32);
        else if (row.real)
            value = QString::number(record.*row.real, 'g', 16);
        else if (row.text)
            value = record.*row.text;
        element.setAttribute(name, value);
    }
}

template <class Record>
void readAttributes(const QDomElement &element, AttributeTable<Record> table, Record &record,
                    const QString &prefix = QString(), const QString &suffix = QString())
{
    for (const Attribute<Record> &row : table) {
        const QString text = element.attribute(prefix + QLatin1String(row.name) + suffix);
        switch (row.read) {
        case AttributeRead::Integer:
            record.*row.integer = row.bounded(text.toInt());
            break;
        case AttributeRead::TruncatedInteger:
            record.*row.integer = row.bounded(truncatedInteger(text));
            break;
        case AttributeRead::Flag:
            record.*row.flag = text.toInt() == 1;
            break;
        case AttributeRead::NonZeroFlag:
            record.*row.flag = text.toInt() != 0;
            break;
        case AttributeRead::Float: {
            const float value = text.toFloat();
            record.*row.real32 = std::isfinite(value) ? row.bounded(value) : 0.0f;
            break;
        }
        case AttributeRead::Double: {
            const double value = text.toDouble();
            record.*row.real = std::isfinite(value) ? row.bounded(value) : 0.0;
            break;
        }
        case AttributeRead::Text:
            record.*row.text = text;
            break;
        }
    }
}

} // namespace flow
