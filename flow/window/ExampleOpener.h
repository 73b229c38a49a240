#pragma once
// The file menu's examples: the open dialog starts in the examples folder installed beside
// the program, and the chosen chart opens as a new untitled copy, so that Save asks for a name
// and the example itself is never written over.

#include <QObject>
#include <QString>

class QWidget;

namespace flow {

class ProjectFiles;

class ExampleOpener : public QObject
{
    Q_OBJECT
public:
    ExampleOpener(QWidget *window, ProjectFiles *files);

public slots:
    void OnExample();

private:
    QWidget *m_window;
    ProjectFiles *m_files;
};

} // namespace flow
