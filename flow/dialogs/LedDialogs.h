#pragma once
// The dialogs of the LED matrix steps: switching the emoticon or one matrix off, an emoticon
// on both eyes, and a symbol or a drawn picture on one matrix. Their OK button accepts at once;
// Return changes nothing.

#include "flow/dialogs/superdialog.h"

#include <QComboBox>
#include <QLabel>
#include <QList>
#include <QPushButton>
#include <QStringList>

namespace flow {

class LedMatrixEditor;
class LedSymbolPicker;

// The twelve emoticon names, emoticon k at k - 1, translated when first filled.
// The emoticons the controller draws, numbered from 1.
constexpr int kLedEmoticonCount = 12;
const QStringList &ledEmoticonNames();
void initLedEmoticonNames();

// The port choices 2 to 11 of the eye dialogs: "端口2" to "端口11".
QStringList eyePortNames();

// A free 8x8 picture: the editor alone, its empty dots see-through; the step reads the rows
// from the editor's drawer once OK was pressed.
class screenDialog : public superdialog
{
    Q_OBJECT
public:
    explicit screenDialog(int typeId);
    void setParam(const QString &rows);
    LedMatrixEditor *editor() { return m_editor; }

public slots:
    void OnOK() override;

private:
    LedMatrixEditor *m_editor;
};

class LedCloseDialog : public superdialog
{
    Q_OBJECT
public:
    explicit LedCloseDialog(int typeId);
    // type 1 switches the emoticon off (both eyes), 2 one matrix; ports are numbers 2 to 11.
    void setParam(int type, int leftPort, int rightPort);
    void getParam(int *type, int *leftPort, int *rightPort) const;

public slots:
    void OnOK() override;
    void onCloseTypeCurrentIndexChanged(int index);

private:
    QComboBox *m_closeType;
    QLabel *m_leftLabel;
    QLabel *m_rightLabel;
    QComboBox *m_right;
    QComboBox *m_left;
};

class LedEmoticonDialog : public superdialog
{
    Q_OBJECT
public:
    explicit LedEmoticonDialog(int typeId);
    // The emoticon 1 to 12 and the eye ports as positions 0 to 9 (port 2 to 11).
    void setParam(int emoticon, int leftIndex, int rightIndex);
    void getParam(int *emoticon, int *leftIndex, int *rightIndex) const;

public slots:
    void OnOK() override;

private:
    QComboBox *m_emoticon;
    QComboBox *m_left;
    QComboBox *m_right;
};

// The symbol page: the picker between two scroll buttons, and the port.
class SymbolSheet : public QWidget
{
    Q_OBJECT
public:
    explicit SymbolSheet(QWidget *parent);
    LedSymbolPicker *picker() { return m_picker; }
    QComboBox *portCombo() { return m_port; }

public slots:
    void onLeftButtonClicked();
    void onRightButtonClicked();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    LedSymbolPicker *m_picker;
    QPushButton *m_leftButton;
    QPushButton *m_rightButton;
    QLabel *m_portLabel;
    QComboBox *m_port;
};

// The custom page: the 8x8 editor and the port.
class LedCustomSheet : public QWidget
{
    Q_OBJECT
public:
    explicit LedCustomSheet(QWidget *parent);
    LedMatrixEditor *editor() { return m_editor; }
    QComboBox *portCombo() { return m_port; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    LedMatrixEditor *m_editor;
    QLabel *m_portLabel;
    QComboBox *m_port;
};

class LedSymbolDialog : public superdialog
{
    Q_OBJECT
public:
    explicit LedSymbolDialog(int typeId);
    // type 1 shows the symbol page with the symbol, any other the custom page with the rows.
    void setParam(int type, int symbol, const QString &rows, int port);
    // The page shown gives the type and its port; the symbol page gives the symbol and
    // leaves rows alone, the custom page gives the rows and leaves the symbol alone.
    void getParam(int *type, int *symbol, QString *rows, int *port) const;

    int currentPage() const { return m_page; }
    SymbolSheet *symbolSheet() { return m_symbolSheet; }
    LedCustomSheet *customSheet() { return m_customSheet; }
    const QList<QPushButton *> &pageButtons() const { return m_pageButtons; }

public slots:
    void OnOK() override;
    void onSheetButtonClicked();

private:
    void showPage(int index);
    void highlightPageButton(int index);

    QList<QPushButton *> m_pageButtons;
    SymbolSheet *m_symbolSheet;
    LedCustomSheet *m_customSheet;
    int m_page = 1;
};

} // namespace flow
