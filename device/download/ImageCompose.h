#pragma once
// The bytes a download delivers: make's program image, then (when the request carries one)
// the action image with its trailer. Controllers whose row says they carry the action
// editor's image read it at a fixed offset, so the gap after the program is filled with
// erased flash; the others read it right after the program. Pure: make's own file is never
// changed, so a second download composes the same bytes again.

#include <QByteArray>
#include <QString>

struct ControllerModel;

namespace device::download {

struct ComposedImage {
    QByteArray bytes;
    // Why nothing can be delivered; empty when `bytes` is the image to deliver.
    QString reason;
    bool ok() const { return reason.isEmpty(); }
};

// `actions`: the action image followed by its trailer; null when the request carries none.
ComposedImage composeImage(const ControllerModel &row, const QByteArray &program, const QByteArray &actions);

} // namespace device::download
