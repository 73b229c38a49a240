"""Runs in gdb-multiarch (gdb -batch -x boot_check.py IMAGE.elf) against QEMU's gdb stub.

QEMU's netduino2 board has flash and RAM where our images live, but not the STM32F1 clock
controller: its registers read 0, so the image's clock set-up would wait for ever on the
HSE, PLL and clock-switch ready bits. While the image's SystemInit runs, this script steps
it and answers those reads as a running oscillator and PLL would. It never touches VTOR,
the scheduler or the tick: those are what the image itself must set up. Then it runs the
image to user_main and past some ticks and prints what it found, one "key value" a line.

Environment: KV_GDB_PORT (QEMU's gdb port), KV_TICKS (ticks to run past user_main).
"""
import os
import re

import gdb

RCC_CR = 0x40021000
RCC_CFGR = 0x40021004
VTOR = 0xE000ED08
LOAD = re.compile(r'^ldr(?:\.w)?\s+(r\d+|ip|lr),\s*\[(r\d+|ip|sp|lr)(?:,\s*#(-?(?:0x)?[0-9a-f]+))?\]\s*$')


def reg(name):
    return int(gdb.parse_and_eval('$' + name)) & 0xFFFFFFFF


def word(address):
    return int(gdb.parse_and_eval('*(unsigned int *)%#x' % address)) & 0xFFFFFFFF


def report(key, value):
    print('KV %s %s' % (key, value), flush=True)


def function_range(name):
    block = gdb.block_for_pc(int(gdb.parse_and_eval('(unsigned int)&%s' % name)))
    while block and not block.function:
        block = block.superblock
    return block.start, block.end


def stand_in_for_clock(limit=200000):
    """Steps SystemInit's clock set-up; returns the number of register reads answered."""
    start, end = function_range('hal_system_init')
    arch = gdb.selected_frame().architecture()
    answered = 0
    for _ in range(limit):
        pc = reg('pc')
        if not start <= pc < end:
            return answered
        asm = arch.disassemble(pc)[0]['asm'].split('@')[0].strip()
        m = LOAD.match(asm)
        target = None
        if m:
            address = reg(m.group(2)) + (int(m.group(3), 0) if m.group(3) else 0)
            if address in (RCC_CR, RCC_CFGR):
                target = (m.group(1), address)
        gdb.execute('stepi', to_string=True)
        if target:
            value = reg(target[0])
            if target[1] == RCC_CR:
                value |= (1 << 17) | (1 << 25)  # HSE ready, PLL ready
            else:
                value = (value & ~0xC) | 0x8  # the PLL drives the system clock
            gdb.execute('set $%s = %#x' % (target[0], value))
            answered += 1
    raise RuntimeError('SystemInit did not return')


gdb.execute('set pagination off')
gdb.execute('set confirm off')
gdb.execute('target remote :%s' % os.environ.get('KV_GDB_PORT', '1234'))
report('boot_pc', '%#x' % reg('pc'))
gdb.execute('break hal_system_init')
gdb.execute('continue')
report('system_init', 'entered')
report('clock_reads_answered', stand_in_for_clock())
gdb.execute('delete')
gdb.execute('break user_main')
gdb.execute('continue')
report('user_main', 'reached')
report('vtor', '%#x' % word(VTOR))
report('scheduler', int(gdb.parse_and_eval('s_state')))
first = int(gdb.parse_and_eval('s_tick'))
report('tick_at_user_main', first)
gdb.execute('delete')
ticks = gdb.Breakpoint('kv_rtos_increment_tick')
ticks.ignore_count = int(os.environ.get('KV_TICKS', '50'))
gdb.execute('continue')
gdb.execute('finish', to_string=True)
report('tick_later', int(gdb.parse_and_eval('s_tick')))
report('done', 'yes')
gdb.execute('kill')
