#pragma once
// The picture list from which the user chooses a controller model, with its title, restart
// note, OK, Cancel and close buttons.

#include <QList>
#include <QString>
#include <QWidget>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

// One selectable controller model.
struct ControllerEntry
{
    int type;
    QString name;      // shown under the tile
    QString iconPath;  // resource path of the tile picture
    QString caption;   // shown instead of name when not empty
};

// The selectable models, filled on first use and kept for the life of the process.
extern QList<ControllerEntry *> sControllerEntries;

class ControllerSelector : public QWidget
{
    Q_OBJECT
public:
    // Item data role holding a tile's controller type.
    static constexpr int kTypeRole = 100;

    explicit ControllerSelector(QWidget *parent = nullptr);

    // Type of the current tile; 0 when none is current.
    int currentType() const;
    // Makes the tile of that type current; unchanged when there is none.
    void setCurrentType(int type);

    QListWidget *list = nullptr;
    QPushButton *closeButton = nullptr;
    QLabel *restartNote = nullptr;

signals:
    void controllerChanged();
    void closeButtonClicked();

public slots:
    void onItemDoubleClicked(QListWidgetItem *item);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void addTiles();
};
