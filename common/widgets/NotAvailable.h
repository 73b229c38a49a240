#pragma once
#include <QString>

// The box shown by a command whose feature is not part of the program yet.
void showFeatureNotAvailable(const QString &feature);
