/*
 * Defines the two process-wide window pointers, which start out null.
 */
#include "app/core/WindowRequests.h"

WindowRequests *sMainWindow = nullptr;
QWidget *sPopupParent = nullptr;
