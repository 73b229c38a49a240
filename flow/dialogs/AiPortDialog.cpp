/*
 * Provides what the AI vision dialogs share: the panel and title, ten exclusive port boxes under a
 * prompt, and a filler for variable lists. The constructor does not make the boxes, so a derived
 * dialog calls buildPorts before showPort, which ticks one of them. Texts are translated under the
 * context the derived class passes in.
 */
#include "flow/dialogs/AiPortDialog.h"

#include "flow/core/VariableDatabase.h"
#include "flow/dialogs/DialogStyles.h"
#include "flow/dialogs/SensorDialog.h"

#include <QCheckBox>
#include <QCoreApplication>

namespace flow {

namespace {
constexpr int kFirstPort = 2;
constexpr int kPorts = 10;
} // namespace

void fillVariableCombo(QComboBox *combo, int typeFlag)
{
    combo->clear();
    for (int i = 0; i < kVariablesPerType; ++i)
        combo->addItem(QIcon(), variableDisplayName(typeFlag, i));
}

AiPortDialog::AiPortDialog(int typeId, const char *context) : superdialog(typeId), m_context(context)
{
    setObjectName(QLatin1String(context));
    setBackground(DialogBackground::Panel390);
    setWindowTitle(text(context));
}

AiPortDialog::~AiPortDialog()
{
    m_portTitle.setParent(nullptr);
}

QString AiPortDialog::text(const char *source) const
{
    return QCoreApplication::translate(m_context, source);
}

void AiPortDialog::buildPorts()
{
    for (int i = 0; i < kPorts; ++i) {
        auto *box = new QCheckBox(text("端口%1").arg(i + kFirstPort), this);
        box->setGeometry(portBoxGeometry(i));
        box->setStyleSheet(checkBoxStyleSheet());
        // The id is the port number: box 0 gets 2 and box 9 gets 11, so a checked id needs no
        // conversion.
        m_portGroup.addButton(box, i + kFirstPort);
    }
    m_portGroup.setExclusive(true);
    placePrompt(m_portTitle, this, text("选取AI视觉端口"), 16);
}

void AiPortDialog::showPort(int port)
{
    checkGroupButtonOr(&m_portGroup, port, kFirstPort);
}

} // namespace flow
