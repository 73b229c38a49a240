#pragma once
// The LED emoticon table: named short animations for a pair of LED panels. An emoticon slot
// holds a row's key; the last frame is the still picture.

#include <QList>
#include <QPair>
#include <QString>

struct LedEmotion {
    QString key;  // text key, also the slot value
    QString name; // text of the key when the table was built
    QList<QPair<QString, QString>> frames; // (left panel, right panel) picture texts, in order
};

// Fills the table once the text-key table is ready. Calling it again rebuilds the same rows.
void initLedEmotions();
// A copy of the first row whose key equals key (case-sensitive), or an empty row without
// frames. Does not fill the table.
LedEmotion ledEmotionByKey(const QString &key);
// The table in order; empty until initLedEmotions ran.
const QList<LedEmotion> &ledEmotions();
