#pragma once
#include <QEvent>
#include <utility>

// An event that carries one value. Custom event types of the program start at 1100.
template <typename T>
class TEvent : public QEvent
{
public:
    TEvent(int type, T value) : QEvent(QEvent::Type(type)), m_value(std::move(value)) {}
    ~TEvent() override = default;

    const T &value() const { return m_value; }
    T &value() { return m_value; }

private:
    T m_value;
};

// Event types used across the program.
namespace event_types {
constexpr int kRunOnGuiThread = 1100;
constexpr int kSlotEditStart = 1101;
constexpr int kSlotEditEnd = 1102;
constexpr int kBlockText = 1104;
constexpr int kControllerIdentified = 1107;
constexpr int kBridgeCallback = 1119;
constexpr int kBlockValue = 1115;
constexpr int kActionEditorData = 1120;
} // namespace event_types
