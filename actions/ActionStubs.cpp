// Placeholder bodies of the writer, channel and player until their real implementation lands.
#include "actions/ActionChannel.h"
#include "actions/ActionPlayer.h"
#include "actions/ActionWriter.h"

#include <QCoreApplication>

namespace actions {

// Gives the writer, channel and player bodies that do no robot work. The channel reports no
// connection, ignores what it is sent and answers requests with empty data, while the player's
// methods neither change state nor emit signals. ActionWriter::build returns an image of full size
// filled with 0xFF.
ActionWriter::ActionWriter(ActionModel *model, QObject *parent) : QObject(parent), m_model(model) {}
QByteArray ActionWriter::build() { return QByteArray(kImageSize + kTrailerSize, char(0xFF)); }
void ActionWriter::fillStepRecord(const ActionStep_t &, char *) {}
QByteArray ActionWriter::stepRecord(const ActionStep_t &s)
{
    // The record is zeroed first and fillStepRecord writes into that buffer, so bytes it leaves
    // alone stay 0.
    QByteArray r(kRecordSize, 0);
    fillStepRecord(s, r.data());
    return r;
}

ActionChannel::ActionChannel(QObject *parent) : QObject(parent) {}
ActionChannel *ActionChannel::instance()
{
    // Created at the first call and then shared; the application object becomes its parent if it
    // exists by then.
    static ActionChannel *c = new ActionChannel(QCoreApplication::instance());
    return c;
}
bool ActionChannel::isConnected() { return false; }
void ActionChannel::link() {}
void ActionChannel::unlink() {}
void ActionChannel::setServeAngle(int, float) {}
void ActionChannel::setServeTorque(int, bool) {}
void ActionChannel::setOnlineMode(int) {}
void ActionChannel::sendStep(const ActionStep_t &) {}
QByteArray ActionChannel::readServeAngle(int, int) { return {}; }
bool ActionChannel::parseServeAngle(const QByteArray &, int *, float *) { return false; }
QByteArray ActionChannel::request(const QByteArray &, int) { return {}; }

ActionPlayer::ActionPlayer(QObject *parent) : QObject(parent) {}
void ActionPlayer::play(ActionModel *, int) {}
void ActionPlayer::stop() {}
void ActionPlayer::stepTimeout() {}

} // namespace actions
