/* Sample program of the zelrig image: one tone, then the eyes' animation 4 on ports 1 and
 * 2, again and again. */
#include "korvanite.h"

void user_main(void)
{
    beep_play(1, 3);
    for (;;) {
        set_emotion(4, 1, 2);
#ifdef KV_HOST
        return;
#endif
    }
}
