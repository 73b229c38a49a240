#pragma once
// What the step classes draw on and beside their pictures, in the item's coordinates; W and H
// are the picture's size, divisions truncate.

#include <QRectF>
#include <QString>

class QPainter;

namespace flow {

// The name in white, centred right of the 40-pixel icon and vertically; a name too wide for
// that part is written smaller, down to 8 pixels, and clipped to it.
void paintCentredName(QPainter *painter, int W, int H, const QString &name, int pixelSize);

// A badge picture at the bottom of the area right of the icon, 4 pixels above the lower
// edge, with the text on it in 10-pixel black.
void paintBadge(QPainter *painter, int W, int H, const QString &badgePath, const QString &text);

// "//" and the comment in 10-pixel green, 2 pixels right of the picture; nothing when empty.
void paintComment(QPainter *painter, int W, int H, const QString &comment);
// Where paintComment draws, with a margin for the glyphs' overhang; empty without a comment.
QRectF commentRect(int W, int H, const QString &comment);

// The colour of a comment beside a step.
constexpr int kCommentRgb[3] = {50, 177, 108};

} // namespace flow
