#pragma once
// Placement helpers of the in-scene popups (menus, pickers, editors).

class QGraphicsItem;
class QGraphicsView;

// Moves the item inside the visible scene area of the view (the script canvas for null),
// 5 px from the top-left and rightMargin / bottomMargin px from the other edges; the top-left
// limit wins for an item larger than the area.
void keepInsideView(QGraphicsItem *item, int rightMargin, int bottomMargin, QGraphicsView *view);
// Whether any view of the item's scene is a script canvas.
bool isInScriptsPane(QGraphicsItem *item);
