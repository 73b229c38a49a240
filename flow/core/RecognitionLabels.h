#pragma once
// The labels the AI vision module reports for cards and voice commands, keyed by their text in
// the interface language: filled once the translator is installed (by the main window).

#include <QMap>
#include <QString>

namespace flow {

extern QMap<QString, int> cardLabelIds;
extern QMap<QString, int> voiceCommandIds;

// Refills both tables through the installed translator.
void fillRecognitionLabels();

} // namespace flow
