// Digital and analog I/O and EEPROM blocks; the so rows differ only in port menu, category and opcodes.
// Spec templates: "{key}" is the text of that key in the text-key table, the rest is literal.

#include "catalogue/BlockCatalogue.h"
#include "catalogue/RowDef.h"

void BlockCatalogue::addAdvancedIoBlocks()
{
    static const RowDef kRows[] = {
        {600, "b", "{k_digitinput_port} %m.ports {k_a_values}", {"1"}}, // advanceMathInput
        {602, " ", "{k_digitoutput_port} %m.ports {k_light_status} %m.switch", {"1", "k_on"}}, // advanceMathOutput
        {601, "r", "{k_analoginput_port} %m.ports {k_a_values}", {"1"}}, // advanceAnalogInput
        {603, "r", "{k_read_eeprom_addrs} %n", {"0"}}, // advanceReadEEPROM
        {604, " ", "{k_write_eeprom_addrs} %n {k_write_data} %n", {"0", "0"}}, // advanceWriteEEPROM
    };
    appendRows(kRows, 19);
}

void BlockCatalogue::addAdvancedIoBlocks_so()
{
    static const RowDef kRows[] = {
        {1100, "b", "{k_digitinput_port} %m.ports-5 {k_a_values}", {"1"}}, // advance_mathInput_so
        {1102, " ", "{k_digitoutput_port} %m.ports-5 {k_light_status} %m.switch", {"1", "k_on"}}, // advance_mathOutput_so
        {1101, "r", "{k_analoginput_port} %m.ports-5 {k_a_values}", {"1"}}, // advance_analogInput_so
        {1103, "r", "{k_read_eeprom_addrs} %n", {"0"}}, // advance_readEeprom_so
        {1104, " ", "{k_write_eeprom_addrs} %n {k_write_data} %n", {"0", "0"}}, // advance_writeEeprom_so
    };
    appendRows(kRows, 20);
}
