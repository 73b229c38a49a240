// The toolbar's file button with its menu and recent-file menu, and the download name's rule.
#include "flow/window/TQToolBar.h"

#include "flow/core/StyleSheets.h"
#include "flow/project/RecentFiles.h"

#include <QAction>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace flow {

namespace {
// Compiled once, on the first call, and shared afterwards. \A and \z tie the pattern to the whole
// text: "RizI" and the empty string match, "abcdefg" has one character too many, and "abc" with a
// trailing newline fails, which $ would have let through.
const QRegularExpression &programNameRule()
{
    static const QRegularExpression rule(QStringLiteral("\\A[a-zA-Z0-9]{0,6}\\z"));
    return rule;
}
} // namespace

const QString TQToolBar::kDefaultProgramName = QStringLiteral("RizI");

void TQToolBar::buildFileButton()
{
    // Made before the file menu, which takes it in as a submenu further down.
    m_recentMenu = new QMenu(tr("最近文档"), this);
    m_fileButton = makeButton(QStringLiteral(":/wenjian-nol.png"), QStringLiteral(":/wenjian-hover.png"),
                              QStringLiteral(":/wenjian-pre.png"), tr("文件"));
    m_fileMenu = new QMenu(this);
    m_fileMenu->addAction(tr("新建"), this, &TQToolBar::OnNew, QKeySequence(QStringLiteral("Ctrl+N")));
    m_fileMenu->addAction(tr("打开"), this, &TQToolBar::OnOpen, QKeySequence(QStringLiteral("Ctrl+O")));
    m_fileMenu->addAction(tr("保存"), this, &TQToolBar::OnSave, QKeySequence(QStringLiteral("Ctrl+S")));
    m_fileMenu->addAction(tr("另存为"), this, &TQToolBar::OnSaveAs, QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    m_fileMenu->addSeparator();
    m_fileMenu->addAction(tr("例程"), this, &TQToolBar::OnExample, QKeySequence(QStringLiteral("Ctrl+E")));
    m_fileMenu->addSeparator();
    m_fileMenu->addMenu(m_recentMenu);
    m_fileMenu->addSeparator();
    m_fileMenu->addAction(tr("关闭"), this, &TQToolBar::OnQuit, QKeySequence(QStringLiteral("Ctrl+Q")));
    m_fileMenu->setStyleSheet(kMenuStyle);
    // With setMenu the button opens the menu itself, so the recent list is brought up to date from
    // aboutToShow rather than from a click.
    m_fileButton->setMenu(m_fileMenu);
    // Another window of the user's may have changed the list since this one last did.
    connect(m_fileMenu, &QMenu::aboutToShow, this, [this] {
        recentFiles().refresh();
        OnUpdateRecentMenuSignal();
    });
    // A closed menu takes no shortcuts: the toolbar holds the commands as well.
    addActions(m_fileMenu->actions());
}

bool TQToolBar::isValidProgramName(const QString &name)
{
    return programNameRule().match(name).hasMatch();
}

void TQToolBar::OnNew()
{
    emit newFileSignal();
}

void TQToolBar::OnOpen()
{
    emit openFileSignal();
}

void TQToolBar::OnSave()
{
    emit saveSignal();
}

void TQToolBar::OnSaveAs()
{
    emit saveAsSignal();
}

void TQToolBar::OnExample()
{
    emit exampleSignal();
}

void TQToolBar::OnQuit()
{
    // window() gives the top-level widget the toolbar sits in; close() sends it a close event,
    // which it may refuse.
    if (QWidget *top = window())
        top->close();
}

void TQToolBar::OnRecentFile()
{
    // The entry shows only the file name, so the full path comes from its data. A direct call has
    // no sender and emits nothing.
    if (auto *entry = qobject_cast<QAction *>(sender()))
        emit openRecentFileSignal(entry->data().toString());
}

void TQToolBar::OnUpdateRecentMenuSignal()
{
    m_recentMenu->clear();
    const QStringList &paths = recentFiles().paths();
    // Stops at the shorter of the list and kMenuEntries; an empty list leaves an empty menu. Two
    // files of the same name in different folders look alike here but keep their own paths.
    for (int i = 0; i < paths.size() && i < RecentFiles::kMenuEntries; ++i) {
        QAction *entry = m_recentMenu->addAction(QFileInfo(paths.at(i)).fileName(), this,
                                                 &TQToolBar::OnRecentFile);
        entry->setData(paths.at(i));
    }
    m_recentMenu->setStyleSheet(kMenuStyle);
}

} // namespace flow
