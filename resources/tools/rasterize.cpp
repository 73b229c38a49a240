// Build-time tool: draws each SVG picture into the PNG file its resource name promises, at the
// picture's own size. The program then decodes a small PNG where it would otherwise parse and
// draw an SVG (and first try every image plugin on it, since the name says PNG) for each of
// the pictures its window shows at start-up.
//
//   kt_rasterize LIST
//
// LIST holds one picture per line: the SVG file, a tab, the PNG file to write. A line with a
// second PNG file after another tab is a picture drawn at twice the size it is shown: the
// first file gets it at half its size, the second (its "@2x" file) at its full size. A last
// field "WxH" gives the size the picture is shown at instead (its "@2x" file twice that), so
// one drawing serves programs that show it at different sizes.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

#include <cstdio>

namespace {

// Empty on success, else why the picture could not be drawn at that size into that file. With
// cover, a picture of another shape is scaled evenly until it covers the size, centred, and
// what stands out is cut off (a 68 x 40 toolbar picture loses 3 pixels at the top and bottom
// in a 68 x 34 strip); without, it is drawn into the size as it is.
QString draw(QSvgRenderer &renderer, const QSize &size, const QString &pngPath, bool cover = false)
{
    // The same drawing as Qt's SVG image reader: premultiplied ARGB on transparent.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    if (cover) {
        const QSizeF own = renderer.viewBoxF().size();
        const qreal scale = qMax(size.width() / own.width(), size.height() / own.height());
        const QSizeF drawn = own * scale;
        renderer.render(&painter, QRectF(QPointF((size.width() - drawn.width()) / 2,
                                                 (size.height() - drawn.height()) / 2),
                                         drawn));
    } else {
        renderer.render(&painter);
    }
    painter.end();
    if (!QDir().mkpath(QFileInfo(pngPath).path()))
        return QStringLiteral("cannot create the folder of %1").arg(pngPath);
    if (!image.save(pngPath, "PNG"))
        return QStringLiteral("cannot write %1").arg(pngPath);
    return QString();
}

// The picture at its own size into pngPath; with a doublePath, at half its size into pngPath
// and at its own size into doublePath. A valid shownSize replaces the size the picture is shown
// at (its own size, or half of it with a doublePath); a picture of another shape covers it.
QString rasterize(const QString &svgPath, const QString &pngPath, const QString &doublePath,
                  const QSize &shownSize)
{
    QSvgRenderer renderer(svgPath);
    if (!renderer.isValid())
        return QStringLiteral("not a readable SVG picture");
    if (shownSize.isValid()) {
        if (renderer.viewBoxF().isEmpty())
            return QStringLiteral("the picture has no size");
        const QString error = draw(renderer, shownSize, pngPath, true);
        return error.isEmpty() && !doublePath.isEmpty()
            ? draw(renderer, shownSize * 2, doublePath, true)
            : error;
    }
    const QSize size = renderer.defaultSize();
    if (size.isEmpty())
        return QStringLiteral("the picture has no size");
    if (doublePath.isEmpty())
        return draw(renderer, size, pngPath);
    if (size.width() % 2 || size.height() % 2)
        return QStringLiteral("a picture drawn at twice its size must have an even width and height");
    const QString error = draw(renderer, size / 2, pngPath);
    return error.isEmpty() ? draw(renderer, size, doublePath) : error;
}

} // namespace

int main(int argc, char **argv)
{
    // Text in a picture needs the font database, hence a GUI application, but no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: kt_rasterize LIST\n");
        return 2;
    }
    QFile list(QFile::decodeName(argv[1]));
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "kt_rasterize: cannot read %s\n", argv[1]);
        return 1;
    }
    int failures = 0;
    int lineNumber = 0;
    while (!list.atEnd()) {
        ++lineNumber;
        const QString line = QString::fromUtf8(list.readLine()).trimmed();
        if (line.isEmpty())
            continue;
        QStringList fields = line.split(QLatin1Char('\t'));
        // A last field "WxH" is the size shown; a file name never has that form here, since
        // every PNG file is named by its full path.
        static const QRegularExpression sizeField(QStringLiteral("^([1-9][0-9]*)x([1-9][0-9]*)$"));
        QSize shownSize;
        if (fields.size() >= 3) {
            const QRegularExpressionMatch match = sizeField.match(fields.last());
            if (match.hasMatch()) {
                shownSize = QSize(match.captured(1).toInt(), match.captured(2).toInt());
                fields.removeLast();
            }
        }
        const QString error = fields.size() == 2 || fields.size() == 3
            ? rasterize(fields.at(0), fields.at(1), fields.value(2), shownSize)
            : QStringLiteral("expected the SVG file, a tab and the PNG file (and a tab and its @2x "
                             "file, and a tab and the size shown)");
        if (!error.isEmpty()) {
            std::fprintf(stderr, "kt_rasterize: %s:%d: %s: %s\n", argv[1], lineNumber,
                         qPrintable(fields.value(0)), qPrintable(error));
            ++failures;
        }
    }
    return failures ? 1 : 0;
}
