#pragma once
// The tree of controller functions beside the code editors: categories of the current
// controller type, a tool tip per function and an example call that a double-click hands to
// the editor. The contents are fixed when the tree is made.

#include <QStringList>
#include <QTreeView>
#include <vector>

struct FunctionHelpEntry
{
    QString name;
    QString toolTip;
    QStringList examples;  // [0] C, [1] Python when the forms differ
};

struct FunctionHelpCategory
{
    QString name;
    std::vector<FunctionHelpEntry> entries;
};

// One parameter of a help row: a translated label (context FunctionTree, may be null), a
// second translated label joined to it, then a text that is never translated. The suffix
// "@W" and "@N" stand for the wide and the narrow port range of the current controller type.
// number replaces the parameter's running number in the tool tip ("3~n").
struct HelpParam
{
    const char *label = nullptr;
    const char *suffix = nullptr;
    const char *label2 = nullptr;
    const char *number = nullptr;
};

// Which controller types list a row of a default table.
enum class HelpPresence { All, Types4And14, NotTypes4And14, Type2, Types2And4And14 };

// One function of a help table.
struct HelpRow
{
    const char *name;
    const char *description;  // translated, context FunctionTree
    std::vector<HelpParam> params;
    const char *example;
    const char *examplePython = nullptr;  // null: the C form serves both editors
    HelpPresence presence = HelpPresence::All;
    // Examples for controller types other than 4 and 14 where they name other ports.
    const char *exampleOther = nullptr;
    const char *examplePythonOther = nullptr;
};

class FunctionTree : public QTreeView
{
    Q_OBJECT
public:
    // mode 0 for the C editor, 1 for the Python editor: which example a double-click sends.
    explicit FunctionTree(int mode, QWidget *parent = nullptr);

    const QList<FunctionHelpCategory> &categories() const { return m_categories; }
    static QString helpText(const QStringList &descriptionLines, const QStringList &parameterTexts);
    // The narrow port range of the current controller type: "(P2~P11)" for 4 and 14.
    static QString portRangeSuffix();
    static QString widePortRangeSuffix();

signals:
    void itemDoubleClicked(QString p_code);

public slots:
    void onDoubleClicked(const QModelIndex &index);

private:
    void buildCategories(QList<FunctionHelpCategory> &categories);
    static void appendRows(FunctionHelpCategory &category, const std::vector<HelpRow> &rows);

    static void addMotionEntries(FunctionHelpCategory &category);
    static void addMotionEntries7(FunctionHelpCategory &category);
    static void addMotionEntries16(FunctionHelpCategory &category);
    static void addMotionEntries19(FunctionHelpCategory &category);
    static void addMotionEntries20(FunctionHelpCategory &category);
    static void addSoundLightEntries(FunctionHelpCategory &category);
    static void addSoundLightEntries7(FunctionHelpCategory &category);
    static void addSoundLightEntries16(FunctionHelpCategory &category);
    static void addSoundLightEntries19(FunctionHelpCategory &category);
    static void addSoundLightEntries20(FunctionHelpCategory &category);
    static void addSensorEntries(FunctionHelpCategory &category);
    static void addSensorEntries7(FunctionHelpCategory &category);
    static void addSensorEntries16(FunctionHelpCategory &category);
    static void addSensorEntries19(FunctionHelpCategory &category);
    static void addSensorEntries20(FunctionHelpCategory &category);
    static void addPatrolEntries(FunctionHelpCategory &category);
    static void addPatrolEntries7(FunctionHelpCategory &category);
    static void addPatrolEntries16(FunctionHelpCategory &category);
    static void addPatrolEntries19(FunctionHelpCategory &category);
    static void addMathEntries(FunctionHelpCategory &category);
    static void addAiEntries(FunctionHelpCategory &category);
    static void addAdvancedEntries(FunctionHelpCategory &category);

    int m_mode = 0;
    QList<FunctionHelpCategory> m_categories;
};
