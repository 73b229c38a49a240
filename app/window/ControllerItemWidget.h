#pragma once
// The visible content of one controller tile: the model's picture with its name beneath.

#include <QString>
#include <QWidget>

class QLabel;

namespace controllerselector {

class ItemWidget : public QWidget
{
public:
    ItemWidget(int type, const QString &name, const QString &iconPath, const QString &caption,
               QWidget *parent);

    int type;
    QString name;
    QString iconPath;
    QString caption;
    QLabel *label = nullptr;
};

} // namespace controllerselector
