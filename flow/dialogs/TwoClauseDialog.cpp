/*
 * Edits one or two condition clauses on sheets that share one place, with a tab for each and a
 * button that adds or removes the second. The flag m_b2 says whether there are two clauses, and
 * the second sheet is created and deleted to match it. showClauses loads the sheets before a run
 * and readClauses collects them afterwards. In between, the clauses live only in the sheets.
 */
#include "flow/dialogs/TwoClauseDialog.h"

#include "flow/dialogs/conditionSheet.h"

#include <QCoreApplication>

namespace flow {

namespace {

// Both sheets use this rectangle, so one has to be hidden whenever the other is to be seen. The
// tabs end at 116 + 30 = 146 and overlap its top edge by one pixel.
const QRect kSheetPlace(61, 145, 418, 306);
const char kSelectedTab[] = "border-image:url(:/tiaojianxuanzexuanzhong-66x30.png)";
const char kUnselectedTab[] = "background-color:transparent;border:0px;";

// The texts of both dialogs, translated in the context of the dialog's own class.
const char *const kTexts[] = {
    QT_TRANSLATE_NOOP("flow::ifdialog", "条件一"),     QT_TRANSLATE_NOOP("flow::ifdialog", "条件二"),
    QT_TRANSLATE_NOOP("flow::ifdialog", "增加条件"),   QT_TRANSLATE_NOOP("flow::ifdialog", "删除条件"),
    QT_TRANSLATE_NOOP("flow::whiledialog", "条件一"),  QT_TRANSLATE_NOOP("flow::whiledialog", "条件二"),
    QT_TRANSLATE_NOOP("flow::whiledialog", "增加条件"), QT_TRANSLATE_NOOP("flow::whiledialog", "删除条件"),
};

} // namespace

TwoClauseDialog::TwoClauseDialog(int typeId, const char *context, bool deletePressedPicture)
    : superdialog(typeId), m_context(context), m_deletePressedPicture(deletePressedPicture)
{
    // The table exists so that the translation tools find the texts under both contexts; nothing
    // reads it at run time, and this keeps the compiler from warning about it.
    Q_UNUSED(kTexts);
    setBackground(DialogBackground::Wide534);
    m_addCondition = new QPushButton(this);
    m_addCondition->setObjectName(QStringLiteral("addCondition"));
    m_addCondition->setGeometry(405, 101, 74, 24);
    // Push buttons in a dialog are auto-default in Qt, so without this Return could press the
    // button and add or remove a clause.
    m_addCondition->setAutoDefault(false);
    showAddLook();
    setupFrame();
    connect(okButton(), &QPushButton::clicked, this, &TwoClauseDialog::OnOK);
    connect(m_addCondition, &QPushButton::clicked, this, &TwoClauseDialog::OnCondition);

    m_sheet1 = new conditionSheet(this, false);
    m_sheet1->setObjectName(QStringLiteral("sheet1"));
    m_sheet1->setGeometry(kSheetPlace);

    m_tab1 = new QPushButton(text("条件一"), this);
    m_tab1->setObjectName(QStringLiteral("conditionTab1"));
    m_tab2 = new QPushButton(text("条件二"), this);
    m_tab2->setObjectName(QStringLiteral("conditionTab2"));
    m_tab2->hide();
    m_tab1->setGeometry(61, 116, 66, 30);
    m_tab2->setGeometry(127, 116, 66, 30);
    for (QPushButton *tab : {m_tab1, m_tab2}) {
        tab->setAutoDefault(false);
        tab->setStyleSheet(QLatin1String(kSelectedTab));
        connect(tab, &QPushButton::clicked, this, &TwoClauseDialog::OnChangeSheet);
    }
    // Comes last because it touches the tabs and the first sheet. It also corrects the tab looks,
    // which the loop above set to selected for both.
    updateSheets();
}

TwoClauseDialog::~TwoClauseDialog() = default;

// The source text has to match an entry of kTexts for the context given to the constructor;
// without a translation Qt returns the source text itself.
QString TwoClauseDialog::text(const char *source) const
{
    return QCoreApplication::translate(m_context, source);
}

void TwoClauseDialog::showAddLook()
{
    m_addCondition->setStyleSheet(QStringLiteral(
        "QPushButton{border-image:url(:/zengjiatiaojian-nol74x24.png);background:transparent;border:none;"
        "font:10px;}"
        "QPushButton:pressed{border-image:url(:/zengjiatiaojian-pre74x24.png);}"));
    m_addCondition->setText(text("增加条件"));
}

void TwoClauseDialog::showDeleteLook()
{
    QString style = QStringLiteral("QPushButton{border-image:url(:/shanchutiaojian-nol74x24.png);"
                                   "background:transparent;border:none;color:rgb(255,255,255);font:10px;}");
    if (m_deletePressedPicture)
        style += QStringLiteral("QPushButton:pressed{border-image:url(:/shanchutiaojian-pre74x24.png);}");
    m_addCondition->setStyleSheet(style);
    m_addCondition->setText(text("删除条件"));
}

// A fresh second sheet holds the default clause and offers what the first one offers.
void TwoClauseDialog::makeSecondSheet()
{
    // The dialog is the parent and deletes the sheet with itself, unless removing the clause
    // deletes it earlier.
    m_sheet2 = new conditionSheet(this, true);
    m_sheet2->setObjectName(QStringLiteral("sheet2"));
    m_sheet2->setGeometry(kSheetPlace);
    m_sheet2->setInSubProgram(m_sheet1->inSubProgram());
}

// Brings sheets, tabs and button into line with m_b2 and puts the first clause in front. An
// existing second sheet is kept with its contents. Deleting a null sheet does nothing, so the
// one-clause branch can be run repeatedly.
void TwoClauseDialog::updateSheets()
{
    if (m_b2) {
        if (!m_sheet2)
            makeSecondSheet();
        m_sheet2->hide();
        m_tab2->show();
        showDeleteLook();
        m_tab2->setStyleSheet(QLatin1String(kUnselectedTab));
    } else {
        delete m_sheet2;
        m_sheet2 = nullptr;
        m_tab2->hide();
        showAddLook();
    }
    m_sheet1->show();
    m_tab1->setStyleSheet(QLatin1String(kSelectedTab));
}

// Adding a clause opens the new sheet at once, whereas updateSheets shows the first. Removing it
// destroys its contents, so adding one again starts from the default clause.
void TwoClauseDialog::OnCondition()
{
    m_b2 = !m_b2;
    if (!m_b2) {
        showAddLook();
        delete m_sheet2;
        // The pointer must be cleared, because the other methods take a non-null m_sheet2 as a
        // living sheet.
        m_sheet2 = nullptr;
        m_sheet1->show();
        m_tab1->setStyleSheet(QLatin1String(kSelectedTab));
        m_tab2->setStyleSheet(QLatin1String(kUnselectedTab));
        m_tab2->hide();
        return;
    }
    showDeleteLook();
    if (!m_sheet2)
        makeSecondSheet();
    m_sheet1->hide();
    m_sheet2->show();
    m_tab1->setStyleSheet(QLatin1String(kUnselectedTab));
    m_tab2->setStyleSheet(QLatin1String(kSelectedTab));
    m_tab2->show();
}

void TwoClauseDialog::OnChangeSheet()
{
    // Both tabs share this slot, and sender tells them apart. It is null when the slot is called
    // directly, which selects the first sheet.
    const bool second = sender() == m_tab2;
    if (second) {
        if (m_sheet2) {
            m_sheet2->show();
            m_sheet2->raise();
        }
        m_sheet1->hide();
    } else {
        if (m_sheet2)
            m_sheet2->hide();
        m_sheet1->show();
    }
    m_tab1->setStyleSheet(QLatin1String(second ? kUnselectedTab : kSelectedTab));
    m_tab2->setStyleSheet(QLatin1String(second ? kSelectedTab : kUnselectedTab));
}

void TwoClauseDialog::OnOK()
{
    // Nothing is copied here: the sheets keep the clauses until readClauses is called.
    accept();
}

void TwoClauseDialog::showClauses(const conditionData &first, const conditionData &second,
                                  bool twoClauses, bool inSubProgram)
{
    m_sheet1->setConditionData(first);
    m_b2 = twoClauses;
    setInSubProgram(inSubProgram);
    // Must precede updateSheets, since a newly made second sheet copies this setting from the
    // first.
    m_sheet1->setInSubProgram(inSubProgram);
    updateSheets();
    // Only now is it settled whether a second sheet exists. One kept from an earlier run still has
    // the old setting, so it is set here too. With a single clause the second argument is ignored.
    if (m_sheet2) {
        m_sheet2->setInSubProgram(inSubProgram);
        m_sheet2->setConditionData(second);
    }
}

// With one clause *second is left as the caller had it, so twoClauses has to be looked at before
// using it.
void TwoClauseDialog::readClauses(conditionData *first, conditionData *second, bool *twoClauses)
{
    *first = m_sheet1->getConditionData();
    if (m_sheet2)
        *second = m_sheet2->getConditionData();
    *twoClauses = m_b2;
}

} // namespace flow
