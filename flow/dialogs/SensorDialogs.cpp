/*
 * Defines the sensor value dialogs as constant table rows, each handed by a one-line constructor
 * to the shared SensorDialog base, which does all the building and event handling. The base lays
 * out the check boxes and fills the variable list from the row, then turns a clicked box position
 * into the stored port by adding the row's base number. It keeps a reference to the row and reads
 * it again on every show and click, so a row has to outlive its dialog.
 */
#include "flow/dialogs/SensorDialogs.h"
#include "flow/core/VariableDatabase.h"

#include <QtGlobal>

namespace flow {

namespace {

// Box texts of the button dialog, by button position (0 Enter, 1 left, 2 right).
const char *const kButtonNames[] = {QT_TRANSLATE_NOOP("buttondialog", "Enter键"), QT_TRANSLATE_NOOP("buttondialog", "左键"),
                                    QT_TRANSLATE_NOOP("buttondialog", "右键")};
// The digital input dialog names its variables itself.
const char *const kMathInputVariables[] = {
    QT_TRANSLATE_NOOP("mathInputdialog", "数字输入变量一"),
    QT_TRANSLATE_NOOP("mathInputdialog", "数字输入变量二"),
    QT_TRANSLATE_NOOP("mathInputdialog", "数字输入变量三"),
    QT_TRANSLATE_NOOP("mathInputdialog", "数字输入变量四"),
    QT_TRANSLATE_NOOP("mathInputdialog", "数字输入变量五"),
    QT_TRANSLATE_NOOP("mathInputdialog", "数字输入变量六"),
    QT_TRANSLATE_NOOP("mathInputdialog", "数字输入变量七"),
    QT_TRANSLATE_NOOP("mathInputdialog", "数字输入变量八"),
    QT_TRANSLATE_NOOP("mathInputdialog", "数字输入变量九"),
    QT_TRANSLATE_NOOP("mathInputdialog", "数字输入变量十"),
};

// One row per dialog: context, background, boxes, first port, names, base, prompt and its size,
// variable label and list places, bank, fixed variable texts.
const SensorDialogKind kAmbientlightdialog = {"ambientlightdialog", DialogBackground::Panel390, 12, 1, nullptr, 0,
    QT_TRANSLATE_NOOP("ambientlightdialog", "选取亮度端口"), 16, QRect(49, 270, 91, 26), QRect(149, 270, 140, 24), kLightVariable, nullptr};
// Shown and stored ports differ by one here: the box at position 4 reads port 5 and stores 4.
const SensorDialogKind kGraydialog = {"graydialog", DialogBackground::Panel390, 12, 1, nullptr, 0,
    QT_TRANSLATE_NOOP("graydialog", "选取灰度端口"), 16, QRect(22, 270, 121, 26), QRect(149, 270, 140, 24), kGrayVariable, nullptr};
const SensorDialogKind kFlamedialog = {"flamedialog", DialogBackground::Panel390, 12, 1, nullptr, 0,
    QT_TRANSLATE_NOOP("flamedialog", "选取火焰端口"), 16, QRect(32, 270, 111, 26), QRect(149, 270, 140, 24), kFlameVariable, nullptr};
// The context is written twice because the translation tool collects the literal inside the macro,
// while the base looks the text up at run time under the row's first field. The two must stay
// equal or the prompt appears untranslated.
const SensorDialogKind kMicrophonedialog = {"microphonedialog", DialogBackground::Panel390, 12, 1, nullptr, 0,
    QT_TRANSLATE_NOOP("microphonedialog", "选取麦克风端口"), 16, QRect(32, 270, 111, 26), QRect(149, 270, 140, 24), kMicrophoneVariable, nullptr};
const SensorDialogKind kInfraReddialog = {"infraReddialog", DialogBackground::Panel390, 12, 1, nullptr, 0,
    QT_TRANSLATE_NOOP("infraReddialog", "选取红外测距端口"), 16, QRect(22, 270, 121, 26), QRect(149, 270, 140, 24), kInfraredVariable, nullptr};
// With its own variable texts set, the base never uses the bank for the list. It reads
// kVariablesPerType entries from the array without a length check, so the array must hold at least
// that many.
const SensorDialogKind kMathInputdialog = {"mathInputdialog", DialogBackground::Panel390, 12, 1, nullptr, 0,
    QT_TRANSLATE_NOOP("mathInputdialog", "选取数字输入端口"), 16, QRect(22, 270, 121, 26), QRect(149, 270, 140, 24), kDigitalInputVariable, kMathInputVariables};
const SensorDialogKind kAnalogInputdialog = {"analogInputdialog", DialogBackground::Panel390, 12, 1, nullptr, 0,
    QT_TRANSLATE_NOOP("analogInputdialog", "选取模拟输入端口"), 16, QRect(39, 270, 111, 26), QRect(149, 270, 140, 24), kAnalogVariable, nullptr};
// Ten boxes read ports 2 to 11 but store 0 to 9, so the stored value is the shown port minus 2.
// Changing the base number would make values already stored select other boxes.
const SensorDialogKind kTemperaturedialog = {"temperaturedialog", DialogBackground::Panel390, 10, 2, nullptr, 0,
    QT_TRANSLATE_NOOP("temperaturedialog", "选取温度端口"), 16, QRect(32, 270, 111, 24), QRect(149, 270, 140, 26), kTemperatureVariable, nullptr};
const SensorDialogKind kTouchdialog = {"touchdialog", DialogBackground::Panel390, 12, 1, nullptr, 0,
    QT_TRANSLATE_NOOP("touchdialog", "选取触动开关端口"), 16, QRect(23, 270, 101, 24), QRect(130, 270, 140, 24), kSwitchVariable, nullptr};
const SensorDialogKind kSen_electromagnetdialog = {"sen_electromagnetdialog", DialogBackground::Panel390, 12, 1, nullptr, 0,
    QT_TRANSLATE_NOOP("sen_electromagnetdialog", "选取磁敏端口"), 16, QRect(32, 270, 111, 26), QRect(149, 270, 140, 24), kMagneticVariable, nullptr};
// The base number 1 makes the stored value equal the shown port, 1 to 12. The dialog's initial
// port 0 gives position -1, so no box is checked until setParam or a click supplies a port.
const SensorDialogKind kPotentiometerDialog = {"potentiometerDialog", DialogBackground::Panel390, 12, 1, nullptr, 1,
    QT_TRANSLATE_NOOP("potentiometerDialog", "选取电位器端口"), 16, QRect(23, 250, 111, 26), QRect(150, 250, 140, 24), kPotentiometerVariable, nullptr};
// First port and base number are both 2, so the ten boxes store the port they show, 2 to 11.
const SensorDialogKind kUltrasonicDialog = {"ultrasonicDialog", DialogBackground::Panel390, 10, 2, nullptr, 2,
    QT_TRANSLATE_NOOP("ultrasonicDialog", "选取超声端口"), 16, QRect(23, 250, 111, 26), QRect(140, 250, 140, 24), kUltrasonicVariable, nullptr};
// A stored 7 maps back to position 5, the sixth box, which reads port 7.
const SensorDialogKind kHumidityDialog = {"humidityDialog", DialogBackground::Panel390, 10, 2, nullptr, 2,
    QT_TRANSLATE_NOOP("humidityDialog", "选取湿度端口"), 16, QRect(23, 250, 111, 26), QRect(140, 250, 140, 24), kHumidityVariable, nullptr};
// Since names are given, the first port is not used for the box texts, and the box count must not
// exceed the length of the names array. The three boxes fill one grid row, and the right button,
// at position 2, stores 2.
const SensorDialogKind kButtondialog = {"buttondialog", DialogBackground::Panel286, 3, 0, kButtonNames, 0,
    QT_TRANSLATE_NOOP("buttondialog", "选取Start按键"), 14, QRect(63, 160, 111, 24), QRect(180, 160, 140, 24), kButtonVariable, nullptr};

} // namespace

// The row is bound by reference, which works because the rows are file-level constants that exist
// as long as the program runs.
ambientlightdialog::ambientlightdialog(int typeId) : SensorDialog(typeId, kAmbientlightdialog) {}
graydialog::graydialog(int typeId) : SensorDialog(typeId, kGraydialog) {}
flamedialog::flamedialog(int typeId) : SensorDialog(typeId, kFlamedialog) {}
microphonedialog::microphonedialog(int typeId) : SensorDialog(typeId, kMicrophonedialog) {}
infraReddialog::infraReddialog(int typeId) : SensorDialog(typeId, kInfraReddialog) {}
mathInputdialog::mathInputdialog(int typeId) : SensorDialog(typeId, kMathInputdialog) {}
analogInputdialog::analogInputdialog(int typeId) : SensorDialog(typeId, kAnalogInputdialog) {}
temperaturedialog::temperaturedialog(int typeId) : SensorDialog(typeId, kTemperaturedialog) {}
touchdialog::touchdialog(int typeId) : SensorDialog(typeId, kTouchdialog) {}
sen_electromagnetdialog::sen_electromagnetdialog(int typeId) : SensorDialog(typeId, kSen_electromagnetdialog) {}
potentiometerDialog::potentiometerDialog(int typeId) : SensorDialog(typeId, kPotentiometerDialog) {}
ultrasonicDialog::ultrasonicDialog(int typeId) : SensorDialog(typeId, kUltrasonicDialog) {}
humidityDialog::humidityDialog(int typeId) : SensorDialog(typeId, kHumidityDialog) {}
buttondialog::buttondialog(int typeId) : SensorDialog(typeId, kButtondialog) {}

} // namespace flow
