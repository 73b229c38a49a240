#include "common/widgets/StartupPictures.h"

#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>
#include <QPixmapCache>

namespace {
// The hexadecimal token Qt appends for a number in its pixmap cache keys: each byte of the
// value from the lowest, low nibble first.
template <typename T>
QString hexToken(T value)
{
    static const char kDigits[] = "0123456789abcdef";
    QString token;
    token.reserve(int(sizeof(T)) * 2);
    const auto *byte = reinterpret_cast<const unsigned char *>(&value);
    for (size_t i = 0; i < sizeof(T); ++i) {
        token += QLatin1Char(kDigits[byte[i] & 0xf]);
        token += QLatin1Char(kDigits[byte[i] >> 4]);
    }
    return token;
}

// The pixel type of a QPixmap made from a file (not a QBitmap).
constexpr uint kPixmapType = 0;

// The format a pixmap keeps a picture with an alpha channel in; converted here, the pixmap
// made from it in the GUI thread takes its pixels as they are.
QImage inPixmapFormat(QImage image)
{
    if (image.hasAlphaChannel() && image.format() != QImage::Format_ARGB32_Premultiplied)
        return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return image;
}
} // namespace

QStringList StartupPictures::fileList(const char *const *files, size_t count)
{
    QStringList list;
    list.reserve(int(count));
    for (size_t i = 0; i < count; ++i)
        list << QString::fromUtf8(files[i]);
    return list;
}

StartupPictures::StartupPictures(const QStringList &files) : m_files(files), m_pictures(files.size())
{
    m_worker = std::thread([this] {
        while (decodeNext()) {
        }
    });
}

StartupPictures::~StartupPictures()
{
    wait();
}

void StartupPictures::wait()
{
    if (m_worker.joinable())
        m_worker.join();
}

bool StartupPictures::decodeNext()
{
    const int at = m_next.fetch_add(1);
    if (at >= m_files.size())
        return false;
    const QString &file = m_files.at(at);
    // The reader QPixmap::load uses, so the picture is the one it would have read. Told the
    // format its file name gives, it reads the picture with that format's own handler and
    // does not first load every image plugin to ask whether one of them claims the file.
    QImageReader reader(file, QFileInfo(file).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    if (!image.isNull())
        m_pictures[at] = {cacheKey(file), inPixmapFormat(std::move(image))};
    return true;
}

int StartupPictures::install()
{
    // What the worker has not begun is decoded here rather than waited for.
    while (decodeNext()) {
    }
    wait();
    if (m_installed)
        return 0;
    m_installed = true;
    int installed = 0;
    for (const Picture &picture : qAsConst(m_pictures))
        if (!picture.image.isNull() && QPixmapCache::insert(picture.key, QPixmap::fromImage(picture.image)))
            ++installed;
    m_pictures.clear();
    return installed;
}

QString StartupPictures::cacheKey(const QString &file)
{
    const QFileInfo info(file);
    return QLatin1String("qt_pixmap") + info.absoluteFilePath() +
           hexToken<uint>(uint(info.lastModified().toSecsSinceEpoch())) + hexToken<quint64>(quint64(info.size())) +
           hexToken<uint>(kPixmapType);
}
