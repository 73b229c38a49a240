/*
 * Puts the feature name into a translated sentence and blocks in a modal box until the user closes
 * it.
 */
#include "common/widgets/NotAvailable.h"
#include "common/WindowRequests.h"

#include <QCoreApplication>
#include <QMessageBox>

void showFeatureNotAvailable(const QString &feature)
{
    QMessageBox::information(sPopupParent, QCoreApplication::translate("TQToolBar", "提示"),
                             QCoreApplication::translate("TQToolBar", "“%1”功能暂未提供。").arg(feature));
}
