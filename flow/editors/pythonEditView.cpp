/*
 * Builds the Python editing window out of a call tree, a code editor and a message pane, and takes
 * the text from there to a built program. OnDownload stores the program name and gives the text to
 * a pythonToC, which works asynchronously and answers through endSignal. OnPyToCResult then either
 * shows the error text or hands the C to the host for building, so downloadName and the translator
 * carry the state between the two slots. The call tree is filled from a static table, and a
 * double-click copies a row's example to the cursor.
 */
#include "flow/editors/pythonEditView.h"
#include "flow/core/CommonHelper.h"
#include "flow/core/Constants.h"
#include "flow/editors/CodeEditorHost.h"
#include "flow/editors/codeedittoolbar.h"
#include "flow/editors/pythonToC.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTextBrowser>
#include <QTreeView>

#include <Qsci/qsciapis.h>
#include <Qsci/qscilexerpython.h>
#include <Qsci/qsciscintilla.h>

namespace flow {

// Static, so it is shared by every pythonEditView: OnDownload writes it before the check starts
// and OnPyToCResult reads it when the check has ended.
QString pythonEditView::downloadName;

namespace {

struct ApiCategory
{
    const char *name;
    QList<ApiEntry> entries;
};

// The Volturn calls of the tree, one row per entry: name, description, the example inserted.
const QList<ApiCategory> &apiCategories()
{
    // Built at the first call and handed out by reference afterwards. QT_TRANSLATE_NOOP only marks
    // a string for the translation files; initApiTree passes it to tr() later. The context written
    // here must match the one tr() uses, the class name with its namespace, or the lookup finds
    // nothing and the source text is shown.
    static const QList<ApiCategory> kCategories{
        {QT_TRANSLATE_NOOP("flow::pythonEditView", "动作"),
         {
             {"Volturn.reverse_motor", QT_TRANSLATE_NOOP("flow::pythonEditView", "使对应端口的电机反转"), "Volturn.reverse_motor(1)"},
             {"Volturn.set_motor", QT_TRANSLATE_NOOP("flow::pythonEditView", "控制电机转动，功率范围为-100~100（亦可通过变量控制）。高级模块可控制电机转动时间或者移动距离（1600表示电机转动约360°）"), "Volturn.set_motor(1,80)"},
             {"Volturn.Print", QT_TRANSLATE_NOOP("flow::pythonEditView", "将对应字符或变量显示到屏幕上"), "Volturn.Printf(,,,,,,,,)"},
             {"Volturn.setDO", QT_TRANSLATE_NOOP("flow::pythonEditView", "控制对应（可多选）端口的值"), "Volturn.setDO(0, 0)"},
             {"Volturn.PlaySpeech", QT_TRANSLATE_NOOP("flow::pythonEditView", "播放对应编号的语音"), "Volturn.PlaySpeech(1)"},
             {"Volturn.set_disp_normal", QT_TRANSLATE_NOOP("flow::pythonEditView", "设置显示屏的显示方式"), "Volturn.set_disp_normal(2, 0)"},
             {"Volturn.Set_Rgb_Color", QT_TRANSLATE_NOOP("flow::pythonEditView", "控制RGB灯的颜色显示"), "Volturn.Set_Rgb_Color(2,0,0,0)"},
             {"Volturn.disp_emoji", QT_TRANSLATE_NOOP("flow::pythonEditView", "控制RGB灯的颜色显示"), "Volturn.disp_emoji(2,3,1)"},
             {"Volturn.disp_symble", QT_TRANSLATE_NOOP("flow::pythonEditView", "在点阵屏上显示对应的符号"), "Volturn.disp_symble(2,0)"},
             {"Volturn.disp_custom", QT_TRANSLATE_NOOP("flow::pythonEditView", "在点阵屏上显示自定义图案"), "Volturn.disp_custom()"},
             {"Volturn.read_number", QT_TRANSLATE_NOOP("flow::pythonEditView", "在数码管上显示数字"), "Volturn.read_number(0)"},
             {"Volturn.servo_ctrl", QT_TRANSLATE_NOOP("flow::pythonEditView", "选择某一舵机或者所有舵机，以一定的速度（0~100）转到指定角度（-150°~150°）"), "Volturn.servo_ctrl(1, 716, 512, 0)"},
             {"Volturn.play_page", QT_TRANSLATE_NOOP("flow::pythonEditView", "播放对应的动作页"), "Volturn.play_page(1)"},
             {"Volturn.quit_page", QT_TRANSLATE_NOOP("flow::pythonEditView", "退出当前动作页播放"), "Volturn.quit_page()"},
             {"Volturn.stop_page", QT_TRANSLATE_NOOP("flow::pythonEditView", "暂停当前动作页播放"), "Volturn.stop_page()"},
         }},
        {QT_TRANSLATE_NOOP("flow::pythonEditView", "传感器"),
         {
             {"Volturn.TQ_AI", QT_TRANSLATE_NOOP("flow::pythonEditView", "检测对应端口上传感器的值"), "Volturn.TQ_AI(1)"},
             {"Volturn.switch_state", QT_TRANSLATE_NOOP("flow::pythonEditView", "读取对应端口上开关的状态"), "swi_1 = Volturn.switch_state(1)"},
             {"Volturn.get_temperature", QT_TRANSLATE_NOOP("flow::pythonEditView", "读取对应端口上的温度"), "temper_1 = Volturn.get_temperature(2)"},
             {"Volturn.get_humidity", QT_TRANSLATE_NOOP("flow::pythonEditView", "读取对应端口上的湿度"), "hum_1 = Volturn.get_humidity(2)"},
             {"Volturn.get_ultra_distance", QT_TRANSLATE_NOOP("flow::pythonEditView", "读取对应端口上超声波测得的距离"), "ult_1 = Volturn.get_ultra_distance(2)"},
             {"Volturn.get_Gray", QT_TRANSLATE_NOOP("flow::pythonEditView", "读取五路灰度传感器对应通道的值"), "gray5_1 = Volturn.get_Gray(1)"},
             {"Volturn.button_state", QT_TRANSLATE_NOOP("flow::pythonEditView", "读取控制器按键的状态"), "button_1 = Volturn.button_state(1)"},
             {"Volturn.seconds", QT_TRANSLATE_NOOP("flow::pythonEditView", "读取计时器的秒数"), "time_1 = Volturn.seconds()"},
             {"Volturn.reset_time", QT_TRANSLATE_NOOP("flow::pythonEditView", "将计时器清零"), "Volturn.reset_time()"},
             {"Volturn.record_voice", QT_TRANSLATE_NOOP("flow::pythonEditView", "录制一段语音"), "Volturn.record_voice(1, 0)"},
         }},
        {QT_TRANSLATE_NOOP("flow::pythonEditView", "运算"),
         {
             {"Volturn.rng", QT_TRANSLATE_NOOP("flow::pythonEditView", "定义随机数变量。参数为随机数产生区间，取值范围0~99999。不对应执行器实物"), "ran_1 = Volturn.rng(0, 99)"},
         }},
        {QT_TRANSLATE_NOOP("flow::pythonEditView", "高级"),
         {
             {"Volturn.TQ_AI", QT_TRANSLATE_NOOP("flow::pythonEditView", "检测对应端口上传感器的值"), "Volturn.TQ_AI(1)"},
             {"Volturn.setDO", QT_TRANSLATE_NOOP("flow::pythonEditView", "控制对应（可多选）数字执行器的开与关。所有开关量执行器都可用此模块替代"), "Volturn.setDO(0, 0)"},
             {"Volturn.ReadEEPROM", QT_TRANSLATE_NOOP("flow::pythonEditView", "读取EEPROM对应地址的值"), "eeprom_1 = Volturn.ReadEEPROM(0)"},
             {"Volturn.WriteEEPROM", QT_TRANSLATE_NOOP("flow::pythonEditView", "将值写入EEPROM对应地址"), "Volturn.WriteEEPROM(0, 0)"},
             {"Volturn.get_image", QT_TRANSLATE_NOOP("flow::pythonEditView", "读取图像识别的结果"), "image_1 = Volturn.get_image(2)"},
             {"Volturn.get_voice", QT_TRANSLATE_NOOP("flow::pythonEditView", "读取语音识别的结果"), "voice_1 = Volturn.get_voice()"},
             {"Volturn.read_servo_angle", QT_TRANSLATE_NOOP("flow::pythonEditView", "读取对应舵机的角度"), "angle_1 = Volturn.read_servo_angle(1)"},
             {"Volturn.servo_id_change", QT_TRANSLATE_NOOP("flow::pythonEditView", "修改舵机的编号"), "Volturn.servo_id_change(1, 2)"},
             {"Volturn.get_bt_remote_control", QT_TRANSLATE_NOOP("flow::pythonEditView", "将对应遥控器（安卓手机端）按键数值赋值到遥控器变量上，还可选择条件循环和条件判断两种形式。具体用法参见“Nerivo1遥控器APP（安卓）”"), "ctrl_1 = Volturn.get_bt_remote_control()"},
         }},
        {QT_TRANSLATE_NOOP("flow::pythonEditView", "巡线"),
         {
             {"Volturn.patr_init", QT_TRANSLATE_NOOP("flow::pythonEditView", "设置巡线的电机、功率和灰度传感器"), "Volturn.patr_init(100, -100, 1, 2, 1, 2, 3, 4, 5, 0)"},
             {"Volturn.patr_environmental_acquiment", QT_TRANSLATE_NOOP("flow::pythonEditView", "采集巡线场地黑线和白底的灰度值"), "Volturn.patr_environmental_acquiment()"},
             {"Volturn.patr_road", QT_TRANSLATE_NOOP("flow::pythonEditView", "沿黑线巡线到对应的路口"), "Volturn.patr_road(1, 60, 0)"},
             {"Volturn.patr_time", QT_TRANSLATE_NOOP("flow::pythonEditView", "沿黑线巡线一段时间"), "Volturn.patr_time(60, 0.5)"},
             {"Volturn.Zx", QT_TRANSLATE_NOOP("flow::pythonEditView", "以一定的速度沿黑线巡线"), "Volturn.Zx(60, 1)"},
             {"Volturn.patr_turn", QT_TRANSLATE_NOOP("flow::pythonEditView", "在路口转向"), "Volturn.patr_turn(1, 0, 0)"},
             {"Volturn.patr_motor", QT_TRANSLATE_NOOP("flow::pythonEditView", "停止两个巡线电机"), "Volturn.patr_motor()"},
             {"Volturn.patr_button", QT_TRANSLATE_NOOP("flow::pythonEditView", "等待按下确认键后继续"), "Volturn.patr_button()"},
         }},
    };
    return kCategories;
}

} // namespace

pythonEditView::pythonEditView(QWidget *parent) : SourceEditorWindow(parent, 1, QStringLiteral("files (*.kqpy)"))
{
    setObjectName(QStringLiteral("pythonEditView"));
    initEditor();
    initApiTree();
    outputPane = new QTextBrowser;
    outputPane->setObjectName(QStringLiteral("outputPane"));
    outputPane->setReadOnly(true);
    codeSplitter->addWidget(apiTree);
    codeSplitter->addWidget(editor);
    mainSplitter->addWidget(codeSplitter);
    mainSplitter->addWidget(outputPane);
    // Stretch factors address widgets by index, so they can be set only after the widgets are
    // added. Tree and editor share extra width 2 to 9, the code area and the message pane share
    // theirs 9 to 2.
    codeSplitter->setStretchFactor(0, 2);
    codeSplitter->setStretchFactor(1, 9);
    mainSplitter->setStretchFactor(0, 9);
    mainSplitter->setStretchFactor(1, 2);
    connectToolBar();
    // Without a file the title names the text "untitled.txt" from the start, as after New.
    setWindowTitle(titleFor(QString()));
    placeParts();
}

// The translator is created without a parent, so the window deletes it itself; its destructor ends
// a check that is still running. Before the first download the pointer is null and the delete does
// nothing.
pythonEditView::~pythonEditView()
{
    delete translator;
}

void pythonEditView::initEditor()
{
    // The lexer belongs to the editor and the word list to the lexer, so the editor's destruction
    // frees both.
    auto *lexer = new QsciLexerPython(editor);
    editor->setLexer(lexer);
    editor->setMarginType(0, QsciScintilla::SymbolMargin);
    // Turns margin 0 from the symbol margin set above into one for line numbers, so it has to
    // follow setMarginType.
    editor->setMarginLineNumbers(0, true);
    editor->setMarginWidth(0, 25);
    editor->setMarginSensitivity(0, true);
    editor->setTabIndents(true);
    editor->setAutoIndent(true);
    editor->setTabWidth(4);
    // Python refuses a block indented with tabs after one indented with blanks: the editor
    // indents with four blanks, as pupils' files and the examples are.
    editor->setIndentationsUseTabs(false);
    editor->setIndentationWidth(4);
    editor->setIndentationGuides(true);
    editor->setFolding(QsciScintilla::BoxedTreeFoldStyle, 2);
    lexer->setColor(QColor(QStringLiteral("#5ba6ff")), QsciLexerPython::Keyword);
    lexer->setColor(QColor(QStringLiteral("#ff9668")), QsciLexerPython::Number);
    // Constructing the list with the lexer also installs it there; load only reads the raw words,
    // and prepare makes them usable for completion.
    auto *apis = new QsciAPIs(lexer);
    // The word list is optional: without it the editor completes from the text's own words.
    if (apis->load(QCoreApplication::applicationDirPath() + QStringLiteral("/keywords2")))
        apis->prepare();
    // AcsAll draws on the word list as well as on the document, and the threshold of 1 opens the
    // list after the first typed character.
    editor->setAutoCompletionSource(QsciScintilla::AcsAll);
    editor->setAutoCompletionCaseSensitivity(true);
    editor->setAutoCompletionThreshold(1);
    editor->setUtf8(true);
    openFirstUndoAction();
}

void pythonEditView::initApiTree()
{
    apiTree = new QTreeView(this);
    apiTree->setObjectName(QStringLiteral("apiTree"));
    apiTree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    apiTree->setHeaderHidden(true);
    apiModel = new QStandardItemModel(apiTree);
    int row = 0;
    for (const ApiCategory &category : apiCategories()) {
        auto *group = new QStandardItem(tr(category.name));
        for (const ApiEntry &entry : category.entries) {
            // The name is code and stays untranslated, while the tooltip goes through tr(). The
            // example is kept under Qt::UserRole, where OnDoubleClicked picks it up.
            auto *item = new QStandardItem(QString::fromUtf8(entry.name));
            item->setToolTip(tr(entry.description));
            item->setData(QString::fromUtf8(entry.example), Qt::UserRole);
            group->appendRow(item);
        }
        apiModel->setItem(row++, group);
    }
    apiTree->setModel(apiModel);
    connect(apiTree, &QTreeView::doubleClicked, this, &pythonEditView::OnDoubleClicked);
}

// Drops the folders from a path: "/work/run.kqpy" is shown as "run.kqpy".
QString pythonEditView::titleFor(const QString &fileName) const
{
    const QString name =
        fileName.isEmpty() ? CommonHelper::untitledName() + QStringLiteral(".txt") : QFileInfo(fileName).fileName();
    // The product's one name, as the other windows' titles give it.
    return CommonHelper::windowTitle(name);
}

// Inserts the example at the cursor and puts the cursor behind it. With the cursor at column 4,
// "Volturn.set_motor(1,80)" has 23 characters and leaves it at column 27. The new position stays
// on the same line because no example in the table contains a line break.
void pythonEditView::OnDoubleClicked(const QModelIndex &index)
{
    QStandardItem *item = apiModel->itemFromIndex(index);
    // A category row has children and carries no example, and itemFromIndex gives null for an
    // index it cannot resolve; neither may change the text.
    if (!item || item->hasChildren())
        return;
    const QString example = item->data(Qt::UserRole).toString();
    int line = 0;
    int column = 0;
    editor->getCursorPosition(&line, &column);
    editor->insertAt(example, line, column);
    editor->setCursorPosition(line, column + example.size());
}

// Toggles the message pane, whatever n says. isHidden tells whether the pane itself was hidden;
// isVisible would also be false while the whole window is not shown, and the toggle would then go
// the wrong way.
void pythonEditView::OnchgViewSignal(int n)
{
    Q_UNUSED(n)
    outputPane->setVisible(outputPane->isHidden());
}

// Starts a download and returns before there is a result; the rest happens in OnPyToCResult. A
// name that acceptsProgramName refuses ends it here, with downloadName left as it was.
void pythonEditView::OnDownload(QString name)
{
    if (!acceptsProgramName(name))
        return;
    downloadName = name;
    // Made on the first download and kept for later ones, so endSignal is connected once and each
    // result arrives once.
    if (!translator) {
        translator = new pythonToC(QString());
        connect(translator, &pythonToC::endSignal, this, &pythonEditView::OnPyToCResult);
    }
    // The text must be set for every run, because a finished translation has replaced the
    // translator's text with C.
    translator->setText(editor->text());
    translator->OnTo();
}

void pythonEditView::OnPyToCResult(int exitcode)
{
    // After a failed check, or when the interpreter did not start, there is nothing to build: the
    // translator's text is still Python.
    if (exitcode != 0) {
        outputPane->setPlainText(translator->errorText());
        return;
    }
    const BuildOutcome outcome = codeEditorHost().buildAndDownload(downloadName, translator->text());
    outputPane->clear();
    // The pupil wrote Python: messages about the C made from it say so, or they mislead.
    if (!outcome.compileErrors.isEmpty())
        outputPane->setPlainText(tr("由 Python 程序翻译成的 C 程序的编译信息：") + QLatin1Char('\n')
                                 + outcome.compileErrors.join(QLatin1Char('\n')));
}

// Kills a running check and waits without a time limit until the process is gone. OnProcessEnd
// sees the kill as an abnormal exit and sends endSignal(1), so a check killed this way counts as
// failed and is not built. Without a translator there has been no download and there is nothing to
// stop.
void pythonEditView::stopChildProcesses()
{
    if (translator && translator->checkProcess()->state() != QProcess::NotRunning) {
        translator->checkProcess()->kill();
        translator->checkProcess()->waitForFinished(-1);
    }
}

} // namespace flow
