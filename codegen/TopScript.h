#pragma once
// One top-level script of the canvas as the generators take it: the scene position of its
// top block and its block JSON stack (top block first). The canvas builds these from its
// blocks (position and BlockJson::toJsonArray), so the generators need no block items.

#include <QJsonArray>
#include <QList>
#include <QPointF>
#include <QString>

namespace code_gen {

struct TopScript {
    QPointF position;
    QJsonArray stack;

    // The opcode of the top block; empty for an empty or malformed stack.
    QString opcode() const
    {
        const QJsonArray top = stack.isEmpty() ? QJsonArray() : stack.at(0).toArray();
        return top.isEmpty() ? QString() : top.at(0).toString();
    }
};

using TopScriptList = QList<TopScript>;

}  // namespace code_gen
