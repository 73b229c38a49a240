#pragma once
// Cell editors of the action editors' tables, in both programs: step times in seconds, page
// name and page numbers, and a servo angle in degrees. Widgets only, no editor behind them.

#include <QItemDelegate>

// Step table columns 1 (duration, 0.01 … 20 s) and 2 (wait, 0 … 20 s).
class delegate : public QItemDelegate
{
    Q_OBJECT
public:
    explicit delegate(QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

// Page table: column 1 the name, columns 2 and 3 the next and exit page (0 … 128).
class delegate1 : public QItemDelegate
{
    Q_OBJECT
public:
    explicit delegate1(QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
};

// Servo table column 2: the angle, -150 … 150 with up to two decimals.
class delegate2 : public QItemDelegate
{
    Q_OBJECT
public:
    explicit delegate2(QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
};

// The angle rule of delegate2, shared with the servo pane's angle field.
QString servoAnglePattern();
// The page-name rule of delegate1: 1 to 10 Chinese characters, or 1 to 20 ASCII letters,
// digits and underscores.
QString pageNamePattern();
