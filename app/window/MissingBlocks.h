#pragma once
// The blocks of the open project that a controller does not have (ControllerBlocks): named by
// the switch before it carries the project over, and by Download instead of the linker's
// words about functions the controller's runtime lacks.

#include <QCoreApplication>
#include <QList>
#include <QStringList>

class KVBlockBase;
class QWidget;

class MissingBlocks
{
    Q_DECLARE_TR_FUNCTIONS(MissingBlocks)
public:
    // The palette names of the kinds of block in the scripts that the controller of the type
    // lacks, each once.
    static QStringList names(const QList<KVBlockBase *> &scripts, int type);
    // Asks, naming them, whether to switch to the type all the same; false: the user goes
    // back (also the answer of Escape).
    static bool confirmSwitch(QWidget *parent, int type, const QStringList &names);
    // Before a build: when the scripts hold blocks the type lacks, says which and returns
    // false; nothing is built then.
    static bool buildable(QWidget *parent, const QList<KVBlockBase *> &scripts, int type);
};
