/*
 * Supplies the styles and small operand helpers the value dialogs share. Boxes and lists are read
 * so that unusable input has a defined result: 0 for a text, the old index for a list without a
 * row. The variable chooser follows the same idea, writing its two references only after
 * confirmation.
 */
#include "flow/dialogs/OperandWidgets.h"

#include "flow/core/VariableDatabase.h"
#include "flow/core/varDialog.h"
#include "flow/dialogs/DialogStyles.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QListView>

#include <cmath>

namespace flow {

QString operandBoxStyle()
{
    return QStringLiteral("QLineEdit {\n\tborder: 0px;\n\tborder-image:url(:/chengxuming-nol-140x24.png);\n}\n"
                          "QLineEdit:enabled:hover, QLineEdit:enabled:focus {\n\tborder: 0px;\n"
                          "\tborder-image:url(:/chengxuming-pre-140x24.png);\n}");
}

QString portBoxStyle()
{
    return QStringLiteral("QCheckBox{font:16px;}"
                          "QCheckBox::indicator{width:20px;height:20px;}"
                          "QCheckBox::indicator:unchecked{image:url(:/yinyongbianliang-xuankuang.png);}"
                          "QCheckBox::indicator:checked{image:url(:/dianjimada-xuanzhong-20x20.png);}"
                          "QCheckBox::indicator:disabled{image:url(:/yinyongbianliang-xuankuang-dis.png);}");
}

float boxNumber(const QLineEdit *box)
{
    // The finite check is needed besides ok, because toFloat also accepts texts such as "inf" and
    // "nan". Those give 0, as does "abc".
    bool ok = false;
    const float value = box->text().toFloat(&ok);
    return ok && std::isfinite(value) ? value : 0.0f;
}

void takeRow(const QComboBox *combo, int &index)
{
    // currentIndex is -1 when no row is selected, and that must not overwrite a stored index.
    if (combo->currentIndex() >= 0)
        index = combo->currentIndex();
}

void styleCombo(QComboBox *combo)
{
    combo->setView(new QListView(combo));
    combo->setStyleSheet(comboBoxStyleSheet());
    // The 140-pixel lists hold "Random variable 10" and its kind whole.
    QFont font = combo->font();
    font.setPixelSize(11);
    combo->setFont(font);
}

void fitCaption(QWidget *caption, const QString &text, int room, int largest)
{
    QFont font = caption->font();
    int pixels = largest;
    // Ten pixels is the floor and is taken without measuring, so a very long text may still be cut
    // off.
    for (; pixels > 10; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetrics(font).horizontalAdvance(text) <= caption->width() - room)
            break;
    }
    // The rule is appended so that it overrides an earlier font rule of equal weight. A QCheckBox
    // fitted at 14 pixels gets "QCheckBox{font:14px;}".
    caption->setStyleSheet(caption->styleSheet()
                           + QStringLiteral("%1{font:%2px;}").arg(QLatin1String(caption->metaObject()->className())).arg(pixels));
}

bool chooseVariable(int &index, int &type, bool inSubProgram)
{
    varDialog chooser(nullptr, 0, 1, kUsualVariableMask);
    chooser.setSelection(index, type, kUsualVariableMask, inSubProgram);
    // Any result but 1 returns before getSelection can write to index and type.
    if (chooser.exec() != 1)
        return false;
    chooser.getSelection(&index, &type);
    return true;
}

} // namespace flow
