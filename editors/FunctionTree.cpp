/*
 * Builds a read-only two-level tree, categories above functions, for the controller type held by
 * CommonHelper. The constructor first has buildCategories choose the fill functions for that type,
 * then copies the collected entries into a QStandardItemModel, with the tool tip and one example
 * on each leaf. Rows given to appendRows are filtered by type and turned into entries on the way.
 * A double-click on a leaf emits its stored example. The type is read while the tree is being
 * built, so a later change of type leaves an existing tree as it was.
 */
#include "editors/FunctionTree.h"
#include "app/core/CommonHelper.h"

#include <QCoreApplication>
#include <QStandardItemModel>

namespace {

bool isType4Or14()
{
    const int t = CommonHelper::instance()->type;
    return t == 4 || t == 14;
}

// A value outside the listed cases falls through to false, so a new HelpPresence needs its own
// case or its rows stay hidden.
bool present(HelpPresence presence)
{
    const int t = CommonHelper::instance()->type;
    switch (presence) {
    case HelpPresence::All: return true;
    case HelpPresence::Types4And14: return t == 4 || t == 14;
    case HelpPresence::NotTypes4And14: return t != 4 && t != 14;
    case HelpPresence::Type2: return t == 2;
    case HelpPresence::Types2And4And14: return t == 2 || t == 4 || t == 14;
    }
    return false;
}

QString translated(const char *text)
{
    // The context must equal the class name, so that these texts share a translation context with
    // the tr() calls in the members.
    return text ? QCoreApplication::translate("FunctionTree", text) : QString();
}

QString parameterText(const HelpParam &p)
{
    QString text = translated(p.label) + translated(p.label2);
    if (p.suffix) {
        // A marker counts only when it is the whole suffix; text that merely contains "@W" is
        // appended as it stands.
        const QLatin1String suffix(p.suffix);
        if (suffix == QLatin1String("@W"))
            text += FunctionTree::widePortRangeSuffix();
        else if (suffix == QLatin1String("@N"))
            text += FunctionTree::portRangeSuffix();
        else
            text += QString::fromUtf8(p.suffix);
    }
    return text;
}

} // namespace

FunctionTree::FunctionTree(int mode, QWidget *parent) : QTreeView(parent), m_mode(mode)
{
    buildCategories(m_categories);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    QFont f;
    f.setPixelSize(18);
    setFont(f);
    auto *model = new QStandardItemModel(this);
    for (const FunctionHelpCategory &category : m_categories) {
        auto *item = new QStandardItem(category.name);
        QList<QStandardItem *> children;
        for (const FunctionHelpEntry &entry : category.entries) {
            auto *child = new QStandardItem(entry.name);
            child->setToolTip(entry.toolTip);
            // With mode 1 and only one example, 1 < 1 fails and the C form is used; value(0) also
            // yields an empty string for an empty list.
            const QString example = m_mode < entry.examples.size() ? entry.examples.at(m_mode) : entry.examples.value(0);
            child->setData(example, Qt::UserRole);
            children << child;
        }
        item->appendRows(children);
        model->appendRow(item);
    }
    // The view doesn't take ownership of a model set here; the parent given at construction frees
    // it.
    setModel(model);
    setHeaderHidden(true);
    connect(this, &QTreeView::doubleClicked, this, &FunctionTree::onDoubleClicked);
}

void FunctionTree::onDoubleClicked(const QModelIndex &index)
{
    auto *m = qobject_cast<QStandardItemModel *>(model());
    if (!m)
        return;
    QStandardItem *item = m->itemFromIndex(index);
    // The parent test keeps out categories, even one without entries, which has no children
    // either.
    if (item && !item->hasChildren() && item->parent())
        emit itemDoubleClicked(item->data(Qt::UserRole).toString());
}

// One description "X" with parameters "a" and "b" gives an empty line, then "X", "参数1 : a" and
// "参数2 : b", each ended by a newline.
QString FunctionTree::helpText(const QStringList &descriptionLines, const QStringList &parameterTexts)
{
    QString text = QStringLiteral("\n");
    for (const QString &line : descriptionLines)
        text += line + QLatin1Char('\n');
    for (int i = 0; i < parameterTexts.size(); ++i)
        text += QStringLiteral("%1%2").arg(tr("参数")).arg(i + 1) + QStringLiteral(" : ") + parameterTexts.at(i)
            + QLatin1Char('\n');
    return text;
}

