#pragma once

#include <QByteArray>
#include <QWidget>

namespace actions {

class ActionModel;

// The one face the main window sees of an action editor: it loads and saves the project's
// action file through it, clears it for a new project, asks whether it holds changes and
// listens to its file and download buttons.
class EditorBase : public QWidget
{
    Q_OBJECT
public:
    explicit EditorBase(QWidget *parent = nullptr);

    ActionModel *model() const { return m_model; }

    virtual void loadActions(const QByteArray &json) = 0;
    virtual void saveActions(QByteArray &out) = 0;
    virtual void clearActions() = 0;
    virtual bool isModified() = 0;

signals:
    void fileNew();
    void fileOpen();
    void fileSave();
    void fileSaveAs();
    void download();
    void dataChanged();

private:
    ActionModel *m_model;
};

} // namespace actions
