#pragma once

// The soak: 100 phones playing game after game while a hostile device repeats its
// attacks on the connections and the seats for the given time. It holds when the
// server's heap comes back to within 1 MB of where it was, every seated phone heard
// every game's list, the seats stayed within their limits in the room and per
// address, every latecomer was seated while the flood kept the room full, no list a
// phone heard outgrew 2 KB, and the answer-to-board figure
// stays within its budget.
//
//   korvanel-bench-phones --soak [--seconds N] [--smoke]   (600 s by default; a smoke run
//   does not judge the timing)
int soakMain(int argc, char *argv[]);

// The two children of the soak, in processes of their own so that only the
// server's memory and work are measured.
int soakPlayersMain(int argc, char *argv[]);
int soakHostileMain(int argc, char *argv[]);
