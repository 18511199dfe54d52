#pragma once
// The forced end a test program hands to code that may end the process: inside a test it is a
// failure, so it names the test that was running and ends the program with a non-zero code,
// never with the program's 0.
[[noreturn]] void FineForzataDiProva(bool salvata);
