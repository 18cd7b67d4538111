#pragma once

class GameScreen;
class PhoneMode;

// Phones on an operator's game screen: the class menu turns phone mode on and off,
// chooses the network address and, in team mode, whether every phone answers for
// itself; the join panel shows on the screen and on its audience window whenever
// that opens.
void attachPhones(GameScreen &screen, PhoneMode &phones);
