/*
 * Free functions without shared state that make a file name from a block name and convert picture
 * files. Both converters load the source, take the target path from withFormatSuffix() and return
 * false at the first step that fails. A failed write also logs a warning.
 */
#include "panels/PictureFiles.h"

#include <QDebug>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace picturefiles {
namespace {
struct Replacement {
    QChar from;
    const char *to;
};
const Replacement kReplacements[] = {
    {QLatin1Char(':'), "_1"}, {QLatin1Char('/'), "_2"}, {QLatin1Char('\\'), "_3"}, {QLatin1Char('*'), "_4"},
    {QLatin1Char('|'), "_5"}, {QLatin1Char('<'), "_6"}, {QLatin1Char('>'), "_7"},
};
} // namespace

// No replacement text contains a character from the table, so the order of the rows makes no
// difference: "a/b:c" becomes "a_2b_1c".
QString safeFileName(const QString &name)
{
    QString safe = name;
    for (const Replacement &r : kReplacements)
        safe.replace(r.from, QLatin1String(r.to));
    return safe;
}

QString withFormatSuffix(const QString &path, const QString &format)
{
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    // A dot counts only after the last slash, so a dotted folder stays whole: "/a.b/pic" becomes
    // "/a.b/pic.png" for "png".
    const QString stem = dot > slash ? path.left(dot) : path;
    return stem + QLatin1Char('.') + format;
}

bool convertImage(const QString &path, const QString &format, const QStringList &readableFormats)
{
    QImage image;
    if (!image.load(path))
        return false;
    // The suffix is lower-cased first, so the list has to hold lower-case names.
    if (!readableFormats.contains(QFileInfo(path).suffix().toLower()))
        return false;
    const QString target = withFormatSuffix(path, format);
    if (!image.save(target, format.toLatin1().constData())) {
        qWarning() << "convertImage: cannot write" << target;
        return false;
    }
    return true;
}

bool convertSvg(const QString &path, const QString &format, int scale)
{
    QSvgRenderer renderer;
    if (!renderer.load(path))
        return false;
    const QRectF box = renderer.viewBoxF();
    const QSize size(qRound(box.width() * scale), qRound(box.height() * scale));
    // A 24 × 24 view box at scale 4 gives 96 × 96 pixels; a side of zero or less is refused here.
    if (size.isEmpty())
        return false;
    QPixmap pixmap(size);
    // A new pixmap starts with undefined pixels, so it is cleared before drawing.
    pixmap.fill(QColor(0, 0, 0, 0));
    QPainter painter(&pixmap);
    renderer.render(&painter);
    painter.end();
    const QString target = withFormatSuffix(path, format);
    if (!pixmap.save(target, format.toLatin1().constData())) {
        qWarning() << "convertSvg: cannot write" << target;
        return false;
    }
    return true;
}

} // namespace picturefiles
