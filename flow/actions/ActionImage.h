#pragma once
// The project's servo actions as the controller plays them: one 57,472-byte block (40-byte
// header, 128 pages of eight 52-byte step records, 88-byte tail; see actionimage/ActionImage.h
// for the layout) that every edit writes straight into. What it offers: field access by page
// (1..128) and record slot (0..7); the three fillings (fresh for a new editor, reset for a new
// project or a refused block, the freed slot behind a deleted step); the unit conversions;
// and the project-file operations: load from a file's last 57,472 bytes, reset, append.
// `modified` tells of angle edits not yet saved with the project.

#include "actionimage/ActionImage.h"

#include <QByteArray>
#include <QString>

class QIODevice;

namespace flow {

// Writes the reset filling into all 57,472 bytes (the image is resized to them).
void resetActionImage(QByteArray &image);

class ActionImage
{
public:
    static constexpr int kSize = actionimage::kImageSize;
    static constexpr int kPages = actionimage::kPageCount;
    static constexpr int kSlots = actionimage::kRecordsPerPage;
    static constexpr int kServos = actionimage::kServeSlots;
    static constexpr int kMaxAngle = 15000;          // hundredths of a degree
    static constexpr int kFreshDuration = 50;        // 10 ms units
    static constexpr int kResetDuration = 100;
    static constexpr int kFreedDuration = 1;

    // The fresh filling.
    ActionImage();

    const QByteArray &bytes() const { return m_bytes; }

    static QByteArray freshFilling();
    static QByteArray resetFilling();

    // Page fields; page 1..128.
    int nextPage(int page) const;
    void setNextPage(int page, int next);
    int exitPage(int page) const;
    void setExitPage(int page, int exit);
    // The low byte of the 16-bit field only; its high byte keeps its value.
    int repeatTimes(int page) const;
    void setRepeatTimes(int page, int times);
    int rate(int page) const;
    void setRate(int page, int rate);
    // The name field up to its first zero byte (at most 26 bytes).
    QString name(int page) const;
    // At most 20 bytes of UTF-8, never half a character; zero bytes to the field's end.
    void setName(int page, const QString &name);

    // Record fields; page 1..128, slot 0..7, servo 1..20. Times in 10 ms units.
    int duration(int page, int slot) const;
    void setDuration(int page, int slot, int units);
    int waitTime(int page, int slot) const;
    void setWaitTime(int page, int slot, int units);
    int position(int page, int slot, int servo) const;
    void setPosition(int page, int slot, int servo, int position);
    quint32 enableMask(int page, int slot) const;
    void setEnableMask(int page, int slot, quint32 mask);
    bool used(int page, int slot) const;
    void setUsed(int page, int slot, bool used);
    // The record behind the last step left after a delete: used 0, duration 1, wait 0,
    // positions 512, mask all set; its last three bytes stay as they were.
    void freeSlot(int page, int slot);

    // Angles in hundredths of a degree, within -15000..15000; integer arithmetic. An angle is
    // stored to the nearest unit; a position reads back as the roundest angle stored there,
    // which stores as that position again.
    static int positionOfAngle(int hundredths);
    static int angleOfPosition(int position);
    // What a command to the robot carries, from degrees: the position the step stores.
    static int commandPosition(float degrees);
    // A time cell's text (seconds) as 10 ms units, to the nearest unit; and back.
    static int timeUnitsOfText(const QString &seconds);
    static QString timeText(int units);

    // A whole 52-byte record, for the editor's copy, paste and moves of steps; a record of
    // another size is not taken.
    QByteArray recordBytes(int page, int slot) const;
    void setRecordBytes(int page, int slot, const QByteArray &record);

    bool modified() const { return m_modified; }
    void setModified(bool modified) { m_modified = modified; }

    enum class Loaded { FromFile, Reset, Unread };
    // Takes the file's last 57,472 bytes. A file that does not open, is shorter, or whose
    // block fails a marker test gives the reset filling: never the previous project's actions.
    // A block that fails the test is Unread: its bytes are kept for fileBytes().
    Loaded loadActionBlock(const QString &path);
    // The same rule over a file's bytes already read.
    Loaded takeFileBytes(const QByteArray &fileBytes);
    // A new project: the reset filling.
    void resetActionBlock();
    // What a save writes after the XML part: the block the file held and the editor could not
    // read, for as long as the actions are left as they were shown (the reset filling); the
    // image otherwise.
    const QByteArray &fileBytes() const;
    // The last 57,472 bytes were no action block (a file without one): nothing to keep.
    void forgetUnreadBlock() { m_unread.clear(); }
    // Appends the 57,472 bytes to the file; false, with `modified` kept, when they were not
    // all written.
    bool appendActionBlock(const QString &path);
    // Writes the 57,472 bytes to an open device; false when they were not all written.
    bool writeTo(QIODevice &out) const;

private:
    char *page(int number);
    const char *page(int number) const;
    char *record(int page, int slot);
    const char *record(int page, int slot) const;

    QByteArray m_bytes;
    QByteArray m_unread;
    bool m_modified = false;
};

} // namespace flow
