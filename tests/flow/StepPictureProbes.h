#pragma once
// What the step picture tests look for in a picture: its content, to tell two drawings apart
// whatever their names, and the pixels of a condition's branch words.

#include <QByteArray>
#include <QColor>
#include <QCryptographicHash>
#include <QImage>
#include <QRect>

// The picture's pixels, so that the same drawing under two names is caught.
inline QByteArray pictureHash(const QImage &picture)
{
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (int y = 0; y < argb.height(); ++y)
        hash.addData(reinterpret_cast<const char *>(argb.constScanLine(y)), argb.width() * 4);
    return hash.result();
}

// How many pixels of the branch words' deep teal lie in the rectangle; the connectors' lighter
// teal and the steps' family colours do not count.
inline int branchWordPixels(const QImage &image, const QRect &rect)
{
    int count = 0;
    const QRect inside = rect & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() < 60 && c.green() > 90 && c.green() < 170 && c.blue() > 110 && c.blue() < 200)
                ++count;
        }
    return count;
}
