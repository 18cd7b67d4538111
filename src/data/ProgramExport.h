#pragma once

// Marks a class of the program whose functions the phones' library on Windows takes
// the address of: the signals it gives to connect. The program exports its symbols,
// and the library's code must see such a class as imported from it, or a pointer to
// one of its functions is the library's own jump to it, never equal to the program's
// pointer, and connect finds no such signal.
#if defined(_WIN32) && defined(KORVANEL_PHONES_LIBRARY)
#define KORVANEL_PROGRAM_EXPORT __declspec(dllimport)
#else
#define KORVANEL_PROGRAM_EXPORT
#endif
