#pragma once
#include <QMetaType>

namespace flow {

// The identifier of a program: 0 the main program (shown with the tasks), 404 to 433 the
// sub-programs 1 to 30. Carried by signals and slots, so registered under the name "modulesId".
enum modulesId : qint32 { kMainProgramId = 0 };

} // namespace flow

Q_DECLARE_METATYPE(flow::modulesId)
