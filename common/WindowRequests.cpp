/*
 * Defines the two shared window pointers, both null at program start.
 */
#include "common/WindowRequests.h"

WindowRequests *sMainWindow = nullptr;
QWidget *sPopupParent = nullptr;