QString FunctionTree::portRangeSuffix()
{
    return isType4Or14() ? QStringLiteral("(P2~P11)") : QStringLiteral("(P1~P4)");
}

QString FunctionTree::widePortRangeSuffix()
{
    return isType4Or14() ? QStringLiteral("(P1~P12)") : QStringLiteral("(P1~P5)");
}

void FunctionTree::appendRows(FunctionHelpCategory &category, const std::vector<HelpRow> &rows)
{
    const bool wide = isType4Or14();
    for (const HelpRow &row : rows) {
        if (!present(row.presence))
            continue;
        FunctionHelpEntry entry;
        entry.name = QString::fromLatin1(row.name);
        // A composed tool tip numbers a parameter by its own label ("3~n"); otherwise the
        // standard form applies.
        bool composed = false;
        QStringList params;
        // A single parameter with its own number switches the whole tool tip to the composed form.
        for (const HelpParam &p : row.params) {
            params << parameterText(p);
            composed = composed || p.number;
        }
        if (!composed) {
            entry.toolTip = helpText({translated(row.description)}, params);
        } else {
            QString text = QStringLiteral("\n") + translated(row.description) + QLatin1Char('\n');
            for (int i = 0; i < int(row.params.size()); ++i) {
                const HelpParam &p = row.params.at(size_t(i));
                // Parameters without a label keep their position: if only the third has "3~n", the
                // numbers read 1, 2, 3~n.
                const QString number = p.number ? QString::fromLatin1(p.number) : QString::number(i + 1);
                text += tr("参数") + number + QStringLiteral(" : ") + params.at(i) + QLatin1Char('\n');
            }
            entry.toolTip = text;
        }
        const char *c = (!wide && row.exampleOther) ? row.exampleOther : row.example;
        entry.examples << QString::fromLatin1(c);
        const char *py = (!wide && row.examplePythonOther) ? row.examplePythonOther : row.examplePython;
        // The C form must go in first, because the constructor uses the mode as index into this
        // list.
        if (py)
            entry.examples << QString::fromLatin1(py);
        category.entries.push_back(entry);
    }
}

void FunctionTree::buildCategories(QList<FunctionHelpCategory> &categories)
{
    const int t = CommonHelper::instance()->type;
    using Fill = void (*)(FunctionHelpCategory &);
    struct Choice
    {
        // The braced lists passed to pick fill these by position, so a reordering here must be
        // repeated in every list.
        Fill type7, type16, type19, type20, other;
    };
    const auto pick = [t](const Choice &c) -> Fill {
        switch (t) {
        case 7: return c.type7;
        case 16: return c.type16;
        case 19: return c.type19;
        case 20: return c.type20;
        default: return c.other;
        }
    };
    const auto add = [&categories](const QString &name, Fill fill) {
        FunctionHelpCategory category;
        category.name = name;
        // A null fill still adds the category, just without entries.
        if (fill)
            fill(category);
        categories << category;
    };
    add(tr("运动"), pick({addMotionEntries7, addMotionEntries16, addMotionEntries19, addMotionEntries20, addMotionEntries}));
    add(tr("声光"), pick({addSoundLightEntries7, addSoundLightEntries16, addSoundLightEntries19, addSoundLightEntries20,
                        addSoundLightEntries}));
    add(tr("传感器"), pick({addSensorEntries7, addSensorEntries16, addSensorEntries19, addSensorEntries20, addSensorEntries}));
    add(tr("数学"), addMathEntries);
    if (t == 2 || t == 4 || t == 14)
        add(QStringLiteral("AI"), addAiEntries);
    // Type 20 never gets here, so the nullptr in its slot is not picked.
    if (t != 20)
        add(tr("巡线"), pick({addPatrolEntries7, addPatrolEntries16, addPatrolEntries19, nullptr, addPatrolEntries}));
    if (t == 4 || t == 14)
        add(tr("高级"), addAdvancedEntries);
}
