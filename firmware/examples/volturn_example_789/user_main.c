#include "korvanite.h"

void user_main(void)
{
    show(1, "789");
}
