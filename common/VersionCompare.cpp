/*
 * Splits both texts at the dots and compares the numbers from the left until two differ.
 */
#include "common/VersionCompare.h"

#include <QList>

int compareVersions(const QString &a, const QString &b)
{
    // Numeric, part by part: a leading "V" is skipped, a missing part counts as 0.
    auto parts = [](QString text) {
        // A part that is no number counts as 0, and so does an empty text.
        text = text.trimmed();
        if (text.startsWith(QLatin1Char('V'), Qt::CaseInsensitive))
            text.remove(0, 1);
        QList<qint64> numbers;
        for (const QString &part : text.split(QLatin1Char('.')))
            numbers.append(part.trimmed().toLongLong());
        return numbers;
    };
    const QList<qint64> pa = parts(a);
    const QList<qint64> pb = parts(b);
    const int count = qMax(pa.size(), pb.size());
    for (int i = 0; i < count; ++i) {
        // "V2.5.7" against "2.6" compares 2 with 2, then 5 with 6, and returns -1; the 7 is not
        // reached.
        const qint64 x = pa.value(i, 0);
        const qint64 y = pb.value(i, 0);
        if (x != y)
            return x > y ? 1 : -1;
    }
    return 0;
}
