#pragma once
// The flowchart IDE's one top-level window.

#include <QMainWindow>
#include <QString>

class QStatusBar;

namespace flow {

class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    // The kinds of file openFile tells apart by the last letters of the name.
    enum class FileKind { None, Project, CSource, PythonSource };

    MainWindow();
    ~MainWindow() override;

    // "kqf" a project, "kqc" a C source, "kqpy" a Python source (case-sensitive, no dot
    // needed); any other name is left alone. Returns the kind it took the name for.
    FileKind openFile(const QString &path);
    static FileKind fileKind(const QString &path);

    QString fileName() const { return m_fileName; }

signals:
    // A project named to open; the project reader takes it from here.
    void projectFileRequested(const QString &path);

private:
    void setupForm();

    QString m_fileName;
};

// The one main window while it exists.
extern MainWindow *mainWindowInstance;

} // namespace flow
