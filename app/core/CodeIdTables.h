#pragma once
// Maps from a block argument's interface value (option key, port number, colour text,
// operator) to the identifier or number that generated programs pass to the controller
// runtime. Each table is constant data looked up through value().
//
// A key that a table lacks yields the table's miss value: the empty identifier (or 0) for
// most tables, a fixed fallback for the others. A miss never adds the key: the tables are
// read from the GUI thread and from the live-run thread without locks, so none of them is
// written after it is made.

#include <QString>

struct CodeIdRow {
    const char *key;
    const char *code;
};

struct CodeNumberRow {
    const char *key;
    int number;
};

struct NumberCodeRow {
    int number;
    const char *code;
};

// Text key to identifier text.
class CodeIdTable
{
public:
    enum KeyCase { ExactKey, UpperCaseKey };

    template <int N>
    constexpr CodeIdTable(const CodeIdRow (&rows)[N], const char *missValue = "", KeyCase keyCase = ExactKey)
        : m_rows(rows), m_count(N), m_missValue(missValue), m_keyCase(keyCase)
    {
    }

    QString value(const QString &key) const;
    bool contains(const QString &key) const;
    QString missValue() const { return QString::fromLatin1(m_missValue); }
    int size() const { return m_count; }
    const CodeIdRow &row(int i) const { return m_rows[i]; }

private:
    const CodeIdRow *find(const QString &key) const;

    const CodeIdRow *m_rows;
    int m_count;
    const char *m_missValue;
    KeyCase m_keyCase;
};

// Text key to number; a miss yields 0.
class CodeNumberTable
{
public:
    template <int N>
    constexpr CodeNumberTable(const CodeNumberRow (&rows)[N]) : m_rows(rows), m_count(N)
    {
    }

    int value(const QString &key) const;
    bool contains(const QString &key) const;
    int size() const { return m_count; }
    const CodeNumberRow &row(int i) const { return m_rows[i]; }

private:
    const CodeNumberRow *m_rows;
    int m_count;
};

// Number to identifier text; a miss yields the empty identifier.
class NumberCodeTable
{
public:
    template <int N>
    constexpr NumberCodeTable(const NumberCodeRow (&rows)[N]) : m_rows(rows), m_count(N)
    {
    }

    QString value(int number) const;
    bool contains(int number) const;
    int size() const { return m_count; }
    const NumberCodeRow &row(int i) const { return m_rows[i]; }

private:
    const NumberCodeRow *m_rows;
    int m_count;
};

// Miss: empty identifier.
extern const CodeIdTable AiImageCodeMap;
extern const CodeIdTable AiVoiceCodeMap;
extern const CodeIdTable EmoticonCodeMap;
extern const CodeIdTable LedSymbolCodeMap;
extern const CodeIdTable LineColorCodeMap;
extern const CodeIdTable IntersectionCodeMap;
extern const CodeIdTable TurnCodeMap;
extern const CodeIdTable ButtonCodeMap;
extern const CodeIdTable MoveDirectionCodeMap;
extern const CodeIdTable CompareCodeMap;
extern const CodeIdTable PortCodeMap;
extern const CodeIdTable ServoIdCodeMap;

// Miss: a fixed fallback.
extern const CodeIdTable PiEmotionCodeMap;       // "pi_emotion_angry"
extern const CodeIdTable PiGestureCodeMap;       // "pi_gesture_one"
extern const CodeIdTable RgbColorCodeMap;        // key upper-cased; "color_white"
extern const CodeIdTable MainLightColorCodeMap;  // key upper-cased; "color_white_k7"
extern const CodeIdTable ColorIndexMap;          // "0"
extern const CodeIdTable SwitchStateCodeMap;     // "switch_on"
extern const CodeIdTable MotorDirectionCodeMap;  // "Motor_CW"
extern const CodeIdTable OmniTurnCodeMap;        // "1"

// Miss: 0. AiImageNumberMap is the one table the live run reads.
extern const CodeNumberTable AiImageNumberMap;
extern const CodeNumberTable BuzzerOtherSoundMap;
extern const CodeNumberTable SoundNumberMap;

// Miss: empty identifier.
extern const NumberCodeTable SoundNameMap;
extern const NumberCodeTable SoundNameMapPro;
