#pragma once
// The application clipboard (mode Clipboard) as texts under a MIME type; the canvas copies
// chains under "volturn/blocks".

#include <QString>

namespace flow {

void clearClipboard();
// The UTF-8 text under the type; empty when the clipboard holds no MIME data or none of it.
QString clipboardText(const QString &mimeType);
bool clipboardHasFormat(const QString &mimeType);
void setClipboardText(const QString &mimeType, const QString &text);

} // namespace flow
