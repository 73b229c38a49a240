/*
 * A user program that does nothing and returns at once.
 */
#include "korvanite.h"

void user_main(void)
{
}
