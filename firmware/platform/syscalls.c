/* The two C library hooks the runtime provides: the heap break and the output sink. */
#include <errno.h>
#include <stddef.h>
#include <stdint.h>

extern uint8_t end;         /* first free byte after .bss, from the linker script */
extern uint8_t _heap_limit; /* the stack reserve starts here */

void *_sbrk(ptrdiff_t increment)
{
    static uint8_t *s_break = &end;
    uint8_t *previous = s_break;
    if (increment > 0 && (size_t)increment > (size_t)(&_heap_limit - s_break)) {
        errno = ENOMEM;
        return (void *)-1;
    }
    s_break += increment;
    return previous;
}

/* Without a console output written through stdio is discarded; a runtime with one
 * provides its own. */
__attribute__((weak)) int _write(int file, const char *data, int length)
{
    (void)file;
    (void)data;
    return length;
}
