#pragma once
// File work of the tools dialog's picture tools: block picture names that every file system
// takes, conversion of image files to another format, and SVG drawings rendered at a scale.

#include <QString>
#include <QStringList>

namespace picturefiles {

// The opcode with ":" "/" "\" "*" "|" "<" ">" replaced by "_1" … "_7".
QString safeFileName(const QString &name);

// The path with its suffix (after the last dot) replaced by the format name.
QString withFormatSuffix(const QString &path, const QString &format);

// Writes the image file in the format beside it; false, and nothing written, for a file that
// does not load or whose suffix is no readable format.
bool convertImage(const QString &path, const QString &format, const QStringList &readableFormats);

// Renders the drawing at scale × its view box onto transparent pixels and writes it in the
// format beside it; false when the file is no drawing or the picture cannot be written.
bool convertSvg(const QString &path, const QString &format, int scale);

} // namespace picturefiles
