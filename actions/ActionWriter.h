#pragma once

#include "actionimage/ActionImage.h"
#include "actions/ActionModel.h"

#include <QByteArray>
#include <QObject>
#include <QStringList>

namespace actions {

// Turns the model's pages into the controller's action image (128 pages of eight step
// records) followed by its 64-byte trailer; the encoding itself is the action image
// library's, this class feeds it the model and words what it had to cut.
class ActionWriter : public QObject
{
    Q_OBJECT
public:
    static constexpr int kImageSize = actionimage::kImageSize;
    static constexpr int kTrailerSize = actionimage::kTrailerSize;
    static constexpr int kRecordSize = actionimage::kRecordSize;

    explicit ActionWriter(ActionModel *model, QObject *parent = nullptr);

    // The image and trailer, 57,536 bytes whatever the model holds.
    QByteArray build();
    // What the last build cut or dropped to fit the controller, one line each (empty: nothing).
    QStringList report() const { return m_report; }

    // One step as the 52 bytes of a step record (the whole record is written); `record` must
    // hold kRecordSize bytes. Angles and times are brought into the fields' range.
    static void fillStepRecord(const ActionStep_t &step, char *record);
    static QByteArray stepRecord(const ActionStep_t &step);

    // The model's values as the image library takes them.
    static actionimage::Step imageStep(const ActionStep_t &step);
    static QList<actionimage::Page> imagePages(const QList<ActionPage_t> &pages);

private:
    ActionModel *m_model;
    QStringList m_report;
};

} // namespace actions
