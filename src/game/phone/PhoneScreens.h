#pragma once

class GameScreen;
class PhoneMode;

// Phones on an operator's game screen: the class menu turns phone mode on and off,
// chooses the network address, whether every phone answers for itself in team mode
// or every phone answers every word (모두 각자), frees a roster name the wrong child
// took, and shows again the words the last such game found hardest; the join panel
// and the views of a game each on their own show on the screen and on its audience
// window whenever that opens.
void attachPhones(GameScreen &screen, PhoneMode &phones);
