# tests of the monitor panels
