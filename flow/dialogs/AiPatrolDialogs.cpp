/*
 * Describes nine patrol dialogs as data and hands each description to the AiPatrolDialog base. A
 * row table gives the widgets with their places and texts; a form object ties widget names to
 * parameter members, with ranges for the numbers and ids for the radio buttons. Each constructor
 * passes its form to the base and then calls showParam to put the parameter on the widgets. Names
 * are the only link between rows and forms, so a widget renamed in one place must be renamed in
 * the other. Only the first road dialog adds behaviour of its own.
 */
#include "flow/dialogs/AiPatrolDialogs.h"

#include <functional>
#include <iterator>

namespace flow {

namespace {

using L = FormKind;
// QT_TRANSLATE_NOOP leaves the text as it is, so the tables hold plain constants. A lookup at run
// time needs the same context, which is why the rows name their dialog; numerals and range hints
// go without.
#define TR(context, text) QT_TRANSLATE_NOOP(context, text)

const char *const kCaption = "font: 14px;";

// Each row gives name, kind, x, y, width, height and text, then where needed a style and an
// alignment. Line edits have a null text. The ranges in the hint labels are mere text: (0 - 255)
// and (0 - 320) repeat the limits in initForm and must be changed together with them.
const FormRow kInitRows[] = {
    {"label", L::Label, 30, 90, 61, 16, TR("AiPatrolInitDialog", "端口："), kCaption, kRight},
    {"port2", L::Radio, 50, 121, 41, 18, "2"},
    {"port3", L::Radio, 130, 120, 41, 18, "3"},
    {"port4", L::Radio, 210, 120, 41, 18, "4"},
    {"port5", L::Radio, 290, 120, 51, 18, "5"},
    {"port6", L::Radio, 370, 120, 51, 18, "6"},
    {"port7", L::Radio, 50, 151, 41, 18, "7"},
    {"port8", L::Radio, 130, 150, 41, 18, "8"},
    {"port9", L::Radio, 210, 150, 41, 18, "9"},
    {"port10", L::Radio, 290, 150, 51, 18, "10"},
    {"port11", L::Radio, 370, 150, 51, 18, "11"},
    {"label_2", L::Label, 40, 200, 51, 21, TR("AiPatrolInitDialog", "模式："), kCaption, kRight},
    {"lane", L::Radio, 100, 200, 51, 18, TR("AiPatrolInitDialog", "巡路")},
    {"line", L::Radio, 170, 200, 51, 18, TR("AiPatrolInitDialog", "巡线")},
    {"label_3", L::Label, 40, 250, 51, 21, TR("AiPatrolInitDialog", "阈值："), kCaption, kRight},
    {"threshold", L::LineEdit, 100, 250, 141, 24, nullptr, kEdit140Look},
    {"label_4", L::Label, 250, 250, 131, 16, "(0 - 255)", kHintLook},
    {"label_6", L::Label, 20, 300, 71, 21, TR("AiPatrolInitDialog", "道路宽度："), kCaption, kRight},
    {"lane_width", L::LineEdit, 100, 300, 141, 24, nullptr, kEdit140Look},
    {"label_5", L::Label, 250, 300, 131, 16, "(0 - 320)", kHintLook},
    {"label_7", L::Label, 30, 350, 61, 21, TR("AiPatrolInitDialog", "基准线："), kCaption, kRight},
    {"baseline1", L::Radio, 100, 350, 71, 18, TR("AiPatrolInitDialog", "第一条")},
    {"baseline2", L::Radio, 190, 350, 71, 18, TR("AiPatrolInitDialog", "第二条")},
    {"baseline3", L::Radio, 280, 350, 61, 18, TR("AiPatrolInitDialog", "第三条")},
    {"label_8", L::Label, 20, 400, 71, 21, TR("AiPatrolInitDialog", "注释："), kCaption, kRight},
    {"comment", L::LineEdit, 100, 400, 351, 24, nullptr, kEdit140Look},
};

// The row named time is looked up by AiPatrolRoad1Dialog, which enables and disables it. Its hint
// of 60.0 seconds matches the upper limit set in road1Form.
const FormRow kRoad1Rows[] = {
    {"label", L::Label, 170, 70, 101, 31, TR("AiPatrolRoad1Dialog", "停止位置"), kFont16, kCentred},
    {"crosswalk1", L::Radio, 90, 110, 89, 16, TR("AiPatrolRoad1Dialog", "第一人行道"), kCaption},
    {"crosswalk2", L::Radio, 270, 110, 89, 16, TR("AiPatrolRoad1Dialog", "第二人行道"), kCaption},
    {"label_2", L::Label, 80, 160, 81, 16, TR("AiPatrolRoad1Dialog", "巡路速度："), kCaption, kRight},
    {"power", L::LineEdit, 170, 160, 201, 24, nullptr, kEdit140Look},
    {"label_5", L::Label, 380, 170, 54, 12, "(0 - 100)", kHintLook},
    {"label_3", L::Label, 50, 210, 111, 16, TR("AiPatrolRoad1Dialog", "冲过人行道时间："), kCaption, kRight},
    {"time", L::LineEdit, 170, 210, 201, 24, nullptr, kEdit140Look},
    {"label_6", L::Label, 380, 220, 54, 12, "(0 - 60.0s)", kHintLook},
    {"label_4", L::Label, 50, 260, 111, 16, TR("AiPatrolRoad1Dialog", "注释："), kCaption, kRight},
    {"comment", L::LineEdit, 170, 260, 201, 24, nullptr, kEdit140Look},
};

// The same parameter type as the first road form, but with three intersection choices and a time
// hint of 10.0 seconds, the limit set in road2Form.
const FormRow kRoad2Rows[] = {
    {"label", L::Label, 60, 70, 81, 21, TR("AiPatrolRoad2Dialog", "路口类型："), kCaption, kRight},
    {"intersection1", L::Radio, 150, 70, 89, 16, TR("AiPatrolRoad2Dialog", "左侧"), kCaption},
    {"intersection2", L::Radio, 240, 70, 89, 16, TR("AiPatrolRoad2Dialog", "T字/十字路口"), kCaption},
    {"intersection3", L::Radio, 370, 70, 89, 16, TR("AiPatrolRoad2Dialog", "右侧"), kCaption},
    {"label_2", L::Label, 60, 140, 81, 21, TR("AiPatrolRoad2Dialog", "速度："), kCaption, kRight},
    {"power", L::LineEdit, 150, 140, 241, 24, nullptr, kEdit140Look},
    {"label_5", L::Label, 400, 140, 81, 21, "(0 - 100)", kHintLook},
    {"label_3", L::Label, 40, 200, 101, 21, TR("AiPatrolRoad2Dialog", "冲过路口时间："), kCaption, kRight},
    {"time", L::LineEdit, 150, 200, 241, 24, nullptr, kEdit140Look},
    {"label_6", L::Label, 400, 200, 81, 21, "(0 - 10.0s)", kHintLook},
    {"label_4", L::Label, 60, 260, 81, 21, TR("AiPatrolRoad2Dialog", "注释："), kCaption, kRight},
    {"comment", L::LineEdit, 150, 260, 241, 24, nullptr, kEdit140Look},
};

// Both time tables use the names power and time, which lets timeForm serve the two of them.
const FormRow kTime1Rows[] = {
    {"label", L::Label, 60, 100, 71, 16, TR("AiPatrolTime1Dialog", "速度："), kCaption, kRight},
    {"power", L::LineEdit, 150, 100, 221, 24, nullptr, kEdit140Look},
    {"label_4", L::Label, 390, 110, 71, 16, "(0 - 100)", kHintLook},
    {"label_2", L::Label, 60, 160, 71, 16, TR("AiPatrolTime1Dialog", "时间："), kCaption, kRight},
    {"time", L::LineEdit, 150, 160, 221, 24, nullptr, kEdit140Look},
    {"label_5", L::Label, 390, 160, 71, 21, "(0 - 60.0s)", kHintLook},
    {"label_3", L::Label, 60, 220, 71, 16, TR("AiPatrolTime1Dialog", "注释："), kCaption, kRight},
    {"comment", L::LineEdit, 150, 220, 221, 24, nullptr, kEdit140Look},
};

const FormRow kTime2Rows[] = {
    {"label", L::Label, 70, 110, 61, 31, TR("AiPatrolTime2Dialog", "速度："), kCaption, kRight},
    {"power", L::LineEdit, 150, 110, 211, 24, nullptr, kEdit140Look},
    {"label_4", L::Label, 370, 110, 81, 16, "(0 - 100)", kHintLook},
    {"label_2", L::Label, 70, 170, 61, 31, TR("AiPatrolTime2Dialog", "时间："), kCaption, kRight},
    {"time", L::LineEdit, 150, 170, 211, 24, nullptr, kEdit140Look},
    {"label_5", L::Label, 370, 170, 81, 16, "(0 - 60.0s)", kHintLook},
    {"label_3", L::Label, 70, 230, 61, 31, TR("AiPatrolTime2Dialog", "注释："), kCaption, kRight},
    {"comment", L::LineEdit, 150, 230, 211, 24, nullptr, kEdit140Look},
};

// The offset hint here runs from -100 to 100, whereas the second turn table shows 0 to 320. The
// limits themselves are passed to turnForm by the two constructors.
const FormRow kTurn1Rows[] = {
    {"label", L::Label, 70, 120, 71, 31, TR("AiPatrolTurn1Dialog", "偏移值："), kCaption, kRight},
    {"offset", L::LineEdit, 160, 120, 211, 24, nullptr, kEdit140Look},
    {"label_4", L::Label, 380, 110, 101, 31, "(-100 - 100)", kHintLook},
    {"label_2", L::Label, 40, 160, 101, 31, TR("AiPatrolTurn1Dialog", "左电机速度："), kCaption, kRight},
    {"left_power", L::LineEdit, 160, 170, 211, 24, nullptr, kEdit140Look},
    {"label_5", L::Label, 380, 160, 101, 31, "(-100 - 100)", kHintLook},
    {"label_3", L::Label, 40, 210, 101, 31, TR("AiPatrolTurn1Dialog", "右电机速度："), kCaption, kRight},
    {"right_power", L::LineEdit, 160, 220, 211, 24, nullptr, kEdit140Look},
    {"label_6", L::Label, 380, 220, 101, 31, "(-100 - 100)", kHintLook},
    {"label_7", L::Label, 40, 260, 101, 31, TR("AiPatrolTurn1Dialog", "注释："), kCaption, kRight},
    {"comment", L::LineEdit, 160, 270, 211, 24, nullptr, kEdit140Look},
};

// Uses the same three edit names as the first turn table, as turnForm expects.
const FormRow kTurn2Rows[] = {
    {"label", L::Label, 40, 120, 101, 21, TR("AiPatrolTurn2Dialog", "偏移量："), kCaption, kRight},
    {"offset", L::LineEdit, 160, 120, 211, 24, nullptr, kEdit140Look},
    {"label_5", L::Label, 380, 120, 71, 20, "(0 - 320)", kHintLook},
    {"label_2", L::Label, 40, 170, 101, 21, TR("AiPatrolTurn2Dialog", "左电机速度："), kCaption, kRight},
    {"left_power", L::LineEdit, 160, 170, 211, 24, nullptr, kEdit140Look},
    {"label_6", L::Label, 380, 170, 71, 20, "(-100 - 100)", kHintLook},
    {"label_3", L::Label, 40, 220, 101, 21, TR("AiPatrolTurn2Dialog", "右电机速度："), kCaption, kRight},
    {"right_power", L::LineEdit, 160, 220, 211, 24, nullptr, kEdit140Look},
    {"label_7", L::Label, 380, 220, 71, 20, "(-100 - 100)", kHintLook},
    {"label_4", L::Label, 40, 270, 101, 21, TR("AiPatrolTurn2Dialog", "注释："), kCaption, kRight},
    {"comment", L::LineEdit, 160, 270, 211, 24, nullptr, kEdit140Look},
};

// This table and the next have a single number to enter, power, with the range 0 to 100 that
// powerForm sets.
const FormRow kXLRows[] = {
    {"label", L::Label, 100, 110, 61, 21, TR("AiPatrolXLDialog", "速度："), kCaption, kRight},
    {"power", L::LineEdit, 180, 110, 211, 24, nullptr, kEdit140Look},
    {"label_3", L::Label, 400, 110, 71, 16, "( 0 - 100 )", kHintLook},
    {"label_2", L::Label, 100, 170, 61, 21, TR("AiPatrolXLDialog", "注释："), kCaption, kRight},
    {"comment", L::LineEdit, 180, 170, 211, 24, nullptr, kEdit140Look},
};

const FormRow kXXRows[] = {
    {"label", L::Label, 60, 110, 71, 21, TR("AiPatrolXXDialog", "速度："), kCaption, kRight},
    {"power", L::LineEdit, 150, 110, 231, 24, nullptr, kEdit140Look},
    {"label_3", L::Label, 390, 110, 71, 21, "(0 - 100)", kHintLook},
    {"label_2", L::Label, 60, 170, 71, 21, TR("AiPatrolXXDialog", "注释："), kCaption, kRight},
    {"comment", L::LineEdit, 150, 170, 231, 24, nullptr, kEdit140Look},
};

#undef TR

using InitForm = AiPatrolForm<AiPatrolInitParam>;
using RoadForm = AiPatrolForm<AiPatrolRoadParam>;
using TimeForm = AiPatrolForm<AiPatrolTimeParam>;
using TurnForm = AiPatrolForm<AiPatrolTurnParam>;
using PowerForm = AiPatrolForm<AiPatrolPowerParam>;

// Built on the first call and shared by later dialogs. Port buttons carry the port number itself,
// port2 to port11 giving 2 to 11. In the mode group line is 0 and lane is 1, although lane stands
// first on the form. The two null pointers and the 0 take the places where the road forms name
// their time edit, its member and its limit.
const InitForm &initForm()
{
    static const InitForm form{
        "AiPatrolInitDialog", DialogBackground::Panel534, kInitRows, std::size(kInitRows),
        {{"threshold", &AiPatrolInitParam::threshold, 0, 255}, {"lane_width", &AiPatrolInitParam::lane_width, 0, 320}},
        {{"portGroup", &AiPatrolInitParam::port,
          {{"port2", 2}, {"port3", 3}, {"port4", 4}, {"port5", 5}, {"port6", 6}, {"port7", 7}, {"port8", 8},
           {"port9", 9}, {"port10", 10}, {"port11", 11}}},
         {"modeGroup", &AiPatrolInitParam::mode, {{"line", 0}, {"lane", 1}}},
         {"baselineGroup", &AiPatrolInitParam::baseline, {{"baseline1", 1}, {"baseline2", 2}, {"baseline3", 3}}}},
        nullptr, nullptr, 0, "font: 14px;"};
    return form;
}

// Holds what the two road forms share: a power from 0 to 100 and a time edit. The caller supplies
// the radio group and the time's upper limit. The count travels beside the rows because a pointer
// does not know the length of its array.
RoadForm roadForm(const char *context, const FormRow *rows, std::size_t count, RoadForm::Group group, double top)
{
    return {context, DialogBackground::Panel390, rows, count,
            {{"power", &AiPatrolRoadParam::power, 0, 100}}, {group}, "time", &AiPatrolRoadParam::time, top};
}

// The first crosswalk is stored as 1 and the second as 0, so the ids do not follow the order on
// the form. The dialog's test for id 0 depends on this.
const RoadForm &road1Form()
{
    static const RoadForm form = roadForm("AiPatrolRoad1Dialog", kRoad1Rows, std::size(kRoad1Rows),
                                          {"crosswalkGroup", &AiPatrolRoadParam::crosswalk,
                                           {{"crosswalk1", 1}, {"crosswalk2", 0}}},
                                          60);
    return form;
}

// The ids 0, 1 and 2 follow the buttons from left to right, and the time limit is 10 instead of
// 60.
const RoadForm &road2Form()
{
    static const RoadForm form = roadForm("AiPatrolRoad2Dialog", kRoad2Rows, std::size(kRoad2Rows),
                                          {"intersectionGroup", &AiPatrolRoadParam::intersection,
                                           {{"intersection1", 0}, {"intersection2", 1}, {"intersection3", 2}}},
                                          10);
    return form;
}

// The empty braces stand for the radio groups, of which a time form has none. The limit of 60
// applies to both time dialogs.
TimeForm timeForm(const char *context, const FormRow *rows, std::size_t count)
{
    return {context, DialogBackground::Panel390, rows, count, {{"power", &AiPatrolTimeParam::power, 0, 100}}, {},
            "time", &AiPatrolTimeParam::time, 60};
}

// Just the offset's range differs between the turn forms; both motor powers run from -100 to 100.
// No time edit is named, so those members keep their defaults.
TurnForm turnForm(const char *context, const FormRow *rows, std::size_t count, int offsetBottom, int offsetTop)
{
    return {context, DialogBackground::Panel390, rows, count,
            {{"offset", &AiPatrolTurnParam::offset, offsetBottom, offsetTop},
             {"left_power", &AiPatrolTurnParam::left_power, -100, 100},
             {"right_power", &AiPatrolTurnParam::right_power, -100, 100}},
            {}};
}

// The smallest form, with one number and no groups, on the Panel286 background instead of the
// Panel390 of the road, time and turn forms.
PowerForm powerForm(const char *context, const FormRow *rows, std::size_t count)
{
    return {context, DialogBackground::Panel286, rows, count, {{"power", &AiPatrolPowerParam::power, 0, 100}}, {}};
}

} // namespace

AiPatrolInitDialog::AiPatrolInitDialog(int typeId) : AiPatrolDialog(typeId, initForm())
{
    showParam();
}

AiPatrolRoad1Dialog::AiPatrolRoad1Dialog(int typeId) : AiPatrolDialog(typeId, road1Form())
{
    // idClicked is emitted for the user's clicks, not when code checks a button, so showParam sets
    // the edit's state for itself.
    connect(group(0), &QButtonGroup::idClicked, this,
            &AiPatrolRoad1Dialog::onCrosswalkButtonClicked);
    showParam();
}

// The base call comes first because it checks the button for the stored crosswalk, and the next
// line reads that button. A stored 0, the second crosswalk, enables the time edit; a stored 1
// disables it.
void AiPatrolRoad1Dialog::showParam()
{
    AiPatrolDialog::showParam();
    formWidget<QLineEdit>(this, "time")->setEnabled(group(0)->checkedId() == 0);
}

// Applies the rule of showParam to a click: crosswalk2 gives id 0 and opens the time edit,
// crosswalk1 gives id 1 and closes it. The text in the edit is left alone.
void AiPatrolRoad1Dialog::onCrosswalkButtonClicked(int id)
{
    formWidget<QLineEdit>(this, "time")->setEnabled(id == 0);
}

AiPatrolRoad2Dialog::AiPatrolRoad2Dialog(int typeId) : AiPatrolDialog(typeId, road2Form())
{
    showParam();
}

AiPatrolTime1Dialog::AiPatrolTime1Dialog(int typeId)
    : AiPatrolDialog(typeId, [] {
          static const TimeForm form = timeForm("AiPatrolTime1Dialog", kTime1Rows, std::size(kTime1Rows));
          // A lambda without a stated return type would return a copy of the form. std::cref
          // passes a reference to the static object instead, which lives as long as the program.
          // The constructors below do the same.
          return std::cref(form);
      }())
{
    showParam();
}

AiPatrolTime2Dialog::AiPatrolTime2Dialog(int typeId)
    : AiPatrolDialog(typeId, [] {
          static const TimeForm form = timeForm("AiPatrolTime2Dialog", kTime2Rows, std::size(kTime2Rows));
          return std::cref(form);
      }())
{
    showParam();
}

AiPatrolTurn1Dialog::AiPatrolTurn1Dialog(int typeId)
    : AiPatrolDialog(typeId, [] {
          // Allows negative offsets, in line with the hint in kTurn1Rows.
          static const TurnForm form = turnForm("AiPatrolTurn1Dialog", kTurn1Rows, std::size(kTurn1Rows), -100, 100);
          return std::cref(form);
      }())
{
    showParam();
}

AiPatrolTurn2Dialog::AiPatrolTurn2Dialog(int typeId)
    : AiPatrolDialog(typeId, [] {
          // Takes offsets from 0 to 320, so a value of -50 that suits the first turn dialog lies
          // outside the range here.
          static const TurnForm form = turnForm("AiPatrolTurn2Dialog", kTurn2Rows, std::size(kTurn2Rows), 0, 320);
          return std::cref(form);
      }())
{
    showParam();
}

AiPatrolXLDialog::AiPatrolXLDialog(int typeId)
    : AiPatrolDialog(typeId, [] {
          static const PowerForm form = powerForm("AiPatrolXLDialog", kXLRows, std::size(kXLRows));
          return std::cref(form);
      }())
{
    showParam();
}

AiPatrolXXDialog::AiPatrolXXDialog(int typeId)
    : AiPatrolDialog(typeId, [] {
          static const PowerForm form = powerForm("AiPatrolXXDialog", kXXRows, std::size(kXXRows));
          return std::cref(form);
      }())
{
    // Gives this dialog its own starting power. It has to be set before showParam, which puts
    // m_param on the form; set afterwards, the edit would still show the earlier value.
    m_param.power = 45;
    showParam();
}

} // namespace flow
